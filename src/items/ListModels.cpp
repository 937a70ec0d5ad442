#include "items/ListModels.h"

#include "core/api/FormKeys.h"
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
using namespace core::formKeys;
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
    d.weftData = core::readRows<GetItemNamesWeftData>(readObjects(o, QStringLiteral("weftData")));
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
    return optionForm(QStringLiteral("GetItemNamesListingRequestModel"), option, session,
                      {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId},
                      {{kSearchText, searchText}, {QStringLiteral("item_belongs_to"), itemBelongsTo}});
}

void GetItemNamesListingResponseModel::fromMap(const QJsonObject &o)
{
    ListReply::fromMap(o);
    strItemNotAvailableInBhidan = readText(o, QStringLiteral("strItemNotAvailableInBhidan"));
    perPickExpenseTillNow = readText(o, QStringLiteral("perPickExpenseTillNow"));
}

FormMap DeleteItemNameRequestModel::getMapData() const
{
    return deleteForm(QStringLiteral("DeleteItemNameRequestModel"), option, session, QStringLiteral("itemId"), itemId);
}

// ---- machines ----

GetMachinesListingArrData GetMachinesListingArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("machine_id")), readText(o, QStringLiteral("name"))};
}

FormMap GetMachineListingRequestModel::getMapData() const
{
    return optionForm(QStringLiteral("GetMachineListingRequestModel"), option, session,
                      {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion},
                      {{kSearchText, searchText}});
}

FormMap DeleteMachineRequestModel::getMapData() const
{
    return deleteForm(QStringLiteral("DeleteMachineRequestModel"), option, session, QStringLiteral("machine_id"),
                      machineId);
}

FormMap GetMachineMeterProdDataRequestModel::getMapData() const
{
    return optionForm(QStringLiteral("GetMachineMeterProdDataRequestModel"), option, session,
                      {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::AppVersion},
                      {{QStringLiteral("machine_id"), machineId, true}});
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
    return optionForm(QStringLiteral("GetShortageRequestModel"), option, session,
                      {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId}, {{kSearchText, searchText}});
}

FormMap DeleteShortageRequestModel::getMapData() const
{
    return deleteForm(QStringLiteral("DeleteShortageRequestModel"), option, session, QStringLiteral("shortageId"),
                      shortageId);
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
