// The gallery's costing formula screens. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "formula/CreateFormulaActivity.h"
#include "formula/EditMultipleCostActivity.h"
#include "formula/FormulaListing.h"
#include "formula/MainListingActivity.h"
#include "formula/MultipleFormulaActivity.h"
#include "formula/UnitWarpingFormulaListingActivity.h"
#include "formula/UpdateFormulaActivity.h"
#include "support/Rights.h"

#include <QJsonObject>

namespace {

using gallery::Stage;

// Screens given to s.page() stand as the dashboard shows them, while s.pushed() shows them as
// opened on top. The choice is part of the picture, so a new entry should use the one that matches
// how the screen is reached. Each lambda builds its own screen, so no widget is shared between
// entries.
const gallery::Area area(
    "formula",
    {
        // The Formula tab's hub and its listings, as the dashboard shows them (not pushed).
        {"MainListingActivity", [](Stage &s) { s.page(new formula::MainListingActivity); }},
        {"FormulaListing general",
         [](Stage &s) { s.page(new formula::FormulaListing(formula::FormulaKind::General)); }},
        {"FormulaListing multiple",
         [](Stage &s) { s.page(new formula::FormulaListing(formula::FormulaKind::Multiple)); }},
        {"FormulaListing warping",
         [](Stage &s) { s.page(new formula::FormulaListing(formula::FormulaKind::Warping)); }},
        {"CreateFormulaActivity", [](Stage &s) { s.pushed(new formula::CreateFormulaActivity); }},
        {"UpdateFormulaActivity",
         [](Stage &s) {
             // The row is made from a JSON object through fromMap() instead of field by field, so
             // the keys must be spelled as the model expects them. Note the mix: "formulaId" is in
             // camel case while the others use underscores or a single word. The numbers are given
             // as strings, decimals such as "1.05" included.
             const formula::GetHomeArrData row =
                 formula::GetHomeArrData::fromMap(QJsonObject{{"formulaId", "118"},
                                                              {"name", "Cotton 60"},
                                                              {"description", "plain weave"},
                                                              {"machine_rpm", "700"},
                                                              {"running_rpm", "600"},
                                                              {"pick_on_machine", "48"},
                                                              {"efficiency", "80"},
                                                              {"warp_wt_end", "4000"},
                                                              {"warp_wt_denier", "150"},
                                                              {"warp_wastage", "1.05"},
                                                              {"weft_pick", "60"},
                                                              {"weft_wt_denier", "100"},
                                                              {"weft_wt_width", "50"},
                                                              {"weft_wastage", "1.1"},
                                                              {"warp_yarn_rate", "250"},
                                                              {"weft_yarn_rate", "300"},
                                                              {"warping_charges", "20"},
                                                              {"pick_charges_in_percent", "0"},
                                                              {"expected_profit", "5"}});
             // The id and the row describe the same formula: "118" here repeats the row's
             // "formulaId", so change both together. The braces make a list that holds just this
             // one row.
             s.pushed(new formula::UpdateFormulaActivity(QStringLiteral("118"), {row}, 0, QStringLiteral("0")));
         }},
        {"MultipleFormulaActivity", [](Stage &s) { s.pushed(new formula::MultipleFormulaActivity); }},
        {"EditMultipleCostActivity",
         [](Stage &s) {
             // The flag "0" stands for a right that is granted; the expenses and efficiency
             // galleries pass "1" for their read only pictures. With "0" the form is shown as one
             // that can be edited.
             s.pushed(new formula::EditMultipleCostActivity(
                 {QStringLiteral("41"), testsupport::rights(QStringLiteral("0"))}));
         }},
        {"MultipleFormulaActivity addMore",
         [](Stage &s) {
             // The form has to be on the stage before the tap, since the tap looks for its target
             // by name in what is shown.
             s.pushed(new formula::MultipleFormulaActivity);
             s.tap(QStringLiteral("addMore"));
         }},
        {"EditMultipleCostActivity addMore",
         [](Stage &s) {
             // Same formula and rights as the plain edit entry, so the two pictures differ by the
             // tap alone. Keep "41" and the flag in step with that entry if either changes.
             s.pushed(new formula::EditMultipleCostActivity(
                 {QStringLiteral("41"), testsupport::rights(QStringLiteral("0"))}));
             s.tap(QStringLiteral("addMore"));
         }},
        {"MainListingActivity Multiple",
         [](Stage &s) {
             // The hub is kept in a variable because it is needed twice: once for the stage and
             // once for the navigation call.
             auto *hub = new formula::MainListingActivity;
             s.page(hub);
             // Navigation comes after the hub is on the stage, and the settle after it lets the
             // chosen listing finish before the picture.
             hub->navigateToMultiple();
             s.settle();
         }},
        {"MainListingActivity Rapier",
         [](Stage &s) {
             auto *hub = new formula::MainListingActivity;
             s.page(hub);
             // Same steps as the Multiple entry, with another target. The Warping entry that
             // follows takes a different way: its hub gets "Menu" and "Quick" in the constructor
             // and is pushed, with no navigate call.
             hub->navigateToRapier();
             s.settle();
         }},
        {"MainListingActivity Warping",
         [](Stage &s) { s.pushed(new formula::MainListingActivity(QStringLiteral("Menu"), QStringLiteral("Quick"))); }},
        {"MainListingActivity search",
         [](Stage &s) {
             auto *hub = new formula::MainListingActivity;
             s.page(hub);
             // Unlike the two navigation entries above, this one settles before the call as well,
             // so the search opens on a hub that has finished its first work. The second settle is
             // for the search itself.
             s.settle();
             hub->navigateToSearch();
             s.settle();
         }},
        {"UnitWarpingFormulaListingActivity",
         [](Stage &s) { s.pushed(new formula::UnitWarpingFormulaListingActivity(QStringLiteral("Quick"))); }},
    });

} // namespace
