#include "efficiency/EfficiencyModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"

namespace efficiency {

using core::FormMap;
using core::buildForm;
using core::json::readText;

using namespace core::formKeys;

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

namespace {

// The entry's form, as addEfficiency sends it; editEfficiency also sends the entry's id, just
// before "actual".
FormMap entryForm(const QString &modelName, const QString &option, const core::Session &s, const EfficiencyValues &v,
                  const QString *efficiencyId)
{
    core::FormBuilder b(modelName);
    b.required(kDeviceType, s.deviceType)
        .required(kDeviceId, s.deviceId)
        .required(kSessionToken, s.sessionToken)
        .required(kUserId, s.userId)
        .add(kOption, option)
        .required(kCompanyId, s.companyId)
        .required(QStringLiteral("item_name"), v.itemName)
        .required(kAppVersion, s.appVersion)
        .required(QStringLiteral("machine"), v.machine)
        .required(QStringLiteral("efficiency"), v.efficiency)
        .required(QStringLiteral("date"), v.date)
        .required(QStringLiteral("shift"), v.shift)
        .required(QStringLiteral("use_time"), v.useTime)
        .required(QStringLiteral("power_time"), v.powerTime)
        .required(QStringLiteral("meter"), v.meter)
        .required(QStringLiteral("rpm"), v.rpm)
        .add(QStringLiteral("remarks"), v.remarks);
    if (efficiencyId)
        b.required(QStringLiteral("efficiencyId"), *efficiencyId);
    b.required(QStringLiteral("actual"), v.actual)
        .required(QStringLiteral("item_id"), v.itemId)
        .required(QStringLiteral("machine_id"), v.machineId)
        .required(kUnitId, s.unitId);
    return b.build();
}

} // namespace

FormMap AddEfficiencyRequestModel::getMapData() const
{
    return entryForm(QStringLiteral("AddEfficiencyRequestModel"), QStringLiteral("addEfficiency"), session, values,
                     nullptr);
}

FormMap EditEfficiencyRequestModel::getMapData() const
{
    return entryForm(QStringLiteral("EditEfficiencyRequestModel"), QStringLiteral("editEfficiency"), session, values,
                     &efficiencyId);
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
