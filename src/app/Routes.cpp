#include "app/Routes.h"

#include "account/CompanyProfileMainActivity.h"
#include "account/LoginPage.h"
#include "account/MasterDataCountryStateDialog.h"
#include "account/NotificationActivity.h"
#include "account/SelectUnitKhataActivity.h"
#include "account/SettingsActivity.h"
#include "account/UnitsListingDialog.h"
#include "account/UpdateInformationActivity.h"
#include "formula/CreateFormulaActivity.h"
#include "formula/EditMultipleCostActivity.h"
#include "formula/MultipleFormulaActivity.h"
#include "beamStock/BeamLoadParentPageActivity.h"
#include "beamStock/BeamStockMainActivity.h"
#include "beamStock/ChooseEntryListing.h"
#include "bookMasters/AmountUnitListingActivity.h"
#include "dailyCosting/DailyCostingActivity.h"
#include "efficiency/EfficiencyMainActivity.h"
#include "expenses/ExpenseForm.h"
#include "sales/SalesListingActivity.h"
#include "sales/StockListingActivity.h"
#include "expenses/GetAllExpenses.h"
#include "filters/FilterActivity.h"
#include "dailyCosting/EditMultipleCostingActivity.h"
#include "dailyCosting/MultipleCostingActivity.h"
#include "bookMasters/ChoosePartyActivity.h"
#include "bookMasters/ChooseSerialNumberActivity.h"
#include "bookMasters/ChooseTagActivity.h"
#include "books/BookListingFragment.h"
#include "formula/FormulaListing.h"
#include "formula/MainListingActivity.h"
#include "formula/RapierListingActivity.h"
#include "formula/UnitWarpingFormulaListingActivity.h"
#include "help/HelpScreens.h"
#include "items/AddItemsActivity.h"
#include "items/AddMachineDialog.h"
#include "items/DailyCostingItemListActivity.h"
#include "items/DailyMachineListingActivity.h"
#include "items/ItemMasterMainActivity.h"
#include "items/ShortageListingActivity.h"
#include "jobWork/BootaCuttingListing.h"
#include "jobCards/JobCardListing.h"
#include "jobCards/MasterListing.h"
#include "labour/AttendanceListActivity.h"
#include "labour/ChooseLabourForReport.h"
#include "labour/GetAllPaidPayments.h"
#include "labour/LabourExpenseReportActivity.h"
#include "labour/LabourManagementListActivity.h"
#include "labour/LabourReportListing.h"
#include "labour/LabourReportsListActivity.h"
#include "labour/MonthYearPicker.h"
#include "labour/LaboursListingForPaymentTrack.h"
#include "labour/PaymentHistoryDetailsActivity.h"
#include "labour/SaveLabourPaymentActivity.h"
#include "rapier/EditRapierFormulaActivity.h"
#include "rapier/RapierCostFormulaActivity.h"
#include "masters/MachineMasterMainActivity.h"
#include "masters/ManageCodesListing.h"
#include "shell/DashboardActivity.h"
#include "shell/QuickActionsActivity.h"
#include "users/MainUserManagementListingActivity.h"
#include "users/RolesMainActivity.h"
#include "reportFiles/ReportFile.h"
#include "reports/GenerateReportActivity.h"
#include "warping/OrdersListingActivity.h"
#include "warping/WarpingFormulaForm.h"
#include "warping/WarpingPickers.h"
#include "yarnStock/MenuYarnStockListing.h"
#include "yarnStock/YarnStockForm.h"
#include "yarnStock/YarnViewEditHistory.h"
#include "warpingCosting/CalculatorActivity.h"
#include "warpingCosting/CalculatorMainActivity.h"
#include "warpingCosting/CostingListingActivity.h"

#include "screens/AccountScreens.h"
#include "screens/BookScreens.h"
#include "screens/DailyCostingScreens.h"
#include "screens/ExpenseScreens.h"
#include "screens/FilterScreens.h"
#include "screens/FormulaScreens.h"
#include "screens/ItemScreens.h"
#include "screens/LabourScreens.h"
#include "screens/MenuScreens.h"
#include "screens/ReportScreens.h"
#include "screens/StockScreens.h"
#include "screens/WarpingScreens.h"

