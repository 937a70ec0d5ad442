#include "efficiency/EfficiencyModels.h"

#include "core/api/JsonReaders.h"

namespace efficiency {

using core::FormMap;
using core::buildForm;
using core::json::readText;

namespace {
const QString kOption = QStringLiteral("option");
const QString kDeviceType = QStringLiteral("deviceType");
const QString kDeviceId = QStringLiteral("deviceId");
const QString kUserId = QStringLiteral("userId");
const QString kSessionToken = QStringLiteral("sessionToken");
const QString kAppVersion = QStringLiteral("appVersion");
const QString kCompanyId = QStringLiteral("company_id");
const QString kUnitId = QStringLiteral("unit_id");
} // namespace

GetEfficiencyArrData GetEfficiencyArrData::fromMap(const QJsonObject &o)
{
    using R = GetEfficiencyArrData;
    return core::readTextRow<R>(o, {{"efficiencyId", &R::efficiencyId},
                                    {"efficiency", &R::efficiency},
                                    {"date", &R::date},
                                    {"shift", &R::shift},
                                    {"use_time", &R::useTime},
                                    {"power_time", &R::powerTime},
                                    {"meter", &R::meter},
                                    {"rpm", &R::rpm},
                                    {"remarks", &R::remarks},
                                    {"item_name", &R::itemName},
                                    {"machine", &R::machine},
                                    {"actualEfficiency", &R::actualEfficiency}});
}

FormMap GetEfficiencyListingRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetEfficiencyListingRequestModel"),
                     {{kOption, QStringLiteral("getEfficiencyListing")},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kUserId, s.userId},
                      {kSessionToken, s.sessionToken},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("page"), page},
                      {kAppVersion, s.appVersion},
                      {QStringLiteral("searchText"), searchText, false},
                      {QStringLiteral("jsonFilters"), jsonFilters, false},
                      {QStringLiteral("shift"), shift},
                      {QStringLiteral("efficiencyDate"), efficiencyDate, false},
                      {kUnitId, s.unitId}});
}

void GetEfficiencyListingResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    totalEfficiencyAverage = readText(o, QStringLiteral("totalEfficiencyAverage"));
    totalActualEfficiencyAverage = readText(o, QStringLiteral("totalActualEfficiencyAverage"));
    rows = core::readRows<GetEfficiencyArrData>(arrData);
}

FormMap DeleteEfficiencyRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("DeleteEfficiencyRequestModel"),
                     {{kOption, QStringLiteral("deleteEfficiency")},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kUserId, s.userId},
                      {kSessionToken, s.sessionToken},
                      {kAppVersion, s.appVersion},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("efficiencyId"), efficiencyId},
                      {kUnitId, s.unitId}});
}

FormMap GetHigherTimeRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetHigherTimeRequestModel"),
                     {{kOption, QStringLiteral("getEfficiencyHigherTime")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("strDate"), strDate},
                      {kUnitId, s.unitId}});
}

void GetHigherTimeResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    higherEfficiency = readText(o, QStringLiteral("higherEfficiency"));
}

FormMap AddEfficiencyRequestModel::getMapData() const
{
    const core::Session &s = session;
    const EfficiencyValues &v = values;
    return buildForm(QStringLiteral("AddEfficiencyRequestModel"),
                     {{kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kUserId, s.userId},
                      {kOption, QStringLiteral("addEfficiency")},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("item_name"), v.itemName},
                      {kAppVersion, s.appVersion},
                      {QStringLiteral("machine"), v.machine},
                      {QStringLiteral("efficiency"), v.efficiency},
                      {QStringLiteral("date"), v.date},
                      {QStringLiteral("shift"), v.shift},
                      {QStringLiteral("use_time"), v.useTime},
                      {QStringLiteral("power_time"), v.powerTime},
                      {QStringLiteral("meter"), v.meter},
                      {QStringLiteral("rpm"), v.rpm},
                      {QStringLiteral("remarks"), v.remarks, false},
                      {QStringLiteral("actual"), v.actual},
                      {QStringLiteral("item_id"), v.itemId},
                      {QStringLiteral("machine_id"), v.machineId},
                      {kUnitId, s.unitId}});
}

FormMap EditEfficiencyRequestModel::getMapData() const
{
    const core::Session &s = session;
    const EfficiencyValues &v = values;
    return buildForm(QStringLiteral("EditEfficiencyRequestModel"),
                     {{kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kUserId, s.userId},
                      {kOption, QStringLiteral("editEfficiency")},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("item_name"), v.itemName},
                      {kAppVersion, s.appVersion},
                      {QStringLiteral("machine"), v.machine},
                      {QStringLiteral("efficiency"), v.efficiency},
                      {QStringLiteral("date"), v.date},
                      {QStringLiteral("shift"), v.shift},
                      {QStringLiteral("use_time"), v.useTime},
                      {QStringLiteral("power_time"), v.powerTime},
                      {QStringLiteral("meter"), v.meter},
                      {QStringLiteral("rpm"), v.rpm},
                      {QStringLiteral("remarks"), v.remarks, false},
                      {QStringLiteral("efficiencyId"), efficiencyId},
                      {QStringLiteral("actual"), v.actual},
                      {QStringLiteral("item_id"), v.itemId},
                      {QStringLiteral("machine_id"), v.machineId},
                      {kUnitId, s.unitId}});
}

GetEfficiencyDetailsArrData GetEfficiencyDetailsArrData::fromMap(const QJsonObject &o)
{
    using R = GetEfficiencyDetailsArrData;
    return core::readTextRow<R>(o, {{"item_name", &R::itemName},
                                    {"machine", &R::machine},
                                    {"efficiency", &R::efficiency},
                                    {"date", &R::date},
                                    {"shift", &R::shift},
                                    {"use_time", &R::useTime},
                                    {"power_time", &R::powerTime},
                                    {"meter", &R::meter},
                                    {"rpm", &R::rpm},
                                    {"remarks", &R::remarks},
                                    {"machine_id", &R::machineId},
                                    {"item_id", &R::itemId}});
}

FormMap GetEfficiencyDetailsRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetEfficiencyDetailsRequestModel"),
                     {{kOption, QStringLiteral("getEfficiencyDetails")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kCompanyId, s.companyId},
                      {kAppVersion, s.appVersion},
                      {QStringLiteral("efficiencyId"), efficiencyId},
                      {kUnitId, s.unitId}});
}

} // namespace efficiency
