// The gallery's shell screens: the dashboard of each khata type, its drawer menu and quick
// actions, and the dialogs of the home tab. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/prefs/AppPreferences.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/pages/SideDrawer.h"
#include "shell/DashboardActivity.h"
#include "shell/HomeFilterDialog.h"
#include "shell/QuickActionsActivity.h"
#include "shell/ShareDialog.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using gallery::Stage;

// Pictures the shell around a real dashboard. This helper stores the khata id first and only then
// builds the dashboard, because the khata decides what the dashboard shows; it returns the widget
// so that a scene can open a drawer, click a tab or lay a dialog over it. The khata id stays
// stored after the scene, which is why each dashboard scene names its own instead of relying on
// the one before.
shell::DashboardActivity *dashboard(Stage &s, const QString &khata)
{
    core::AppPreferences::setKhataId(khata);
    auto *dash = new shell::DashboardActivity;
    s.page(dash);
    return dash;
}

// The dashboard of `khata` with its tab `tab` shown (and, on the formula hub, its page `page`),
// as a tap on the bar shows it: inside the dashboard, under the shell's floating buttons.
std::function<void(Stage &)> tab(const char *khata, const char *tab, int page = -1)
{
    // Captures the bare char pointers, not copies of the text. That holds because the table passes
    // string literals, which live as long as the program; a pointer into a temporary string would
    // dangle by the time the scene runs.
    return [khata, tab, page](Stage &s) {
        shell::DashboardActivity *dash = dashboard(s, QLatin1String(khata));
        // The object name is built from the tab's name, spaces included: "Daily Costing" looks for
        // "tab_Daily Costing". If there is no such button the click is left out, and the picture
        // shows the tab the dashboard opened with.
        if (auto *button = dash->findChild<QToolButton *>(QStringLiteral("tab_") + QLatin1String(tab)))
            QTest::mouseClick(button, Qt::LeftButton);
        s.settle();
        // The default page of -1 ends the scene here, with the tab as it opened. The null check
        // covers a dashboard that has no screen in that place.
        if (page < 0 || !dash->widParentScreen())
            return;
        // The inner tabs are named by number, such as "tab_1" for page 1, and are push buttons,
        // unlike the tool buttons of the bar. The search is limited to the screen shown inside the
        // dashboard and has to follow the settle above, which lets that screen appear.
        if (auto *pageTab = dash->widParentScreen()->findChild<QPushButton *>(QStringLiteral("tab_%1").arg(page)))
            QTest::mouseClick(pageTab, Qt::LeftButton);
        s.settle();
    };
}

// The calls to tab() only build lambdas here, so no dashboard exists until a scene is run.
const gallery::Area
    area("shell",
         {
             // A run from the splash screen with a stored session, up to the dashboard with its menu open.
             {"DashboardActivity from start",
              [](Stage &s) {
                  // All three preferences have to be stored before start(), since the run from the
                  // splash screen reads them to decide where to go.
                  core::AppPreferences::setLoginSignUp(QStringLiteral("0"));
                  core::AppPreferences::setProfileComplete(QStringLiteral("3"));
                  core::AppPreferences::setKhataId(QStringLiteral("1"));
                  s.start();
                  // Both a wait that ends without a screen and a screen of another type give null
                  // here; the drawer is then not opened and the picture shows whatever was
                  // reached.
                  if (auto *dash =
                          qobject_cast<shell::DashboardActivity *>(s.waitForTop(QStringLiteral("DashboardActivity")))) {
                      dash->openDrawer();
                      s.settle();
                  }
              }},
             {"DashboardActivity khata 1", [](Stage &s) { dashboard(s, QStringLiteral("1")); }},
             {"DashboardActivity khata 3", [](Stage &s) { dashboard(s, QStringLiteral("3")); }},
             {"DashboardActivity khata 6", [](Stage &s) { dashboard(s, QStringLiteral("6")); }},
             {"DashboardActivity tab FormulaFragment", tab("1", "FormulaFragment")},
             {"DashboardActivity tab FormulaFragment page 1", tab("1", "FormulaFragment", 1)},
             {"DashboardActivity tab FormulaFragment page 2", tab("1", "FormulaFragment", 2)},
             {"DashboardActivity tab FormulaFragment page 3", tab("1", "FormulaFragment", 3)},
             {"DashboardActivity tab YarnStockFragment", tab("1", "YarnStockFragment")},
             {"DashboardActivity tab ExpensesFragment", tab("1", "ExpensesFragment")},
             {"DashboardActivity tab Daily Costing", tab("1", "Daily Costing")},
             {"DashboardActivity khata 6 tab OrdersFragment", tab("6", "OrdersFragment")},
             {"DashboardActivity khata 6 tab FormulaFragment", tab("6", "FormulaFragment")},
             {"DashboardActivity khata 6 tab CostingFragment", tab("6", "CostingFragment")},
             {"MenuActivity",
              [](Stage &s) {
                  // The menu is the drawer opened by openDrawer; the quick actions in the next
                  // scene come from openEndDrawer, so the two are not interchangeable.
                  dashboard(s, QStringLiteral("3"))->openDrawer();
                  s.settle();
              }},
             {"QuickActionsActivity drawer",
              [](Stage &s) {
                  dashboard(s, QStringLiteral("1"))->openEndDrawer();
                  s.settle();
              }},
             {"QuickActionsActivity page",
              [](Stage &s) { s.pushed(new shell::QuickActionsActivity(QStringLiteral("Home"))); }},
             {"ShareDialog",
              [](Stage &s) {
                  s.dialog(new core::ui::PlaceholderPage(QStringLiteral("Menu")),
                           new shell::ShareDialog(QStringLiteral("Manage your weaving business with Vorna.")));
              }},
             {"HomeFilterDialog",
              [](Stage &s) {
                  // The dashboard is already on the stage through its helper, so the dialog is
                  // shown over it directly instead of through s.dialog. The callback does nothing
                  // because no scene applies the filter; the two dates only fill the fields.
                  core::ui::showSafeDialog(dashboard(s, QStringLiteral("1")),
                                           new shell::HomeFilterDialog([](const QString &, const QString &) {},
                                                                       QStringLiteral("2026-12-01"),
                                                                       QStringLiteral("2026-12-15")));
                  s.settle();
              }},
         });

} // namespace
