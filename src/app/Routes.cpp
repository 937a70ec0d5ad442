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

#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/SideDrawer.h"
#include <QWidget>

namespace app {

namespace {

// The screens that the shell opens by name and that are in the client. Each name has its row in
// docs/screens.md, the screen index (app/tst_ScreenIndex checks it against this registry).
void registerScreens()
{
    using core::ScreenRegistry;
    // The account pages of the menu. The company profile is told its listener by its opener.
    ScreenRegistry::add(QStringLiteral("CompanyProfileMainActivity"),
                        []() -> QWidget * { return new account::CompanyProfileMainActivity(nullptr); });
    ScreenRegistry::add(QStringLiteral("NotificationActivity"),
                        []() -> QWidget * { return new account::NotificationActivity; });
    ScreenRegistry::add(QStringLiteral("SettingsActivity"),
                        []() -> QWidget * { return new account::SettingsActivity; });
    // The state picker of the vendor and party forms: given its opener after it was built
    // (core::openStatePicker).
    ScreenRegistry::add(QStringLiteral("MasterDataCountryStateDialog"),
                        []() -> QWidget * { return new account::MasterDataCountryStateDialog(nullptr); });
    // The item pickers: each closes with its choice as a map. The item names (caller tag, row
    // index), the machines (row index, caller tag) and the item master list (kind).
    ScreenRegistry::add(QStringLiteral("AddItemsActivity"), [](const items::AddItemsArgs &a) -> QWidget * {
        return new items::AddItemsActivity({}, a.callerTag, a.rowIndex);
    });
    ScreenRegistry::add(QStringLiteral("DailyMachineListingActivity"), [](const items::DailyMachineListingArgs &a) -> QWidget * {
        return new items::DailyMachineListingActivity({}, a.rowIndex, a.callerTag);
    });
    ScreenRegistry::add(QStringLiteral("DailyCostingItemListActivity"), [](const items::DailyCostingItemListArgs &a) -> QWidget * {
        return new items::DailyCostingItemListActivity({}, a.kind);
    });
    // The machine dialog of the machine master: closes with true once saved.
    ScreenRegistry::add(QStringLiteral("AddMachineDialog"), [](const items::AddMachineArgs &a) -> QWidget * {
        return new items::AddMachineDialog({}, a);
    });
    // The unit picker of the menu: closes with true once the unit changed.
    ScreenRegistry::add(QStringLiteral("UnitsListingDialog"), []() -> QWidget * { return new account::UnitsListingDialog(QString()); });
    // The shortage master of the menu and the quick actions ("Menu"): a row tap hands nothing back.
    ScreenRegistry::add(QStringLiteral("ShortageListingActivity"), [](const items::ShortageListingArgs &a) -> QWidget * {
        return new items::ShortageListingActivity({}, a.screenType);
    });
    // The general-machine create form of its listing's add button and Ctrl+I.
    ScreenRegistry::add(QStringLiteral("CreateFormulaActivity"),
                        []() -> QWidget * { return new formula::CreateFormulaActivity; });
    // The multiple-yarn formula screens of the formula listing: edit takes the formula id and
    // the listing's edit permission.
    ScreenRegistry::add(QStringLiteral("MultipleFormulaActivity"),
                        []() -> QWidget * { return new formula::MultipleFormulaActivity; });
    ScreenRegistry::add(QStringLiteral("EditMultipleCostActivity"), [](const formula::EditFormulaArgs &a) -> QWidget * {
        return new formula::EditMultipleCostActivity(a);
    });
    // The rapier formula screens of the rapier listing: edit takes the rapier id and the
    // listing's edit permission.
    ScreenRegistry::add(QStringLiteral("RapierCostFormulaActivity"),
                        []() -> QWidget * { return new rapier::RapierCostFormulaActivity; });
    ScreenRegistry::add(QStringLiteral("EditRapierFormulaActivity"), [](const formula::EditFormulaArgs &a) -> QWidget * {
        return new rapier::EditRapierFormulaActivity(a);
    });
    // Daily costing: the dashboard tab (tag "") and the quick actions' page (tag "Quick"); the
    // create form; the edit form of a saved day (date, the listing's rights, item id).
    ScreenRegistry::add(QStringLiteral("DailyCostingActivity"), [](const dailyCosting::DailyCostingArgs &a) -> QWidget * {
        return new dailyCosting::DailyCostingActivity(a.openedFrom);
    });
    ScreenRegistry::add(QStringLiteral("MultipleCostingActivity"),
                        []() -> QWidget * { return new dailyCosting::MultipleCostingActivity; });
    ScreenRegistry::add(QStringLiteral("EditMultipleCostingActivity"), [](const dailyCosting::EditDailyCostingArgs &a) -> QWidget * {
        return new dailyCosting::EditMultipleCostingActivity(a);
    });
    // Company expenses: the dashboard tab (no source) and the quick actions ("Quick"); the add form
    // opened by name has no listing to hand a bill to; the edit form takes the expense row and the
    // listing's rights.
    ScreenRegistry::add(QStringLiteral("GetAllExpenses"), [](const expenses::GetAllExpensesArgs &a) -> QWidget * {
        return new expenses::GetAllExpenses(a.source);
    });
    ScreenRegistry::add(QStringLiteral("AddExpenseActivity"),
                        []() -> QWidget * { return new expenses::AddExpenseActivity(nullptr); });
    ScreenRegistry::add(QStringLiteral("EditExpenseActivity"), [](const expenses::EditExpenseArgs &a) -> QWidget * {
        return new expenses::EditExpenseActivity(a);
    });
    // The formula hub's Rapier page.
    ScreenRegistry::add(QStringLiteral("RapierListingActivity"),
                        []() -> QWidget * { return formula::RapierListingActivity(); });
    // "Job Work" of the menu (units of khata type "3").
    ScreenRegistry::add(QStringLiteral("BootaCuttingListing"),
                        []() -> QWidget * { return new jobWork::BootaCuttingListing; });
    // The book master pickers: each closes with its choice as a map.
    ScreenRegistry::add(QStringLiteral("ChoosePartyActivity"), [](const bookMasters::ChoosePartyArgs &a) -> QWidget * {
        return new bookMasters::ChoosePartyActivity({}, a.bookMasterId, a.isFlag);
    });
    ScreenRegistry::add(QStringLiteral("AmountUnitListingActivity"), [](const bookMasters::AmountUnitListingArgs &a) -> QWidget * {
        return new bookMasters::AmountUnitListingActivity({}, a.bookMasterId);
    });
    ScreenRegistry::add(QStringLiteral("ChooseCategoryActivity"), [](const bookMasters::ChooseTagArgs &a) -> QWidget * {
        return bookMasters::ChooseCategoryActivity({}, a.selectedId, a.bookMasterId);
    });
    ScreenRegistry::add(QStringLiteral("ChoosePaymentModesActivity"), [](const bookMasters::ChooseTagArgs &a) -> QWidget * {
        return bookMasters::ChoosePaymentModesActivity({}, a.selectedId, a.bookMasterId);
    });
    ScreenRegistry::add(QStringLiteral("ChooseSerialNumberActivity"),
                        []() -> QWidget * { return new bookMasters::ChooseSerialNumberActivity({}); });
    // The books hub: the Books tab (no source) and the quick actions ("Quick").
    ScreenRegistry::add(QStringLiteral("BookListingFragment"), [](const books::BookListingArgs &a) -> QWidget * {
        return new books::BookListingFragment(a.source);
    });
    ScreenRegistry::add(QStringLiteral("MainUserManagementListingActivity"),
                        []() -> QWidget * { return new users::MainUserManagementListingActivity; });
    ScreenRegistry::add(QStringLiteral("RolesMainActivity"),
                        []() -> QWidget * { return new users::RolesMainActivity; });
    ScreenRegistry::add(QStringLiteral("MachineMasterMainActivity"),
                        []() -> QWidget * { return new masters::MachineMasterMainActivity; });
    ScreenRegistry::add(QStringLiteral("ItemMasterMainActivity"),
                        []() -> QWidget * { return new items::ItemMasterMainActivity; });
    ScreenRegistry::add(QStringLiteral("YarnMasterMainActivity"),
                        []() -> QWidget * { return new items::YarnMasterMainActivity; });
    ScreenRegistry::add(QStringLiteral("ManageCodesListing"),
                        []() -> QWidget * { return new masters::ManageCodesListing; });
    // The Formula tab: the hub (start mark, origin mark) and the warping unit's listing (origin mark).
    ScreenRegistry::add(QStringLiteral("MainListingActivity"), [](const formula::MainListingArgs &a) -> QWidget * {
        return new formula::MainListingActivity(a.startMark, a.originMark);
    });
    ScreenRegistry::add(QStringLiteral("UnitWarpingFormulaListingActivity"),
                        [](const formula::UnitWarpingFormulaListingArgs &a) -> QWidget * {
                            return new formula::UnitWarpingFormulaListingActivity(a.originMark);
                        });
    for (const auto kind : {formula::FormulaKind::General, formula::FormulaKind::Multiple, formula::FormulaKind::Warping}) {
        ScreenRegistry::add(QLatin1String(formula::FormulaListingKind::of(kind).screen),
                            [kind]() -> QWidget * { return new formula::FormulaListing(kind); });
    }
    // The filter screen of the book entries, yarn stock, beam stock and efficiency lists.
    ScreenRegistry::add(QStringLiteral("FilterActivity"), [](const filters::FilterArgs &a) -> QWidget * {
        return new filters::FilterActivity(a);
    });
    // Efficiency: the listing of the home tile, Ctrl+E and the quick actions (no arguments).
    ScreenRegistry::add(QStringLiteral("EfficiencyMainActivity"),
                        []() -> QWidget * { return new efficiency::EfficiencyMainActivity; });
    // Sales and grey stock: the menu's and the quick actions' listings (no arguments).
    ScreenRegistry::add(QStringLiteral("SalesListingActivity"),
                        []() -> QWidget * { return new sales::SalesListingActivity; });
    ScreenRegistry::add(QStringLiteral("StockListingActivity"),
                        []() -> QWidget * { return new sales::StockListingActivity; });
    // "Support" of the menu.
    ScreenRegistry::add(QStringLiteral("HelpAndSupportActivity"),
                        []() -> QWidget * { return new help::HelpAndSupportActivity; });
    // Warping: formula screens, order and yarn pickers, orders listing (tag "", "Home", "Quick").
    ScreenRegistry::add(QStringLiteral("CreateWarpingActivity"),
                        []() -> QWidget * { return new warping::CreateWarpingActivity; });
    ScreenRegistry::add(QStringLiteral("EditWarpingActivity"), [](const warping::EditWarpingArgs &a) -> QWidget * {
        return new warping::EditWarpingActivity(a);
    });
    ScreenRegistry::add(QStringLiteral("WarpingOrderListingActivity"),
                        []() -> QWidget * { return new warping::WarpingOrderListingActivity; });
    ScreenRegistry::add(QStringLiteral("ChooseYarnNameActivity"), [](const warping::ChooseYarnNameArgs &a) -> QWidget * {
        return new warping::ChooseYarnNameActivity(a.row);
    });
    ScreenRegistry::add(QStringLiteral("OrdersListingActivity"), [](const warping::OrdersListingArgs &a) -> QWidget * {
        return new warping::OrdersListingActivity(a.openerTag);
    });
    // Yarn stock: the listing (home tab, Ctrl+Y, quick actions), its add form and an entry's history (id).
    ScreenRegistry::add(QStringLiteral("MenuYarnStockListing"), []() -> QWidget * { return new yarnStock::MenuYarnStockListing; });
    ScreenRegistry::add(QStringLiteral("YarnStockListingActivity"), []() -> QWidget * { return yarnStock::YarnStockListingActivity(); });
    ScreenRegistry::add(QStringLiteral("YarnViewEditHistory"), [](const yarnStock::YarnViewEditHistoryArgs &a) -> QWidget * {
        return new yarnStock::YarnViewEditHistory(a.yarnStockId);
    });
    // Job cards, and the colour, shade and feeder pickers (row index; they close with {name, id, row}).
    ScreenRegistry::add(QStringLiteral("JobCardListing"), []() -> QWidget * { return new jobCards::JobCardListing; });
    ScreenRegistry::add(QStringLiteral("ColourListingActivity"), [](const jobCards::MasterListingArgs &a) -> QWidget * {
        return new jobCards::ColourListingActivity(a.rowIndex);
    });
    ScreenRegistry::add(QStringLiteral("ShadeListingActivity"), [](const jobCards::MasterListingArgs &a) -> QWidget * {
        return new jobCards::ShadeListingActivity(a.rowIndex);
    });
    ScreenRegistry::add(QStringLiteral("FeederListingActivity"), [](const jobCards::MasterListingArgs &a) -> QWidget * {
        return new jobCards::FeederListingActivity(a.rowIndex);
    });
    // Warping costings (tab: no tag, quick actions: "Quick"), the calculators and the calculator.
    ScreenRegistry::add(QStringLiteral("CostingListingActivity"), [](const warpingCosting::CostingListingArgs &a) -> QWidget * {
        return new warpingCosting::CostingListingActivity(a.tag);
    });
    ScreenRegistry::add(QStringLiteral("GSMCalculationActivity"),
                        []() -> QWidget * { return new warpingCosting::GSMCalculationActivity; });
    ScreenRegistry::add(QStringLiteral("CalculatorMainActivity"),
                        []() -> QWidget * { return new warpingCosting::CalculatorMainActivity; });
    // Beam stock: the lot picker (closes with {name, lotId}).
    ScreenRegistry::add(QStringLiteral("ChooseLotNumberActivity"), [](const beamStock::ChooseLotNumberArgs &a) -> QWidget * {
        return beamStock::ChooseLotNumberActivity({}, a.bookMasterId);
    });
    ScreenRegistry::add(QStringLiteral("BeamStockMainActivity"), []() -> QWidget * { return new beamStock::BeamStockMainActivity; });
    ScreenRegistry::add(QStringLiteral("BeamLoadParentPageActivity"),
                        []() -> QWidget * { return new beamStock::BeamLoadParentPageActivity; });
    // Labour: the menu's list, attendance, payments and reports, and the labour picker ({labourId, fullName, salary}).
    ScreenRegistry::add(QStringLiteral("LaboursListingForPaymentTrack"),
                        []() -> QWidget * { return new labour::LaboursListingForPaymentTrack; });
    ScreenRegistry::add(QStringLiteral("LabourManagementListActivity"),
                        []() -> QWidget * { return new labour::LabourManagementListActivity; });
    ScreenRegistry::add(QStringLiteral("AttendanceListActivity"),
                        []() -> QWidget * { return new labour::AttendanceListActivity; });
    ScreenRegistry::add(QStringLiteral("GetAllPaidPayments"),
                        []() -> QWidget * { return new labour::GetAllPaidPayments; });
    ScreenRegistry::add(QStringLiteral("LabourReportsListActivity"),
                        []() -> QWidget * { return new labour::LabourReportsListActivity; });
    ScreenRegistry::add(QStringLiteral("LabourWiseReportListing"),
                        []() -> QWidget * { return new labour::LabourWiseReportListing; });
    ScreenRegistry::add(QStringLiteral("WastageReportListing"),
                        []() -> QWidget * { return new labour::WastageReportListing; });
    ScreenRegistry::add(QStringLiteral("LabourExpenseReportActivity"),
                        []() -> QWidget * { return new labour::LabourExpenseReportActivity; });
    // The payments report's labours: the ids ticked so far; every tick goes to the listener its
    // opener gives (core::TicksSource), and Next closes with {json, ids}.
    ScreenRegistry::add(QStringLiteral("ChooseLabourForReport"), [](const labour::ChooseLabourArgs &a) -> QWidget * {
        return new labour::ChooseLabourForReport(a.chosenLabourIds);
    });
    // The month picker of the payments report (the marked month): a month closes it with the
    // first day of that month.
    ScreenRegistry::add(QStringLiteral("MonthYearPicker"), [](const labour::MonthYearArgs &a) -> QWidget * {
        return new labour::MonthYearPicker(a.selected, {});
    });
    ScreenRegistry::add(QStringLiteral("SaveLabourPaymentActivity"), [](const labour::PaymentFormValues &a) -> QWidget * {
        return new labour::SaveLabourPaymentActivity(a);
    });
    ScreenRegistry::add(QStringLiteral("PaymentHistoryDetailsActivity"), [](const labour::PaymentHistoryArgs &a) -> QWidget * {
        return new labour::PaymentHistoryDetailsActivity(a);
    });
    // The report screen of every listing.
    ScreenRegistry::add(QStringLiteral("GenerateReportActivity"), [](const reports::GenerateReportArgs &a) -> QWidget * {
        return new reports::GenerateReportActivity(a);
    });
}

} // namespace

void registerRoutes()
{
    using core::Navigator;
    core::setQuickActionsFactory([](const QString &callerTag) -> QWidget * {
        return new shell::QuickActionsActivity(callerTag);
    });
    registerScreens();
    reportFiles::installReportFiles();
    Navigator::registerRoute(QStringLiteral("/loginActivity"), [] { return new account::LoginPage; });
    Navigator::registerRoute(QStringLiteral("/dashboard"), [] { return new shell::DashboardActivity; });
    Navigator::registerRoute(QStringLiteral("/unit"), [] { return new account::SelectUnitKhataActivity; });
    Navigator::registerRoute(QStringLiteral("/updateInfo"), [] { return new account::UpdateInformationActivity; });
}

} // namespace app
