#pragma once

namespace shell {

// The host that shows a loading overlay for the screen it holds: the dashboard for its tab
// screens. Screens of other areas that the dashboard shows as tabs find it as the nearest
// ancestor with the invokable isLoaderShow(bool), so they need not link the shell.
class UnitWarpingFormulaListingInterface
{
public:
    virtual ~UnitWarpingFormulaListingInterface() = default;
    virtual void isLoaderShow(bool show) = 0;
};

} // namespace shell
