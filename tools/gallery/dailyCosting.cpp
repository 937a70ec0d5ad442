// The gallery's daily costing screens: the listing (general and khata "3"), the create form with
// an item and a machine chosen (in general and khata "3"), its serial number dialog, the edit form of a saved day with
// a sold row, the filter and its two pickers. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/prefs/AppPreferences.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "dailyCosting/DailyCostingActivity.h"
#include "dailyCosting/EditMultipleCostingActivity.h"
#include "dailyCosting/FilterDialog.h"
#include "dailyCosting/MultipleCostingActivity.h"
#include "support/Rights.h"

namespace {

using gallery::Stage;

dailyCosting::MultipleCostingActivity *filledForm()
{
    auto *form = new dailyCosting::MultipleCostingActivity;
    // The sample item whose name and prefix hold tags, and the sample machine of the longest name.
    items::PickedItem item{QStringLiteral("Satin <S> Grade"),
                           QStringLiteral("72"),
                           QStringLiteral("56"),
                           QStringLiteral("4800"),
                           0,
                           QStringLiteral("12"),
                           QStringLiteral("<B>"),
                           QStringLiteral("6")};
    form->addItemsList(item);
    form->backFromMachineListing(QStringLiteral("Dornier Rapier M-03 with a Jacquard Head, Hall B, Row 2, North Bay"),
                                 QStringLiteral("13"), 0);
    form->addMoreFunction();
    return form;
}

QWidget *opener()
{
    return new core::ui::PlaceholderPage(QStringLiteral("Daily Costing"));
}

const gallery::Area area(
    "dailyCosting",
    {
        {"DailyCostingActivity",
         [](Stage &s) { s.pushed(new dailyCosting::DailyCostingActivity(QStringLiteral("Quick"))); }},
        {"DailyCostingActivity khata 3",
         [](Stage &s) {
             core::AppPreferences::setKhataId(QStringLiteral("3"));
             s.pushed(new dailyCosting::DailyCostingActivity(QStringLiteral("Quick")));
         }},
        {"MultipleCostingActivity", [](Stage &s) { s.pushed(filledForm()); }},
        {"MultipleCostingActivity khata 3",
         [](Stage &s) {
             core::AppPreferences::setKhataId(QStringLiteral("3"));
             s.pushed(filledForm());
         }},
        // A tap on the chosen item asks before the rows go.
        {"ChoiceAlert itemChangeMessage",
         [](Stage &s) {
             s.pushed(filledForm());
             s.tap(QStringLiteral("itemBox"));
         }},
        {"MultipleCostingActivity serial number",
         [](Stage &s) {
             auto *form = filledForm();
             s.pushed(form);
             s.settle();
             form->openSerialDialog(0);
             s.settle();
         }},
        {"EditMultipleCostingActivity",
         [](Stage &s) {
             s.pushed(new dailyCosting::EditMultipleCostingActivity(
                 {QStringLiteral("2026-12-15"), testsupport::rights(QStringLiteral("0")), QStringLiteral("72")}));
         }},
        {"MultipleCostingActivity addMore",
         [](Stage &s) {
             s.pushed(filledForm());
             s.tap(QStringLiteral("addMore"));
         }},
        {"FilterDialog",
         [](Stage &s) {
             dailyCosting::CostingFilter filter;
             filter.fromDate = QStringLiteral("2026-12-15");
             s.dialog(opener(), new dailyCosting::FilterDialog(filter, {}), false);
         }},
        {"FilterDialog range",
         [](Stage &s) {
             dailyCosting::CostingFilter filter;
             filter.fromDate = QStringLiteral("2026-12-01");
             filter.toDate = QStringLiteral("2026-12-15");
             filter.itemName = QStringLiteral("Georgette 60");
             filter.isSingleDate = false;
             s.dialog(opener(), new dailyCosting::FilterDialog(filter, {}), false);
         }},
        {"ItemNameDialog", [](Stage &s) { s.dialog(opener(), dailyCosting::ItemNameDialog({}), false); }},
        {"MachineNumberDialog", [](Stage &s) { s.dialog(opener(), dailyCosting::MachineNumberDialog({}), false); }},
    });

} // namespace
