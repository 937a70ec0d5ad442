#pragma once

#include "core/nav/BoundCallback.h"
#include "items/ItemModels.h"

#include <QString>
#include <functional>

// How the pickers and dialogs of items, machines and shortages answer the screen that opened
// them, through callbacks bound to the opener's lifetime (core::boundTo).
namespace items {

using AddItemsInterface = std::function<void(const PickedItem &item)>;
// backToDailyCosting of the item master list: the item's name and id.
using DailyCostingItemListInterface = std::function<void(const QString &itemName, const QString &itemId)>;
// backFromMachineListing: the machine's name and id and the row index the opener gave.
using DailyMachineListingInterface = std::function<void(const QString &name, const QString &machineId, int rowIndex)>;
// backToDailyCosting of the shortage list: the shortage's name (its factor) and id.
using ShortageListingActivityInterface = std::function<void(const QString &name, const QString &shortageId)>;
} // namespace items
