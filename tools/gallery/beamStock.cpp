// The gallery's beam stock and beam load: the two pickers and their add dialogs, the listing,
// the add and edit forms (plain and warping unit), the beam load pages and a beam's details.
// How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "beamStock/BeamLoadDetailsActivity.h"
#include "beamStock/BeamLoadPage.h"
#include "beamStock/BeamLoadParentPageActivity.h"
#include "beamStock/BeamStockForm.h"
#include "beamStock/BeamStockMainActivity.h"
#include "beamStock/ChooseEntryListing.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "support/AppFixture.h"

#include <QAbstractButton>

namespace {

using gallery::Stage;
using namespace beamStock;

// Returns the function that opens the shot rather than opening anything itself. The kind is
// captured by value because that function runs long after this call has returned.
std::function<void(Stage &)> entryDialog(EntryKind kind)
{
    return [kind](Stage &s) {
        // The page is made the route first and then passed to showSafeDialog(), which puts the
        // dialog up without the stage's dialog().
        auto *page = new core::ui::PlaceholderPage(QStringLiteral("Beam Stock"));
        s.page(page);
        core::ui::showSafeDialog(page, new CreateEntryDialog(kind, {}));
        s.settle();
    };
}

// Builds the opener for both forms. The khata is copied into the closure, as a captured reference
// would outlive the argument it refers to.
std::function<void(Stage &)> form(bool edit, const QString &khata)
{
    return [edit, khata](Stage &s) {
        // Set before either form is constructed, so the form finds the khata in place: form(false,
        // "6") stores "6" and then opens the create form.
        core::AppPreferences::setKhataId(khata);
        GetAllBeamStockListingDetailsArrData row;
        row.beamStockId = QStringLiteral("2");
        row.warpingId = QStringLiteral("0");
        // Only the edit form gets the row; the create form ignores it. form(true, "1") opens the
        // update form on beam stock "2".
        s.pushed(edit ? UpdateBeamStockListing(row, QStringLiteral("0")) : CreateBeamStockListing(QStringLiteral("0")));
        s.settle();
    };
}

// Chooses the option `name` of the page's radio buttons.
void choose(Stage &s, const QString &name)
{
    // Looks only within the top route, so the page must already be pushed. If no button has this
    // name nothing is clicked, and the page keeps its present choice.
    if (auto *option = s.fixture().top()->findChild<QAbstractButton *>(name))
        option->click();
    s.settle();
}

// Returns a new page on each call, for the caller to hand to the stage. The plain picture and both
// confirmations start from this same row.
BeamLoadDetailsActivity *beamLoadDetails()
{
    // Written out by hand instead of read from a sample listing, so changes to the listing's rows
    // leave these values as they are.
    beamStock::GetBeamLoadArrData row;
    row.machine = QStringLiteral("M-1");
    row.itemName = QStringLiteral("Cotton Saree 2");
    row.beamLoadId = QStringLiteral("31");
    row.beamId = QStringLiteral("1");
    row.bhidan = QStringLiteral("0");
    row.itemId = QStringLiteral("21");
    row.machineId = QStringLiteral("1");
    return new BeamLoadDetailsActivity(row);
}

// The calls to entryDialog() and form() run while this table is being built, but they only return
// closures; pages and preferences are touched when a shot is taken.
const gallery::Area
    area("beamStock",
         {
             {"ChooseLotNumberActivity", [](Stage &s) { s.pushed(ChooseLotNumberActivity({}, QString())); }},
             {"ChooseWarpListing", [](Stage &s) { s.pushed(ChooseWarpListing({}, QString(), QStringLiteral("0"))); }},
             {"CreateLotNumberDialog", entryDialog(EntryKind::Lot)},
             {"CreateWarpDialog", entryDialog(EntryKind::WarpOther)},
             {"BeamStockMainActivity", [](Stage &s) { s.pushed(new BeamStockMainActivity); }},
             {"BeamStockMainActivity Warping",
              [](Stage &s) {
                  // Replaces the khata before the screen is built. The shot above leaves the
                  // stage's own in place, and each shot has a fresh stage, so this value does not
                  // reach the next one.
                  core::AppPreferences::setKhataId(QStringLiteral("6"));
                  s.pushed(new BeamStockMainActivity);
              }},
             {"CreateBeamStockListing", form(false, QStringLiteral("1"))},
             {"CreateBeamStockListing Warping", form(false, QStringLiteral("6"))},
             {"UpdateBeamStockListing", form(true, QStringLiteral("1"))},
             {"BeamLoadParentPageActivity", [](Stage &s) { s.pushed(new BeamLoadParentPageActivity); }},
             {"BeamLoadParentPageActivity Bhiran",
              [](Stage &s) {
                  auto *screen = new BeamLoadParentPageActivity;
                  s.pushed(screen);
                  // Changes the page only after the screen has been pushed; the settle below then
                  // waits for what the change set off.
                  screen->navigateToBhiran();
                  s.settle();
              }},
             // One page of the beam load screen on its own: the under-production list.
             {"BeamLoadPage", [](Stage &s) { s.page(new BeamLoadPage(QStringLiteral("0"))); }},
             {"BeamLoadDetailsActivity", [](Stage &s) { s.pushed(beamLoadDetails()); }},
             // Its two confirmations, with the messages of its reply, as its Update opens them.
             {"ConfirmationDialog BhidanDoneDialog",
              [](Stage &s) {
                  s.pushed(beamLoadDetails());
                  // The option has to be chosen before Update is tapped, as it decides which
                  // confirmation opens. tap() settles by itself, so no further settle follows.
                  choose(s, QStringLiteral("bhidanOption"));
                  s.tap(QStringLiteral("update"));
              }},
             {"ConfirmationDialog RevertBhidanDialog",
              [](Stage &s) {
                  s.pushed(beamLoadDetails());
                  // The same steps on the same row with the other option, which leads to the
                  // second confirmation.
                  choose(s, QStringLiteral("revertOption"));
                  s.tap(QStringLiteral("update"));
              }},
         });

} // namespace
