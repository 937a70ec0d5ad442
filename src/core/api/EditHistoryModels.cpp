#include "core/api/EditHistoryModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/ReplyRows.h"

namespace core {

using json::readText;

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
            readRows<GetEditHistoryDateWiseArrData>(json::readObjects(o, QStringLiteral("dateWiseData")))};
}

int activityCount(const QString &totalRecordCounts)
{
    bool ok = false;
    const int n = totalRecordCounts.trimmed().toInt(&ok);
    return (ok ? n : 0) + 1;
}

} // namespace core
