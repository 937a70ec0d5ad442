// The gallery's books: the hub and its lists, the book dialog, a book's entries, an entry's
// details, the two entry forms and the edit history. How to add a line: see
// tools/gallery/core.cpp.

#include "Gallery.h"

#include "books/BookListingFragment.h"
#include "books/BookMasterListing.h"
#include "books/BookModels.h"
#include "books/CashEntryDetailActivity.h"
#include "books/CashInActivity.h"
#include "books/CreateBookDialog.h"
#include "books/ViewEditHistory.h"
#include "books/BookEntriesListing.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "shell/DashboardActivity.h"
#include "support/Rights.h"

#include <QPushButton>
#include <QToolButton>

namespace {

using gallery::Stage;
using namespace books;

// The one book id used for the entry list, the entry details, the entry forms and the edit mode of
// the book dialog.
const QString kBook = QStringLiteral("1");
const QString kEntries = QStringLiteral("users/getAllBooksData.json");

// The hub as the dashboard's Books tab holds it: the dashboard answers its menu icon.
BookListingFragment *asDashboardTab(Stage &s)
{
    // Set before the dashboard is constructed, so it starts with this khata.
    core::AppPreferences::setKhataId(QStringLiteral("1"));
    auto *dash = new shell::DashboardActivity;
    s.page(dash);
    s.settle();
    // The tab is looked up after the first settle and by its exact object name, which does not
    // mention books. If it is not found, the dashboard stays on the screen it opened with.
    if (auto *tab = dash->findChild<QToolButton *>(QStringLiteral("tab_YarnStockFragment")))
        tab->click();
    s.settle();
    // Null when the dashboard's current screen is not the hub, so a caller that goes on to use the
    // result has to check it.
    return qobject_cast<BookListingFragment *>(dash->widParentScreen());
}

// Turns one row of the sample entries into the model the screens take; the index counts from 0 in
// the reply's "arrData".
GetBookingDataArrData entryRow(int index)
{
    return GetBookingDataArrData::fromMap(gallery::sampleRow(kEntries, index));
}

std::function<void(Stage &)> bookDialog(const QString &mode)
{
    return [mode](Stage &s) {
        auto *page = new core::ui::PlaceholderPage(QStringLiteral("Books"));
        s.page(page);
        // The mode decides which arguments are filled: "edit" passes book "1" and the name "Shop
        // Cash", while "create" leaves both empty and passes "1" as the argument after them.
        const bool edit = mode == QLatin1String("edit");
        openCreateBookDialog(page,
                             new CreateBookDialog({}, mode, edit ? kBook : QString(),
                                                  edit ? QStringLiteral("Shop Cash") : QString(),
                                                  edit ? QString() : QStringLiteral("1"), QString()));
        s.settle();
    };
}

std::function<void(Stage &)> details(int index)
{
    return [index](Stage &s) {
        // The sample is read when the shot runs, not when the table is built; only the index is
        // captured.
        const GetBookingDataArrData row = entryRow(index);
        // The list holds just this row, so the position passed is 0 whatever the index: details(2)
        // shows the third sample entry at position 0 of a list of one.
        s.pushed(new CashEntryDetailActivity({row}, 0, timeText(row.datetime), kBook, testsupport::rights("0", "0")));
    };
}

const gallery::Area area(
    "books",
    {
        {"BookListingFragment", [](Stage &s) { asDashboardTab(s); }},
        {"BookListingFragment Personal",
         [](Stage &s) {
             // Here the hub is a pushed screen of its own, not the dashboard's tab, and it is
             // moved to the personal list once it is up.
             auto *hub = new BookListingFragment(QStringLiteral("Quick"));
             s.pushed(hub);
             hub->navigateToPersonal();
             s.settle();
         }},
        {"BookListingFragment Search",
         [](Stage &s) {
             // The search opens only if the hub was reached; otherwise the picture is of the
             // dashboard as it stands.
             if (auto *hub = asDashboardTab(s)) {
                 hub->openSearch();
                 s.settle();
             }
         }},
        // The two book lists on their own, as the hub's pages hold them.
        {"BookMasterListing Groups", [](Stage &s) { s.page(PublicBookMasterListingActivity(QString())); }},
        {"BookMasterListing Personal", [](Stage &s) { s.page(PrivateBookMasterActivity(QString())); }},
        {"CreateBookDialog", bookDialog(QStringLiteral("create"))},
        {"CreateBookDialog Edit", bookDialog(QStringLiteral("edit"))},
        {"YarnStockListing", [](Stage &s) { s.pushed(new BookEntriesListing(kBook, QStringLiteral("Shop Cash"))); }},
        {"CashEntryDetailActivity", details(0)},
        {"CashEntryDetailActivity Cash Out", details(2)},
        {"CashInActivity", [](Stage &s) { s.pushed(CashInActivity(kBook, {})); }},
        {"CashInActivity Cash Out",
         [](Stage &s) {
             auto *form = CashInActivity(kBook, {});
             s.pushed(form);
             // The form opens the same way as in the shot above, and the click on its "cashOut"
             // button then switches it; the settle waits for the change.
             if (auto *out = form->findChild<QPushButton *>(QStringLiteral("cashOut")))
                 out->click();
             s.settle();
         }},
        {"EditBookingEntryActivity",
         [](Stage &s) {
             const GetBookingDataArrData row = entryRow(0);
             // The row is again the only one of its list, at position 0, and the time text is made
             // from that same row so that the two agree.
             s.pushed(EditBookingEntryActivity({row}, 0, timeText(row.datetime), kBook, {}));
         }},
        {"ViewEditHistory", [](Stage &s) { s.pushed(new ViewEditHistory(QStringLiteral("101"))); }},
    });

} // namespace
