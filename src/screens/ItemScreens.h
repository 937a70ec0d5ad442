#pragma once

#include "screens/Screens.h"

// The item pickers and masters. Each picker closes with its choice as a map.
namespace screens {

// Who opens the item names picker: the daily costing forms list only the items in bhidan.
enum class ItemPickerCaller { Other, DailyCosting };
QString text(ItemPickerCaller caller);
// The item names picker: its opener and the form row the choice fills.
struct AddItemsArgs
{
    ItemPickerCaller callerTag = ItemPickerCaller::Other;
    int rowIndex = 0;
};
inline constexpr core::Screen<AddItemsArgs> AddItemsActivity{"AddItemsActivity"};

// Who opens the machine picker: the daily costing form offers the machine dialog on a row.
enum class MachinePickerCaller { Other, DailyCosting };
QString text(MachinePickerCaller caller);
// The machine picker: the form row the choice fills and its opener.
struct DailyMachineListingArgs
{
    int rowIndex = 0;
    MachinePickerCaller callerTag = MachinePickerCaller::Other;
};
inline constexpr core::Screen<DailyMachineListingArgs> DailyMachineListingActivity{"DailyMachineListingActivity"};

// The items the item master picker lists: all, or the yarns ("yarn").
enum class ItemListKind { All, Yarn };
QString text(ItemListKind kind);
struct DailyCostingItemListArgs
{
    ItemListKind kind = ItemListKind::All;
};
inline constexpr core::Screen<DailyCostingItemListArgs> DailyCostingItemListActivity{"DailyCostingItemListActivity"};

// The machine dialog adds a machine or renames the one it is given; it closes with true once saved.
enum class MachineDialogMode { Create, Edit };
struct AddMachineArgs
{
    QString machineId;
    QString machineName;
    MachineDialogMode mode = MachineDialogMode::Create;
};
inline constexpr core::Screen<AddMachineArgs> AddMachineDialog{"AddMachineDialog"};

// The shortage master: its opener (the menu and the quick actions open it as OpenedFrom::Menu,
// and then a row tap hands nothing back).
struct ShortageListingArgs
{
    OpenedFrom screenType = OpenedFrom::Tab;
};
inline constexpr core::Screen<ShortageListingArgs> ShortageListingActivity{"ShortageListingActivity"};

inline constexpr core::Screen<> ItemMasterMainActivity{"ItemMasterMainActivity"};
inline constexpr core::Screen<> YarnMasterMainActivity{"YarnMasterMainActivity"};

} // namespace screens
