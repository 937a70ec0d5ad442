/*
 * Holds the tables behind the drawer menu and the quick panel, with the rules that decide what is
 * shown and where a tap leads. Entries and tiles are built once and carry a target: a class name,
 * a title and typed arguments, which buildScreen turns into a widget through the registry. The
 * khata type and the rights filter the menu; for the panel, the khata type picks a whole layout
 * and may swap a tile's target. The functions keep no state apart from the constant tables, so
 * callers pass in the khata type, rights and tag.
 */
#include "shell/ShellTables.h"

#include "core/nav/CompanyProfileInterface.h"
#include "core/nav/ScreenRegistry.h"
#include "screens/BookScreens.h"
#include "screens/DailyCostingScreens.h"
#include "screens/ExpenseScreens.h"
#include "screens/FormulaScreens.h"
#include "screens/ItemScreens.h"
#include "screens/StockScreens.h"
#include "screens/WarpingScreens.h"
#include <QWidget>

namespace shell {

namespace {
// The menu rule, the panel layout and the choice of target all compare with this one text, so they
// agree on which units count as this type.
const QString k6 = QStringLiteral("6");

// The listener the company profile holds: it lives as long as that screen, so the screen never
// calls an opener that has gone (a closed drawer, a closed panel).
class ProfileImageRelay : public QObject, public core::CompanyProfileInterface
{
public:
    explicit ProfileImageRelay(std::function<void(const QString &)> fn)
        : m_fn(std::move(fn))
    {}
    void updateProfileImage(const QString &path) override
    {
        // Calling an empty std::function throws, and buildScreen may have been given none.
        if (m_fn)
            m_fn(path);
    }

private:
    std::function<void(const QString &)> m_fn;
};
} // namespace

QWidget *buildScreen(const ScreenTarget &target, std::function<void(const QString &path)> onProfileImage)
{
    QWidget *screen = core::ScreenRegistry::buildAny(target.className, target.title, target.args);
    // The cast gives null both for a screen of another kind and for a null screen, so in those
    // cases the callback is dropped and the screen is returned as it came.
    if (auto *profile = dynamic_cast<core::CompanyProfileSource *>(screen)) {
        auto *relay = new ProfileImageRelay(std::move(onProfileImage));
        // Parenting hands the relay to the screen, which deletes it along with its other children;
        // nothing else has to release it.
        relay->setParent(screen);
        profile->setCompanyProfileListener(relay);
    }
    return screen;
}

// A guarded right passes only when its view right is exactly Granted; other answers count as a
// refusal. The last return refuses values outside the enum, so a new Right stays hidden until it
// gets a case here.
bool MenuRights::allows(Right right) const
{
    switch (right) {
    case Right::None:
        return true;
    case Right::Roles:
        return roles.view() == core::Right::Granted;
    case Right::UserMgmt:
        return userMgmt.view() == core::Right::Granted;
    }
    return false;
}

// The list is filled on the first call and lives until the program ends, so references to its
// entries stay valid. Its order is also the order of the ids from shownMenuIds.
const QList<MenuEntry> &menuEntries()
{
    using A = MenuAction;
    using K = KhataRule;
    // The general form, for entries whose action is not Open or whose screen title differs from
    // the label, as with "Unit" and "Units". The texts are read as Latin-1, so a character outside
    // that set would come out wrong.
    auto entry = [](const char *id, const char *label, const char *icon, K khata, Right right, A action,
                    ScreenTarget target) {
        return MenuEntry{
            QString::fromLatin1(id), QString::fromLatin1(label), QString::fromLatin1(icon), khata, right, action,
            std::move(target)};
    };
    // The short form for entries that open a screen: the label doubles as the screen's title, so
    // "Settings" is both. The arguments stay empty unless the screen needs some, as the shortage
    // listing does.
    auto open = [entry](const char *id, const char *label, const char *icon, K khata, Right right, const char *cls,
                        std::any args = {}) {
        return entry(id, label, icon, khata, right, A::Open,
                     ScreenTarget{QString::fromLatin1(cls), QString::fromLatin1(label), args});
    };
    // "deleteAccount" and "logout" have an empty target, so their action must be handled before
    // anything is passed to buildScreen.
    static const QList<MenuEntry> entries{
        entry("unit", "Unit", "factory_outlined", K::Any, Right::None, A::Unit,
              {QStringLiteral("UnitsListingDialog"), QStringLiteral("Units"), {}}),
        open("companyProfile", "Company Profile", "assets/images/company_profile.png", K::Any, Right::None,
             "CompanyProfileMainActivity"),
        open("settings", "Settings", "settings", K::Only3, Right::None, "SettingsActivity"),
        open("notifications", "Notifications", "notifications", K::Any, Right::None, "NotificationActivity"),
        open("formulaCalculations", "Formula Calculations", "assets/images/calculations.png", K::Not6, Right::None,
             "GSMCalculationActivity"),
        open("calculator", "Calculator", "assets/images/calculator.png", K::Not6, Right::None,
             "CalculatorMainActivity"),
        open("attendance", "Attendance", "assets/images/attendance.png", K::Any, Right::None, "AttendanceListActivity"),
        open("labourManagement", "Labour Management", "assets/images/labour_management.png", K::Any, Right::None,
             "LabourManagementListActivity"),
        open("greyStock", "Grey Stock", "assets/images/stock.png", K::Not6, Right::None, "StockListingActivity"),
        open("jobWork", "Job Work", "assets/images/boota_cutting.png", K::Only3, Right::None, "BootaCuttingListing"),
        open("jobCard", "Job Card", "assets/images/job_card.png", K::Only3, Right::None, "JobCardListing"),
        open("sales", "Sales", "assets/images/sales.png", K::Not6, Right::None, "SalesListingActivity"),
        open("reports", "Reports", "assets/images/report.png", K::Any, Right::None, "LabourReportsListActivity"),
        open("roles", "Roles", "assets/images/roles.png", K::Any, Right::Roles, "RolesMainActivity"),
        open("addMember", "Add Member", "assets/images/user_management.png", K::Any, Right::UserMgmt,
             "MainUserManagementListingActivity"),
        open("itemMaster", "Item Master", "assets/images/item_master.png", K::Any, Right::None,
             "ItemMasterMainActivity"),
        open("yarnMaster", "Yarn Master", "assets/images/yarn_master.png", K::Any, Right::None,
             "YarnMasterMainActivity"),
        open("shortage", "Shortage", "assets/images/shortage.png", K::Any, Right::None, "ShortageListingActivity",
             screens::ShortageListingArgs{screens::OpenedFrom::Menu}),
        open("machineMaster", "Machine Master", "assets/images/machine_master.png", K::Not6, Right::None,
             "MachineMasterMainActivity"),
        open("payments", "Payments", "assets/images/payment.png", K::Any, Right::None, "GetAllPaidPayments"),
        open("support", "Support", "assets/images/support.png", K::Any, Right::None, "HelpAndSupportActivity"),
        entry("deleteAccount", "Delete Account", "assets/images/delete_account.png", K::Any, Right::None,
              A::DeleteAccount, {}),
        entry("logout", "Logout", "assets/images/logout_icon.png", K::Any, Right::None, A::Logout, {}),
    };
    return entries;
}

// Both tests must pass: first the khata rule, then the right. With type "6", "settings" (Only3)
// and "calculator" (Not6) are both hidden; with "3" both pass. An empty type fails Only3 but
// passes Not6, so "calculator" shows and "settings" does not.
bool isShown(const MenuEntry &entry, const QString &khataType, const MenuRights &rights)
{
    switch (entry.khata) {
    case KhataRule::Any:
        break;
    case KhataRule::Only3:
        if (khataType != QLatin1String("3"))
            return false;
        break;
    case KhataRule::Not6:
        if (khataType == k6)
            return false;
        break;
    }
    return rights.allows(entry.right);
}

QStringList shownMenuIds(const QString &khataType, const MenuRights &rights)
{
    QStringList ids;
    for (const MenuEntry &e : menuEntries())
        if (isShown(e, khataType, rights))
            ids << e.id;
    return ids;
}

// Both names are needed: "North" and "Cotton" give "Unit (North - Cotton)", while a missing one
// falls back to the plain "Unit" and leaves no half-filled brackets.
QString unitLabel(const QString &unitName, const QString &khataName)
{
    if (unitName.isEmpty() || khataName.isEmpty())
        return QStringLiteral("Unit");
    return QStringLiteral("Unit (") + unitName + QStringLiteral(" - ") + khataName + QLatin1Char(')');
}

// This is a pool of tiles, not the display order: quickSections places them by id, so a tile added
// here alone appears nowhere. The tag is separate from the id and must match what the screens pass
// as their caller tag; the tile "warping" has the tag "Formula", while the tile "formula" has
// "GSMCalculations".
const QList<QuickTile> &quickTiles()
{
    auto tile = [](const char *id, const char *label, const char *icon, const char *tag, const char *cls,
                   std::any args = {}, Right right = Right::None, bool app = false) {
        // A label may break its line to fit under the circle, but a title stands on one line:
        // "Company\nExpenses" gives the title "Company Expenses".
        const QString title = QString::fromLatin1(label).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return QuickTile{QString::fromLatin1(id),
                         QString::fromLatin1(label),
                         QString::fromLatin1(icon),
                         QString::fromLatin1(tag),
                         right,
                         app,
                         ScreenTarget{QString::fromLatin1(cls), title, args},
                         {}};
    };
    // The arguments travel in a std::any, so their type must be the very one the receiving screen
    // casts to.
    auto warping = tile("warping", "Warping", "assets/images/warping.png", "Formula", "MainListingActivity",
                        screens::MainListingArgs{screens::OpenedFrom::Menu, screens::OpenedFrom::QuickActions});
    // The second target is set before the list below takes its copy of the tile; a later change to
    // this local would not reach the list. The other tiles leave it empty, which quickTarget reads
    // as having no alternative.
    warping.warpingUnitTarget = {QStringLiteral("UnitWarpingFormulaListingActivity"), warping.target.title,
                                 screens::UnitWarpingFormulaListingArgs{screens::OpenedFrom::QuickActions}};
    static const QList<QuickTile> tiles{
        tile("orders", "Orders", "assets/images/order_inactive.png", "Orders", "OrdersListingActivity",
             screens::OrdersListingArgs{screens::OpenedFrom::QuickActions}),
        warping,
        tile("beamStock", "Beam Stock", "assets/images/beam_stock.png", "Beam", "BeamStockMainActivity"),
        tile("yarnStock", "Yarn Stock", "assets/images/yarn_stock.png", "Yarn", "MenuYarnStockListing"),
        tile("beamLoad", "Beam Load", "assets/images/beam_load.png", "Beam_load", "BeamLoadParentPageActivity"),
        tile("efficiency", "Efficiency", "assets/images/efficiency.png", "Efficiency", "EfficiencyMainActivity"),
        tile("attendance", "Attendance", "assets/images/attendance.png", "", "AttendanceListActivity"),
        tile("costing", "Costing", "assets/images/costing_inactive.png", "Costing", "CostingListingActivity",
             screens::CostingListingArgs{screens::OpenedFrom::QuickActions}),
        tile("companyProfile", "Company Profile", "assets/images/company_profile.png", "CompanyProfile",
             "CompanyProfileMainActivity"),
        tile("notification", "Notification", "assets/images/notification.png", "Notification", "NotificationActivity"),
        tile("labourManagement", "Labour Management", "assets/images/labour_management.png", "LabourManagement",
             "LabourManagementListActivity"),
        tile("report", "Report", "assets/images/report.png", "LabourReports", "LabourReportsListActivity"),
        tile("formula", "Formula", "assets/images/calculations.png", "GSMCalculations", "GSMCalculationActivity"),
        tile("calculator", "Calculator", "assets/images/calculator.png", "Calculator", "CalculatorMainActivity"),
        tile("manageCodes", "Manage Codes", "assets/images/manage_codes.png", "ManageCodes", "ManageCodesListing"),
        tile("roles", "Roles", "assets/images/roles.png", "RolesMain", "RolesMainActivity", {}, Right::Roles),
        tile("dailyCosting", "Daily Costing", "assets/images/cash_active.png", "DailyCosting", "DailyCostingActivity",
             screens::DailyCostingArgs{screens::OpenedFrom::QuickActions}, Right::None, true),
        tile("books", "Books", "assets/images/book.png", "Books", "BookListingFragment",
             screens::BookListingArgs{screens::OpenedFrom::QuickActions}),
        tile("expenses", "Company\nExpenses", "assets/images/expenses_active.png", "Expenses", "GetAllExpenses",
             screens::GetAllExpensesArgs{screens::OpenedFrom::QuickActions}),
        tile("payments", "Payments", "assets/images/payment.png", "", "GetAllPaidPayments"),
        tile("greyStock", "Grey Stock", "assets/images/stock.png", "", "StockListingActivity"),
        tile("sales", "Sales", "assets/images/sales.png", "", "SalesListingActivity"),
        tile("addMember", "Add Member", "assets/images/user_management.png", "UserManagement",
             "MainUserManagementListingActivity", {}, Right::UserMgmt),
        tile("yarnMaster", "Yarn Master", "assets/images/yarn_master.png", "YarnMaster", "YarnMasterMainActivity"),
        tile("machineMaster", "Machine Master", "assets/images/machine_master.png", "MachineMaster",
             "MachineMasterMainActivity"),
        tile("itemMaster", "Item Master", "assets/images/item_master.png", "ItemMaster", "ItemMasterMainActivity"),
        tile("shortage", "Shortage", "assets/images/shortage.png", "ShortageMaster", "ShortageListingActivity",
             screens::ShortageListingArgs{screens::OpenedFrom::Menu}),
    };
    return tiles;
}

// The pointer leads into the constant list, so it stays valid and must not be deleted. An unknown
// id gives null, and so does "", which no tile has; the panel relies on this for its blank slots.
const QuickTile *quickTile(const QString &id)
{
    for (const QuickTile &t : quickTiles())
        if (t.id == id)
            return &t;
    return nullptr;
}

// Each row has three ids, padded with "", because the panel shares a row's width equally among its
// slots: a row of two would have wider columns than its neighbours. An id that matches no tile
// also ends up as a blank slot, without any message.
QList<QuickSection> quickSections(const QString &khataType)
{
    using R = QStringList;
    // Both layouts end with this same section, so a change here reaches every khata type.
    const QuickSection masters{QStringLiteral("Masters"),
                               {R{"yarnMaster", "machineMaster", "itemMaster"}, R{"shortage", "", ""}}};
    if (khataType == k6) {
        return {{QStringLiteral("Operational"),
                 {R{"orders", "warping", "beamStock"}, R{"costing", "yarnStock", "companyProfile"},
                  R{"notification", "attendance", "labourManagement"}, R{"manageCodes", "report", "roles"},
                  R{"addMember", "payments", ""}}},
                masters};
    }
    // Every other type lands here, an empty one included. The two layouts differ in content as
    // well as order: "orders", "costing", "manageCodes" and "roles" stand only in the one above,
    // "beamLoad", "books" and "sales" only in this one.
    return {{QStringLiteral("Operational"),
             {R{"yarnStock", "beamStock", "beamLoad"}, R{"efficiency", "warping", "attendance"},
              R{"report", "formula", "calculator"}, R{"notification", "dailyCosting", "books"},
              R{"expenses", "payments", "greyStock"}, R{"sales", "labourManagement", "companyProfile"},
              R{"addMember", "", ""}}},
            masters};
}

// The alternative is used only if the type is "6" and the tile has one. "warping" then leads to
// UnitWarpingFormulaListingActivity, and to MainListingActivity for type "3"; "orders" keeps its
// usual target for both.
ScreenTarget quickTarget(const QuickTile &tile, const QString &khataType)
{
    if (khataType == k6 && !tile.warpingUnitTarget.className.isEmpty())
        return tile.warpingUnitTarget;
    return tile.target;
}

// The empty tag is tested first because the caller's tag may be empty too; compared directly, the
// two would match and the tap would only close the panel. For the caller "Orders", the tile
// "orders" closes, "beamStock" closes and opens, and the untagged "payments" opens with the panel
// left in place.
TapResult quickTap(const QuickTile &tile, const QString &callerTag)
{
    if (tile.tag.isEmpty())
        return TapResult::OpenOnly;
    return tile.tag == callerTag ? TapResult::CloseOnly : TapResult::CloseAndOpen;
}

} // namespace shell
