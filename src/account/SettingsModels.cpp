/*
 * Builds the request forms for reading and updating a unit's settings and turns the settings reply
 * into typed rows. Both requests name the fields the service expects, and the update adds the
 * chosen job card type. A reply's objects are gathered first and then converted one by one.
 */
#include "account/SettingsModels.h"

#include "core/api/JsonReaders.h"

namespace account {

using core::json::readText;

core::FormMap GetSettingsRequestModel::getMapData() const
{
    return core::form("GetSettingsRequestModel", option, session,
                      "option userId deviceType deviceId sessionToken company_id unit_id appVersion");
}

core::FormMap UpdateSettingsRequestModel::getMapData() const
{
    return core::form("UpdateSettingsRequestModel", option, session,
                      "option userId deviceType deviceId sessionToken company_id unit_id appVersion job_card_type",
                      {{"job_card_type", jobCardType}});
}

GetSettingsDataArrData GetSettingsDataArrData::fromMap(const QJsonObject &o)
{
    GetSettingsDataArrData d;
    d.jobCardType = readText(o, QStringLiteral("job_card_type"));
    return d;
}

void GetSettingsResponseModel::fromMap(const QJsonObject &o)
{
    status = core::json::readInt(o, QStringLiteral("status"));
    message = readText(o, QStringLiteral("message"));
    arrData.clear();
    const QJsonValue data = o.value(QStringLiteral("arrData"));
    // An array of two objects and a number gives two rows, a single object gives one row, and a
    // missing or null value gives none.
    if (data.isObject()) {
        arrData.append(data.toObject());
    } else if (data.isArray()) {
        for (const QJsonValue &item : data.toArray())
            if (item.isObject())
                arrData.append(item.toObject());
    }
    for (const QJsonObject &row : arrData)
        rows.append(GetSettingsDataArrData::fromMap(row));
}

} // namespace account
