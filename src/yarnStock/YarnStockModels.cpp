/*
 * Turns yarn stock replies from JSON into text records, turns requests into ordered form fields,
 * and converts the date and time of an entry between text and Qt values. Replies enter through the
 * fromMap functions, which tie each JSON key to a member. Most requests are a key list plus a
 * table of values given to core::form, and the add and edit requests share stockForm() so that
 * both prepare their values alike. entryMoment() and composeDateTime() are the two ends of an
 * edit: one reads the stored moment for the form, the other writes the text that is sent.
 */
#include "yarnStock/YarnStockModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"
#include "core/text/DateText.h"

#include <QLocale>

namespace yarnStock {

using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using core::json::readObjects;
using core::json::readText;

namespace {
using namespace core::formKeys;

// A fixed locale keeps AM and PM in English whatever language the system uses. The writing in
// twelveHourText() and the reading in entryMoment() both depend on it.
QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// The form of a stock entry's save: the keys of `keys` in their order, from the entry's values.
FormMap stockForm(const char *modelName, const QString &option, const core::Session &session, const char *keys,
                  const YarnStockValues &v)
{
    // The table offers every value and `keys` names those a request uses, so a new field needs an
    // entry here and its name in the lists. An amount of " 12.50 " goes in as "12.50", and an
    // empty lot as "0".
    return core::form(modelName, option, session, keys,
                      {{"amount", v.amount.trimmed()},
                       {"party_id", v.partyId},
                       {"entry_type", v.entryType},
                       {"quality", v.quality},
                       {"datetime", v.datetime},
                       {"lot_number", v.lotNumber.isEmpty() ? QStringLiteral("0") : v.lotNumber},
                       {"yarn_stock_id", v.yarnStockId},
                       {"rates", v.rates.trimmed()}});
}
} // namespace

// Each value is stored as text under the key's exact spelling, which mixes underscores and
// capitals. A member added to the record stays empty until its key is added to this table.
GetAllYarnStocksArrData GetAllYarnStocksArrData::fromMap(const QJsonObject &o)
{
    using R = GetAllYarnStocksArrData;
    return core::readTextRow<R>(o,
                                {{"yarn_stock_id", &R::yarnStockId},
                                 {"amount", &R::amount},
                                 {"party_id", &R::partyId},
                                 {"entry_type", &R::entryType},
                                 {"quality", &R::quality},
                                 {"datetime", &R::datetime},
                                 {"lot_number", &R::lotNumber},
                                 {"created_on", &R::createdOn},
                                 {"updated_on", &R::updatedOn},
                                 {"datetimefilter", &R::datetimefilter},
                                 {"balance", &R::balance},
                                 {"party_name", &R::partyName},
                                 {"enteredByFirstName", &R::enteredByFirstName},
                                 {"user_id", &R::userId},
                                 {"entry_type_name", &R::entryTypeName},
                                 {"updatedByFirstName", &R::updatedByFirstName},
                                 {"lot_number_name", &R::lotNumberName},
                                 {"quality_name", &R::qualityName},
                                 {"cashInAmount", &R::cashInAmount},
                                 {"cashOutAmount", &R::cashOutAmount},
                                 {"daily_costing_id", &R::dailyCostingId},
                                 {"rates", &R::rates}});
}

FormMap GetAllYarnStocksRequestModel::getMapData() const
{
    return core::form(
        "GetAllYarnStocksRequestModel   ", option, session,
        "option deviceType deviceId userId sessionToken company_id page? appVersion searchText? jsonFilters? unit_id",
        {{"page", page}, {"searchText", searchText}, {"jsonFilters", jsonFilters}});
}

void GetAllYarnStockResponseModel::fromMap(const QJsonObject &o)
{
    // The base reads the entries themselves; the lines after it add only what this reply has
    // besides them.
    core::RowsResponse<GetAllYarnStocksArrData>::fromMap(o);
    firstRecordDate = readText(o, QStringLiteral("firstRecordDate"));
    lastRecordDate = readText(o, QStringLiteral("lastRecordDate"));
    arrNetBalance = core::readRows<GetArrNetBalanceStock>(readObjects(o, QStringLiteral("arrNetBalance")));
}

// Built step by step because the entry's id stands between two groups of session fields. That is
// why the session is added twice, with different keys each time.
FormMap DeleteYarnStockEntryRequestModel::getMap() const
{
    FormBuilder form(QStringLiteral("DeleteYarnStockEntryRequestModel "));
    return form.add(kOption, QStringLiteral("deleteYarnStock"))
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(QStringLiteral("yarn_stock_id"), yarnStockId)
        .session(session, {K::CompanyId, K::UnitId})
        .build();
}

// A new entry has no id yet, so yarn_stock_id is absent from this list although stockForm() offers
// it.
FormMap AddYarnStockRequestModel::getMapData() const
{
    return stockForm("AddYarnStockRequestModel   ", option, session,
                     "deviceType deviceId sessionToken userId option? company_id amount party_id? entry_type quality "
                     "datetime lot_number? rates? unit_id",
                     values);
}

// Unlike the add list, this one names yarn_stock_id, which tells the service which entry to
// change.
FormMap EditStockRequestModel::getMapData() const
{
    return stockForm("EditStockRequestModel   ", option, session,
                     "deviceType deviceId sessionToken userId option? company_id amount party_id? entry_type quality "
                     "datetime lot_number yarn_stock_id rates? unit_id",
                     values);
}

// There is no entry_type code among these keys, so stockIn() of this record goes by the wording of
// entry_type_name.
GetYarnStockInitialDataArrData GetYarnStockInitialDataArrData::fromMap(const QJsonObject &o)
{
    using R = GetYarnStockInitialDataArrData;
    return core::readTextRow<R>(o,
                                {{"amount", &R::amount},
                                 {"lot_number", &R::lotNumber},
                                 {"datetime", &R::datetime},
                                 {"party_name", &R::partyName},
                                 {"createdByFirstName", &R::createdByFirstName},
                                 {"createdByLastName", &R::createdByLastName},
                                 {"entry_type_name", &R::entryTypeName},
                                 {"lot_number_name", &R::lotNumberName}});
}

FormMap EditYarnStockHistoryRequestModel::getMapData() const
{
    return core::form("EditYarnStockHistoryRequestModel  ", option, session,
                      "option? userId deviceType deviceId sessionToken company_id yarn_stock_id unit_id",
                      {{"yarn_stock_id", yarnStockId}});
}

void GetYarnStockEditHistoryResponseModel::fromMap(const QJsonObject &o)
{
    // The days of changes come from the base; arrInitialData is a separate list that holds the
    // entry as it was created.
    core::RowsResponse<GetYarnStockEditHistoryArrData>::fromMap(o);
    totalRecordCounts = readText(o, QStringLiteral("totalRecordCounts"));
    arrInitialData = core::readRows<GetYarnStockInitialDataArrData>(readObjects(o, QStringLiteral("arrInitialData")));
}

QString twelveHourText(const QTime &time)
{
    // 00:05 gives "12:05 AM" and 14:30 gives "02:30 PM". An invalid time gives an empty text.
    return time.isValid() ? english().toString(time, QStringLiteral("hh:mm AP")) : QString();
}

QString composeDateTime(const QDate &date, const QTime &time, bool ownSeconds, const QTime &now)
{
    if (!date.isValid() || !time.isValid())
        return QString();
    // For a time of 14:30:25 with the clock at 09:10:07, own seconds give 14:30:25 and otherwise
    // the result is 14:30:07. Only the second is ever taken from the clock.
    const int seconds = ownSeconds ? time.second() : now.second();
    // The second is padded to two digits, so 7 is written as "07" and the text keeps its fixed
    // width.
    return date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + time.toString(QStringLiteral("HH:mm")) + u':' +
        QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}

std::optional<QDateTime> entryMoment(const QString &entryDate, const QString &entryTime)
{
    // The reader the details screen chose the text with: a date alone, with seconds, with
    // milliseconds.
    if (const auto full = core::DateText::parseDateTime(entryTime))
        return full->toLocalTime();
    const QTime time = english().toTime(entryTime.trimmed(), QStringLiteral("hh:mm AP"));
    const QDate date = core::DateText::readServiceDate(entryDate);
    // The fallback needs both parts: a readable time with an unreadable date gives nothing, not a
    // moment on some assumed day.
    if (!time.isValid() || !date.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

} // namespace yarnStock
