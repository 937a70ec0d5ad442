#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The rows of an entry's edit history as the book and stock entry histories reply them: the
// changes grouped by day, each change of one field with its old and new values.
namespace core {

struct GetEditHistoryDateWiseArrData
{
    QString datetime;
    QString fieldName;
    QString oldValue;
    QString newValue;
    QString updatedByFirstName;
    QString updatedByLastName;
    QString oldPaymentModeName, newPaymentModeName;
    QString oldCategoryName, newCategoryName;
    QString oldEntryType, newEntryType;
    QString oldPartyType, newPartyType;
    QString oldPartyName, newPartyName;
    QString oldTag, newTag;
    QString oldUnit, newUnit;
    QString oldQualityName, newQualityName;
    static GetEditHistoryDateWiseArrData fromMap(const QJsonObject &o);
};

struct GetEditHistoryArrData
{
    QString datetimeGroup;
    QList<GetEditHistoryDateWiseArrData> dateWiseData;
    static GetEditHistoryArrData fromMap(const QJsonObject &o);
};

// The count line of the edit history: the total count read as a whole number, plus 1.
int activityCount(const QString &totalRecordCounts);

} // namespace core
