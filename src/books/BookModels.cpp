/*
 * Turns the requests of the cash books into forms and their JSON replies into rows of text. A
 * request hands core::form its option, its session, the list of keys and the values it adds
 * itself; new and edited entries share entryForm for this. In the other direction, the fromMap of
 * a row reads one JSON object, and the replies that carry more than rows let RowsResponse read
 * first and then take their extra fields from the same object. Throughout, bookMasterId names a
 * book and bookId a single entry in it, so the two must not be exchanged.
 */
#include "books/BookModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"

namespace books {

using core::FormMap;
using K = core::SessionKey;
using core::json::readObjects;
using core::json::readText;

namespace {
using namespace core::formKeys;

// For lists that a reply carries beside its main rows, such as arrNetBalance. Row needs a type
// that core::readRows can build from a JSON object.
template <class Row>
QList<Row> rowsOf(const QJsonObject &o, const QString &key)
{
    return core::readRows<Row>(readObjects(o, key));
}

// The form of an entry's save: the keys of `keys` in their order, from the entry's values and its tag.
FormMap entryForm(const char *modelName, const QString &option, const core::Session &session, const char *keys,
                  const BookEntryValues &v, const QString &tagId)
{
    // The entry's unit_id is its amount unit, not the business unit.
    return core::form(modelName, option, session, keys,
                      {{"datetime", v.datetime},
                       {"amount", v.amount.trimmed()},
                       {"party_type", v.partyType},
                       {"remarks", v.remarks.trimmed()},
                       {"category_id", v.categoryId},
                       {"payment_mode", v.paymentMode},
                       {"entry_type", v.entryType},
                       {"party_id", v.partyId},
                       {"bookId", v.bookId},
                       {"bookMasterId", v.bookMasterId},
                       {"tag_id", tagId},
                       {"unit_id", v.unitId}});
}
} // namespace

// ---- books ----

GetBooksArrData GetBooksArrData::fromMap(const QJsonObject &o)
{
    // The values are matched to the fields by position, so they must follow the order of
    // declaration in the struct. All six are QString, and a swapped pair would compile without a
    // warning.
    return {readText(o, QStringLiteral("bookMasterId")), readText(o, QStringLiteral("name")),
            readText(o, QStringLiteral("user_id")),      readText(o, QStringLiteral("created_on")),
            readText(o, QStringLiteral("show_on_home")), readText(o, QStringLiteral("bookTotal"))};
}

// The page is a number here and becomes text, so the first page goes out as "0". No value is given
// for company_id and unit_id, which leaves them to the session.
FormMap GetBookListingRequestModel::getMapData() const
{
    return core::form("GetBookListingRequestModel  ", option, session,
                      "option? userId deviceType deviceId sessionToken page privacy company_id? searchText? unit_id",
                      {{"page", QString::number(page)}, {"privacy", privacy}, {"searchText", searchText}});
}

void GetBooksListingResponseModel::fromMap(const QJsonObject &o)
{
    // The base reads the rows; hiding its fromMap without this call would leave the list of books
    // empty.
    core::RowsResponse<GetBooksArrData>::fromMap(o);
    strBookOnHomeHelp = readText(o, QStringLiteral("strBookOnHomeHelp"));
}

// Deletes a whole book, hence bookMasterId; a single entry goes through
// DeleteBookEntryRequestModel with its bookId.
FormMap DeleteMasterBookRequestModel::getMapData() const
{
    return core::form("DeleteMasterBookRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken bookMasterId company_id unit_id",
                      {{"bookMasterId", bookMasterId}});
}

// The name is trimmed at both ends, so " Shop cash " is sent as "Shop cash" and a name of blanks
// as empty text. Refusing an empty name is left to the caller. The flag is sent as "1" or "0".
FormMap AddNewBookMasterRequestModel::getMapData() const
{
    return core::form("AddNewBookMasterRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken name company_id privacy show_on_home? unit_id",
                      {{"name", name.trimmed()}, {"privacy", privacy}, {"show_on_home", showOnHome ? "1" : "0"}});
}

// A rename also sends show_on_home. The field starts as false, so a caller that sets only the name
// sends "0"; it has to fill in the book's present flag to keep it. There is no privacy key, so an
// update does not say which tab the book belongs to.
FormMap UpdateNewBookRequestModel::getMapData() const
{
    return core::form(
        "UpdateNewBookRequestModel", option, session,
        "option? userId deviceType deviceId sessionToken name company_id bookMasterId show_on_home? unit_id",
        {{"name", name.trimmed()}, {"bookMasterId", bookMasterId}, {"show_on_home", showOnHome ? "1" : "0"}});
}

// ---- entries ----

GetBookingDataArrData GetBookingDataArrData::fromMap(const QJsonObject &o)
{
    using R = GetBookingDataArrData;
    // Each key is paired with its own field, so unlike the brace lists of the smaller rows, the
    // order here is free. A new field needs its pair added here, or it stays empty.
    return core::readTextRow<R>(o,
                                {{"bookId", &R::bookId},
                                 {"user_id", &R::userId},
                                 {"amount", &R::amount},
                                 {"party_id", &R::partyId},
                                 {"party_type", &R::partyType},
                                 {"remarks", &R::remarks},
                                 {"datetime", &R::datetime},
                                 {"category_id", &R::categoryId},
                                 {"payment_mode", &R::paymentMode},
                                 {"entry_type", &R::entryType},
                                 {"balance", &R::balance},
                                 {"party_type_name", &R::partyTypeName},
                                 {"payment_mode_name", &R::paymentModeName},
                                 {"datetimefilter", &R::datetimefilter},
                                 {"party_name", &R::partyName},
                                 {"enteredByFirstName", &R::enteredByFirstName},
                                 {"category_name", &R::categoryName},
                                 {"updated_on", &R::updatedOn},
                                 {"updatedByFirstName", &R::updatedByFirstName},
                                 {"tag_name", &R::tagName},
                                 {"created_on", &R::createdOn},
                                 {"tag_id", &R::tagId},
                                 {"unit_name", &R::unitName},
                                 {"unit_id", &R::unitId},
                                 {"entry_type_name", &R::entryTypeName}});
}

// The three totals stay text as they came; a caller that wants to calculate must convert them. The
// order follows the struct.
GetArrNetBalance GetArrNetBalance::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("totalIn")), readText(o, QStringLiteral("totalOut")),
            readText(o, QStringLiteral("netBalance"))};
}

