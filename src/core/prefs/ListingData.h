#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace core {

// One filter choice of a listing, kept in the preferences store as JSON.
struct ListingData
{
    QString id;
    QString name;
    bool isSelected = false;
    QString filterType;
    QString startDate;
    QString endDate;

    // Each text key must hold a text and "isSelected" a flag; otherwise nothing is read.
    static std::optional<ListingData> fromJson(const QJsonObject &json);
    // The JSON text with the keys in the order id, name, isSelected, filterType, startDate, endDate.
    QString toJsonText() const;

    bool operator==(const ListingData &) const = default;
};

} // namespace core
