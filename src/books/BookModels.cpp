#include "books/BookModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"
#include "core/text/DateText.h"

#include <QLocale>

namespace books {

using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using core::json::readObjects;
using core::json::readText;

namespace {
using namespace core::formKeys;

// The head every book operation sends: option, user, device and session.
FormBuilder &head(FormBuilder &form, const QString &option, const core::Session &s)
{
    return form.add(kOption, option).session(s, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken});
}

template <class Row>
QList<Row> rowsOf(const QJsonObject &o, const QString &key)
{
    return core::readRows<Row>(readObjects(o, key));
}

// bookEntry and editBookEntry: the same fields; the edit adds the entry's id and sends its tag.
FormBuilder &entryFields(FormBuilder &form, const QString &option, const core::Session &s, const BookEntryValues &v)
{
    return head(form, option, s)
        .session(s, {K::CompanyId})
        .required(QStringLiteral("datetime"), v.datetime)
        .required(QStringLiteral("amount"), v.amount.trimmed())
        .add(QStringLiteral("party_type"), v.partyType)
        .add(QStringLiteral("remarks"), v.remarks.trimmed())
        .add(QStringLiteral("category_id"), v.categoryId)
        .add(QStringLiteral("payment_mode"), v.paymentMode)
        .add(QStringLiteral("entry_type"), v.entryType)
        .add(QStringLiteral("party_id"), v.partyId);
}
} // namespace

// ---- getModulePermissions ----

GetArrRapierModulePermissionData GetArrRapierModulePermissionData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("view_permission"))};
}

FormMap GetModulePermissionRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("GetModulePermissionRequestModel  "));
    return form.add(kOption, option)
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId})
        .required(QStringLiteral("pushKey"), pushKey)
        .session(session, {K::UnitId})
        .build();
}

void GetModulePermissionResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    using Row = GetArrRapierModulePermissionData;
    arrFormulaModulesPermission = rowsOf<Row>(o, QStringLiteral("arrFormulaModulesPermission"));
    arrRapierModulesPermission = rowsOf<Row>(o, QStringLiteral("arrRapierModulesPermission"));
    arrGeneralmachinemultipleModulesPermission = rowsOf<Row>(o, QStringLiteral("arrGeneralmachinemultipleModulesPermission"));
    arrBooksModulesPermission = rowsOf<Row>(o, QStringLiteral("arrBooksModulesPermission"));
}

// ---- books ----

GetBooksArrData GetBooksArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("bookMasterId")), readText(o, QStringLiteral("name")),
            readText(o, QStringLiteral("user_id")),      readText(o, QStringLiteral("created_on")),
            readText(o, QStringLiteral("show_on_home")), readText(o, QStringLiteral("bookTotal"))};
}

FormMap GetBookListingRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("GetBookListingRequestModel  "));
    return head(form, option, session)
        .required(QStringLiteral("page"), QString::number(page))
        .required(QStringLiteral("privacy"), privacy)
        .add(kCompanyId, session.companyId)
        .add(QStringLiteral("searchText"), searchText)
        .session(session, {K::UnitId})
        .build();
}

void GetBooksListingResponseModel::fromMap(const QJsonObject &o)
{
    core::RowsResponse<GetBooksArrData>::fromMap(o);
    strBookOnHomeHelp = readText(o, QStringLiteral("strBookOnHomeHelp"));
}

FormMap DeleteMasterBookRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("DeleteMasterBookRequestModel"));
    return head(form, option, session)
        .required(QStringLiteral("bookMasterId"), bookMasterId)
        .session(session, {K::CompanyId, K::UnitId})
        .build();
}

FormMap AddNewBookMasterRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("AddNewBookMasterRequestModel"));
    return head(form, option, session)
        .required(QStringLiteral("name"), name.trimmed())
        .session(session, {K::CompanyId})
        .required(QStringLiteral("privacy"), privacy)
        .add(QStringLiteral("show_on_home"), showOnHome ? QStringLiteral("1") : QStringLiteral("0"))
        .session(session, {K::UnitId})
        .build();
}

