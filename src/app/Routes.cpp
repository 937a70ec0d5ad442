#include "app/Routes.h"

#include "account/LoginPage.h"
#include "account/SelectUnitKhataActivity.h"
#include "account/UpdateInformationActivity.h"
#include "formula/EditMultipleCostActivity.h"
#include "formula/MultipleFormulaActivity.h"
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
#include "formula/UnitWarpingFormulaListingActivity.h"
#include "items/ShortageListingActivity.h"
#include "jobWork/BootaCuttingListing.h"
#include "rapier/EditRapierFormulaActivity.h"
#include "rapier/RapierListingActivity.h"
#include "rapier/RapierCostFormulaActivity.h"
#include "masters/ItemMasterMainActivity.h"
#include "masters/MachineMasterMainActivity.h"
#include "masters/ManageCodesListing.h"
#include "shell/DashboardActivity.h"
#include "shell/QuickActionsActivity.h"
#include "users/MainUserManagementListingActivity.h"
#include "users/RolesMainActivity.h"
#include "reports/GenerateReportActivity.h"

#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/SideDrawer.h"
#include <QWidget>

namespace app {

namespace {

// The screens that the shell opens by name and that are in the client.
void registerScreens()
{
    using core::ScreenRegistry;
    // The shortage master of the menu and the quick actions ("Menu"): a row tap hands nothing back.
    ScreenRegistry::add(QStringLiteral("ShortageListingActivity"), [](const QStringList &args) -> QWidget * {
        return new items::ShortageListingActivity({}, args.value(0));
    });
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
                        [](const QStringList &) -> QWidget * { return rapier::RapierListingActivity(); });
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
                        [](const QStringList &) -> QWidget * { return new masters::ItemMasterMainActivity; });
    ScreenRegistry::add(QStringLiteral("YarnMasterMainActivity"),
                        [](const QStringList &) -> QWidget * { return new masters::YarnMasterMainActivity; });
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
    Navigator::registerRoute(QStringLiteral("/loginActivity"), [] { return new account::LoginPage; });
    Navigator::registerRoute(QStringLiteral("/dashboard"), [] { return new shell::DashboardActivity; });
    Navigator::registerRoute(QStringLiteral("/unit"), [] { return new account::SelectUnitKhataActivity; });
    Navigator::registerRoute(QStringLiteral("/updateInfo"), [] { return new account::UpdateInformationActivity; });
}

} // namespace app
