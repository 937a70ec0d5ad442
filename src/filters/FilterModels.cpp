/*
 * Maps the filter requests and replies between typed models and the wire. A getMapData builds the
 * form to send from the model's own fields plus `option` and `session`, and a row's fromMap copies
 * named JSON values into text members. The two response models read the envelope first and then
 * turn each named array into a list of rows, so one reply can feed several filters.
 */
#include "filters/FilterModels.h"

#include "core/api/JsonReaders.h"

namespace filters {

using core::FormMap;
using core::readTextRow;

// Each pair ties a JSON key to the member that receives it. The key must match the reply's
// spelling exactly, while the member may be renamed freely.
GetPartyListingFiltersArrData GetPartyListingFiltersArrData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetPartyListingFiltersArrData>(
        o, {{"partyId", &GetPartyListingFiltersArrData::partyId}, {"name", &GetPartyListingFiltersArrData::name}});
}

FormMap GetPartyListingFiltersRequestModel::getMapData() const
{
    // The string lists the form's fields, and the pairs give the values this model holds. Names
    // without a pair, such as deviceId or unit_id, are left for core::form to supply. A name is
    // spelled once in the string and once in its pair, so a change must be made in both.
    return core::form("GetPartyListingFiltersRequestModel", option, session,
                      "deviceType deviceId option? userId sessionToken page company_id searchText? report "
                      "book_master_id? isFlag? unit_id",
                      {{"page", page},
                       {"searchText", searchText},
                       {"report", report},
                       {"book_master_id", bookMasterId},
                       {"isFlag", isFlag}});
}

GetLotListingFiltersArrData GetLotListingFiltersArrData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetLotListingFiltersArrData>(
        o, {{"name", &GetLotListingFiltersArrData::name}, {"lotId", &GetLotListingFiltersArrData::lotId}});
}

FormMap GetLotListingFiltersRequestModel::getMapData() const
{
    // Only `report` is the model's own value here; unlike the party form, this one has no page or
    // search text, so a request cannot ask for part of the list.
    return core::form("GetLotListingFiltersRequestModel", option, session,
                      "deviceType deviceId option? userId sessionToken company_id report? unit_id",
                      {{"report", report}});
}

GetItemNameFilterArrData GetItemNameFilterArrData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetItemNameFilterArrData>(o,
                                                 {{"efficiencyId", &GetItemNameFilterArrData::efficiencyId},
                                                  {"item_name", &GetItemNameFilterArrData::itemName}});
}

// Shares the efficiencyId key with the item rows, but the shown text comes from `machine` instead
// of `item_name`.
GetMachineFilterArrData GetMachineFilterArrData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetMachineFilterArrData>(
        o, {{"efficiencyId", &GetMachineFilterArrData::efficiencyId}, {"machine", &GetMachineFilterArrData::machine}});
}

FormMap GetItemNameFiltersRequestModel::getMapData() const
{
    return core::form("GetItemNameFiltersRequestModel", option, session,
                      "deviceType deviceId option? userId sessionToken company_id report? unit_id",
                      {{"report", report}});
}

// One reply carries both the item and the machine rows. Both lists are assigned, not appended to,
// so reading a second reply into the same object leaves none of the first one's rows.
void GetItemNameFilterResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    arrItemsData = core::readRows<GetItemNameFilterArrData>(core::json::readObjects(o, QStringLiteral("arrItemsData")));
    arrMachineData =
        core::readRows<GetMachineFilterArrData>(core::json::readObjects(o, QStringLiteral("arrMachineData")));
}

GetBeamStockArrSerialNumberData GetBeamStockArrSerialNumberData::fromMap(const QJsonObject &o)
{
    // The wire name has an underscore and the member does not; the pair is the only place where
    // the two spellings meet.
    return readTextRow<GetBeamStockArrSerialNumberData>(
        o,
        {{"beamId", &GetBeamStockArrSerialNumberData::beamId},
         {"serial_number", &GetBeamStockArrSerialNumberData::serialNumber}});
}

// The quantity is kept as text beside the beam's id, so two beams with the same quantity remain
// two rows.
GetBeamStockArrQtyFiltersData GetBeamStockArrQtyFiltersData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetBeamStockArrQtyFiltersData>(
        o, {{"beamId", &GetBeamStockArrQtyFiltersData::beamId}, {"qty", &GetBeamStockArrQtyFiltersData::qty}});
}

GetBeamStockArrMetersFilters GetBeamStockArrMetersFilters::fromMap(const QJsonObject &o)
{
    // These rows have no id, so the meter text is all that tells one from another.
    return readTextRow<GetBeamStockArrMetersFilters>(o, {{"meter", &GetBeamStockArrMetersFilters::meter}});
}

GetBeamStockWarpFiltersData GetBeamStockWarpFiltersData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetBeamStockWarpFiltersData>(
        o, {{"beamId", &GetBeamStockWarpFiltersData::beamId}, {"warp_other", &GetBeamStockWarpFiltersData::warpOther}});
}

FormMap GetBeamStockFieldsValuesFilterRequestModel::getMapData() const
{
    // This form also names appVersion, which the other forms here do not, so their field strings
    // are not interchangeable.
    return core::form("GetBeamStockFieldsValuesFilterRequestModel", option, session,
                      "option? deviceId deviceType userId sessionToken appVersion company_id report? unit_id",
                      {{"report", report}});
}

void GetBeamStockFieldsValuesResponseModel::fromMap(const QJsonObject &o)
{
    using core::json::readObjects;
    using core::readRows;
    readEnvelope(o);
    // The five arrays are read independently under their own keys, so their order here does not
    // matter.
    arrSerialNumbersData =
        readRows<GetBeamStockArrSerialNumberData>(readObjects(o, QStringLiteral("arrSerialNumbersData")));
    arrQtyFilters = readRows<GetBeamStockArrQtyFiltersData>(readObjects(o, QStringLiteral("arrQtyFilters")));
    arrItemsFilters = readRows<GetItemFiltersData>(readObjects(o, QStringLiteral("arrItemsFilters")));
    arrMetersFilters = readRows<GetBeamStockArrMetersFilters>(readObjects(o, QStringLiteral("arrMetersFilters")));
    arrWarpFilters = readRows<GetBeamStockWarpFiltersData>(readObjects(o, QStringLiteral("arrWarpFilters")));
}

} // namespace filters