FormMap UpdateNewBookRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("UpdateNewBookRequestModel"));
    return head(form, option, session)
        .required(QStringLiteral("name"), name.trimmed())
        .session(session, {K::CompanyId})
        .required(QStringLiteral("bookMasterId"), bookMasterId)
        .add(QStringLiteral("show_on_home"), showOnHome ? QStringLiteral("1") : QStringLiteral("0"))
        .session(session, {K::UnitId})
        .build();
}

// ---- entries ----

GetBookingDataArrData GetBookingDataArrData::fromMap(const QJsonObject &o)
{
    const auto t = [&o](const char *key) { return readText(o, QString::fromLatin1(key)); };
    GetBookingDataArrData r;
    r.bookId = t("bookId");
    r.userId = t("user_id");
    r.amount = t("amount");
    r.partyId = t("party_id");
    r.partyType = t("party_type");
    r.remarks = t("remarks");
    r.datetime = t("datetime");
    r.categoryId = t("category_id");
    r.paymentMode = t("payment_mode");
    r.entryType = t("entry_type");
    r.balance = t("balance");
    r.partyTypeName = t("party_type_name");
    r.paymentModeName = t("payment_mode_name");
    r.datetimefilter = t("datetimefilter");
    r.partyName = t("party_name");
    r.enteredByFirstName = t("enteredByFirstName");
    r.categoryName = t("category_name");
    r.updatedOn = t("updated_on");
    r.updatedByFirstName = t("updatedByFirstName");
    r.tagName = t("tag_name");
    r.createdOn = t("created_on");
    r.tagId = t("tag_id");
    r.unitName = t("unit_name");
    r.unitId = t("unit_id");
    r.entryTypeName = t("entry_type_name");
    return r;
}

GetArrNetBalance GetArrNetBalance::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("totalIn")), readText(o, QStringLiteral("totalOut")),
            readText(o, QStringLiteral("netBalance"))};
}

FormMap GetAllBookingEntriesRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("GetAllBookingEntriesRequestModel"));
    return head(form, option, session)
        .add(kCompanyId, session.companyId)
        .add(QStringLiteral("page"), page)
        .add(QStringLiteral("searchText"), searchText)
        .add(QStringLiteral("bookMasterId"), bookMasterId)
        .add(QStringLiteral("jsonFilters"), jsonFilters)
        .session(session, {K::UnitId})
        .build();
}

void GetAllBookingEntriesResponseModel::fromMap(const QJsonObject &o)
{
    core::RowsResponse<GetBookingDataArrData>::fromMap(o);
    firstRecordDate = readText(o, QStringLiteral("firstRecordDate"));
    lastRecordDate = readText(o, QStringLiteral("lastRecordDate"));
    arrNetBalance = rowsOf<GetArrNetBalance>(o, QStringLiteral("arrNetBalance"));
}

FormMap DeleteBookEntryRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("DeleteBookEntryRequestModel"));
    return head(form, option, session)
        .required(QStringLiteral("bookId"), bookId)
        .session(session, {K::CompanyId, K::UnitId})
        .build();
}

FormMap BookEntryRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("BookEntryRequestModel"));
    return entryFields(form, option, session, values)
        .add(QStringLiteral("bookMasterId"), values.bookMasterId)
        .add(QStringLiteral("tag_id"), QString())
        .add(kUnitId, values.unitId)
        .build();
}

FormMap EditBookEntryRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("EditBookEntryRequestModel"));
    return entryFields(form, option, session, values)
        .add(QStringLiteral("bookId"), values.bookId)
        .add(QStringLiteral("bookMasterId"), values.bookMasterId)
        .add(QStringLiteral("tag_id"), values.tagId)
        .add(kUnitId, values.unitId)
        .build();
}

// ---- lookups ----

