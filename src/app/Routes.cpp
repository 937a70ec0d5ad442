#include "app/Routes.h"

#include "account/LoginPage.h"
#include "account/SelectUnitKhataActivity.h"
#include "account/UpdateInformationActivity.h"
#include "items/ShortageListingActivity.h"
#include "masters/ItemMasterMainActivity.h"
#include "masters/MachineMasterMainActivity.h"
#include "masters/ManageCodesListing.h"
#include "shell/DashboardActivity.h"
#include "shell/QuickActionsActivity.h"
#include "users/MainUserManagementListingActivity.h"
#include "users/RolesMainActivity.h"

#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"
#include "core/ui/SideDrawer.h"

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
