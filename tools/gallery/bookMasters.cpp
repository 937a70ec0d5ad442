// The gallery's book master pickers and their add dialogs. How to add a line: see
// tools/gallery/core.cpp.

#include "Gallery.h"

#include "bookMasters/AmountUnitListingActivity.h"
#include "bookMasters/ChoosePartyActivity.h"
#include "bookMasters/ChooseSerialNumberActivity.h"
#include "bookMasters/ChooseTagActivity.h"
#include "bookMasters/NameDialog.h"
#include "core/ui/pages/PlaceholderPage.h"

namespace {

using gallery::Stage;

// Shared by the pickers and the dialogs, so they all work on one book id. The lambdas can use it
// without a capture because it is at namespace scope.
const QString kBook = QStringLiteral("3");

// Takes a function that makes the dialog, not the dialog itself: the table is built before the
// application exists, and each run of a shot needs a dialog of its own.
std::function<void(Stage &)> nameDialog(std::function<bookMasters::NameDialog *()> make)
{
    // The maker is moved into the closure, which then owns it for as long as the shot is kept.
    return [make = std::move(make)](Stage &s) {
        auto *page = new core::ui::PlaceholderPage(QStringLiteral("Books"));
        s.page(page);
        // The dialog is made only now, with its page already the route, and goes up through
        // bookMasters::open() instead of the stage's dialog().
        bookMasters::open(page, make());
        s.settle();
    };
}

// Pickers are pushed over the stage's placeholder dashboard, while the name dialogs go through
// nameDialog(), which brings its own "Books" page.
const gallery::Area area(
    "bookMasters",
    {
        {"ChoosePartyActivity",
         [](Stage &s) { s.pushed(new bookMasters::ChoosePartyActivity({}, kBook, QStringLiteral("0"))); }},
        {"AmountUnitListingActivity",
         [](Stage &s) { s.pushed(new bookMasters::AmountUnitListingActivity({}, kBook)); }},
        {"ChooseCategoryActivity",
         [](Stage &s) { s.pushed(bookMasters::ChooseCategoryActivity({}, QString(), kBook)); }},
        {"ChoosePaymentModesActivity",
         [](Stage &s) { s.pushed(bookMasters::ChoosePaymentModesActivity({}, QString(), kBook)); }},
        {"ChooseSerialNumberActivity", [](Stage &s) { s.pushed(new bookMasters::ChooseSerialNumberActivity({})); }},
        {"NameDialog AddPartyDialog",
         nameDialog([] { return bookMasters::AddPartyDialog({}, kBook, QStringLiteral("0")); })},
        {"NameDialog CreateAmountUnitDialog",
         nameDialog([] { return bookMasters::CreateAmountUnitDialog({}, kBook); })},
        {"NameDialog AddNewCategoryDialog", nameDialog([] { return bookMasters::AddNewCategoryDialog({}, kBook); })},
        {"NameDialog AddNewPaymentModeDialog",
         nameDialog([] { return bookMasters::AddNewPaymentModeDialog({}, kBook); })},
        {"NameDialog AddSerialNumberDialog", nameDialog([] { return bookMasters::AddSerialNumberDialog({}, {}); })},
        {"NameDialog AddSerialNumberDialog Edit", nameDialog([] {
             // The second argument carries an existing serial number, id "2" with the name
             // "SN-105"; the shot above passes an empty one to get the dialog for a new number.
             return bookMasters::AddSerialNumberDialog({}, {QStringLiteral("2"), QStringLiteral("SN-105")});
         })},
    });

} // namespace
