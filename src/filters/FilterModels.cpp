#include "filters/FilterModels.h"

#include "core/api/JsonReaders.h"

namespace filters {

using core::FormMap;
using core::readTextRow;

namespace {

// The form of "getAllLots" and "getEfficiencyFilters": the same fields, only the option differs.
FormMap reportForm(const QString &modelName, const core::Session &s, const QString &option, const QString &report)
{
    return core::buildForm(modelName, {{QStringLiteral("deviceType"), s.deviceType},
                                       {QStringLiteral("deviceId"), s.deviceId},
                                       {QStringLiteral("option"), option, false},
                                       {QStringLiteral("userId"), s.userId},
                                       {QStringLiteral("sessionToken"), s.sessionToken},
                                       {QStringLiteral("company_id"), s.companyId},
                                       {QStringLiteral("report"), report, false},
                                       {QStringLiteral("unit_id"), s.unitId}});
}

} // namespace

GetPartyListingFiltersArrData GetPartyListingFiltersArrData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetPartyListingFiltersArrData>(
        o, {{"partyId", &GetPartyListingFiltersArrData::partyId}, {"name", &GetPartyListingFiltersArrData::name}});
}

FormMap GetPartyListingFiltersRequestModel::getMapData() const
{
    const core::Session &s = session;
    return core::buildForm(QStringLiteral("GetPartyListingFiltersRequestModel"),
                           {{QStringLiteral("deviceType"), s.deviceType},
                            {QStringLiteral("deviceId"), s.deviceId},
                            {QStringLiteral("option"), option, false},
                            {QStringLiteral("userId"), s.userId},
                            {QStringLiteral("sessionToken"), s.sessionToken},
                            {QStringLiteral("page"), page},
                            {QStringLiteral("company_id"), s.companyId},
                            {QStringLiteral("searchText"), searchText, false},
                            {QStringLiteral("report"), report},
                            {QStringLiteral("book_master_id"), bookMasterId, false},
                            {QStringLiteral("isFlag"), isFlag, false},
                            {QStringLiteral("unit_id"), s.unitId}});
}

GetLotListingFiltersArrData GetLotListingFiltersArrData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetLotListingFiltersArrData>(
        o, {{"name", &GetLotListingFiltersArrData::name}, {"lotId", &GetLotListingFiltersArrData::lotId}});
}

FormMap GetLotListingFiltersRequestModel::getMapData() const
{
    return reportForm(QStringLiteral("GetLotListingFiltersRequestModel"), session, option, report);
}

GetItemNameFilterArrData GetItemNameFilterArrData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetItemNameFilterArrData>(
        o, {{"efficiencyId", &GetItemNameFilterArrData::efficiencyId}, {"item_name", &GetItemNameFilterArrData::itemName}});
}

GetMachineFilterArrData GetMachineFilterArrData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetMachineFilterArrData>(
        o, {{"efficiencyId", &GetMachineFilterArrData::efficiencyId}, {"machine", &GetMachineFilterArrData::machine}});
}

FormMap GetItemNameFiltersRequestModel::getMapData() const
{
    return reportForm(QStringLiteral("GetItemNameFiltersRequestModel"), session, option, report);
}

void GetItemNameFilterResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    arrItemsData = core::readRows<GetItemNameFilterArrData>(core::json::readObjects(o, QStringLiteral("arrItemsData")));
    arrMachineData = core::readRows<GetMachineFilterArrData>(core::json::readObjects(o, QStringLiteral("arrMachineData")));
}

GetBeamStockArrSerialNumberData GetBeamStockArrSerialNumberData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetBeamStockArrSerialNumberData>(o, {{"beamId", &GetBeamStockArrSerialNumberData::beamId},
                                                            {"serial_number", &GetBeamStockArrSerialNumberData::serialNumber}});
}

GetBeamStockArrQtyFiltersData GetBeamStockArrQtyFiltersData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetBeamStockArrQtyFiltersData>(
        o, {{"beamId", &GetBeamStockArrQtyFiltersData::beamId}, {"qty", &GetBeamStockArrQtyFiltersData::qty}});
}

GetBeamStockArrMetersFilters GetBeamStockArrMetersFilters::fromMap(const QJsonObject &o)
{
    return readTextRow<GetBeamStockArrMetersFilters>(o, {{"meter", &GetBeamStockArrMetersFilters::meter}});
}

GetBeamStockWarpFiltersData GetBeamStockWarpFiltersData::fromMap(const QJsonObject &o)
{
    return readTextRow<GetBeamStockWarpFiltersData>(
        o, {{"beamId", &GetBeamStockWarpFiltersData::beamId}, {"warp_other", &GetBeamStockWarpFiltersData::warpOther}});
}

FormMap GetBeamStockFieldsValuesFilterRequestModel::getMapData() const
{
    const core::Session &s = session;
    return core::buildForm(QStringLiteral("GetBeamStockFieldsValuesFilterRequestModel"),
                           {{QStringLiteral("option"), option, false},
                            {QStringLiteral("deviceId"), s.deviceId},
                            {QStringLiteral("deviceType"), s.deviceType},
                            {QStringLiteral("userId"), s.userId},
                            {QStringLiteral("sessionToken"), s.sessionToken},
                            {QStringLiteral("appVersion"), s.appVersion},
                            {QStringLiteral("company_id"), s.companyId},
                            {QStringLiteral("report"), report, false},
                            {QStringLiteral("unit_id"), s.unitId}});
}

void GetBeamStockFieldsValuesResponseModel::fromMap(const QJsonObject &o)
{
    using core::json::readObjects;
    using core::readRows;
    readEnvelope(o);
    arrSerialNumbersData = readRows<GetBeamStockArrSerialNumberData>(readObjects(o, QStringLiteral("arrSerialNumbersData")));
    arrQtyFilters = readRows<GetBeamStockArrQtyFiltersData>(readObjects(o, QStringLiteral("arrQtyFilters")));
    arrItemsFilters = readRows<GetItemFiltersData>(readObjects(o, QStringLiteral("arrItemsFilters")));
    arrMetersFilters = readRows<GetBeamStockArrMetersFilters>(readObjects(o, QStringLiteral("arrMetersFilters")));
    arrWarpFilters = readRows<GetBeamStockWarpFiltersData>(readObjects(o, QStringLiteral("arrWarpFilters")));
}

} // namespace filters
