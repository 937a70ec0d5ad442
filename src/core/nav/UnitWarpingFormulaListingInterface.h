#pragma once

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

// The host whose drawer menu a tab screen's menu icon opens: the dashboard.
class DrawerHost
{
public:
    virtual ~DrawerHost() = default;
    virtual void openDrawer() = 0;
};

} // namespace core
