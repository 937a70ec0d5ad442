#include "app/Routes.h"

#include "account/LoginPage.h"
#include "account/SelectUnitKhataActivity.h"
#include "account/UpdateInformationActivity.h"
#include "formula/FormulaListing.h"
#include "formula/MainListingActivity.h"
#include "formula/UnitWarpingFormulaListingActivity.h"
#include "items/ShortageListingActivity.h"
#include "shell/DashboardActivity.h"
#include "shell/QuickActionsActivity.h"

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
