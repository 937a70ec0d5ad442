/*
 * Reads the edit history rows out of a reply's JSON: a day group takes its heading and its list of
 * changes, and each change is filled from a table of keys and members. The count line's number is
 * worked out here as well.
 */
#include "core/api/EditHistoryModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/ReplyRows.h"

namespace core {

using json::readText;

GetEditHistoryDateWiseArrData GetEditHistoryDateWiseArrData::fromMap(const QJsonObject &o)
{
    using R = GetEditHistoryDateWiseArrData;
    // Each pair ties a reply key to the member that receives its text. The keys mix two spellings,
    // "old_value" beside "updatedByFirstName", and have to stay exactly as the service writes
    // them.
    return readTextRow<R>(o,
                          {{"datetime", &R::datetime},
                           {"field_name", &R::fieldName},
                           {"old_value", &R::oldValue},
                           {"new_value", &R::newValue},
                           {"updatedByFirstName", &R::updatedByFirstName},
                           {"updatedByLastName", &R::updatedByLastName},
                           {"old_payment_mode_name", &R::oldPaymentModeName},
                           {"new_payment_mode_name", &R::newPaymentModeName},
                           {"old_category_name", &R::oldCategoryName},
                           {"new_category_name", &R::newCategoryName},
                           {"old_entry_type", &R::oldEntryType},
                           {"new_entry_type", &R::newEntryType},
                           {"old_party_type", &R::oldPartyType},
                           {"new_party_type", &R::newPartyType},
                           {"old_party_name", &R::oldPartyName},
                           {"new_party_name", &R::newPartyName},
                           {"old_tag", &R::oldTag},
                           {"new_tag", &R::newTag},
                           {"old_unit", &R::oldUnit},
                           {"new_unit", &R::newUnit},
                           {"old_quality_name", &R::oldQualityName},
                           {"new_quality_name", &R::newQualityName}});
}

GetEditHistoryArrData GetEditHistoryArrData::fromMap(const QJsonObject &o)
{
    // The braces fill the struct by position, so the order here follows the order of its members.
    return {readText(o, QStringLiteral("datetimeGroup")),
            readRows<GetEditHistoryDateWiseArrData>(json::readObjects(o, QStringLiteral("dateWiseData")))};
}

int activityCount(const QString &totalRecordCounts)
{
    // Text that is no whole number, or one too large for an int, counts as 0: "12" gives 13, " 7 "
    // gives 8, and both "" and "abc" give 1.
    bool ok = false;
    const int n = totalRecordCounts.trimmed().toInt(&ok);
    return (ok ? n : 0) + 1;
}

} // namespace core
