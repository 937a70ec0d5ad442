#pragma once

#include <QWidget>

namespace core {

// The host that shows a loading overlay for the screen it holds: the dashboard for its tab
// screens. Screens of other areas that the dashboard shows as tabs find it as the nearest
// ancestor that implements it, so they need not know the shell.
class UnitWarpingFormulaListingInterface
{
public:
    virtual ~UnitWarpingFormulaListingInterface() = default;
    virtual void isLoaderShow(bool show) = 0;
};

// Shows or hides the loading overlay of the nearest ancestor of `screen` that is a host (above);
// without one, nothing shows.
inline void showHostLoader(const QWidget *screen, bool show)
{
    for (QWidget *w = screen->parentWidget(); w; w = w->parentWidget())
        if (auto *host = dynamic_cast<UnitWarpingFormulaListingInterface *>(w)) {
            host->isLoaderShow(show);
            return;
        }
}

// The host whose drawer menu a tab screen's menu icon opens: the dashboard.
class DrawerHost
{
public:
    virtual ~DrawerHost() = default;
    virtual void openDrawer() = 0;
};

} // namespace core
