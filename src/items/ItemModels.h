#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"
#include "screens/ItemScreens.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

// The request and reply models of the item form's operations: getItemDetails, saveItem, editItem
// and deleteItemWeftData.
namespace items {

struct ItemFormState;

// The session values every item operation carries, as the preferences hold them.
using ItemSession = core::Session;

// Replies that carry nothing but the envelope, named as the console prints them.
template <const char *Name>
struct NamedEnvelope : core::ResponseEnvelope
{
    static constexpr const char *modelName = Name;
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

// A list reply: the envelope and its rows, each read by Row::fromMap.
template <class Row, const char *Name>
struct ListReply : core::RowsResponse<Row>
{
    static constexpr const char *modelName = Name;
};

// ---- getItemDetails ----

struct GetItemDetailsRequestModel
{
    ItemSession session;
    QString itemId;
    QString option = QStringLiteral("getItemDetails");

    core::FormMap getMapData() const;
};

// The item part of the item's details (every value a text).
struct GetItemDetailsArrData
{
    QString itemId;
    QString itemName;
    QString ends;
    QString cut;
    QString shortageName; // the shortage factor, such as "1.05"
    QString shortage;     // the shortage id
    QString yarnName;
    QString denier;
    QString warpingCharges;
    QString yarnId;
    QString rate;
    QString itemPrefix;
    QString shadeId;
    QString shadeName;
    QString colourId;
    QString colourName;
    QString actualDenier;

    static GetItemDetailsArrData fromMap(const QJsonObject &o);
};

// One stored weft row of the item.
struct GetItemDetailsArrDataSet
{
    QString itemWeftDataId;
    QString yarnId;
    QString pick;
    QString denier;
    QString width;
    QString shortage;
    QString rate;
    QString dcv;
    QString weight;
    QString feeder;
    QString yarnName;

    static GetItemDetailsArrDataSet fromMap(const QJsonObject &o);
};

struct GetItemDetailsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetItemDetailsResponseModel";
    QList<GetItemDetailsArrData> items;         // "arrData"
    QList<GetItemDetailsArrDataSet> arrDataSet; // the stored weft rows

    void fromMap(const QJsonObject &o);
};

// ---- saveItem and editItem ----

// The values a save or an edit of an item or yarn sends; the two operations differ only in the
// order of their keys, their required keys and "itemId".
struct ItemSaveValues
{
    ItemSession session;
    QString moduleId;
    QString itemId;
    QString itemName;
    QString yarnId;
    QString ends;
    QString denier;
    QString shortage;
    QString rate;
    QString dcv;
    QString weight;
    QString jobCharges;
    QString finalDcv;
    QString itemBelongsTo;
    QString itemPrefix;
    QString jsonData;
    QString warpingCharges;
    QString cut;
    QString actualDenier;
    QString shadeId;
    QString colourId;
    // The first sent figure that is not a finite number; such a form is refused, never sent.
    QString nonFiniteKey;

    // Takes every value but the session from the form as it stands.
    void setForm(const ItemFormState &form);
};

struct SaveItemRequestModel : ItemSaveValues
{
    QString option = QStringLiteral("saveItem");
    core::FormMap getMapData() const;
};

struct EditItemNameRequestModel : ItemSaveValues
{
    QString option = QStringLiteral("editItem");
    core::FormMap getMapData() const;
};

inline constexpr char kSaveItemName[] = "SaveItemNameResponseModel";
inline constexpr char kEditItemName[] = "EditItemNameResponseModel";
using SaveItemNameResponseModel = NamedEnvelope<kSaveItemName>;
using EditItemNameResponseModel = NamedEnvelope<kEditItemName>;

// ---- deleteItemWeftData ----

struct DeleteItemWeftDataRequestModel
{
    ItemSession session;
    QString itemWeftDataId;
    QString itemId;
    QString option = QStringLiteral("deleteItemWeftData");

    core::FormMap getMapData() const;
};

inline constexpr char kDeleteItemWeftData[] = "DeleteItemWeftDataResponseModel";
using DeleteItemWeftDataResponseModel = NamedEnvelope<kDeleteItemWeftData>;

// ---- the choices the item pickers close with ----

// The item handed back by the item picker (`addItemsList`), as the map it closes with.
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
    QVariantMap toChoice() const;
    static PickedItem fromChoice(const QVariantMap &m);
};

// The machine picker's choice: {"name", "machineId", "rowIndex"}; the item master list's:
// {"itemName", "itemId"}.
QVariantMap machineChoice(const QString &name, const QString &machineId, int rowIndex);
QVariantMap itemChoice(const QString &itemName, const QString &itemId);

// What its screens are opened with: their contracts, declared in src/screens.
using screens::AddItemsArgs;
using screens::DailyMachineListingArgs;
using screens::DailyCostingItemListArgs;
using screens::AddMachineArgs;
using screens::ShortageListingArgs;
using screens::MachineDialogMode;

} // namespace items
