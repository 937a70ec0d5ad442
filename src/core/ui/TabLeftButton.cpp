#include "core/ui/TabLeftButton.h"

#include "core/nav/Navigator.h"
#include "core/nav/UnitWarpingFormulaListingInterface.h"
#include "core/ui/Icons.h"

#include <QToolButton>
#include <QWidget>

namespace core {

void setUpTabLeftButton(QToolButton *left, QWidget *screen, bool pushedFromQuickActions)
{
    if (pushedFromQuickActions) {
        left->setObjectName(QStringLiteral("back"));
        setIconButton(left, QStringLiteral("arrow_back"), Qt::white, QStringLiteral("Back"));
        QObject::connect(left, &QToolButton::clicked, screen, [screen] {
            Navigator *nav = Navigator::of(screen);
            if (QWidget *dashboard = Navigator::buildRoute(QStringLiteral("/dashboard")); nav && dashboard)
                nav->pushAndRemoveUntil(dashboard);
        });
        return;
    }
    left->setObjectName(QStringLiteral("menu"));
    setIconButton(left, QStringLiteral("menu"), Qt::white, QStringLiteral("Menu"));
    QObject::connect(left, &QToolButton::clicked, screen, [screen] {
        for (QWidget *w = screen->parentWidget(); w; w = w->parentWidget())
            if (auto *dashboard = dynamic_cast<DrawerHost *>(w)) {
                dashboard->openDrawer();
                return;
            }
    });
}

} // namespace core
