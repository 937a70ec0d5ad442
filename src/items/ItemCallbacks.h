#pragma once

#include <QPointer>
#include <QString>
#include <functional>

// How the pickers and dialogs of items, machines and shortages answer the screen that opened
// them. An opener hands a callback bound to its own lifetime (`boundTo`), so an answer that comes
// after the opener has closed does nothing.
namespace items {

// The item handed back by the item picker (`addItemsList`).
struct PickedItem
{
    QString itemName;
    QString itemId;
    QString totalPick; // a whole number
    QString ends;
    int rowIndex = 0;
    QString serialNo;
    QString itemPrefix;
    QString cut;
};

using AddItemsInterface = std::function<void(const PickedItem &item)>;
// backToDailyCosting of the item master list: the item's name and id.
using DailyCostingItemListInterface = std::function<void(const QString &itemName, const QString &itemId)>;
// backFromMachineListing: the machine's name and id and the row index the opener gave.
using DailyMachineListingInterface = std::function<void(const QString &name, const QString &machineId, int rowIndex)>;
// backToDailyCosting of the shortage list: the shortage's name (its factor) and id.
using ShortageListingActivityInterface = std::function<void(const QString &name, const QString &shortageId)>;
// A list told to reload after its add or edit dialog saved (backToItemNameList, backToMachine,
// backToShortageList).
using ReloadListener = std::function<void()>;

// `fn` runs only while `context` exists.
template <class... Args>
std::function<void(Args...)> boundTo(QObject *context, std::function<void(Args...)> fn)
{
    return [ctx = QPointer<QObject>(context), fn = std::move(fn)](Args... args) {
        if (ctx && fn)
            fn(args...);
    };
}

} // namespace items
