/*
 * Turns the service's JSON into list rows and replies, and turns requests into the forms that are
 * sent. Inward, the values are read as text under the service's own keys, which do not always
 * match the member names. Outward, each getMapData gives core::form the model name, the option,
 * the session, a line of keys and the request's own values. The key lines differ between
 * operations in content and order, so one cannot simply stand in for another. The only arithmetic
 * is the sum of an item's weft picks.
 */
#include "items/ListModels.h"

#include "core/api/JsonReaders.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace items {

using core::FormMap;
using core::json::readObjects;
using core::json::readText;

// ---- items ----

GetItemNamesWeftData GetItemNamesWeftData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("pick"))};
}

GetItemNamesListingArrData GetItemNamesListingArrData::fromMap(const QJsonObject &o)
{
    // The keys mix two spellings, such as "itemId" beside "item_name" and "item_prefix", so a key
    // cannot be derived from its member's name.
    GetItemNamesListingArrData d;
    d.itemId = readText(o, QStringLiteral("itemId"));
    d.itemName = readText(o, QStringLiteral("item_name"));
    d.ends = readText(o, QStringLiteral("ends"));
    d.serialNo = readText(o, QStringLiteral("serialNo"));
    d.itemPrefix = readText(o, QStringLiteral("item_prefix"));
    d.inBhidan = readText(o, QStringLiteral("inBhidan"));
    d.cut = readText(o, QStringLiteral("cut"));
    // A list inside the row: each item brings its own weft entries, which totalPick later adds up.
    d.weftData = core::readRows<GetItemNamesWeftData>(readObjects(o, QStringLiteral("weftData")));
    return d;
}

// Picks of "40", "12.5" and "x" give 40 + 12.5 = 52.5, written as "53". An item without weft
// entries gives "0".
QString GetItemNamesListingArrData::totalPick() const
{
    double sum = 0.0;
    for (const GetItemNamesWeftData &w : weftData) {
        const double v = core::NumberText::parse(w.pick);
        // A single NaN would turn the whole sum into NaN, so it is skipped; the test leaves out
        // infinities as well.
        if (std::isfinite(v))
            sum += v;
    }
    // Rounding happens once, on the sum: "0.4" and "0.4" make 0.8 and so "1", where rounding each
    // pick first would give "0".
    return core::NumberText::toFixed(sum, 0);
}

FormMap GetItemNamesListingRequestModel::getMapData() const
{
    // A value's key must be spelt as in the key line: itemBelongsTo travels as "item_belongs_to".
    return core::form("GetItemNamesListingRequestModel", option, session,
                      "option? deviceType deviceId userId sessionToken company_id searchText? item_belongs_to? unit_id",
                      {{"searchText", searchText}, {"item_belongs_to", itemBelongsTo}});
}

void GetItemNamesListingResponseModel::fromMap(const QJsonObject &o)
{
    // This method hides the inherited one, so the envelope and the rows are filled only because it
    // is called here. The two texts below lie beside the rows in the same object.
    ListReply::fromMap(o);
    strItemNotAvailableInBhidan = readText(o, QStringLiteral("strItemNotAvailableInBhidan"));
    perPickExpenseTillNow = readText(o, QStringLiteral("perPickExpenseTillNow"));
}

FormMap DeleteItemNameRequestModel::getMapData() const
{
    return core::form("DeleteItemNameRequestModel", option, session,
                      "option? deviceType deviceId userId sessionToken appVersion company_id itemId unit_id",
                      {{"itemId", itemId}});
}

// ---- machines ----

GetMachinesListingArrData GetMachinesListingArrData::fromMap(const QJsonObject &o)
{
    // The braces fill the struct by position, so the order must follow the declaration: machineId,
    // then name. Both are texts, and a swap would still compile.
    return {readText(o, QStringLiteral("machine_id")), readText(o, QStringLiteral("name"))};
}

FormMap GetMachineListingRequestModel::getMapData() const
{
    return core::form("GetMachineListingRequestModel", option, session,
                      "option? deviceType deviceId userId sessionToken company_id appVersion searchText? unit_id",
                      {{"searchText", searchText}});
}

FormMap DeleteMachineRequestModel::getMapData() const
{
    // Here the id goes out as "machine_id", while the edit request below names it "machineId".
    return core::form("DeleteMachineRequestModel", option, session,
                      "option? deviceType deviceId userId sessionToken appVersion company_id machine_id unit_id",
                      {{"machine_id", machineId}});
}

FormMap GetMachineMeterProdDataRequestModel::getMapData() const
{
    return core::form("GetMachineMeterProdDataRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken company_id appVersion machine_id unit_id",
                      {{"machine_id", machineId}});
}

void GetMachineMeterProdDataResponseModel::fromMap(const QJsonObject &o)
{
    // The reply has no rows, so the envelope is read directly instead of through a list reply.
    readEnvelope(o);
    pendingMeterProduction = readText(o, QStringLiteral("pendingMeterProduction"));
    isBhidan = readText(o, QStringLiteral("isBhidan"));
}

FormMap SaveMachineRequestModel::getMapData() const
{
    return core::form("SaveMachineRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken name company_id appVersion unit_id",
                      {{"name", name}});
}

FormMap EditMachineRequestModel::getMapData() const
{
    // The id's key is "machineId" in both the key line and the value list; changing one alone
    // would leave the two at odds.
    return core::form("EditMachineRequestModel", option, session,
                      "deviceType deviceId sessionToken userId option? company_id name appVersion machineId unit_id",
                      {{"name", name}, {"machineId", machineId}});
}

// ---- shortages ----

GetShortageArrData GetShortageArrData::fromMap(const QJsonObject &o)
{
    // Filled by position as well: shortageId first, then name.
    return {readText(o, QStringLiteral("shortageId")), readText(o, QStringLiteral("name"))};
}

FormMap GetShortageRequestModel::getMapData() const
{
    return core::form("GetShortageRequestModel", option, session,
                      "option? deviceType deviceId userId sessionToken company_id searchText? unit_id",
                      {{"searchText", searchText}});
}

FormMap DeleteShortageRequestModel::getMapData() const
{
    return core::form("DeleteShortageRequestModel", option, session,
                      "option? deviceType deviceId userId sessionToken appVersion company_id shortageId unit_id",
                      {{"shortageId", shortageId}});
}

FormMap AddShortageRequestModel::getMapData() const
{
    return core::form("AddShortageRequestModel", option, session,
                      "deviceType deviceId sessionToken userId option? company_id name appVersion unit_id",
                      {{"name", name}});
}

FormMap EditShortageRequestModel::getMapData() const
{
    // Takes the name as addShortage does, plus the id of the shortage to change, and its keys
    // stand in a different order from those of the add.
    return core::form("EditShortageRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken name appVersion company_id shortageId unit_id",
                      {{"name", name}, {"shortageId", shortageId}});
}

} // namespace items