#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/pages/SideDrawer.h"
#include <QWidget>

namespace app {

namespace {

// The screens that the shell opens by name and that are in the client. Each name has its row in
// docs/screens.md, the screen index (app/tst_ScreenIndex checks it against this registry).
void registerScreens()
{
    using core::ScreenRegistry;
    // The account pages of the menu. The company profile is told its listener by its opener.
    ScreenRegistry::add(screens::CompanyProfileMainActivity,
                        []() -> QWidget * { return new account::CompanyProfileMainActivity(nullptr); });
    ScreenRegistry::add(screens::NotificationActivity, []() -> QWidget * { return new account::NotificationActivity; });
    ScreenRegistry::add(screens::SettingsActivity, []() -> QWidget * { return new account::SettingsActivity; });
    // The state picker of the vendor and party forms: given its opener after it was built
    // (core::openStatePicker).
    ScreenRegistry::add(screens::MasterDataCountryStateDialog,
                        []() -> QWidget * { return new account::MasterDataCountryStateDialog(nullptr); });
    // The item pickers: each closes with its choice as a map. The item names (caller tag, row
    // index), the machines (row index, caller tag) and the item master list (kind).
    ScreenRegistry::add(screens::AddItemsActivity, [](const items::AddItemsArgs &a) -> QWidget * {
        return new items::AddItemsActivity({}, screens::text(a.callerTag), a.rowIndex);
    });
    ScreenRegistry::add(screens::DailyMachineListingActivity, [](const items::DailyMachineListingArgs &a) -> QWidget * {
        return new items::DailyMachineListingActivity({}, a.rowIndex, screens::text(a.callerTag));
    });
    ScreenRegistry::add(screens::DailyCostingItemListActivity,
                        [](const items::DailyCostingItemListArgs &a) -> QWidget * {
                            return new items::DailyCostingItemListActivity({}, screens::text(a.kind));
                        });
    // The machine dialog of the machine master: closes with true once saved.
    ScreenRegistry::add(screens::AddMachineDialog,
                        [](const items::AddMachineArgs &a) -> QWidget * { return new items::AddMachineDialog({}, a); });
    // The unit picker of the menu: closes with true once the unit changed.
    ScreenRegistry::add(screens::UnitsListingDialog,
                        []() -> QWidget * { return new account::UnitsListingDialog(QString()); });
    // The shortage master of the menu and the quick actions ("Menu"): a row tap hands nothing back.
    ScreenRegistry::add(screens::ShortageListingActivity, [](const items::ShortageListingArgs &a) -> QWidget * {
        return new items::ShortageListingActivity({}, screens::text(a.screenType));
    });
    // The general-machine create form of its listing's add button and Ctrl+I.
    ScreenRegistry::add(screens::CreateFormulaActivity,
                        []() -> QWidget * { return new formula::CreateFormulaActivity; });
    // The multiple-yarn formula screens of the formula listing: edit takes the formula id and
    // the listing's edit permission.
    ScreenRegistry::add(screens::MultipleFormulaActivity,
                        []() -> QWidget * { return new formula::MultipleFormulaActivity; });
    ScreenRegistry::add(screens::EditMultipleCostActivity, [](const formula::EditFormulaArgs &a) -> QWidget * {
        return new formula::EditMultipleCostActivity(a);
    });
    // The rapier formula screens of the rapier listing: edit takes the rapier id and the
    // listing's edit permission.
    ScreenRegistry::add(screens::RapierCostFormulaActivity,
                        []() -> QWidget * { return new rapier::RapierCostFormulaActivity; });
    ScreenRegistry::add(screens::EditRapierFormulaActivity, [](const formula::EditFormulaArgs &a) -> QWidget * {
        return new rapier::EditRapierFormulaActivity(a);
    });
    // Daily costing: the dashboard tab (tag "") and the quick actions' page (tag "Quick"); the
    // create form; the edit form of a saved day (date, the listing's rights, item id).
    ScreenRegistry::add(screens::DailyCostingActivity, [](const dailyCosting::DailyCostingArgs &a) -> QWidget * {
        return new dailyCosting::DailyCostingActivity(screens::text(a.openedFrom));
    });
    ScreenRegistry::add(screens::MultipleCostingActivity,
                        []() -> QWidget * { return new dailyCosting::MultipleCostingActivity; });
    ScreenRegistry::add(screens::EditMultipleCostingActivity,
                        [](const dailyCosting::EditDailyCostingArgs &a) -> QWidget * {
                            return new dailyCosting::EditMultipleCostingActivity(a);
                        });
    // Company expenses: the dashboard tab (no source) and the quick actions ("Quick"); the add form
    // opened by name has no listing to hand a bill to; the edit form takes the expense row and the
    // listing's rights.
    ScreenRegistry::add(screens::GetAllExpenses, [](const expenses::GetAllExpensesArgs &a) -> QWidget * {
        return new expenses::GetAllExpenses(screens::text(a.source));
    });
    ScreenRegistry::add(screens::AddExpenseActivity,
                        []() -> QWidget * { return new expenses::AddExpenseActivity(nullptr); });
    ScreenRegistry::add(expenses::EditExpenseScreen, [](const expenses::EditExpenseArgs &a) -> QWidget * {
        return new expenses::EditExpenseActivity(a);
    });
    // The formula hub's Rapier page.
    ScreenRegistry::add(screens::RapierListingActivity, []() -> QWidget * { return formula::RapierListingActivity(); });
    // "Job Work" of the menu (units of khata type "3").
    ScreenRegistry::add(screens::BootaCuttingListing, []() -> QWidget * { return new jobWork::BootaCuttingListing; });
    // The book master pickers: each closes with its choice as a map.
    ScreenRegistry::add(screens::ChoosePartyActivity, [](const bookMasters::ChoosePartyArgs &a) -> QWidget * {
        return new bookMasters::ChoosePartyActivity({}, a.bookMasterId, screens::text(a.isFlag));
    });
    ScreenRegistry::add(screens::AmountUnitListingActivity,
                        [](const bookMasters::AmountUnitListingArgs &a) -> QWidget * {
                            return new bookMasters::AmountUnitListingActivity({}, a.bookMasterId);
                        });
    ScreenRegistry::add(screens::ChooseCategoryActivity, [](const bookMasters::ChooseTagArgs &a) -> QWidget * {
        return bookMasters::ChooseCategoryActivity({}, a.selectedId, a.bookMasterId);
    });
    ScreenRegistry::add(screens::ChoosePaymentModesActivity, [](const bookMasters::ChooseTagArgs &a) -> QWidget * {
        return bookMasters::ChoosePaymentModesActivity({}, a.selectedId, a.bookMasterId);
    });
    ScreenRegistry::add(screens::ChooseSerialNumberActivity,
                        []() -> QWidget * { return new bookMasters::ChooseSerialNumberActivity({}); });
    // The books hub: the Books tab (no source) and the quick actions ("Quick").
    ScreenRegistry::add(screens::BookListingFragment, [](const books::BookListingArgs &a) -> QWidget * {
        return new books::BookListingFragment(screens::text(a.source));
    });
    ScreenRegistry::add(screens::MainUserManagementListingActivity,
                        []() -> QWidget * { return new users::MainUserManagementListingActivity; });
    ScreenRegistry::add(screens::RolesMainActivity, []() -> QWidget * { return new users::RolesMainActivity; });
    ScreenRegistry::add(screens::MachineMasterMainActivity,
                        []() -> QWidget * { return new masters::MachineMasterMainActivity; });
    ScreenRegistry::add(screens::ItemMasterMainActivity,
                        []() -> QWidget * { return new items::ItemMasterMainActivity; });
    ScreenRegistry::add(screens::YarnMasterMainActivity,
                        []() -> QWidget * { return new items::YarnMasterMainActivity; });
    ScreenRegistry::add(screens::ManageCodesListing, []() -> QWidget * { return new masters::ManageCodesListing; });
    // The Formula tab: the hub (start mark, origin mark) and the warping unit's listing (origin mark).
    ScreenRegistry::add(screens::MainListingActivity, [](const formula::MainListingArgs &a) -> QWidget * {
        return new formula::MainListingActivity(screens::text(a.startMark), screens::text(a.originMark));
    });
    ScreenRegistry::add(screens::UnitWarpingFormulaListingActivity,
                        [](const formula::UnitWarpingFormulaListingArgs &a) -> QWidget * {
                            return new formula::UnitWarpingFormulaListingActivity(screens::text(a.originMark));
                        });
    for (const auto kind :
         {formula::FormulaKind::General, formula::FormulaKind::Multiple, formula::FormulaKind::Warping}) {
        ScreenRegistry::add(QLatin1String(formula::FormulaListingKind::of(kind).screen),
                            [kind]() -> QWidget * { return new formula::FormulaListing(kind); });
    }
    // The filter screen of the book entries, yarn stock, beam stock and efficiency lists.
    ScreenRegistry::add(screens::FilterActivity,
                        [](const filters::FilterArgs &a) -> QWidget * { return new filters::FilterActivity(a); });
    // Efficiency: the listing of the home tile, Ctrl+E and the quick actions (no arguments).
    ScreenRegistry::add(screens::EfficiencyMainActivity,
                        []() -> QWidget * { return new efficiency::EfficiencyMainActivity; });
    // Sales and grey stock: the menu's and the quick actions' listings (no arguments).
    ScreenRegistry::add(screens::SalesListingActivity, []() -> QWidget * { return new sales::SalesListingActivity; });
    ScreenRegistry::add(screens::StockListingActivity, []() -> QWidget * { return new sales::StockListingActivity; });
    // "Support" of the menu.
    ScreenRegistry::add(screens::HelpAndSupportActivity,
                        []() -> QWidget * { return new help::HelpAndSupportActivity; });
    // Warping: formula screens, order and yarn pickers, orders listing (tag "", "Home", "Quick").
    ScreenRegistry::add(screens::CreateWarpingActivity,
                        []() -> QWidget * { return new warping::CreateWarpingActivity; });
    ScreenRegistry::add(screens::EditWarpingActivity, [](const warping::EditWarpingArgs &a) -> QWidget * {
        return new warping::EditWarpingActivity(a);
    });
    ScreenRegistry::add(screens::WarpingOrderListingActivity,
                        []() -> QWidget * { return new warping::WarpingOrderListingActivity; });
    ScreenRegistry::add(screens::ChooseYarnNameActivity, [](const warping::ChooseYarnNameArgs &a) -> QWidget * {
        return new warping::ChooseYarnNameActivity(a.row);
    });
    ScreenRegistry::add(screens::OrdersListingActivity, [](const warping::OrdersListingArgs &a) -> QWidget * {
        return new warping::OrdersListingActivity(screens::text(a.openerTag));
    });
    // Yarn stock: the listing (home tab, Ctrl+Y, quick actions), its add form and an entry's history (id).
    ScreenRegistry::add(screens::MenuYarnStockListing,
                        []() -> QWidget * { return new yarnStock::MenuYarnStockListing; });
    ScreenRegistry::add(screens::YarnStockListingActivity, []() -> QWidget * { return yarnStock::addYarnStockForm(); });
    ScreenRegistry::add(screens::YarnViewEditHistory, [](const yarnStock::YarnViewEditHistoryArgs &a) -> QWidget * {
        return new yarnStock::YarnViewEditHistory(a.yarnStockId);
    });
    // Job cards, and the colour, shade and feeder pickers (row index; they close with {name, id, row}).
    ScreenRegistry::add(screens::JobCardListing, []() -> QWidget * { return new jobCards::JobCardListing; });
    ScreenRegistry::add(screens::ColourListingActivity, [](const jobCards::MasterListingArgs &a) -> QWidget * {
        return new jobCards::ColourListingActivity(a.rowIndex);
    });
    ScreenRegistry::add(screens::ShadeListingActivity, [](const jobCards::MasterListingArgs &a) -> QWidget * {
        return new jobCards::ShadeListingActivity(a.rowIndex);
    });
    ScreenRegistry::add(screens::FeederListingActivity, [](const jobCards::MasterListingArgs &a) -> QWidget * {
        return new jobCards::FeederListingActivity(a.rowIndex);
    });
    // Warping costings (tab: no tag, quick actions: "Quick"), the calculators and the calculator.
    ScreenRegistry::add(screens::CostingListingActivity, [](const warpingCosting::CostingListingArgs &a) -> QWidget * {
        return new warpingCosting::CostingListingActivity(screens::text(a.tag));
    });
    ScreenRegistry::add(screens::GSMCalculationActivity,
                        []() -> QWidget * { return new warpingCosting::GSMCalculationActivity; });
    ScreenRegistry::add(screens::CalculatorMainActivity,
                        []() -> QWidget * { return new warpingCosting::CalculatorMainActivity; });
    // Beam stock: the lot picker (closes with {name, lotId}).
    ScreenRegistry::add(screens::ChooseLotNumberActivity, [](const beamStock::ChooseLotNumberArgs &a) -> QWidget * {
        return beamStock::ChooseLotNumberActivity({}, a.bookMasterId);
    });
    ScreenRegistry::add(screens::BeamStockMainActivity,
                        []() -> QWidget * { return new beamStock::BeamStockMainActivity; });
    ScreenRegistry::add(screens::BeamLoadParentPageActivity,
                        []() -> QWidget * { return new beamStock::BeamLoadParentPageActivity; });
    // Labour: the menu's list, attendance, payments and reports, and the labour picker ({labourId, fullName, salary}).
    ScreenRegistry::add(screens::LaboursListingForPaymentTrack,
                        []() -> QWidget * { return new labour::LaboursListingForPaymentTrack; });
    ScreenRegistry::add(screens::LabourManagementListActivity,
                        []() -> QWidget * { return new labour::LabourManagementListActivity; });
    ScreenRegistry::add(screens::AttendanceListActivity,
                        []() -> QWidget * { return new labour::AttendanceListActivity; });
    ScreenRegistry::add(screens::GetAllPaidPayments, []() -> QWidget * { return new labour::GetAllPaidPayments; });
    ScreenRegistry::add(screens::LabourReportsListActivity,
                        []() -> QWidget * { return new labour::LabourReportsListActivity; });
    ScreenRegistry::add(screens::LabourWiseReportListing,
                        []() -> QWidget * { return new labour::LabourWiseReportListing; });
    ScreenRegistry::add(screens::WastageReportListing, []() -> QWidget * { return new labour::WastageReportListing; });
    ScreenRegistry::add(screens::LabourExpenseReportActivity,
                        []() -> QWidget * { return new labour::LabourExpenseReportActivity; });
    // The payments report's labours: the ids ticked so far; every tick goes to the listener its
    // opener gives (core::TicksSource), and Next closes with {json, ids}.
    ScreenRegistry::add(screens::ChooseLabourForReport, [](const labour::ChooseLabourArgs &a) -> QWidget * {
        return new labour::ChooseLabourForReport(a.chosenLabourIds);
    });
    // The month picker of the payments report (the marked month): a month closes it with the
    // first day of that month.
    ScreenRegistry::add(screens::MonthYearPicker, [](const labour::MonthYearArgs &a) -> QWidget * {
        return new labour::MonthYearPicker(a.selected, {});
    });
    ScreenRegistry::add(screens::SaveLabourPaymentActivity, [](const labour::PaymentFormValues &a) -> QWidget * {
        return new labour::SaveLabourPaymentActivity(a);
    });
    ScreenRegistry::add(screens::PaymentHistoryDetailsActivity, [](const labour::PaymentHistoryArgs &a) -> QWidget * {
        return new labour::PaymentHistoryDetailsActivity(a);
    });
    // The report screen of every listing.
    ScreenRegistry::add(screens::GenerateReportActivity, [](const reports::GenerateReportArgs &a) -> QWidget * {
        return new reports::GenerateReportActivity(a);
    });
}

} // namespace

void registerRoutes()
{
    using core::Navigator;
    core::ui::setQuickActionsFactory(
        [](const QString &callerTag) -> QWidget * { return new shell::QuickActionsActivity(callerTag); });
    registerScreens();
    reportFiles::installReportFiles();
    Navigator::registerRoute(QStringLiteral("/loginActivity"), [] { return new account::LoginPage; });
    Navigator::registerRoute(QStringLiteral("/dashboard"), [] { return new shell::DashboardActivity; });
    Navigator::registerRoute(QStringLiteral("/unit"), [] { return new account::SelectUnitKhataActivity; });
    Navigator::registerRoute(QStringLiteral("/updateInfo"), [] { return new account::UpdateInformationActivity; });
}

} // namespace app
