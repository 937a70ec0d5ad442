#pragma once

#include "screens/Screens.h"

#include "core/api/Permissions.h"

namespace screens {

// The listing: the dashboard's tab, or the quick actions' page.
struct DailyCostingArgs
{
    OpenedFrom openedFrom = OpenedFrom::Tab;
};
inline constexpr core::Screen<DailyCostingArgs> DailyCostingActivity{"DailyCostingActivity"};
inline constexpr core::Screen<> MultipleCostingActivity{"MultipleCostingActivity"};

// The edit form of a saved day: the day, the listing's rights and the item.
struct EditDailyCostingArgs
{
    QString dailyCostingDate;
    core::Permissions rights{};
    QString itemId{};
};
inline constexpr core::Screen<EditDailyCostingArgs> EditMultipleCostingActivity{"EditMultipleCostingActivity"};

} // namespace screens
