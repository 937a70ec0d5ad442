#pragma once

#include "screens/Screens.h"

#include "core/api/Permissions.h"

// Warping: the formula screens, the order and yarn pickers and the orders listing.
namespace screens {

inline constexpr core::Screen<> CreateWarpingActivity{"CreateWarpingActivity"};

// The edit form of a warping formula: the formula, the rights of the listing it was opened from
// and the order it belongs to.
struct EditWarpingArgs
{
    QString formulaId;
    core::Permissions rights{};
    QString orderId{};
    QString orderNo{};
};
inline constexpr core::Screen<EditWarpingArgs> EditWarpingActivity{"EditWarpingActivity"};
inline constexpr core::Screen<> WarpingOrderListingActivity{"WarpingOrderListingActivity"};

// The yarn picker: the form row the choice fills.
struct ChooseYarnNameArgs
{
    int row = 0;
};
inline constexpr core::Screen<ChooseYarnNameArgs> ChooseYarnNameActivity{"ChooseYarnNameActivity"};

// The orders listing: its opener (the dashboard's tab, the home tile or the quick actions).
struct OrdersListingArgs
{
    OpenedFrom openerTag = OpenedFrom::Tab;
};
inline constexpr core::Screen<OrdersListingArgs> OrdersListingActivity{"OrdersListingActivity"};

} // namespace screens
