#include "items/ListModels.h"

#include "core/api/JsonReaders.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace items {

using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using core::json::readObjects;
using core::json::readText;

namespace {
const QString kOption = QStringLiteral("option");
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
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
        .add(kSearchText, searchText)
        .add(QStringLiteral("item_belongs_to"), itemBelongsTo)
        .session(session, {K::UnitId})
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
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
        .required(QStringLiteral("itemId"), itemId)
        .session(session, {K::UnitId})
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
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion})
        .add(kSearchText, searchText)
        .session(session, {K::UnitId})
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
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
        .required(QStringLiteral("machine_id"), machineId)
        .session(session, {K::UnitId})
        .build();
}

FormMap GetMachineMeterProdDataRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("GetMachineMeterProdDataRequestModel"))
        .add(kOption, option)
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::AppVersion})
        .required(QStringLiteral("machine_id"), machineId)
        .session(session, {K::UnitId})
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
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(QStringLiteral("name"), name)
        .session(session, {K::CompanyId, K::AppVersion, K::UnitId})
        .build();
}

FormMap EditMachineRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("EditMachineRequestModel"))
        .session(session, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
        .add(kOption, option)
        .session(session, {K::CompanyId})
        .required(QStringLiteral("name"), name)
        .session(session, {K::AppVersion})
        .required(QStringLiteral("machineId"), machineId)
        .session(session, {K::UnitId})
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
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
        .add(kSearchText, searchText)
        .session(session, {K::UnitId})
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
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
        .required(QStringLiteral("shortageId"), shortageId)
        .session(session, {K::UnitId})
        .build();
}

FormMap AddShortageRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("AddShortageRequestModel"))
        .session(session, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
        .add(kOption, option)
        .session(session, {K::CompanyId})
        .required(QStringLiteral("name"), name)
        .session(session, {K::AppVersion, K::UnitId})
        .build();
}

FormMap EditShortageRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("EditShortageRequestModel"))
        .add(kOption, option)
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(QStringLiteral("name"), name)
        .session(session, {K::AppVersion, K::CompanyId})
        .required(QStringLiteral("shortageId"), shortageId)
        .session(session, {K::UnitId})
        .build();
}

} // namespace items
