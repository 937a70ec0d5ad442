#include "account/SettingsModels.h"

#include "core/api/JsonReaders.h"

#include <QJsonArray>

namespace account {

using core::SessionKey;
using core::json::readText;

namespace {

core::FormBuilder settingsForm(const QString &modelName, const QString &option, const core::Session &session)
{
    core::FormBuilder form(modelName);
    form.required(QStringLiteral("option"), option)
        .session(session, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                           SessionKey::CompanyId, SessionKey::UnitId, SessionKey::AppVersion});
    return form;
}

} // namespace

core::FormMap GetSettingsRequestModel::getMapData() const
{
    return settingsForm(QStringLiteral("GetSettingsRequestModel"), option, session).build();
}

core::FormMap UpdateSettingsRequestModel::getMapData() const
{
    return settingsForm(QStringLiteral("UpdateSettingsRequestModel"), option, session)
        .required(QStringLiteral("job_card_type"), jobCardType)
        .build();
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
