#include "yarnStock/YarnViewEditHistory.h"

#include "books/BookUi.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace yarnStock {

namespace ui = books::ui;

YarnViewEditHistory::YarnViewEditHistory(const QString &yarnStockId, QWidget *parent)
    : books::EditHistoryPage(QStringLiteral("YarnViewEditHistory"), books::HistoryFields::Stock, parent)
    , m_yarnStockId(yarnStockId)
{
    callGetEditHistory(true);
}

void YarnViewEditHistory::callGetEditHistory(bool showLoader)
{
    core::Road<GetYarnStockEditHistoryResponseModel> road;
    if (!showLoader)
        road.setLoading = &ui::hideLoaderOnly;
    road.onSuccess = [this](const GetYarnStockEditHistoryResponseModel &m) {
        QList<QWidget *> created;
        int i = 0;
        for (const GetYarnStockInitialDataArrData &r : m.arrInitialData)
            created.append(createdCard(r, QStringLiteral("created_%1").arg(i++)));
        showHistory(m.totalRecordCounts, m.rows, created);
    };
    core::send<GetYarnStockEditHistoryResponseModel>(
        this, core::Constant::getUser(),
        EditYarnStockHistoryRequestModel{core::Session::fromPreferences(), m_yarnStockId}.getMapData(), road);
}

QWidget *YarnViewEditHistory::createdCard(const GetYarnStockInitialDataArrData &r, const QString &name)
{
    const bool in = r.stockIn();
    auto *card = new QFrame;
    card->setObjectName(name);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid #d5dadd; border-radius: 8px; }")
                            .arg(name, QString::fromLatin1(in ? ui::cashInTint : ui::cashOutTint)));
    auto *lines = new QVBoxLayout(card);
    auto *top = new QHBoxLayout;
    top->addWidget(ui::label(r.entryTypeName, name + QStringLiteral("Type"), card, QStringLiteral("color: #5f6b72;")), 1);
    top->addWidget(ui::label(books::dateText(r.datetime, QStringLiteral("dd MMM yyyy, h:mm AP")), name + QStringLiteral("When"), card));
    lines->addLayout(top);
    lines->addWidget(ui::label(r.amount, name + QStringLiteral("Amount"), card,
                               QStringLiteral("font-size: 18px; font-weight: bold; color: %1;")
                                   .arg(in ? QStringLiteral("#1b5e20") : QStringLiteral("#8b0000"))));
    lines->addWidget(ui::label(QStringLiteral("Amount: ") + r.amount, name + QStringLiteral("AmountLine"), card,
                               QStringLiteral("color: #0f2a5c;")));
    if (!r.entryTypeName.isEmpty())
        lines->addWidget(ui::label(QStringLiteral("Entry Type: ") + r.entryTypeName, name + QStringLiteral("EntryType"), card));
    if (!r.lotNumber.isEmpty())
        lines->addWidget(ui::label(QStringLiteral("Lot Number: ") + r.lotNumberName, name + QStringLiteral("Lot"), card));
    if (!r.partyName.isEmpty())
        lines->addWidget(ui::label(QStringLiteral("Party Name: ") + r.partyName, name + QStringLiteral("Party"), card));
    lines->addWidget(ui::label(QStringLiteral("Created By: ") + r.createdByFirstName + u' ' + r.createdByLastName,
                               name + QStringLiteral("By"), card, QStringLiteral("color: #5f6b72;")));
    return card;
}

} // namespace yarnStock
