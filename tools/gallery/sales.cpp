// The gallery's sales and grey stock: the sales listing, the new sale form (by entries, by
// quantity, with its errors), the party picker, the party form (add and edit), the grey stock
// listing and an item's entries. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/prefs/AppPreferences.h"
#include "sales/CreateSalesActivity.h"
#include "sales/SalesAddPartyDialog.h"
#include "sales/SalesListingActivity.h"
#include "sales/SalesPartyListingActivity.h"
#include "sales/StockListingActivity.h"

namespace {

using gallery::Stage;

// Pictures the sales and grey stock screens; the sale form is the one that needs preparing. This
// helper stores the khata id before it builds the form, so that the form finds it from the start,
// then pushes it, sets a party and an item, and settles. The khata id is a preference shared by
// the whole run, not by one scene, so a scene that changes it has to put it back.
sales::CreateSalesActivity *saleForm(Stage &s, const QString &khata)
{
    core::AppPreferences::setKhataId(khata);
    auto *form = new sales::CreateSalesActivity(QStringLiteral("0"));
    s.pushed(form);
    form->backToSetPartyName(QStringLiteral("Shree Ganesh Textiles"), QStringLiteral("300"));
    form->addItemsList(QStringLiteral("Rapier 60 Cotton"), QStringLiteral("37"));
    s.settle();
    return form;
}

const gallery::Area
    area("sales",
         {
             {"SalesListingActivity", [](Stage &s) { s.pushed(new sales::SalesListingActivity); }},
             {"CreateSalesActivity",
              [](Stage &s) {
                  auto *form = saleForm(s, QStringLiteral("1"));
                  // Needs the settle at the end of saleForm, since the entries belong to the item
                  // added there. The index counts from 0, so 1 is the second entry.
                  form->setEntrySelected(1, true);
                  s.settle();
              }},
             {"CreateSalesActivity quantity",
              [](Stage &s) {
                  saleForm(s, QStringLiteral("3"));
                  // Puts back "1" after the form has been built with "3". Without this, later
                  // scenes that do not set a khata id themselves would be pictured under "3".
                  core::AppPreferences::setKhataId(QStringLiteral("1"));
              }},
             {"CreateSalesActivity errors",
              [](Stage &s) {
                  // Does not go through saleForm, because that would fill in the party and the
                  // item whose absence the save is meant to report.
                  auto *form = new sales::CreateSalesActivity(QStringLiteral("0"));
                  s.pushed(form);
                  s.settle();
                  form->saveSales();
                  s.settle();
              }},
             {"SalesPartyListingActivity", [](Stage &s) { s.pushed(new sales::SalesPartyListingActivity({})); }},
             {"SalesAddPartyDialog", [](Stage &s) { s.pushed(new sales::SalesAddPartyDialog({}, QString(), {})); }},
             {"SalesAddPartyDialog edit",
              [](Stage &s) {
                  // The row is filled field by field, and the mode "edit" goes with it; the scene
                  // above passes an empty mode and an empty row to get the add form. Party "300"
                  // is the one saleForm uses.
                  sales::SalesPartyListingArrData row;
                  row.partyId = QStringLiteral("300");
                  row.partyName = QStringLiteral("Shree Ganesh Textiles");
                  row.address = QStringLiteral("10, Ring Road");
                  row.zipcode = QStringLiteral("395002");
                  row.city = QStringLiteral("Surat");
                  row.stateId = QStringLiteral("12");
                  row.stateName = QStringLiteral("Gujarat");
                  row.mobile = QStringLiteral("9825012345");
                  row.email = QStringLiteral("accounts@example.com");
                  row.gst = QStringLiteral("24ABCDE1234F1Z5");
                  s.pushed(new sales::SalesAddPartyDialog({}, QStringLiteral("edit"), row));
              }},
             {"StockListingActivity", [](Stage &s) { s.pushed(new sales::StockListingActivity); }},
             {"GreyStockDetailsPage",
              [](Stage &s) {
                  // The same item that saleForm adds, id "37", so the id and the name should be
                  // changed in both places together.
                  sales::GetStockArrData row;
                  row.itemId = QStringLiteral("37");
                  row.name = QStringLiteral("Rapier 60 Cotton");
                  row.itemPrefix = QStringLiteral("RP-");
                  s.pushed(new sales::GreyStockDetailsPage(row));
              }},
         });

} // namespace
