/*
 * Converts one filter choice to JSON text and back, reading all fields or none and writing from a
 * fixed template.
 */
#include "core/prefs/ListingData.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace core {

std::optional<ListingData> ListingData::fromJson(const QJsonObject &json)
{
    const auto text = [&](const char *key, QString &out) {
        const QJsonValue v = json.value(QLatin1String(key));
        if (!v.isString())
            return false;
        out = v.toString();
        return true;
    };
    ListingData d;
    const QJsonValue selected = json.value(QLatin1String("isSelected"));
    // The first key that is missing or of the wrong type ends the read, and the partly filled
    // record is dropped.
    if (!text("id", d.id) || !text("name", d.name) || !selected.isBool() || !text("filterType", d.filterType) ||
        !text("startDate", d.startDate) || !text("endDate", d.endDate))
        return std::nullopt;
    d.isSelected = selected.toBool();
    return d;
}

QString ListingData::toJsonText() const
{
    // QJsonObject sorts its keys; the stored text keeps the record's own order.
    const auto q = [](const QString &s) {
        // The string is wrapped in an array to get Qt's escaping; cutting the first and last byte
        // turns ["a"] into "a".
        const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(a.mid(1, a.size() - 2));
    };
    // One arg() call fills all places in a single pass, so a name containing "%1" stays as it is;
    // chained calls would replace it.
    return QStringLiteral("{\"id\":%1,\"name\":%2,\"isSelected\":%3,\"filterType\":%4,\"startDate\":%5,\"endDate\":%6}")
        .arg(q(id), q(name), isSelected ? QStringLiteral("true") : QStringLiteral("false"), q(filterType), q(startDate),
             q(endDate));
}

} // namespace core
