// The gallery's warping formula and warping order screens. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/prefs/AppPreferences.h"
#include "warping/AddOrdersActivity.h"
#include "warping/OrdersListingActivity.h"
#include "warping/WarpingFormulaForm.h"
#include "warping/WarpingPickers.h"
#include "support/Rights.h"

namespace {

using gallery::Stage;

// The warping unit's screens (khata type "6").
void warpingUnit()
{
    // This writes a stored preference and hands nothing to a screen, so an entry has to call it
    // before it constructs its screen; called later, a constructor that reads the preference would
    // miss the value.
    core::AppPreferences::setKhataId(QStringLiteral("6"));
}

// The entries that depend on the warping unit call warpingUnit() themselves. The order listing and
// the yarn picker do not, so they run with whatever khata id is in place.
const gallery::Area area(
    "warping",
    {
        {"CreateWarpingActivity",
         [](Stage &s) {
             warpingUnit();
             s.pushed(new warping::CreateWarpingActivity);
         }},
        {"EditWarpingActivity",
         [](Stage &s) {
             warpingUnit();
             // The inner braces make one constructor argument out of four values; the last two are
             // the order's id and its number.
             s.pushed(new warping::EditWarpingActivity({QStringLiteral("31"), testsupport::rights(QStringLiteral("0")),
                                                        QStringLiteral("101"), QStringLiteral("WO-101")}));
         }},
        {"CreateWarpingActivity addMore",
         [](Stage &s) {
             warpingUnit();
             // The pointer is kept because the form is still worked on after it has been pushed.
             auto *form = new warping::CreateWarpingActivity;
             s.pushed(form);
             // An order of three pipes: the form takes up to three beam rows.
             form->selectedOrderNumber(QStringLiteral("WO-101"), QStringLiteral("101"), QStringLiteral("3"));
             // The order must be chosen and settled before the tap, since its pipe count, here
             // "3", decides how many beam rows the form allows.
             s.settle();
             s.tap(QStringLiteral("addMore"));
         }},
        {"EditWarpingActivity addMore",
         [](Stage &s) {
             warpingUnit();
             auto *form =
                 new warping::EditWarpingActivity({QStringLiteral("31"), testsupport::rights(QStringLiteral("0")),
                                                   QStringLiteral("101"), QStringLiteral("WO-101")});
             s.pushed(form);
             // The order is the one the form was built with, "101", chosen again because the
             // constructor's values carry no pipe count.
             form->selectedOrderNumber(QStringLiteral("WO-101"), QStringLiteral("101"), QStringLiteral("3"));
             s.settle();
             s.tap(QStringLiteral("addMore"));
         }},
        {"WarpingOrderListingActivity", [](Stage &s) { s.pushed(new warping::WarpingOrderListingActivity); }},
        {"ChooseYarnNameActivity", [](Stage &s) { s.pushed(new warping::ChooseYarnNameActivity(0)); }},
        {"OrdersListingActivity",
         [](Stage &s) {
             warpingUnit();
             s.pushed(new warping::OrdersListingActivity(QStringLiteral("Home")));
         }},
        {"AddOrdersActivity",
         [](Stage &s) {
             warpingUnit();
             // Empty mode, rows and order id make this the add form; the Edit entry below fills
             // the same four arguments.
             s.pushed(new warping::AddOrdersActivity(QString(), {}, 0, QString()));
         }},
        {"AddOrdersActivity Edit",
         [](Stage &s) {
             warpingUnit();
             // The list holds exactly one row, so index 0 and first() below are both valid.
             const QList<warping::GetWarpingOrdersListingArrData> rows{warping::GetWarpingOrdersListingArrData::fromMap(
                 gallery::sampleRow(QStringLiteral("users/getWarpingOrders.json")))};
             // The order id is taken from the row itself, so the list, the index and the id all
             // point at the same order.
             s.pushed(new warping::AddOrdersActivity(QStringLiteral("Edit"), rows, 0, rows.first().orderId));
         }},
    });

} // namespace
