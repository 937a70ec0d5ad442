#include "bookMasters/BookMasterModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"

namespace bookMasters {

using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using core::json::readText;

namespace {
using namespace core::formKeys;
const QString kPage = QStringLiteral("page");
const QString kSearchText = QStringLiteral("searchText");
const QString kBookMasterId = QStringLiteral("book_master_id");
const QString kName = QStringLiteral("name");
const QString kPushKey = QStringLiteral("pushKey");
const QString kReport = QStringLiteral("report");
const QString kIsDefault = QStringLiteral("is_default");
const QString kSerialNumberId = QStringLiteral("serialNumberId");
const QString kBelongsTo = QStringLiteral("belongs_to");

// The head most book master operations share: option, user, device and session.
FormBuilder &head(FormBuilder &form, const QString &option, const core::Session &s)
{
    return form.add(kOption, option).session(s, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken});
}

// The head of the party and payment-mode listings: option third, then the page and the search.
FormBuilder &pagedHead(FormBuilder &form, const QString &option, const core::Session &s, int page,
                       const QString &searchText)
{
    return form.session(s, {K::DeviceType, K::DeviceId})
        .add(kOption, option)
        .session(s, {K::UserId, K::SessionToken})
        .required(kPage, QString::number(page))
        .session(s, {K::CompanyId})
        .add(kSearchText, searchText);
}

// addCategory and addPaymentMode send the same form.
FormMap addTagForm(const char *modelName, const QString &option, const core::Session &s, const QString &name,
                   const QString &bookMasterId)
{
    FormBuilder form(QString::fromLatin1(modelName));
    return head(form, option, s)
        .required(kName, name)
        .add(kIsDefault, QStringLiteral("0"))
        .session(s, {K::CompanyId})
        .required(kBookMasterId, bookMasterId)
        .session(s, {K::UnitId})
        .build();
}
} // namespace

// ---- parties ----

GetPartyListingArrData GetPartyListingArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("partyId")), readText(o, kName), readText(o, QStringLiteral("party_type_name"))};
}

QString GetPartyListingArrData::partyType() const
{
    return partyTypeName == QLatin1String("Customer") ? QStringLiteral("1") : QStringLiteral("2");
}

FormMap GetPartyListingRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("GetPartyListingRequestModel   "));
    return pagedHead(form, option, session, page, searchText)
        .add(kBookMasterId, bookMasterId)
        .add(QStringLiteral("isFlag"), isFlag)
        .session(session, {K::UnitId})
        .build();
}

FormMap AddPartyRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("AddPartyRequestModel  "))
        .add(kOption, option)
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(kName, name)
        .add(QStringLiteral("mobile"), mobile)
        .required(QStringLiteral("record_type"), recordType)
        .session(session, {K::CompanyId})
        .add(QStringLiteral("isFlag"), isFlag)
        .add(kBookMasterId, bookMasterId)
        .session(session, {K::UnitId})
        .build();
}

// ---- amount units ----

GetAmountUnitsArrData GetAmountUnitsArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("unitId")), readText(o, kName)};
}

FormMap GetAmountUnitsRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("GetAmountUnitsRequestModel  "));
    return head(form, option, session)
        .required(kPushKey, pushKey)
        .add(QStringLiteral("company_id"), session.companyId)
        .add(kSearchText, searchText)
        .add(kBookMasterId, bookMasterId)
        .session(session, {K::UnitId})
        .build();
}

FormMap AddAmountUnitRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("AddAmountUnitRequestModel  "));
    return head(form, option, session)
        .required(kName, name)
        .required(kPushKey, pushKey)
        .session(session, {K::CompanyId})
        .add(kBookMasterId, bookMasterId)
        .session(session, {K::UnitId})
        .build();
}

// ---- categories ----

GetCategoryListingArrData GetCategoryListingArrData::fromMap(const QJsonObject &o)
{
    GetCategoryListingArrData d;
    d.categoryId = readText(o, QStringLiteral("categoryId"));
    d.name = readText(o, kName);
    return d;
}

FormMap GetCategoryListingRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("GetCategoryListingRequestModel"));
    return head(form, option, session)
        .session(session, {K::CompanyId})
        .required(kPage, QString::number(page))
        .add(kSearchText, searchText)
        .required(kReport, report)
        .required(kBookMasterId, bookMasterId)
        .session(session, {K::UnitId})
        .build();
}

FormMap AddCategoryRequestModel::getMapData() const
{
    return addTagForm("AddCategoryRequestModel", option, session, name, bookMasterId);
}

// ---- payment modes ----

GetPaymentModesListingArrData GetPaymentModesListingArrData::fromMap(const QJsonObject &o)
{
    GetPaymentModesListingArrData d;
    d.paymentModeId = readText(o, QStringLiteral("paymentModeId"));
    d.name = readText(o, kName);
    return d;
}

FormMap GetPaymentModesListingRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("GetPaymentModesListingRequestModel"));
    return pagedHead(form, option, session, page, searchText)
        .required(kReport, report)
        .required(kBookMasterId, bookMasterId)
        .session(session, {K::UnitId})
        .build();
}

void GetPaymentModesListingResponseModel::fromMap(const QJsonObject &o)
{
    RowsResponse::fromMap(o);
    arrSuggesstionsData.clear();
    const QString key = QStringLiteral("arrSuggesstionsData");
    // A suggestion is added as the service wrote it, blanks included.
    for (const QJsonValue &v : core::json::readList(o, key))
        arrSuggesstionsData.append(v.isString() ? v.toString() : core::json::textOf(v, key));
}

FormMap AddPaymentModeRequestModel::getMapData() const
{
    return addTagForm("AddPaymentModeRequestModel", option, session, name, bookMasterId);
}

// ---- serial numbers ----

GetSerialNumberListingArrData GetSerialNumberListingArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, kSerialNumberId), readText(o, kName)};
}

FormMap GetSerialNumberRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("GetSerialNumberRequestModel   "))
        .add(kOption, option)
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::UnitId})
        .build();
}

FormMap DeleteSerialNumberRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("DeleteSerialNumberRequestModel   "))
        .add(kOption, option)
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
        .required(kSerialNumberId, serialNumberId)
        .session(session, {K::UnitId})
        .build();
}

FormMap SaveSerialNumberRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("SaveSerialNumberRequestModel   "))
        .add(kOption, option)
        .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
        .add(kBelongsTo, QStringLiteral("1"))
        .required(kName, name)
        .session(session, {K::UnitId})
        .build();
}

FormMap EditSerialNumberRequestModel::getMapData() const
{
    return FormBuilder(QStringLiteral("EditSerialNumberRequestModel   "))
        .session(session, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
        .add(kOption, option)
        .session(session, {K::CompanyId})
        .required(kName, name)
        .add(kBelongsTo, QStringLiteral("1"))
        .required(kSerialNumberId, serialNumberId)
        .session(session, {K::UnitId})
        .build();
}

} // namespace bookMasters
