#include "books/CashEntryDetailActivity.h"

#include "books/BookUi.h"
#include "books/CashInActivity.h"
#include "books/ViewEditHistory.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/Icons.h"
#include "core/ui/SideDrawer.h"
#include "dialogs/ConfirmationDialog.h"
#include "dialogs/ConfirmationDialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace books {

CashEntryDetailActivity::CashEntryDetailActivity(const QList<GetBookingDataArrData> &rows, int index,
                                                 const QString &timeText, const QString &bookMasterId,
                                                 const QString &bookId, const QString &deletePermission,
                                                 const QString &editPermission, QWidget *parent)
    : QWidget(parent)
    , m_rows(rows)
    , m_index(index)
    , m_timeText(timeText)
    , m_bookMasterId(bookMasterId)
    , m_bookId(bookId)
{
    setObjectName(QStringLiteral("CashEntryDetailActivity"));
    const GetBookingDataArrData row = m_rows.value(index);
    const QString userId = core::AppPreferences::getUserId();
    const bool in = row.cashIn();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = ui::topBar(column, this, QStringLiteral("Entry Details"), &back);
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
    connect(del, &QAction::triggered, this, &CashEntryDetailActivity::openDelete);
    menuButton->setMenu(menu);
    menuButton->setVisible(deletePermission == QLatin1String("0"));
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
    QString party;
    if (!row.partyName.isEmpty())
        party = row.partyName + QStringLiteral(" (") + row.partyTypeName + QStringLiteral(")");
    lines->addWidget(ui::label(party, QStringLiteral("party"), card, QStringLiteral("font-weight: bold;")));
    lines->addWidget(ui::label(row.amount, QStringLiteral("amount"), card,
                               QStringLiteral("font-size: 20px; font-weight: bold; color: %1;")
                                   .arg(QString::fromLatin1(in ? ui::cashInColour : ui::cashOutColour))));
    if (!row.remarks.isEmpty()) {
        auto *remarks = ui::label(row.remarks, QStringLiteral("remarks"), card);
        remarks->setWordWrap(true);
        lines->addWidget(remarks);
    }
    if (!row.categoryName.isEmpty())
        lines->addWidget(ui::label(QStringLiteral("Category: ") + row.categoryName, QStringLiteral("category"), card));
    lines->addWidget(ui::label(QStringLiteral("Payment Mode: ") + row.paymentModeName, QStringLiteral("paymentMode"), card));
    if (editPermission == QLatin1String("0")) {
        auto *edit = new QPushButton(core::icon(QStringLiteral("edit"), QColor(0x0f, 0x4c, 0x5c)), QStringLiteral("Edit Entry"), card);
        edit->setObjectName(QStringLiteral("editEntry"));
        edit->setFlat(true);
        edit->setStyleSheet(QStringLiteral("color: #0f4c5c; font-weight: bold; text-align: left;"));
        lines->addWidget(edit, 0, Qt::AlignLeft);
        connect(edit, &QPushButton::clicked, this, [this, row] {
            auto *form = EditBookingEntryActivity(m_rows, m_index, m_timeText, m_bookMasterId, row.unitName, row.unitId,
                                                  [self = QPointer<CashEntryDetailActivity>(this)] {
                                                      if (self)
                                                          core::Navigator::of(self)->close(self, true);
                                                  });
            core::Navigator::of(this)->push(form);
        });
    }
    content->addWidget(card);

    const bool mine = row.userId == userId;
    content->addWidget(ui::whoBox(QStringLiteral("Created By"), mine ? QStringLiteral("You") : row.enteredByFirstName,
                              QStringLiteral("On ") + dateText(row.createdOn, QStringLiteral("dd MMMM yyyy")) +
                                  QStringLiteral(", ") + m_timeText,
                              QStringLiteral("createdBy"), body));
    content->addWidget(ui::whoBox(QStringLiteral("Last Edited By"), mine ? QStringLiteral("You") : row.updatedByFirstName,
                              QStringLiteral("On ") + dateText(row.updatedOn, QStringLiteral("dd MMMM yyyy, hh:mm AP")),
                              QStringLiteral("editedBy"), body));
    auto *history = new QPushButton(QStringLiteral("VIEW EDIT HISTORY"), body);
    history->setObjectName(QStringLiteral("viewEditHistory"));
    history->setStyleSheet(QStringLiteral("QPushButton { background: #e8eef0; color: #0f4c5c; border-radius: 8px;"
                                          " padding: 10px; font-weight: bold; }"));
    content->addWidget(history);
    content->addStretch();
    connect(history, &QPushButton::clicked, this,
            [this] { core::Navigator::of(this)->push(new ViewEditHistory(m_bookId)); });
}

void CashEntryDetailActivity::openDelete()
{
    if (m_confirm)
        return;
    m_confirm = dialogs::DeleteBookEntryDialog(this, m_bookId);
    core::showSafeDialog(this, m_confirm, m_confirm->barrierDismissible());
}

void CashEntryDetailActivity::deleteRecord(const QString &id)
{
    if (!m_confirm)
        return;
    m_confirm->closeConfirmed();
    m_confirm = nullptr;
    callDeleteBookEntry(id);
}

void CashEntryDetailActivity::callDeleteBookEntry(const QString &bookId)
{
    core::Road<DeleteBookEntryResponseModel> road;
    road.onSuccess = [this](const DeleteBookEntryResponseModel &) { core::Navigator::of(this)->close(this, true); };
    core::send<DeleteBookEntryResponseModel>(
        this, core::Constant::getUser(), DeleteBookEntryRequestModel{core::Session::fromPreferences(), bookId}.getMapData(),
        road);
}

} // namespace books
