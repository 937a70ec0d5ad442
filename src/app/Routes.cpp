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
#include <type_traits>

namespace app {

namespace {

// A screen built by its constructor alone, or from its contract's arguments as they are.
template <typename S, typename Args>
void addScreen(core::Screen<Args> screen)
{
    if constexpr (std::is_void_v<Args>)
        core::ScreenRegistry::add(screen, []() -> QWidget * { return new S; });
    else
        core::ScreenRegistry::add(screen, [](const Args &a) -> QWidget * { return new S(a); });
}

// The screens that the shell opens by name and that are in the client. Each name has its row in
// docs/screens.md, the screen index (app/tst_ScreenIndex checks it against this registry).
void registerScreens()
{
    using core::ScreenRegistry;
    // The account pages of the menu. The company profile is told its listener by its opener.
    ScreenRegistry::add(screens::CompanyProfileMainActivity,
                        []() -> QWidget * { return new account::CompanyProfileMainActivity(nullptr); });
    addScreen<account::NotificationActivity>(screens::NotificationActivity);
    addScreen<account::SettingsActivity>(screens::SettingsActivity);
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
    addScreen<formula::CreateFormulaActivity>(screens::CreateFormulaActivity);
    // The multiple-yarn formula screens of the formula listing: edit takes the formula id and
    // the listing's edit permission.
    addScreen<formula::MultipleFormulaActivity>(screens::MultipleFormulaActivity);
    addScreen<formula::EditMultipleCostActivity>(screens::EditMultipleCostActivity);
    // The rapier formula screens of the rapier listing: edit takes the rapier id and the
    // listing's edit permission.
    addScreen<rapier::RapierCostFormulaActivity>(screens::RapierCostFormulaActivity);
    addScreen<rapier::EditRapierFormulaActivity>(screens::EditRapierFormulaActivity);
    // Daily costing: the dashboard tab (tag "") and the quick actions' page (tag "Quick"); the
    // create form; the edit form of a saved day (date, the listing's rights, item id).
    ScreenRegistry::add(screens::DailyCostingActivity, [](const dailyCosting::DailyCostingArgs &a) -> QWidget * {
        return new dailyCosting::DailyCostingActivity(screens::text(a.openedFrom));
    });
    addScreen<dailyCosting::MultipleCostingActivity>(screens::MultipleCostingActivity);
    addScreen<dailyCosting::EditMultipleCostingActivity>(screens::EditMultipleCostingActivity);
    // Company expenses: the dashboard tab (no source) and the quick actions ("Quick"); the add form
    // opened by name has no listing to hand a bill to; the edit form takes the expense row and the
    // listing's rights.
    ScreenRegistry::add(screens::GetAllExpenses, [](const expenses::GetAllExpensesArgs &a) -> QWidget * {
        return new expenses::GetAllExpenses(screens::text(a.source));
    });
    ScreenRegistry::add(screens::AddExpenseActivity,
                        []() -> QWidget * { return new expenses::AddExpenseActivity(nullptr); });
    addScreen<expenses::EditExpenseActivity>(expenses::EditExpenseScreen);
    // The formula hub's Rapier page.
    ScreenRegistry::add(screens::RapierListingActivity, []() -> QWidget * { return formula::RapierListingActivity(); });
    // "Job Work" of the menu (units of khata type "3").
    addScreen<jobWork::BootaCuttingListing>(screens::BootaCuttingListing);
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
    addScreen<users::MainUserManagementListingActivity>(screens::MainUserManagementListingActivity);
    addScreen<users::RolesMainActivity>(screens::RolesMainActivity);
    addScreen<masters::MachineMasterMainActivity>(screens::MachineMasterMainActivity);
    addScreen<items::ItemMasterMainActivity>(screens::ItemMasterMainActivity);
    addScreen<items::YarnMasterMainActivity>(screens::YarnMasterMainActivity);
    addScreen<masters::ManageCodesListing>(screens::ManageCodesListing);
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
    addScreen<filters::FilterActivity>(screens::FilterActivity);
    // Efficiency: the listing of the home tile, Ctrl+E and the quick actions (no arguments).
    addScreen<efficiency::EfficiencyMainActivity>(screens::EfficiencyMainActivity);
    // Sales and grey stock: the menu's and the quick actions' listings (no arguments).
    addScreen<sales::SalesListingActivity>(screens::SalesListingActivity);
    addScreen<sales::StockListingActivity>(screens::StockListingActivity);
    // "Support" of the menu.
    addScreen<help::HelpAndSupportActivity>(screens::HelpAndSupportActivity);
    // Warping: formula screens, order and yarn pickers, orders listing (tag "", "Home", "Quick").
    addScreen<warping::CreateWarpingActivity>(screens::CreateWarpingActivity);
    addScreen<warping::EditWarpingActivity>(screens::EditWarpingActivity);
    addScreen<warping::WarpingOrderListingActivity>(screens::WarpingOrderListingActivity);
    ScreenRegistry::add(screens::ChooseYarnNameActivity, [](const warping::ChooseYarnNameArgs &a) -> QWidget * {
        return new warping::ChooseYarnNameActivity(a.row);
    });
    ScreenRegistry::add(screens::OrdersListingActivity, [](const warping::OrdersListingArgs &a) -> QWidget * {
        return new warping::OrdersListingActivity(screens::text(a.openerTag));
    });
    // Yarn stock: the listing (home tab, Ctrl+Y, quick actions), its add form and an entry's history (id).
    addScreen<yarnStock::MenuYarnStockListing>(screens::MenuYarnStockListing);
    ScreenRegistry::add(screens::YarnStockListingActivity, []() -> QWidget * { return yarnStock::addYarnStockForm(); });
    ScreenRegistry::add(screens::YarnViewEditHistory, [](const yarnStock::YarnViewEditHistoryArgs &a) -> QWidget * {
        return new yarnStock::YarnViewEditHistory(a.yarnStockId);
    });
    // Job cards, and the colour, shade and feeder pickers (row index; they close with {name, id, row}).
    addScreen<jobCards::JobCardListing>(screens::JobCardListing);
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
    addScreen<warpingCosting::GSMCalculationActivity>(screens::GSMCalculationActivity);
    addScreen<warpingCosting::CalculatorMainActivity>(screens::CalculatorMainActivity);
    // Beam stock: the lot picker (closes with {name, lotId}).
    ScreenRegistry::add(screens::ChooseLotNumberActivity, [](const beamStock::ChooseLotNumberArgs &a) -> QWidget * {
        return beamStock::ChooseLotNumberActivity({}, a.bookMasterId);
    });
    addScreen<beamStock::BeamStockMainActivity>(screens::BeamStockMainActivity);
    addScreen<beamStock::BeamLoadParentPageActivity>(screens::BeamLoadParentPageActivity);
    // Labour: the menu's list, attendance, payments and reports, and the labour picker ({labourId, fullName, salary}).
    addScreen<labour::LaboursListingForPaymentTrack>(screens::LaboursListingForPaymentTrack);
    addScreen<labour::LabourManagementListActivity>(screens::LabourManagementListActivity);
    addScreen<labour::AttendanceListActivity>(screens::AttendanceListActivity);
    addScreen<labour::GetAllPaidPayments>(screens::GetAllPaidPayments);
    addScreen<labour::LabourReportsListActivity>(screens::LabourReportsListActivity);
    addScreen<labour::LabourWiseReportListing>(screens::LabourWiseReportListing);
    addScreen<labour::WastageReportListing>(screens::WastageReportListing);
    addScreen<labour::LabourExpenseReportActivity>(screens::LabourExpenseReportActivity);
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
    addScreen<labour::SaveLabourPaymentActivity>(screens::SaveLabourPaymentActivity);
    addScreen<labour::PaymentHistoryDetailsActivity>(screens::PaymentHistoryDetailsActivity);
    // The report screen of every listing.
    addScreen<reports::GenerateReportActivity>(screens::GenerateReportActivity);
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
