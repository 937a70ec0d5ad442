// The gallery's masters: machines, items, yarns and code series. How to add a line: see
// tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/ui/pages/PlaceholderPage.h"
#include "items/ItemMasterMainActivity.h"
#include "masters/MachineMasterMainActivity.h"
#include "masters/MachineNumberScreen.h"
#include "masters/ManageCodesListing.h"
#include "masters/UpdateCodes.h"

namespace {

using gallery::Stage;

// Sets up the "masters" scenes, most of which only push a fresh screen. The code editor is
// pictured twice from the same values, and the flag given to this helper has to agree with the
// Stage call that takes the result: true for a pushed page, false for a dialog laid over another
// page.
masters::UpdateCodes *codes(bool asPage)
{
    return new masters::UpdateCodes(
        {QStringLiteral("1"), QStringLiteral("0001"), QStringLiteral("WO"), QString(), QStringLiteral("53"), QString()},
        asPage);
}

const gallery::Area
    area("masters",
         {
             {"MachineMasterMainActivity", [](Stage &s) { s.pushed(new masters::MachineMasterMainActivity); }},
             {"MachineNumberScreen", [](Stage &s) { s.pushed(new masters::MachineNumberScreen); }},
             {"MachineNumberScreen addMore",
              [](Stage &s) {
                  s.pushed(new masters::MachineNumberScreen);
                  // The button is looked up by the name "addMore", so the screen has to be on the
                  // stage before the tap.
                  s.tap(QStringLiteral("addMore"));
              }},
             {"ItemMasterMainActivity", [](Stage &s) { s.pushed(new items::ItemMasterMainActivity); }},
             {"YarnMasterMainActivity", [](Stage &s) { s.pushed(new items::YarnMasterMainActivity); }},
             {"ManageCodesListing", [](Stage &s) { s.pushed(new masters::ManageCodesListing); }},
             {"UpdateCodes page", [](Stage &s) { s.pushed(codes(true)); }},
             {"UpdateCodes dialog",
              [](Stage &s) {
                  // The page behind carries only a title, which keeps the sample codes of the real
                  // listing out of this picture.
                  s.dialog(new core::ui::PlaceholderPage(QStringLiteral("Manage Codes")), codes(false), false);
              }},
         });

} // namespace
