// The gallery's item, machine and shortage screens. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/ui/pages/PlaceholderPage.h"
#include "items/AddItemDialog.h"
#include "items/AddItemsActivity.h"
#include "items/AddMachineDialog.h"
#include "items/AddShortageDialog.h"
#include "core/ui/dialogs/ChoiceAlert.h"
#include "items/DailyCostingItemListActivity.h"
#include "items/DailyMachineListingActivity.h"
#include "items/ShortageListingActivity.h"
#include "support/AppFixture.h"
#include "support/FakeService.h"

#include <QJsonObject>

namespace {

using gallery::Stage;

// Makes the page that the dialog and alert entries open over. Each call returns a new widget and
// keeps no pointer to it, so the caller has to hand it on, as the entries do by passing it to the
// stage.
QWidget *opener()
{
    return new core::ui::PlaceholderPage(QStringLiteral("Daily Costing"));
}

// The pickers report their choice through a callback, and the callbacks here are empty: a tap in a
// picture can open an alert, but a chosen item goes nowhere. Their signatures differ from picker
// to picker, so an empty lambda cannot simply be copied between entries.
const gallery::Area area(
    "items",
    {
        {"DailyCostingItemListActivity",
         [](Stage &s) {
             // The empty second argument gives the general list; the next entry passes "yarn"
             // instead.
             s.pushed(new items::DailyCostingItemListActivity([](const QString &, const QString &) {}, QString()));
         }},
        {"DailyCostingItemListActivity yarn",
         [](Stage &s) {
             s.pushed(new items::DailyCostingItemListActivity([](const QString &, const QString &) {},
                                                              QStringLiteral("yarn")));
         }},
        {"AddItemsActivity",
         [](Stage &s) {
             s.pushed(new items::AddItemsActivity([](const items::PickedItem &) {}, QStringLiteral("dailyCosting"), 0));
         }},
        {"DailyMachineListingActivity",
         [](Stage &s) {
             s.pushed(
                 new items::DailyMachineListingActivity([](const QString &, const QString &, int) {}, 0, QString()));
         }},
        {"ShortageListingActivity",
         [](Stage &s) {
             s.pushed(new items::ShortageListingActivity([](const QString &, const QString &) {}, QString()));
         }},
        {"AddItemDialog create",
         [](Stage &s) {
             // Leaving out itemId is what makes this the create form. Designated initialisers must
             // follow the order in which the fields are declared, so keep kind, moduleId, itemId,
             // perPickExpense in that order when adding one.
             s.pushed(new items::AddItemDialog(
                 {}, {.moduleId = QStringLiteral("7"), .perPickExpense = QStringLiteral("0.12")}));
         }},
        {"AddItemDialog Edit",
         [](Stage &s) {
             // The same arguments as the create entry plus itemId "70", which makes the dialog
             // open as an edit of that item.
             s.pushed(new items::AddItemDialog({},
                                               {.moduleId = QStringLiteral("7"),
                                                .itemId = QStringLiteral("70"),
                                                .perPickExpense = QStringLiteral("0.12")}));
         }},
        // After "Add More", on a new form and on one whose rows came with its details.
        {"AddItemDialog create addMore",
         [](Stage &s) {
             s.pushed(new items::AddItemDialog(
                 {}, {.moduleId = QStringLiteral("7"), .perPickExpense = QStringLiteral("0.12")}));
             // Taps on the form just pushed, so the order of these two steps matters.
             s.tap(QStringLiteral("addMore"));
         }},
        {"AddItemDialog Edit addMore",
         [](Stage &s) {
             // Repeats the arguments of the Edit entry, so that this picture shows the same item
             // with one tap more.
             s.pushed(new items::AddItemDialog({},
                                               {.moduleId = QStringLiteral("7"),
                                                .itemId = QStringLiteral("70"),
                                                .perPickExpense = QStringLiteral("0.12")}));
             s.tap(QStringLiteral("addMore"));
         }},
        {"AddItemDialog yarn",
         [](Stage &s) {
             // The yarn form is shown as a dialog over a page of its own, whereas the item forms
             // above are pushed as screens. No perPickExpense is given, so that field keeps its
             // default.
             s.dialog(opener(),
                      new items::AddItemDialog({}, {.kind = items::ItemKind::Yarn, .moduleId = QStringLiteral("19")}),
                      false);
         }},
        {"AddMachineDialog",
         [](Stage &s) { s.dialog(opener(), new items::AddMachineDialog({}, items::AddMachineArgs{}), false); }},
        {"AddShortageDialog", [](Stage &s) { s.dialog(opener(), new items::AddShortageDialog({}, {}), false); }},
        // The alerts of the pickers: an item or a machine that is not in the beam load.
        {"ChoiceAlert notInBhidanText",
         [](Stage &s) {
             // Built just like the AddItemsActivity entry; the alert comes from the tap on a row,
             // not from the constructor.
             s.pushed(new items::AddItemsActivity([](const items::PickedItem &) {}, QStringLiteral("dailyCosting"), 0));
             s.tap(QStringLiteral("row_1"));
         }},
        {"ChoiceAlert You are trying to enter machine which is not available in Beam Load.",
         [](Stage &s) {
             // The last argument names the opener. The plain entry for this screen leaves it
             // empty, and it is "DailyCosting" that brings in the question about the beam.
             s.pushed(new items::DailyMachineListingActivity([](const QString &, const QString &, int) {}, 0,
                                                             QStringLiteral("DailyCosting")));
             // Opened from the daily costing, which asks whether a beam is loaded on the machine: none is.
             s.fixture().fake().replyInstead(
                 QStringLiteral("users"), QStringLiteral("getMachineMeterProductionData"),
                 QJsonObject{{QStringLiteral("status"), 1},
                             {QStringLiteral("message"), QString()},
                             {QStringLiteral("pendingMeterProduction"), QStringLiteral("0.00")},
                             {QStringLiteral("isBhidan"), QStringLiteral("0")}});
             // The tap must come after the replacement reply is set, because it is the tap that
             // asks the service. In that reply "isBhidan" is "0", the answer for no beam loaded,
             // which leads to the alert.
             s.tap(QStringLiteral("row_1"));
         }},
        {"ChoiceAlert",
         [](Stage &s) {
             // Held in a variable because the same page is put on the stage and then handed to the
             // alert as the one to open over.
             auto *page = opener();
             s.page(page);
             core::ui::ChoiceAlert::open(page, QStringLiteral("Select"),
                                         {QStringLiteral("Item"), QStringLiteral("Yarn")}, 0, {});
             // The alert is opened directly, not through the stage, so the settle has to be asked
             // for here.
             s.settle();
         }},
    });

} // namespace
