/*
 * Gives one button either of two looks and actions, chosen once at set-up, and leaves the tap
 * handling to onClick.
 */
#include "core/ui/buttons/TabLeftButton.h"

#include "core/nav/Navigator.h"
#include "core/nav/UnitWarpingFormulaListingInterface.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/SingleTap.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/TopBar.h"

#include <QToolButton>
#include <QWidget>
#include <functional>

namespace core::ui {

void setUpTabLeftButton(QToolButton *left, QWidget *screen, bool pushedFromQuickActions, bool singleTaps)
{
    std::function<void()> action;
    if (pushedFromQuickActions) {
        setUpBackArrow(left);
        action = [screen] { showDashboardAlone(screen); };
    } else {
        left->setObjectName(QStringLiteral("menu"));
        setIconButton(left, QStringLiteral("menu"), ui::colour(ui::Colour::OnDark), QStringLiteral("Menu"));
        action = [screen] {
            // The host is looked up at each click, from the screen's parent upwards; the nearest
            // one wins, and without one the click does nothing.
            for (QWidget *w = screen->parentWidget(); w; w = w->parentWidget())
                if (auto *dashboard = dynamic_cast<DrawerHost *>(w)) {
                    dashboard->openDrawer();
                    return;
                }
        };
    }
    // The actions hold a bare pointer to the screen, so it is also the context that ends them with
    // it.
    onClick(left, screen, singleTaps, std::move(action));
}

} // namespace core::ui
