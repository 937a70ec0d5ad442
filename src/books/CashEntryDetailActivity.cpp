/*
 * Shows one book entry from the rows the list already loaded, with ways to edit it, delete it or
 * read its edit history. The constructor lays the page out once from a copy of the row and nothing
 * redraws it later, so a saved edit closes the page with true instead of refreshing it. Deleting
 * runs in three steps: openDelete puts up the confirmation, deleteRecord takes its answer, and
 * callDeleteBookEntry sends the request. The lambdas look the row up again through m_rows and
 * m_index, so those two must stay as they were given.
 */
#include "books/CashEntryDetailActivity.h"

#include "core/ui/pages/EntryCards.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/pages/EntryScreen.h"
#include "core/ui/theme/LookKinds.h"
#include "books/CashInActivity.h"
#include "books/ViewEditHistory.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/dialogs/ConfirmationDialog.h"
#include "books/BookConfirmations.h"
#include "core/ui/pages/PageFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace books {

CashEntryDetailActivity::CashEntryDetailActivity(const QList<GetBookingDataArrData> &rows, int index,
                                                 const QString &timeText, const QString &bookMasterId,
                                                 const core::Permissions &rights, QWidget *parent)
    : QWidget(parent)
    , m_rows(rows)
    , m_index(index)
    , m_timeText(timeText)
    , m_bookMasterId(bookMasterId)
{
    setObjectName(QStringLiteral("CashEntryDetailActivity"));
    // QList::value gives a default-constructed row when the index is out of range, so a bad index
    // shows an empty entry instead of reading past the list.
    const GetBookingDataArrData row = m_rows.value(index);
    const QString userId = core::AppPreferences::getUserId();
    const bool in = row.cashIn();

    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = core::ui::entry::topBar(column, this, QStringLiteral("Entry Details"), &back);
    connect(back, &QToolButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });
    auto *menuButton = core::ui::entry::entryMenuButton(this, this, [this] { openDelete(); });
    // The button is always built and merely hidden without the delete right, whereas the edit
    // button further down is not created at all.
    menuButton->setVisible(rights.del() == core::Right::Granted);
    bar->addWidget(menuButton);
    core::ui::addQuickActionsButton(this, bar, QString());

    QVBoxLayout *content = core::ui::entry::scrollColumn(column, this, 12);
    QWidget *body = content->parentWidget();

    QFrame *card = core::ui::entry::entryCardFrame(in, body);
    auto *lines = new QVBoxLayout(card);
    QString party;
    // A party "Ravi" of type "Customer" reads "Ravi (Customer)". Without a name the brackets are
    // left out too, and the label is added empty.
    if (!row.partyName.isEmpty())
        party = row.partyName + QStringLiteral(" (") + row.partyTypeName + QStringLiteral(")");
    lines->addWidget(core::ui::entry::label(party, QStringLiteral("party"), card,
                                            core::ui::entry::LabelLook{.weight = QFont::Bold}));
    lines->addWidget(core::ui::entry::label(
        row.amount, QStringLiteral("amount"), card,
        core::ui::entry::LabelLook{
            .tone = in ? core::ui::Tone::CashIn : core::ui::Tone::CashOut, .weight = QFont::Bold, .pixelSize = 20}));
    if (!row.remarks.isEmpty()) {
        auto *remarks = core::ui::entry::label(row.remarks, QStringLiteral("remarks"), card);
        remarks->setWordWrap(true);
        lines->addWidget(remarks);
    }
    if (!row.categoryName.isEmpty())
        lines->addWidget(
            core::ui::entry::label(QStringLiteral("Category: ") + row.categoryName, QStringLiteral("category"), card));
    lines->addWidget(core::ui::entry::label(QStringLiteral("Payment Mode: ") + row.paymentModeName,
                                            QStringLiteral("paymentMode"), card));
    if (rights.edit() == core::Right::Granted) {
        QPushButton *edit = core::ui::entry::editEntryButton(card);
        lines->addWidget(edit, 0, Qt::AlignLeft);
        connect(edit, &QPushButton::clicked, this, [this] {
            // The form gets the whole list and the index and picks the same row out itself.
            auto *form = EditBookingEntryActivity(m_rows, m_index, m_timeText, m_bookMasterId,
                                                  [self = QPointer<CashEntryDetailActivity>(this)] {
                                                      // The callback runs after the form has closed
                                                      // itself, so it goes through a QPointer in case this
                                                      // page is gone by then. The true tells whoever
                                                      // opened the page that the entry changed.
                                                      if (self)
                                                          core::Navigator::of(self)->close(self, true);
                                                  });
            core::Navigator::of(this)->push(form);
        });
    }
    content->addWidget(card);

    const bool mine = row.userId == userId;
    // Only the day comes from createdOn here; the time is the text the list passed in. The box
    // below takes both day and time from updatedOn.
    content->addWidget(
        core::ui::entry::whoBox(QStringLiteral("Created By"), mine ? QStringLiteral("You") : row.enteredByFirstName,
                                QStringLiteral("On ") + dateText(row.createdOn, QStringLiteral("dd MMMM yyyy")) +
                                    QStringLiteral(", ") + m_timeText,
                                QStringLiteral("createdBy"), body));
    // The last editor is the one the reply names: the creator may not be the one who edited last.
    content->addWidget(core::ui::entry::whoBox(QStringLiteral("Last Edited By"), row.updatedByFirstName,
                                               QStringLiteral("On ") +
                                                   dateText(row.updatedOn, QStringLiteral("dd MMMM yyyy, hh:mm AP")),
                                               QStringLiteral("editedBy"), body));
    QPushButton *history = core::ui::entry::historyButton(body);
    content->addWidget(history);
    content->addStretch();
    connect(history, &QPushButton::clicked, this,
            [this] { core::Navigator::of(this)->push(new ViewEditHistory(m_rows.value(m_index).bookId)); });
}

void CashEntryDetailActivity::openDelete()
{
    // One confirmation at a time. The QPointer turns null when the dialog is destroyed, after
    // which the menu can open a new one.
    if (m_confirm)
        return;
    m_confirm = books::DeleteBookEntryDialog(this, m_rows.value(m_index).bookId);
    core::ui::showSafeDialog(this, m_confirm, m_confirm->barrierDismissible());
}

void CashEntryDetailActivity::deleteRecord(const QString &id)
{
    // An answer counts only while a confirmation is held. Clearing m_confirm before sending makes
    // a second answer from the same dialog stop here, so one confirmation sends one delete.
    if (!m_confirm)
        return;
    m_confirm->closeConfirmed();
    m_confirm = nullptr;
    callDeleteBookEntry(id);
}

void CashEntryDetailActivity::callDeleteBookEntry(const QString &bookId)
{
    core::Road<DeleteBookEntryResponseModel> road;
    // The page closes only from the success callback, with true as after a saved edit; the Back
    // button closes it without that result.
    road.onSuccess = [this](const DeleteBookEntryResponseModel &) { core::Navigator::of(this)->close(this, true); };
    core::send<DeleteBookEntryResponseModel>(
        this, core::Constant::usersEndpoint(),
        DeleteBookEntryRequestModel{core::Session::fromPreferences(), bookId}.getMapData(), road);
}

} // namespace books
