#include "items/ListModels.h"

#include "core/api/JsonReaders.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace items {

using core::FormBuilder;
using core::FormMap;
using core::json::readObjects;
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
const QString kSearchText = QStringLiteral("searchText");
} // namespace

// ---- items ----

GetItemNamesWeftData GetItemNamesWeftData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("pick"))};
}

GetItemNamesListingArrData GetItemNamesListingArrData::fromMap(const QJsonObject &o)
{
    GetItemNamesListingArrData d;
    d.itemId = readText(o, QStringLiteral("itemId"));
    d.itemName = readText(o, QStringLiteral("item_name"));
    d.pickName = readText(o, QStringLiteral("pick_name"));
    d.ends = readText(o, QStringLiteral("ends"));
    d.serialNo = readText(o, QStringLiteral("serialNo"));
    d.itemPrefix = readText(o, QStringLiteral("item_prefix"));
    d.inBhidan = readText(o, QStringLiteral("inBhidan"));
    d.cut = readText(o, QStringLiteral("cut"));
    for (const QJsonObject &w : readObjects(o, QStringLiteral("weftData")))
        d.weftData.append(GetItemNamesWeftData::fromMap(w));
    return d;
}

QString GetItemNamesListingArrData::totalPick() const
{
    double sum = 0.0;
    for (const GetItemNamesWeftData &w : weftData) {
        const double v = core::NumberText::parse(w.pick);
        if (std::isfinite(v))
            sum += v;
    }
    return core::NumberText::toFixed(sum, 0);
}

FormMap GetItemNamesListingRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("GetItemNamesListingRequestModel"))
        .add(kOption, option)
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kUserId, session.userId)
        .required(kSessionToken, session.sessionToken)
        .required(kCompanyId, session.companyId)
        .add(kSearchText, searchText)
        .add(QStringLiteral("item_belongs_to"), itemBelongsTo)
        .required(kUnitId, session.unitId)
        .build();
}

void GetItemNamesListingResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    strItemNotAvailableInBhidan = readText(o, QStringLiteral("strItemNotAvailableInBhidan"));
    perPickExpenseTillNow = readText(o, QStringLiteral("perPickExpenseTillNow"));
    for (const QJsonObject &row : arrData)
        rows.append(GetItemNamesListingArrData::fromMap(row));
}

FormMap DeleteItemNameRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("DeleteItemNameRequestModel"))
        .add(kOption, option)
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kUserId, session.userId)
        .required(kSessionToken, session.sessionToken)
        .required(kAppVersion, session.appVersion)
        .required(kCompanyId, session.companyId)
        .required(QStringLiteral("itemId"), itemId)
        .required(kUnitId, session.unitId)
        .build();
}

// ---- machines ----

GetMachinesListingArrData GetMachinesListingArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("machine_id")), readText(o, QStringLiteral("name"))};
}

FormMap GetMachineListingRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("GetMachineListingRequestModel"))
        .add(kOption, option)
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kUserId, session.userId)
        .required(kSessionToken, session.sessionToken)
        .required(kCompanyId, session.companyId)
        .required(kAppVersion, session.appVersion)
        .add(kSearchText, searchText)
        .required(kUnitId, session.unitId)
        .build();
}

void GetMachinesListingResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    for (const QJsonObject &row : arrData)
        rows.append(GetMachinesListingArrData::fromMap(row));
}

FormMap DeleteMachineRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("DeleteMachineRequestModel"))
        .add(kOption, option)
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kUserId, session.userId)
        .required(kSessionToken, session.sessionToken)
        .required(kAppVersion, session.appVersion)
        .required(kCompanyId, session.companyId)
        .required(QStringLiteral("machine_id"), machineId)
        .required(kUnitId, session.unitId)
        .build();
}

FormMap GetMachineMeterProdDataRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("GetMachineMeterProdDataRequestModel"))
        .add(kOption, option)
        .required(kUserId, session.userId)
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kSessionToken, session.sessionToken)
        .required(kCompanyId, session.companyId)
        .required(kAppVersion, session.appVersion)
        .required(QStringLiteral("machine_id"), machineId)
        .required(kUnitId, session.unitId)
        .build();
}

void GetMachineMeterProdDataResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    pendingMeterProduction = readText(o, QStringLiteral("pendingMeterProduction"));
    isBhidan = readText(o, QStringLiteral("isBhidan"));
}

FormMap SaveMachineRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("SaveMachineRequestModel"))
        .add(kOption, option)
        .required(kUserId, session.userId)
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kSessionToken, session.sessionToken)
        .required(QStringLiteral("name"), name)
        .required(kCompanyId, session.companyId)
        .required(kAppVersion, session.appVersion)
        .required(kUnitId, session.unitId)
        .build();
}

FormMap EditMachineRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("EditMachineRequestModel"))
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kSessionToken, session.sessionToken)
        .required(kUserId, session.userId)
        .add(kOption, option)
        .required(kCompanyId, session.companyId)
        .required(QStringLiteral("name"), name)
        .required(kAppVersion, session.appVersion)
        .required(QStringLiteral("machineId"), machineId)
        .required(kUnitId, session.unitId)
        .build();
}

// ---- shortages ----

GetShortageArrData GetShortageArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("shortageId")), readText(o, QStringLiteral("name"))};
}

FormMap GetShortageRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("GetShortageRequestModel"))
        .add(kOption, option)
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kUserId, session.userId)
        .required(kSessionToken, session.sessionToken)
        .required(kCompanyId, session.companyId)
        .add(kSearchText, searchText)
        .required(kUnitId, session.unitId)
        .build();
}

void GetShortageResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    for (const QJsonObject &row : arrData)
        rows.append(GetShortageArrData::fromMap(row));
}

FormMap DeleteShortageRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("DeleteShortageRequestModel"))
        .add(kOption, option)
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kUserId, session.userId)
        .required(kSessionToken, session.sessionToken)
        .required(kAppVersion, session.appVersion)
        .required(kCompanyId, session.companyId)
        .required(QStringLiteral("shortageId"), shortageId)
        .required(kUnitId, session.unitId)
        .build();
}

FormMap AddShortageRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("AddShortageRequestModel"))
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kSessionToken, session.sessionToken)
        .required(kUserId, session.userId)
        .add(kOption, option)
        .required(kCompanyId, session.companyId)
        .required(QStringLiteral("name"), name)
        .required(kAppVersion, session.appVersion)
        .required(kUnitId, session.unitId)
        .build();
}

FormMap EditShortageRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("EditShortageRequestModel"))
        .add(kOption, option)
        .required(kUserId, session.userId)
        .required(kDeviceType, session.deviceType)
        .required(kDeviceId, session.deviceId)
        .required(kSessionToken, session.sessionToken)
        .required(QStringLiteral("name"), name)
        .required(kAppVersion, session.appVersion)
        .required(kCompanyId, session.companyId)
        .required(QStringLiteral("shortageId"), shortageId)
        .required(kUnitId, session.unitId)
        .build();
}

} // namespace items
