#pragma once

#include "screens/Screens.h"

#include "core/api/Permissions.h"

// The costing formula screens of the formula and rapier areas.
namespace screens {

// What a formula card opens its edit screen with: the formula's id and the rights of the listing
// it was opened from.
struct EditFormulaArgs
{
    QString formulaId;
    core::Permissions rights{};
};

inline constexpr core::Screen<> CreateFormulaActivity{"CreateFormulaActivity"};
inline constexpr core::Screen<> MultipleFormulaActivity{"MultipleFormulaActivity"};
inline constexpr core::Screen<EditFormulaArgs> EditMultipleCostActivity{"EditMultipleCostActivity"};
inline constexpr core::Screen<> RapierCostFormulaActivity{"RapierCostFormulaActivity"};
inline constexpr core::Screen<EditFormulaArgs> EditRapierFormulaActivity{"EditRapierFormulaActivity"};
// The formula hub's Rapier page.
inline constexpr core::Screen<> RapierListingActivity{"RapierListingActivity"};

// The formula hub: the page it starts on (OpenedFrom::Menu: the menu's) and its opener.
struct MainListingArgs
{
    OpenedFrom startMark = OpenedFrom::Tab;
    OpenedFrom originMark = OpenedFrom::Tab;
};
inline constexpr core::Screen<MainListingArgs> MainListingActivity{"MainListingActivity"};

// The warping unit's formula listing: its opener.
struct UnitWarpingFormulaListingArgs
{
    OpenedFrom originMark = OpenedFrom::Tab;
};
inline constexpr core::Screen<UnitWarpingFormulaListingArgs> UnitWarpingFormulaListingActivity{
    "UnitWarpingFormulaListingActivity"};

} // namespace screens
