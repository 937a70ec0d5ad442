/*
 * Shows one yarn stock entry in full and leads to its edit form, its delete confirmation and its
 * edit history. It works on its own copy of the listing's rows, with m_index naming the entry on
 * display. What happened here travels back as the result of close(): true after a delete, the
 * saved row after an edit. The listing reads that result to decide how to refresh itself.
 */
#include "yarnStock/YarnStockDetailActivity.h"

#include "core/ui/pages/EntryCards.h"
#include "core/ui/pages/EntryLabels.h"
#include "core/ui/pages/EntryScreen.h"
#include "core/ui/theme/LookKinds.h"
#include "core/nav/Navigator.h"
#include "core/prefs/AppPreferences.h"
#include "core/text/DateText.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/SideDrawer.h"
#include "yarnStock/YarnStockConfirmations.h"
#include "core/ui/pages/TopBar.h"
#include "yarnStock/YarnStockForm.h"
#include "yarnStock/YarnViewEditHistory.h"
#include "core/ui/pages/PageFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace yarnStock {

namespace ui = core::ui::entry;

// The rights are read while the screen is built and not kept, so the menu and the edit button stay
// as they were decided here for as long as the screen lives.
YarnStockDetailActivity::YarnStockDetailActivity(const QList<GetAllYarnStocksArrData> &rows, int index,
                                                 const QString &entryDate, const QString &entryTime,
                                                 const core::Permissions &rights, QWidget *parent)
    : QWidget(parent)
    , m_rows(rows)
    , m_index(index)
    , m_entryDate(entryDate)
    , m_entryTime(entryTime)
{
    setObjectName(QStringLiteral("YarnStockDetailActivity"));
    // value() gives a default-built row for an index outside the list, so the screen then comes up
    // with that row's fields instead of failing.
    const GetAllYarnStocksArrData row = m_rows.value(index);
    const QString userId = core::AppPreferences::getUserId();
    const bool in = row.stockIn();
    const bool byHand = row.byHand();

    auto *column = core::ui::pageColumn(this);
    QToolButton *back = nullptr;
    QHBoxLayout *bar = ui::topBar(column, this, QStringLiteral("Yarn Stock Details"), &back);
    core::ui::followWindowHeight(bar->parentWidget(), 0.12);
    core::ui::backOnSingleTap(back, this);
    auto *menuButton = ui::entryMenuButton(this, this, [this] { openDelete(); });
    // Only Granted shows the menu; a right in any other state hides it, and so does an entry for
    // which byHand() is false.
    menuButton->setVisible(rights.del() == core::Right::Granted && byHand);
    bar->addWidget(menuButton);
    core::ui::addQuickActionsButton(this, bar, QString());

    QVBoxLayout *content = ui::scrollColumn(column, this, 12);
    QWidget *body = content->parentWidget();

    QFrame *card = ui::entryCardFrame(in, body);
    auto *lines = new QVBoxLayout(card);
    const core::ui::Tone tone = in ? core::ui::Tone::CashIn : core::ui::Tone::CashOut;
    lines->addWidget(ui::label(row.partyName, QStringLiteral("party"), card,
                               ui::LabelLook{.tone = core::ui::Tone::Ink, .weight = QFont::Bold}));
    lines->addWidget(ui::label(row.amount, QStringLiteral("amount"), card,
                               ui::LabelLook{.tone = tone, .weight = QFont::Bold, .pixelSize = 20}));
    lines->addWidget(
        ui::label(QStringLiteral("Rates: ") + row.rates, QStringLiteral("rates"), card, ui::LabelLook{.tone = tone}));
    if (rights.edit() == core::Right::Granted && byHand) {
        QPushButton *edit = ui::editEntryButton(card);
        lines->addWidget(edit, 0, Qt::AlignLeft);
        // The row is captured by value because the local copy is gone when the button is clicked.
        // If its date-time does not parse, the form gets m_entryTime instead.
        connect(edit, &QPushButton::clicked, this, [this, row] {
            // The form starts from the entry's full date-time, seconds included.
            const QString when = core::DateText::parseDateTime(row.datetimefilter) ? row.datetimefilter : m_entryTime;
            core::Navigator::of(this)->push(EditYarnStockActivity(
                m_rows, m_index, m_entryDate, when,
                [self = QPointer<YarnStockDetailActivity>(this)](const GetAllYarnStocksArrData &saved) {
                    // The form may report a save after this screen has been destroyed; the
                    // QPointer is null then and the call is skipped.
                    if (self)
                        self->backToYarnScreen(saved);
                }));
        });
    }
    content->addWidget(card);

    const bool mine = row.userId == userId;
    content->addWidget(ui::whoBox(QStringLiteral("Created By"), mine ? QStringLiteral("You") : row.enteredByFirstName,
                                  QStringLiteral("On ") + books::dateText(m_entryDate, QStringLiteral("dd MMMM yyyy")) +
                                      QStringLiteral(", ") + m_entryTime,
                                  QStringLiteral("createdBy"), body));
    content->addWidget(
        ui::whoBox(QStringLiteral("Last Edited By"), mine ? QStringLiteral("You") : row.updatedByFirstName,
                   QStringLiteral("On ") + books::dateText(row.updatedOn, QStringLiteral("dd MMMM yyyy, hh:mm AP")),
                   QStringLiteral("editedBy"), body));
    QPushButton *history = ui::historyButton(body);
    content->addWidget(history);
    content->addStretch();
    // The id is looked up at the click, from the same copy of the rows that backToYarnScreen()
    // updates.
    connect(history, &QPushButton::clicked, this,
            [this] { core::Navigator::of(this)->push(new YarnViewEditHistory(m_rows.value(m_index).yarnStockId)); });
}

void YarnStockDetailActivity::openDelete()
{
    // While a confirmation stands, a second request opens no other.
    if (m_confirm)
        return;
    auto *dialog = yarnStock::MenuYarnStockListingDeleteDialog(this, m_rows.value(m_index).yarnStockId, m_index);
    m_confirm = dialog;
    core::ui::showSafeDialog(this, dialog, false);
}

void YarnStockDetailActivity::deleteRecord(const QString &id)
{
    // The screen closes only after the service has removed the entry, and its true makes the
    // listing reload.
    deleteConfirmed(this, m_confirm, id, [this] { core::Navigator::of(this)->close(this, true); });
}

void YarnStockDetailActivity::backToYarnScreen(const GetAllYarnStocksArrData &saved)
{
    // Writing through operator[] needs a valid index, unlike the value() calls used for reading,
    // so the range is checked first.
    if (m_index >= 0 && m_index < m_rows.size())
        m_rows[m_index] = saved;
    // The listing writes the saved row into its own list, then reloads.
    core::Navigator::of(this)->close(this, QVariant::fromValue(saved));
}

} // namespace yarnStock
