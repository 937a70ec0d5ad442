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
                        [](const QStringList &) -> QWidget * { return new account::CompanyProfileMainActivity(nullptr); });
    ScreenRegistry::add(QStringLiteral("NotificationActivity"),
                        [](const QStringList &) -> QWidget * { return new account::NotificationActivity; });
    ScreenRegistry::add(QStringLiteral("SettingsActivity"),
                        [](const QStringList &) -> QWidget * { return new account::SettingsActivity; });
    // The state picker of the vendor and party forms: given its opener after it was built
    // (core::openStatePicker).
    ScreenRegistry::add(QStringLiteral("MasterDataCountryStateDialog"),
                        [](const QStringList &) -> QWidget * { return new account::MasterDataCountryStateDialog(nullptr); });
    // The item pickers: each closes with its choice as a map. The item names (caller tag, row
    // index), the machines (row index, caller tag) and the item master list (kind).
    ScreenRegistry::add(QStringLiteral("AddItemsActivity"), [](const QStringList &args) -> QWidget * {
        return new items::AddItemsActivity({}, args.value(0), args.value(1).toInt());
    });
    ScreenRegistry::add(QStringLiteral("DailyMachineListingActivity"), [](const QStringList &args) -> QWidget * {
        return new items::DailyMachineListingActivity({}, args.value(0).toInt(), args.value(1));
    });
    ScreenRegistry::add(QStringLiteral("DailyCostingItemListActivity"), [](const QStringList &args) -> QWidget * {
        return new items::DailyCostingItemListActivity({}, args.value(0));
    });
    // The machine dialog of the machine master (machine id, name, "create" or "edit"): closes with
    // true once saved.
    ScreenRegistry::add(QStringLiteral("AddMachineDialog"), [](const QStringList &args) -> QWidget * {
        return new items::AddMachineDialog({}, args.value(0), args.value(1), args.value(2));
    });
    // The unit picker of the menu ("0": not the first unit): closes with true once the unit changed.
    ScreenRegistry::add(QStringLiteral("UnitsListingDialog"), [](const QStringList &args) -> QWidget * {
        return new account::UnitsListingDialog(args.value(0));
    });
    // The shortage master of the menu and the quick actions ("Menu"): a row tap hands nothing back.
    ScreenRegistry::add(QStringLiteral("ShortageListingActivity"), [](const QStringList &args) -> QWidget * {
        return new items::ShortageListingActivity({}, args.value(0));
    });
    // The general-machine create form of its listing's add button and Ctrl+I.
    ScreenRegistry::add(QStringLiteral("CreateFormulaActivity"),
                        [](const QStringList &) -> QWidget * { return new formula::CreateFormulaActivity; });
    // The multiple-yarn formula screens of the formula listing: edit takes the formula id and
    // the listing's edit permission.
    ScreenRegistry::add(QStringLiteral("MultipleFormulaActivity"),
                        [](const QStringList &) -> QWidget * { return new formula::MultipleFormulaActivity; });
    ScreenRegistry::add(QStringLiteral("EditMultipleCostActivity"), [](const QStringList &args) -> QWidget * {
        return new formula::EditMultipleCostActivity(args.value(0), args.value(1));
    });
    // The rapier formula screens of the rapier listing: edit takes the rapier id and the
    // listing's edit permission.
    ScreenRegistry::add(QStringLiteral("RapierCostFormulaActivity"),
                        [](const QStringList &) -> QWidget * { return new rapier::RapierCostFormulaActivity; });
    ScreenRegistry::add(QStringLiteral("EditRapierFormulaActivity"), [](const QStringList &args) -> QWidget * {
        return new rapier::EditRapierFormulaActivity(args.value(0), args.value(1));
    });
    // Daily costing: the dashboard tab (tag "") and the quick actions' page (tag "Quick"); the
    // create form; the edit form of a saved day (date, edit and delete rights, item id).
    ScreenRegistry::add(QStringLiteral("DailyCostingActivity"), [](const QStringList &args) -> QWidget * {
        return new dailyCosting::DailyCostingActivity(args.value(0));
    });
    ScreenRegistry::add(QStringLiteral("MultipleCostingActivity"),
                        [](const QStringList &) -> QWidget * { return new dailyCosting::MultipleCostingActivity; });
    ScreenRegistry::add(QStringLiteral("EditMultipleCostingActivity"), [](const QStringList &args) -> QWidget * {
        return new dailyCosting::EditMultipleCostingActivity(args.value(0), args.value(1), args.value(2), args.value(3));
    });
    // Company expenses: the dashboard tab {"", ""} and the quick actions {"", "Quick"}; the add form
    // opened by name has no listing to hand a bill to; the edit form takes the row's id, name,
    // descriptions, amount and date and the listing's edit flag.
    ScreenRegistry::add(QStringLiteral("GetAllExpenses"), [](const QStringList &args) -> QWidget * {
        return new expenses::GetAllExpenses(args.contains(QStringLiteral("Quick")) ? QStringLiteral("Quick") : QString());
    });
    ScreenRegistry::add(QStringLiteral("AddExpenseActivity"),
                        [](const QStringList &) -> QWidget * { return new expenses::AddExpenseActivity(nullptr); });
    ScreenRegistry::add(QStringLiteral("EditExpenseActivity"), [](const QStringList &args) -> QWidget * {
        return new expenses::EditExpenseActivity(args.value(0), args.value(1), args.value(2), args.value(3),
                                                 args.value(4), args.value(5));
    });
    // The formula hub's Rapier page.
    ScreenRegistry::add(QStringLiteral("RapierListingActivity"),
                        [](const QStringList &) -> QWidget * { return formula::RapierListingActivity(); });
    // "Job Work" of the menu (units of khata type "3").
    ScreenRegistry::add(QStringLiteral("BootaCuttingListing"),
                        [](const QStringList &) -> QWidget * { return new jobWork::BootaCuttingListing; });
    // The book master pickers: each closes with its choice as a map.
    ScreenRegistry::add(QStringLiteral("ChoosePartyActivity"), [](const QStringList &args) -> QWidget * {
        return new bookMasters::ChoosePartyActivity({}, args.value(0), args.value(1)); // bookMasterId, isFlag
    });
    ScreenRegistry::add(QStringLiteral("AmountUnitListingActivity"), [](const QStringList &args) -> QWidget * {
        return new bookMasters::AmountUnitListingActivity({}, args.value(0)); // bookMasterId
    });
    ScreenRegistry::add(QStringLiteral("ChooseCategoryActivity"), [](const QStringList &args) -> QWidget * {
        return bookMasters::ChooseCategoryActivity({}, args.value(0), args.value(1)); // selectedId, bookMasterId
    });
    ScreenRegistry::add(QStringLiteral("ChoosePaymentModesActivity"), [](const QStringList &args) -> QWidget * {
        return bookMasters::ChoosePaymentModesActivity({}, args.value(0), args.value(1));
    });
    ScreenRegistry::add(QStringLiteral("ChooseSerialNumberActivity"),
                        [](const QStringList &) -> QWidget * { return new bookMasters::ChooseSerialNumberActivity({}); });
    // The books hub: the Books tab (no source) and the quick actions ("Quick").
    ScreenRegistry::add(QStringLiteral("BookListingFragment"), [](const QStringList &args) -> QWidget * {
        return new books::BookListingFragment(args.value(0));
    });
    ScreenRegistry::add(QStringLiteral("MainUserManagementListingActivity"),
                        [](const QStringList &) -> QWidget * { return new users::MainUserManagementListingActivity; });
    ScreenRegistry::add(QStringLiteral("RolesMainActivity"),
                        [](const QStringList &) -> QWidget * { return new users::RolesMainActivity; });
    ScreenRegistry::add(QStringLiteral("MachineMasterMainActivity"),
                        [](const QStringList &) -> QWidget * { return new masters::MachineMasterMainActivity; });
    ScreenRegistry::add(QStringLiteral("ItemMasterMainActivity"),
                        [](const QStringList &) -> QWidget * { return new items::ItemMasterMainActivity; });
    ScreenRegistry::add(QStringLiteral("YarnMasterMainActivity"),
                        [](const QStringList &) -> QWidget * { return new items::YarnMasterMainActivity; });
    ScreenRegistry::add(QStringLiteral("ManageCodesListing"),
                        [](const QStringList &) -> QWidget * { return new masters::ManageCodesListing; });
    // The Formula tab: the hub (start mark, origin mark) and the warping unit's listing (origin mark).
    ScreenRegistry::add(QStringLiteral("MainListingActivity"), [](const QStringList &args) -> QWidget * {
        return new formula::MainListingActivity(args.value(0), args.value(1));
    });
    ScreenRegistry::add(QStringLiteral("UnitWarpingFormulaListingActivity"), [](const QStringList &args) -> QWidget * {
        return new formula::UnitWarpingFormulaListingActivity(args.value(0));
    });
    for (const auto kind : {formula::FormulaKind::General, formula::FormulaKind::Multiple, formula::FormulaKind::Warping}) {
        ScreenRegistry::add(QLatin1String(formula::FormulaListingKind::of(kind).screen),
                            [kind](const QStringList &) -> QWidget * { return new formula::FormulaListing(kind); });
    }
    // The filter screen of the book entries, yarn stock, beam stock and efficiency lists: {bookMasterId, kind}.
    ScreenRegistry::add(QStringLiteral("FilterActivity"), [](const QStringList &args) -> QWidget * {
        return new filters::FilterActivity(args.value(0), args.value(1));
    });
    // Efficiency: the listing of the home tile, Ctrl+E and the quick actions (no arguments).
    ScreenRegistry::add(QStringLiteral("EfficiencyMainActivity"),
                        [](const QStringList &) -> QWidget * { return new efficiency::EfficiencyMainActivity; });
    // Sales and grey stock: the menu's and the quick actions' listings (no arguments).
    ScreenRegistry::add(QStringLiteral("SalesListingActivity"),
                        [](const QStringList &) -> QWidget * { return new sales::SalesListingActivity; });
    ScreenRegistry::add(QStringLiteral("StockListingActivity"),
                        [](const QStringList &) -> QWidget * { return new sales::StockListingActivity; });
    // "Support" of the menu.
    ScreenRegistry::add(QStringLiteral("HelpAndSupportActivity"),
                        [](const QStringList &) -> QWidget * { return new help::HelpAndSupportActivity; });
    // Warping: formula screens, order and yarn pickers, orders listing (tag "", "Home", "Quick").
    ScreenRegistry::add(QStringLiteral("CreateWarpingActivity"),
                        [](const QStringList &) -> QWidget * { return new warping::CreateWarpingActivity; });
    ScreenRegistry::add(QStringLiteral("EditWarpingActivity"), [](const QStringList &args) -> QWidget * {
        return new warping::EditWarpingActivity(args.value(0), args.value(1), args.value(2), args.value(3));
    });
    ScreenRegistry::add(QStringLiteral("WarpingOrderListingActivity"),
                        [](const QStringList &) -> QWidget * { return new warping::WarpingOrderListingActivity; });
    ScreenRegistry::add(QStringLiteral("ChooseYarnNameActivity"), [](const QStringList &args) -> QWidget * {
        return new warping::ChooseYarnNameActivity(args.value(0).toInt());
    });
    ScreenRegistry::add(QStringLiteral("OrdersListingActivity"), [](const QStringList &args) -> QWidget * {
        return new warping::OrdersListingActivity(args.value(0));
    });
    // Yarn stock: the listing (home tab, Ctrl+Y, quick actions), its add form and an entry's history (id).
    ScreenRegistry::add(QStringLiteral("MenuYarnStockListing"), [](const QStringList &) -> QWidget * { return new yarnStock::MenuYarnStockListing; });
    ScreenRegistry::add(QStringLiteral("YarnStockListingActivity"), [](const QStringList &) -> QWidget * { return yarnStock::YarnStockListingActivity(); });
    ScreenRegistry::add(QStringLiteral("YarnViewEditHistory"), [](const QStringList &args) -> QWidget * { return new yarnStock::YarnViewEditHistory(args.value(0)); });
    // Job cards, and the colour, shade and feeder pickers (row index; they close with {name, id, row}).
    ScreenRegistry::add(QStringLiteral("JobCardListing"), [](const QStringList &) -> QWidget * { return new jobCards::JobCardListing; });
    ScreenRegistry::add(QStringLiteral("ColourListingActivity"), [](const QStringList &args) -> QWidget * { return new jobCards::ColourListingActivity(args.value(0).toInt()); });
    ScreenRegistry::add(QStringLiteral("ShadeListingActivity"), [](const QStringList &args) -> QWidget * { return new jobCards::ShadeListingActivity(args.value(0).toInt()); });
    ScreenRegistry::add(QStringLiteral("FeederListingActivity"), [](const QStringList &args) -> QWidget * { return new jobCards::FeederListingActivity(args.value(0).toInt()); });
    // Warping costings (tab: no tag, quick actions: "Quick"), the calculators and the calculator.
    ScreenRegistry::add(QStringLiteral("CostingListingActivity"), [](const QStringList &args) -> QWidget * {
        return new warpingCosting::CostingListingActivity(args.value(0));
    });
    ScreenRegistry::add(QStringLiteral("GSMCalculationActivity"),
                        [](const QStringList &) -> QWidget * { return new warpingCosting::GSMCalculationActivity; });
    ScreenRegistry::add(QStringLiteral("CalculatorMainActivity"),
                        [](const QStringList &) -> QWidget * { return new warpingCosting::CalculatorMainActivity; });
    // Beam stock: the lot picker (book master id; closes with {name, lotId}).
    ScreenRegistry::add(QStringLiteral("ChooseLotNumberActivity"), [](const QStringList &args) -> QWidget * {
        return beamStock::ChooseLotNumberActivity({}, args.value(0));
    });
    ScreenRegistry::add(QStringLiteral("BeamStockMainActivity"), [](const QStringList &args) -> QWidget * {
        return new beamStock::BeamStockMainActivity(args.value(0));
    });
    ScreenRegistry::add(QStringLiteral("BeamLoadParentPageActivity"),
                        [](const QStringList &) -> QWidget * { return new beamStock::BeamLoadParentPageActivity; });
    // Labour: the menu's list, attendance, payments and reports, and the labour picker ({labourId, fullName, salary}).
    ScreenRegistry::add(QStringLiteral("LaboursListingForPaymentTrack"),
                        [](const QStringList &) -> QWidget * { return new labour::LaboursListingForPaymentTrack; });
    ScreenRegistry::add(QStringLiteral("LabourManagementListActivity"),
                        [](const QStringList &) -> QWidget * { return new labour::LabourManagementListActivity; });
    ScreenRegistry::add(QStringLiteral("AttendanceListActivity"),
                        [](const QStringList &) -> QWidget * { return new labour::AttendanceListActivity; });
    ScreenRegistry::add(QStringLiteral("GetAllPaidPayments"),
                        [](const QStringList &) -> QWidget * { return new labour::GetAllPaidPayments; });
    ScreenRegistry::add(QStringLiteral("LabourReportsListActivity"),
                        [](const QStringList &) -> QWidget * { return new labour::LabourReportsListActivity; });
    ScreenRegistry::add(QStringLiteral("LabourWiseReportListing"),
                        [](const QStringList &) -> QWidget * { return new labour::LabourWiseReportListing; });
    ScreenRegistry::add(QStringLiteral("WastageReportListing"),
                        [](const QStringList &) -> QWidget * { return new labour::WastageReportListing; });
    ScreenRegistry::add(QStringLiteral("LabourExpenseReportActivity"),
                        [](const QStringList &) -> QWidget * { return new labour::LabourExpenseReportActivity; });
    // The payments report's labours: the ids ticked so far; every tick goes to the listener its
    // opener gives (core::TicksSource), and Next closes with {json, ids}.
    ScreenRegistry::add(QStringLiteral("ChooseLabourForReport"),
                        [](const QStringList &ids) -> QWidget * { return new labour::ChooseLabourForReport(ids); });
    // The month picker of the payments report (the marked month's date, yyyy-MM-dd): a month
    // closes it with the first day of that month.
    ScreenRegistry::add(QStringLiteral("MonthYearPicker"), [](const QStringList &args) -> QWidget * {
        return new labour::MonthYearPicker(QDate::fromString(args.value(0), Qt::ISODate), {});
    });
    ScreenRegistry::add(QStringLiteral("SaveLabourPaymentActivity"), [](const QStringList &a) -> QWidget * {
        return new labour::SaveLabourPaymentActivity(
            {a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5), a.value(6), a.value(7), a.value(8),
             a.value(9), a.value(10), a.value(11)});
    });
    // {labourId, labourName, labourTypeName, exceededMessage, totalSalary}
    ScreenRegistry::add(QStringLiteral("PaymentHistoryDetailsActivity"), [](const QStringList &a) -> QWidget * {
        return new labour::PaymentHistoryDetailsActivity(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4));
    });
    // The report screen of every listing: {title, bookMasterId, kind, beamLoadType, paymentsTab, historyDate, labourId}.
    ScreenRegistry::add(QStringLiteral("GenerateReportActivity"), [](const QStringList &a) -> QWidget * {
        return new reports::GenerateReportActivity(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4),
                                                   a.value(5), a.value(6));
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