// The page is already text here, unlike in the book listing, and starts empty and not as "0". The
// filters are passed on exactly as the caller wrote them.
FormMap GetAllBookingEntriesRequestModel::getMapData() const
{
    return core::form(
        "GetAllBookingEntriesRequestModel", option, session,
        "option? userId deviceType deviceId sessionToken company_id? page? searchText? bookMasterId? jsonFilters? "
        "unit_id",
        {{"page", page}, {"searchText", searchText}, {"bookMasterId", bookMasterId}, {"jsonFilters", jsonFilters}});
}

void GetAllBookingEntriesResponseModel::fromMap(const QJsonObject &o)
{
    // The rows are read by the base first, then the dates and totals that stand beside them. The
    // totals are a list and can be empty, so check before taking the first.
    core::RowsResponse<GetBookingDataArrData>::fromMap(o);
    firstRecordDate = readText(o, QStringLiteral("firstRecordDate"));
    lastRecordDate = readText(o, QStringLiteral("lastRecordDate"));
    arrNetBalance = rowsOf<GetArrNetBalance>(o, QStringLiteral("arrNetBalance"));
}

FormMap DeleteBookEntryRequestModel::getMapData() const
{
    return core::form("DeleteBookEntryRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken bookId company_id unit_id",
                      {{"bookId", bookId}});
}

// entryForm offers a bookId value too, but the key list here does not name it, so a new entry is
// sent without one. Amount and remarks are trimmed there: " 250 " goes out as "250".
FormMap BookEntryRequestModel::getMapData() const
{
    // A new entry has no tag.
    return entryForm("BookEntryRequestModel", option, session,
                     "option? userId deviceType deviceId sessionToken company_id datetime amount party_type? remarks? "
                     "category_id? payment_mode? entry_type? party_id? bookMasterId? tag_id? unit_id?",
                     values, QString());
}

FormMap EditBookEntryRequestModel::getMapData() const
{
    // Differs from a new entry in two ways: the key list names bookId, which tells the entry to
    // change, and the tag comes from the values. A caller must therefore fill in the entry's
    // present tag, or an empty one is sent.
    return entryForm("EditBookEntryRequestModel", option, session,
                     "option? userId deviceType deviceId sessionToken company_id datetime amount party_type? remarks? "
                     "category_id? payment_mode? entry_type? party_id? bookId? bookMasterId? tag_id? unit_id?",
                     values, values.tagId);
}

// ---- lookups ----

GetDefaultPaymentModeArrData GetDefaultPaymentModeArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("paymentModeId"))};
}

FormMap GetDefaultPaymentModeRequestModel::getMapData() const
{
    // The request has no values of its own, so the form is made from the option and the session
    // alone.
    return core::form("GetDefaultPaymentModeRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken company_id unit_id");
}

GetBookmarkRemarksArrData GetBookmarkRemarksArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("remarks"))};
}

// The key is book_master_id here, while the other requests write bookMasterId; the spelling
// belongs to this one call and should not be made uniform.
FormMap GetBookmarkRemarksRequestModel::getMapData() const
{
    return core::form("GetBookmarkRemarksRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken company_id book_master_id unit_id",
                      {{"book_master_id", bookMasterId}});
}

// ---- edit history ----

GetInitialDataArrData GetInitialDataArrData::fromMap(const QJsonObject &o)
{
    // Captures the object by reference, which is fine because it is used only within this call.
    const auto t = [&o](const char *key) { return readText(o, QString::fromLatin1(key)); };
    // Nine texts matched by position: keep them in the struct's order, or the first name could
    // land in the payment mode unnoticed.
    return {t("amount"),
            t("datetime"),
            t("payment_mode_name"),
            t("createdByFirstName"),
            t("createdByLastName"),
            t("entry_type_name"),
            t("category_name"),
            t("tag_name"),
            t("unit_name")};
}

// The history is that of one entry, so bookId is sent and not the book's own id.
FormMap EditHistoryRequestModel::getMapData() const
{
    return core::form("EditHistoryRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken company_id bookId unit_id",
                      {{"bookId", bookId}});
}

void GetEditHistoryResponseModel::fromMap(const QJsonObject &o)
{
    // The base reads the changes into the rows; the count, kept as text, and the entry's initial
    // values are then read from the same reply.
    core::RowsResponse<GetEditHistoryArrData>::fromMap(o);
    totalRecordCounts = readText(o, QStringLiteral("totalRecordCounts"));
    arrInitialData = rowsOf<GetInitialDataArrData>(o, QStringLiteral("arrInitialData"));
}

} // namespace books
