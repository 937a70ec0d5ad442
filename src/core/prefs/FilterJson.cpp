/*
 * Builds the filter text by joining pieces of finished JSON, because QJsonObject would sort the
 * keys. buildFilterJson picks the members by kind: records pass through recordsJson, stored texts
 * through storedArray, and jsonObject joins the results. A stored text is used only after it has
 * parsed as an array of objects, so a damaged value becomes "[]" and cannot break the object
 * around it. Apart from fromPreferences, the functions work on their arguments alone.
 */
#include "core/prefs/FilterJson.h"

#include "core/api/OrderedJson.h"
#include "core/prefs/AppPreferences.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace core::filterJson {

using core::AppPreferences;

StoredChoices StoredChoices::fromPreferences()
{
    // The values are matched to the members by position. All are QString, so a wrong order would
    // still compile; keep it equal to the declaration order in StoredChoices.
    return {AppPreferences::getJsonParty(),    AppPreferences::getJsonCategory(), AppPreferences::getJsonPayment(),
            AppPreferences::getJsonQuality(),  AppPreferences::getJsonLot(),      AppPreferences::getJsonSerial(),
            AppPreferences::getJsonQty(),      AppPreferences::getJsonWarp(),     AppPreferences::getStockType(),
            AppPreferences::getItemNameType(), AppPreferences::getMachineType()};
}

namespace {

// An empty array passes, as the loop finds nothing to reject, while an empty text fails to parse.
// `out` is written only on success.
bool isArrayOfObjects(const QString &text, QJsonArray *out = nullptr)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return false;
    const QJsonArray array = doc.array();
    for (const QJsonValue &v : array)
        if (!v.isObject())
            return false;
    if (out)
        *out = array;
    return true;
}

// `text` without the white space that stands outside its strings.
QString compact(const QString &text)
{
    // Editing the text, rather than parsing and writing it again, keeps the stored key order. For
    // example, [ {"id": "a b"} ] becomes [{"id":"a b"}], with the space inside the string kept.
    QString out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (const QChar c : text) {
        if (inString) {
            out.append(c);
            if (escaped)
                escaped = false;
            else if (c == u'\\')
                escaped = true;
            else if (c == u'"')
                inString = false;
        } else if (c == u'"') {
            inString = true;
            out.append(c);
        } else if (!c.isSpace()) {
            out.append(c);
        }
    }
    return out;
}

} // namespace

QString recordsJson(const QString &id, const QList<core::ListingData> &list)
{
    QStringList items;
    if (!id.isEmpty())
        for (const core::ListingData &d : list)
            items.append(d.toJsonText());
    return core::jsonList(items);
}

// The values are inserted as they are, so each must already be valid JSON; only the keys are
// quoted here.
QString jsonObject(const QList<std::pair<const char *, QString>> &members)
{
    QString out = QStringLiteral("{");
    for (const auto &[key, value] : members) {
        // A size above 1 means a member already follows the brace, so the first member gets no
        // comma: a with 1 and b with [] give {"a":1,"b":[]}.
        if (out.size() > 1)
            out.append(u',');
        core::appendJsonString(out, QString::fromLatin1(key));
        out.append(u':');
        out.append(value);
    }
    return out + u'}';
}

QString storedArray(const QString &text)
{
    return isArrayOfObjects(text) ? compact(text) : QStringLiteral("[]");
}

int storedCount(const QString &text)
{
    QJsonArray array;
    return isArrayOfObjects(text, &array) ? int(array.size()) : 0;
}

QString buildFilterJson(const QString &kind, const StoredChoices &s, const ChosenRecords &r)
{
    const QString date = recordsJson(r.dateId, r.date);
    if (kind == QLatin1String("stock"))
        return jsonObject({{"date", date},
                           {"entryType", recordsJson(r.entryTypeId, r.entryType)},
                           {"party", storedArray(s.party)},
                           {"quality", storedArray(s.quality)},
                           {"lots", storedArray(s.lot)}});
    if (kind == QLatin1String("beam"))
        return jsonObject({{"date", date},
                           {"serial_number", storedArray(s.serial)},
                           {"stock", storedArray(s.stock)},
                           {"qty", storedArray(s.qty)},
                           {"warp_other", storedArray(s.warp)}});
    if (kind == QLatin1String("efficiency"))
        return jsonObject({{"date", date},
                           {"item_name", storedArray(s.itemName)},
                           {"shift", recordsJson(r.shiftId, r.shift)},
                           {"machine", storedArray(s.machine)}});
    // Reached by the books kind "" and by any kind not matched above.
    return jsonObject({{"date", date},
                       {"entryType", recordsJson(r.entryTypeId, r.entryType)},
                       {"party", storedArray(s.party)},
                       {"category", storedArray(s.category)},
                       {"paymentMode", storedArray(s.paymentMode)}});
}

const QList<DatePreset> &datePresets()
{
    // Built on the first call and kept, so the returned reference stays valid. Ids "6" and "7"
    // must agree with kSingleDay and kDateRange in the header.
    static const QList<DatePreset> presets{{"1", "All Time"},   {"2", "Today"},      {"3", "Yesterday"},
                                           {"4", "This Month"}, {"5", "Last Month"}, {"6", "Single Day"},
                                           {"7", "Date Range"}};
    return presets;
}

} // namespace core::filterJson
