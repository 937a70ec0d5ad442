#pragma once

#include "core/prefs/ListingData.h"

#include <QList>
#include <QString>
#include <utility>

// The filter choices as stored between visits and the one JSON text a list sends as
// "jsonFilters". Pure functions over values; the filter screen reads and writes the store.
namespace core::filterJson {

// The list choices of every kind, each the JSON array text stored under its key ("" when never
// stored).
struct StoredChoices
{
    QString party;       // "party": [{"id"}]
    QString category;    // "category": [{"id"}]
    QString paymentMode; // "paymentMode": [{"id"}]
    QString quality;     // "quality": [{"qualityId", "name"}]
    QString lot;         // "lot": [{"lotId", "name"}]
    QString serial;      // "serial_number": [{"beamId", "serial_number"}]
    QString qty;         // "qty": [{"beamId", "qty"}]
    QString warp;        // "warp": [{"beamId", "warp_other"}]
    QString stock;       // "stock": [{"id", "stock"}]
    QString itemName;    // "item_name": [{"efficiencyId"}]
    QString machine;     // "machine": [{"name"}]

    static StoredChoices fromPreferences();
};

// The date, entry-type and shift choices with their ids; a list whose id is empty goes out empty.
struct ChosenRecords
{
    QString dateId;
    QList<core::ListingData> date;
    QString entryTypeId;
    QList<core::ListingData> entryType;
    QString shiftId;
    QList<core::ListingData> shift;
};

// The filter JSON of `kind` ("" books, "stock", "beam", "efficiency"; any other kind builds the
// books object): every key of the kind present, in its order, each an array ("[]" for none),
// written compactly. The lots go out under "lots" and the warp choices under "warp_other".
QString buildFilterJson(const QString &kind, const StoredChoices &stored, const ChosenRecords &records);

// The date, entry-type or shift choices as a JSON array ("[]" when `id` is empty).
QString recordsJson(const QString &id, const QList<core::ListingData> &list);
// A JSON object of already written values, the keys in the order given.
QString jsonObject(const QList<std::pair<const char *, QString>> &members);

// The stored array `text` as compact JSON text with its objects' keys in the order stored; "[]"
// for an empty text or one that is not an array of objects.
QString storedArray(const QString &text);
// How many objects the stored array holds (0 for an empty or unreadable text).
int storedCount(const QString &text);

// The date choices of a filter, in the order shown: "1" "All Time" ... "7" "Date Range".
struct DatePreset
{
    const char *id;
    const char *label;
};
const QList<DatePreset> &datePresets();
inline const QString kSingleDay = QStringLiteral("6");
inline const QString kDateRange = QStringLiteral("7");

} // namespace core::filterJson