GetDefaultPaymentModeArrData GetDefaultPaymentModeArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("paymentModeId"))};
}

FormMap GetDefaultPaymentModeRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("GetDefaultPaymentModeRequestModel"));
    return head(form, option, session).session(session, {K::CompanyId, K::UnitId}).build();
}

GetBookmarkRemarksArrData GetBookmarkRemarksArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("remarks"))};
}

FormMap GetBookmarkRemarksRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("GetBookmarkRemarksRequestModel"));
    return head(form, option, session)
        .session(session, {K::CompanyId})
        .required(QStringLiteral("book_master_id"), bookMasterId)
        .session(session, {K::UnitId})
        .build();
}

// ---- edit history ----

GetEditHistoryDateWiseArrData GetEditHistoryDateWiseArrData::fromMap(const QJsonObject &o)
{
    const auto t = [&o](const char *key) { return readText(o, QString::fromLatin1(key)); };
    GetEditHistoryDateWiseArrData r;
    r.datetime = t("datetime");
    r.fieldName = t("field_name");
    r.oldValue = t("old_value");
    r.newValue = t("new_value");
    r.updatedByFirstName = t("updatedByFirstName");
    r.updatedByLastName = t("updatedByLastName");
    r.oldPaymentModeName = t("old_payment_mode_name");
    r.newPaymentModeName = t("new_payment_mode_name");
    r.oldCategoryName = t("old_category_name");
    r.newCategoryName = t("new_category_name");
    r.oldEntryType = t("old_entry_type");
    r.newEntryType = t("new_entry_type");
    r.oldPartyType = t("old_party_type");
    r.newPartyType = t("new_party_type");
    r.oldPartyName = t("old_party_name");
    r.newPartyName = t("new_party_name");
    r.oldTag = t("old_tag");
    r.newTag = t("new_tag");
    r.oldUnit = t("old_unit");
    r.newUnit = t("new_unit");
    r.oldQualityName = t("old_quality_name");
    r.newQualityName = t("new_quality_name");
    return r;
}

GetEditHistoryArrData GetEditHistoryArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("datetimeGroup")),
            rowsOf<GetEditHistoryDateWiseArrData>(o, QStringLiteral("dateWiseData"))};
}

GetInitialDataArrData GetInitialDataArrData::fromMap(const QJsonObject &o)
{
    const auto t = [&o](const char *key) { return readText(o, QString::fromLatin1(key)); };
    return {t("amount"),          t("datetime"),      t("payment_mode_name"), t("createdByFirstName"), t("createdByLastName"),
            t("entry_type_name"), t("category_name"), t("tag_name"),          t("unit_name")};
}

FormMap EditHistoryRequestModel::getMapData() const
{
    FormBuilder form(QStringLiteral("EditHistoryRequestModel"));
    return head(form, option, session)
        .session(session, {K::CompanyId})
        .required(QStringLiteral("bookId"), bookId)
        .session(session, {K::UnitId})
        .build();
}

void GetEditHistoryResponseModel::fromMap(const QJsonObject &o)
{
    core::RowsResponse<GetEditHistoryArrData>::fromMap(o);
    totalRecordCounts = readText(o, QStringLiteral("totalRecordCounts"));
    arrInitialData = rowsOf<GetInitialDataArrData>(o, QStringLiteral("arrInitialData"));
}

// ---- texts ----

QString timeText(const QString &dateTime)
{
    const auto when = core::DateText::parseDateTime(dateTime);
    if (!when)
        return QString();
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(when->toLocalTime(), QStringLiteral("hh:mm AP"));
}

QString dateText(const QString &text, const QString &format)
{
    const auto when = core::DateText::parseDateTime(text);
    if (!when)
        return core::DateText::placeholder();
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(*when, format);
}

int activityCount(const QString &totalRecordCounts)
{
    bool ok = false;
    const int n = totalRecordCounts.trimmed().toInt(&ok);
    return (ok ? n : 0) + 1;
}

} // namespace books
