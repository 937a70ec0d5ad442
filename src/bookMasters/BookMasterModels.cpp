/*
 * Turns the request models into the forms sent to the service and reads reply rows out of JSON.
 * Each getMapData() gives core::form() the model's name, its option, the session, a string naming
 * the form's fields, and in most cases a list of the values the model itself supplies. Each row's
 * fromMap() reads its id and name as text. A new field of a model therefore has to be added both
 * to the field string and to the value list.
 */
#include "bookMasters/BookMasterModels.h"

#include "core/api/JsonReaders.h"

namespace bookMasters {

using core::FormMap;
using core::json::readText;

namespace {
const QString kName = QStringLiteral("name");
const QString kSerialNumberId = QStringLiteral("serialNumberId");

// addCategory and addPaymentMode send the same form.
FormMap addTagForm(const char *modelName, const QString &option, const core::Session &s, const QString &name,
                   const QString &bookMasterId)
{
    // is_default is fixed at "0" for both callers. company_id and unit_id are named in the field
    // string but have no entry in the value list, so they do not come from the model.
    return core::form(
        modelName, option, s,
        "option? userId deviceType deviceId sessionToken name is_default? company_id book_master_id unit_id",
        {{"name", name}, {"is_default", QStringLiteral("0")}, {"book_master_id", bookMasterId}});
}
} // namespace

// ---- parties ----

GetPartyListingArrData GetPartyListingArrData::fromMap(const QJsonObject &o)
{
    // The values fill the struct by position, so their order must follow the declaration: partyId,
    // name, partyTypeName.
    return {readText(o, QStringLiteral("partyId")), readText(o, kName), readText(o, QStringLiteral("party_type_name"))};
}

QString GetPartyListingArrData::partyType() const
{
    // The comparison is exact and case-sensitive: "Customer" gives "1", while "customer",
    // "Supplier" and an empty type name all give "2".
    return partyTypeName == QLatin1String("Customer") ? QStringLiteral("1") : QStringLiteral("2");
}

FormMap GetPartyListingRequestModel::getMapData() const
{
    // The page is an int in the model and goes out as decimal text, so the first page is sent as
    // "0".
    return core::form(
        "GetPartyListingRequestModel   ", option, session,
        "deviceType deviceId option? userId sessionToken page company_id searchText? book_master_id? isFlag? unit_id",
        {{"page", QString::number(page)},
         {"searchText", searchText},
         {"book_master_id", bookMasterId},
         {"isFlag", isFlag}});
}

FormMap AddPartyRequestModel::getMapData() const
{
    return core::form("AddPartyRequestModel  ", option, session,
                      "option? userId deviceType deviceId sessionToken name mobile? record_type company_id isFlag? "
                      "book_master_id? unit_id",
                      {{"name", name},
                       {"mobile", mobile},
                       {"record_type", recordType},
                       {"isFlag", isFlag},
                       {"book_master_id", bookMasterId}});
}

// ---- amount units ----

GetAmountUnitsArrData GetAmountUnitsArrData::fromMap(const QJsonObject &o)
{
    // Id first, then name, as the struct declares them; two swapped QStrings would still compile.
    return {readText(o, QStringLiteral("unitId")), readText(o, kName)};
}

FormMap GetAmountUnitsRequestModel::getMapData() const
{
    return core::form(
        "GetAmountUnitsRequestModel  ", option, session,
        "option? userId deviceType deviceId sessionToken pushKey company_id? searchText? book_master_id? unit_id",
        {{"pushKey", pushKey}, {"searchText", searchText}, {"book_master_id", bookMasterId}});
}

FormMap AddAmountUnitRequestModel::getMapData() const
{
    // Unlike the other add forms here, this one also carries the push key, as the unit listing
    // request does.
    return core::form("AddAmountUnitRequestModel  ", option, session,
                      "option? userId deviceType deviceId sessionToken name pushKey company_id book_master_id? unit_id",
                      {{"name", name}, {"pushKey", pushKey}, {"book_master_id", bookMasterId}});
}

// ---- categories ----

GetCategoryListingArrData GetCategoryListingArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("categoryId")), readText(o, kName)};
}

FormMap GetCategoryListingRequestModel::getMapData() const
{
    return core::form(
        "GetCategoryListingRequestModel", option, session,
        "option? userId deviceType deviceId sessionToken company_id page searchText? report book_master_id unit_id",
        {{"page", QString::number(page)},
         {"searchText", searchText},
         {"report", report},
         {"book_master_id", bookMasterId}});
}

FormMap AddCategoryRequestModel::getMapData() const
{
    // The option travels with the shared form, and it is what separates this request from
    // addPaymentMode.
    return addTagForm("AddCategoryRequestModel", option, session, name, bookMasterId);
}

// ---- payment modes ----

GetPaymentModesListingArrData GetPaymentModesListingArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("paymentModeId")), readText(o, kName)};
}

FormMap GetPaymentModesListingRequestModel::getMapData() const
{
    // The same four values as the category listing, with the field names in a different order.
    return core::form(
        "GetPaymentModesListingRequestModel", option, session,
        "deviceType deviceId option? userId sessionToken page company_id searchText? report book_master_id unit_id",
        {{"page", QString::number(page)},
         {"searchText", searchText},
         {"report", report},
         {"book_master_id", bookMasterId}});
}

void GetPaymentModesListingResponseModel::fromMap(const QJsonObject &o)
{
    // The base reads the rows; without this call the reply would hold suggestions and no rows.
    RowsResponse::fromMap(o);
    // Emptied first, so that reading a second reply into the same object does not append to the
    // old suggestions.
    arrSuggesstionsData.clear();
    const QString key = QStringLiteral("arrSuggesstionsData");
    // A suggestion is added as the service wrote it, blanks included.
    for (const QJsonValue &v : core::json::readList(o, key))
        arrSuggesstionsData.append(v.isString() ? v.toString() : core::json::textOf(v));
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
    // There is no value list, because this request has nothing of its own to send: no page, search
    // text or book id.
    return core::form("GetSerialNumberRequestModel   ", option, session,
                      "option? deviceType deviceId userId sessionToken company_id unit_id");
}

FormMap DeleteSerialNumberRequestModel::getMapData() const
{
    // appVersion is named in this form and not in the other serial number forms. The model
    // supplies just the id of the record to delete.
    return core::form("DeleteSerialNumberRequestModel   ", option, session,
                      "option? deviceType deviceId userId sessionToken appVersion company_id serialNumberId unit_id",
                      {{"serialNumberId", serialNumberId}});
}

FormMap SaveSerialNumberRequestModel::getMapData() const
{
    // belongs_to is a fixed "1" here and in the edit form, so a change to one must be made in the
    // other as well.
    return core::form("SaveSerialNumberRequestModel   ", option, session,
                      "option? deviceType deviceId userId sessionToken company_id belongs_to? name unit_id",
                      {{"belongs_to", QStringLiteral("1")}, {"name", name}});
}

FormMap EditSerialNumberRequestModel::getMapData() const
{
    // The form differs from the save form in carrying serialNumberId, which names the record to be
    // changed.
    return core::form(
        "EditSerialNumberRequestModel   ", option, session,
        "deviceType deviceId sessionToken userId option? company_id name belongs_to? serialNumberId unit_id",
        {{"name", name}, {"belongs_to", QStringLiteral("1")}, {"serialNumberId", serialNumberId}});
}

} // namespace bookMasters
