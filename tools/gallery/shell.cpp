// The gallery's shell screens: the dashboard of each khata type, its drawer menu and quick
// actions, and the dialogs of the home tab. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/prefs/AppPreferences.h"
#include "core/ui/CommonWidget.h"
#include "core/ui/PlaceholderPage.h"
#include "core/ui/SideDrawer.h"
#include "shell/DashboardActivity.h"
#include "shell/HomeFilterDialog.h"
#include "shell/QuickActionsActivity.h"
#include "shell/ShareDialog.h"

namespace {

using gallery::Stage;

shell::DashboardActivity *dashboard(Stage &s, const QString &khata)
{
    core::AppPreferences::setKhataId(khata);
    auto *dash = new shell::DashboardActivity;
    s.page(dash);
    return dash;
}

const gallery::Area area("shell", {
    // A run from the splash screen with a stored session, up to the dashboard with its menu open.
    {"DashboardActivity from start", [](Stage &s) {
        core::AppPreferences::setLoginSignUp(QStringLiteral("0"));
        core::AppPreferences::setProfileComplete(QStringLiteral("3"));
        core::AppPreferences::setKhataId(QStringLiteral("1"));
        s.start();
        if (auto *dash = qobject_cast<shell::DashboardActivity *>(s.waitForTop(QStringLiteral("DashboardActivity")))) {
            dash->openDrawer();
            s.settle();
        }
    }},
    {"DashboardActivity khata 1", [](Stage &s) { dashboard(s, QStringLiteral("1")); }},
    {"DashboardActivity khata 3", [](Stage &s) { dashboard(s, QStringLiteral("3")); }},
    {"DashboardActivity khata 6", [](Stage &s) { dashboard(s, QStringLiteral("6")); }},
    {"MenuActivity", [](Stage &s) {
        dashboard(s, QStringLiteral("3"))->openDrawer();
        s.settle();
    }},
    {"QuickActionsActivity drawer", [](Stage &s) {
        dashboard(s, QStringLiteral("1"))->openEndDrawer();
        s.settle();
    }},
    {"QuickActionsActivity page", [](Stage &s) { s.pushed(new shell::QuickActionsActivity(QStringLiteral("Home"))); }},
    {"ShareDialog", [](Stage &s) {
        s.dialog(new core::PlaceholderPage(QStringLiteral("Menu")),
                 new shell::ShareDialog(QStringLiteral("Manage your weaving business with Vorna.")));
    }},
    {"HomeFilterDialog", [](Stage &s) {
        core::showSafeDialog(dashboard(s, QStringLiteral("1")),
                             new shell::HomeFilterDialog([](const QString &, const QString &) {},
                                                         QStringLiteral("2026-12-01"), QStringLiteral("2026-12-15")));
        s.settle();
    }},
});

} // namespace
