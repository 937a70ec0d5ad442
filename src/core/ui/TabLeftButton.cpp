/*
 * Dresses a screen's left button either as a back arrow that leads to the dashboard or as a menu
 * button that opens the drawer of an enclosing DrawerHost. Both actions are connected through one
 * helper that picks between single taps and every click. Call it once per button, since each call
 * connects a further handler.
 */
#include "core/ui/TabLeftButton.h"

#include "core/nav/Navigator.h"
#include "core/nav/UnitWarpingFormulaListingInterface.h"
#include "core/ui/Icons.h"
#include "core/ui/SingleTap.h"

#include <QToolButton>
#include <QWidget>
#include <functional>

namespace core {

void setUpTabLeftButton(QToolButton *left, QWidget *screen, bool pushedFromQuickActions, bool singleTapOnly)
{
    const auto tapped = [left, screen, singleTapOnly](std::function<void()> action) {
        if (singleTapOnly)
            onSingleTap(left, screen, std::move(action));
        else
            QObject::connect(left, &QToolButton::clicked, screen, std::move(action));
    };
    if (pushedFromQuickActions) {
        left->setObjectName(QStringLiteral("back"));
        setIconButton(left, QStringLiteral("arrow_back"), Qt::white, QStringLiteral("Back"));
        tapped([screen] {
            Navigator *nav = Navigator::of(screen);
            // The new page replaces the stack only if both a navigator and a dashboard were found;
            // otherwise the tap changes nothing.
            if (QWidget *dashboard = Navigator::buildRoute(QStringLiteral("/dashboard")); nav && dashboard)
                nav->pushAndRemoveUntil(dashboard);
        });
        return;
    }
    left->setObjectName(QStringLiteral("menu"));
    setIconButton(left, QStringLiteral("menu"), Qt::white, QStringLiteral("Menu"));
    tapped([screen] {
        // The parents are walked at tap time, so the screen may be placed in its host after this
        // setup. The nearest host wins, and without one the tap does nothing.
        for (QWidget *w = screen->parentWidget(); w; w = w->parentWidget())
            if (auto *dashboard = dynamic_cast<DrawerHost *>(w)) {
                dashboard->openDrawer();
                return;
            }
    });
}

} // namespace core
