#pragma once

#include "screens/Screens.h"

// The pickers and pages of yarn stock, beam stock, job cards and warping costing that take
// arguments.
namespace screens {

// yarnStock: an entry's edit history.
struct YarnViewEditHistoryArgs
{
    QString yarnStockId{};
};
inline constexpr core::Screen<YarnViewEditHistoryArgs> YarnViewEditHistory{"YarnViewEditHistory"};

// jobCards: the colour, shade and feeder pickers, with the form row the choice fills; they close
// with {name, id, row}.
struct MasterListingArgs
{
    int rowIndex = 0;
};
inline constexpr core::Screen<MasterListingArgs> ColourListingActivity{"ColourListingActivity"};
inline constexpr core::Screen<MasterListingArgs> ShadeListingActivity{"ShadeListingActivity"};
inline constexpr core::Screen<MasterListingArgs> FeederListingActivity{"FeederListingActivity"};

// warpingCosting: the costings of the tab or of the quick actions.
struct CostingListingArgs
{
    OpenedFrom tag = OpenedFrom::Tab;
};
inline constexpr core::Screen<CostingListingArgs> CostingListingActivity{"CostingListingActivity"};

// beamStock: the lot picker of a book (closes with {name, lotId}).
struct ChooseLotNumberArgs
{
    QString bookMasterId{};
};
inline constexpr core::Screen<ChooseLotNumberArgs> ChooseLotNumberActivity{"ChooseLotNumberActivity"};

} // namespace screens
