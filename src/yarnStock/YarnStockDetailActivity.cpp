#include "yarnStock/YarnStockDetailActivity.h"

#include "books/BookUi.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/Icons.h"
#include "core/ui/SideDrawer.h"
#include "dialogs/ConfirmationDialog.h"
#include "dialogs/ConfirmationDialogs.h"
#include "yarnStock/YarnStockForm.h"
#include "yarnStock/YarnViewEditHistory.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace yarnStock {

namespace ui = books::ui;

YarnStockDetailActivity::YarnStockDetailActivity(const QList<GetAllYarnStocksArrData> &rows, int index,
                                                 const QString &entryDate, const QString &entryTime,
                                                 const QString &yarnStockId, const QString &editPermission,
                                                 const QString &deletePermission, const QString &dailyCostingId,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_rows(rows)
    , m_index(index)
    , m_entryDate(entryDate)
    , m_entryTime(entryTime)
    , m_yarnStockId(yarnStockId)
{
    setObjectName(QStringLiteral("YarnStockDetailActivity"));
    const GetAllYarnStocksArrData row = m_rows.value(index);
    const QString userId = core::AppPreferences::getUserId();
    const bool in = row.stockIn();
    const bool byHand = dailyCostingId == QLatin1String("0");

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = ui::topBar(column, this, QStringLiteral("Yarn Stock Details"), &back);
    connect(back, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });
    auto *menuButton = new QToolButton(this);
    menuButton->setObjectName(QStringLiteral("entryMenu"));
    menuButton->setToolTip(QStringLiteral("More"));
    menuButton->setIcon(ui::moreIcon());
    menuButton->setAutoRaise(true);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setStyleSheet(QStringLiteral("QToolButton { background: white; border-radius: 4px; }"
                                             " QToolButton::menu-indicator { image: none; }"));
    auto keep = menuButton->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    menuButton->setSizePolicy(keep);
    auto *menu = new QMenu(menuButton);
    QAction *del = menu->addAction(core::icon(QStringLiteral("delete")), QStringLiteral("Delete Entry"));
    del->setObjectName(QStringLiteral("deleteEntry"));
    connect(del, &QAction::triggered, this, &YarnStockDetailActivity::openDelete);
    menuButton->setMenu(menu);
    menuButton->setVisible(deletePermission == QLatin1String("0") && row.byHand());
    bar->addWidget(menuButton);
    core::addQuickActionsButton(this, bar, QString());

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *content = new QVBoxLayout(body);
    content->setContentsMargins(12, 12, 12, 12);
    content->setSpacing(10);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    auto *card = new QFrame(body);
    card->setObjectName(QStringLiteral("entryCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#entryCard { background: %1; border-radius: 10px; }")
                            .arg(QString::fromLatin1(in ? ui::cashInTint : ui::cashOutTint)));
    auto *lines = new QVBoxLayout(card);
    const QString tone = QString::fromLatin1(in ? ui::cashInColour : ui::cashOutColour);
    lines->addWidget(ui::label(row.partyName, QStringLiteral("party"), card, QStringLiteral("font-weight: bold; color: black;")));
    lines->addWidget(ui::label(row.amount, QStringLiteral("amount"), card,
                               QStringLiteral("font-size: 20px; font-weight: bold; color: %1;").arg(tone)));
    lines->addWidget(ui::label(QStringLiteral("Rates: ") + row.rates, QStringLiteral("rates"), card,
                               QStringLiteral("color: %1;").arg(tone)));
    if (editPermission == QLatin1String("0") && byHand) {
        auto *edit = new QPushButton(core::icon(QStringLiteral("edit"), QColor(0x0f, 0x4c, 0x5c)), QStringLiteral("Edit Entry"), card);
        edit->setObjectName(QStringLiteral("editEntry"));
        edit->setFlat(true);
        edit->setStyleSheet(QStringLiteral("color: #0f4c5c; font-weight: bold; text-align: left;"));
        lines->addWidget(edit, 0, Qt::AlignLeft);
        connect(edit, &QPushButton::clicked, this, [this, row] {
            // The form starts from the entry's full date-time, seconds included.
            const QString when = core::DateText::parseDateTime(row.datetimefilter) ? row.datetimefilter : m_entryTime;
            core::Navigator::of(this)->push(EditYarnStockActivity(m_yarnStockId, m_rows, m_index, m_entryDate, when,
                                                                  [self = QPointer<YarnStockDetailActivity>(this)] {
                                                                      if (self)
                                                                          self->backToYarnScreen();
                                                                  }));
        });
    }
    content->addWidget(card);

    const bool mine = row.userId == userId;
    content->addWidget(ui::whoBox(QStringLiteral("Created By"), mine ? QStringLiteral("You") : row.enteredByFirstName,
                                  QStringLiteral("On ") + books::dateText(m_entryDate, QStringLiteral("dd MMMM yyyy")) +
                                      QStringLiteral(", ") + m_entryTime,
                                  QStringLiteral("createdBy"), body));
    content->addWidget(ui::whoBox(QStringLiteral("Last Edited By"), mine ? QStringLiteral("You") : row.updatedByFirstName,
                                  QStringLiteral("On ") + books::dateText(row.updatedOn, QStringLiteral("dd MMMM yyyy, hh:mm AP")),
                                  QStringLiteral("editedBy"), body));
    auto *history = new QPushButton(QStringLiteral("VIEW EDIT HISTORY"), body);
    history->setObjectName(QStringLiteral("viewEditHistory"));
    history->setStyleSheet(QStringLiteral("QPushButton { background: #e8eef0; color: #0f4c5c; border-radius: 8px;"
                                          " padding: 10px; font-weight: bold; }"));
    content->addWidget(history);
    content->addStretch();
    connect(history, &QPushButton::clicked, this,
            [this] { core::Navigator::of(this)->push(new YarnViewEditHistory(m_yarnStockId)); });
}

void YarnStockDetailActivity::openDelete()
{
    if (m_confirm)
        return;
    auto *dialog = dialogs::MenuYarnStockListingDeleteDialog(this, m_rows.value(m_index).yarnStockId, m_index);
    m_confirm = dialog;
    core::showSafeDialog(this, dialog, false);
}

void YarnStockDetailActivity::deleteRecord(const QString &id)
{
    if (auto *dialog = qobject_cast<dialogs::ConfirmationDialog *>(m_confirm.data()))
        dialog->closeConfirmed();
    m_confirm = nullptr;
    callDeleteBookEntryApiFunction(id);
}

void YarnStockDetailActivity::backToYarnScreen()
{
    core::Navigator::of(this)->close(this, true);
}

void YarnStockDetailActivity::callDeleteBookEntryApiFunction(const QString &yarnStockId)
{
    core::Road<DeleteYarnStockEntryResponseModel> road;
    road.onSuccess = [this](const DeleteYarnStockEntryResponseModel &) { core::Navigator::of(this)->close(this, true); };
    core::send<DeleteYarnStockEntryResponseModel>(
        this, core::Constant::getUser(),
        DeleteYarnStockEntryRequestModel{core::Session::fromPreferences(), yarnStockId}.getMap(), road);
}

} // namespace yarnStock
