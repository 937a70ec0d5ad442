#pragma once

#include "screens/Screens.h"

// The listings and pages of the menu and the home tiles that take no arguments, by area.
namespace screens {

// jobWork: "Job Work" of the menu (units of khata type "3").
inline constexpr core::Screen<> BootaCuttingListing{"BootaCuttingListing"};
// users
inline constexpr core::Screen<> MainUserManagementListingActivity{"MainUserManagementListingActivity"};
inline constexpr core::Screen<> RolesMainActivity{"RolesMainActivity"};
// masters
inline constexpr core::Screen<> MachineMasterMainActivity{"MachineMasterMainActivity"};
inline constexpr core::Screen<> ManageCodesListing{"ManageCodesListing"};
// efficiency: the listing of the home tile, Ctrl+E and the quick actions.
inline constexpr core::Screen<> EfficiencyMainActivity{"EfficiencyMainActivity"};
// sales and grey stock
inline constexpr core::Screen<> SalesListingActivity{"SalesListingActivity"};
inline constexpr core::Screen<> StockListingActivity{"StockListingActivity"};
// help: "Support" of the menu.
inline constexpr core::Screen<> HelpAndSupportActivity{"HelpAndSupportActivity"};
// jobCards
inline constexpr core::Screen<> JobCardListing{"JobCardListing"};
// warpingCosting: the calculators and the calculator.
inline constexpr core::Screen<> GSMCalculationActivity{"GSMCalculationActivity"};
inline constexpr core::Screen<> CalculatorMainActivity{"CalculatorMainActivity"};
// yarnStock: the listing (home tab, Ctrl+Y, quick actions) and its add form.
inline constexpr core::Screen<> MenuYarnStockListing{"MenuYarnStockListing"};
inline constexpr core::Screen<> YarnStockListingActivity{"YarnStockListingActivity"};
// beamStock
inline constexpr core::Screen<> BeamStockMainActivity{"BeamStockMainActivity"};
inline constexpr core::Screen<> BeamLoadParentPageActivity{"BeamLoadParentPageActivity"};
// labour: the menu's list, attendance, payments and reports.
inline constexpr core::Screen<> LaboursListingForPaymentTrack{"LaboursListingForPaymentTrack"};
inline constexpr core::Screen<> LabourManagementListActivity{"LabourManagementListActivity"};
inline constexpr core::Screen<> AttendanceListActivity{"AttendanceListActivity"};
inline constexpr core::Screen<> GetAllPaidPayments{"GetAllPaidPayments"};
inline constexpr core::Screen<> LabourReportsListActivity{"LabourReportsListActivity"};
inline constexpr core::Screen<> LabourWiseReportListing{"LabourWiseReportListing"};
inline constexpr core::Screen<> WastageReportListing{"WastageReportListing"};
inline constexpr core::Screen<> LabourExpenseReportActivity{"LabourExpenseReportActivity"};

} // namespace screens
