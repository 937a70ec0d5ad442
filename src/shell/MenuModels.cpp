#include "shell/MenuModels.h"

#include "core/api/JsonReaders.h"
#include "core/prefs/AppPreferences.h"

namespace shell {

using core::AppPreferences;
using core::SessionKey;
using core::json::readObjects;
using core::json::readText;

GetMenuDetailsRequestModel GetMenuDetailsRequestModel::fromPreferences()
{
    return {core::Session::fromPreferences(), AppPreferences::getFirstName(), AppPreferences::getLastName()};
}

core::FormMap GetMenuDetailsRequestModel::getMapData() const
{
    return core::FormBuilder(QStringLiteral("GetMenuDetailsRequestModel"))
        .add(QStringLiteral("option"), option)
        .session(session, {SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::UserId, SessionKey::SessionToken,
                           SessionKey::CompanyId})
        .required(QStringLiteral("firstName"), firstName)
        .add(QStringLiteral("lastName"), lastName)
        .session(session, {SessionKey::UnitId})
        .build();
}

GetMenuDetailsArrData GetMenuDetailsArrData::fromMap(const QJsonObject &o, const QString &serverUrl)
{
    GetMenuDetailsArrData d;
    d.firstName = readText(o, QStringLiteral("firstName"));
    d.lastName = readText(o, QStringLiteral("lastName"));
    const QJsonValue pic = o.value(QStringLiteral("profilePic"));
    if (!pic.isUndefined() && !pic.isNull())
        d.profilePic = serverUrl + readText(o, QStringLiteral("profilePic"));
    d.roleName = readText(o, QStringLiteral("role_name"));
    return d;
}

void GetMenuDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    serverUrl = readText(o, QStringLiteral("serverUrl"));
    jobFeederRowsDefault = readText(o, QStringLiteral("jobFeederRowsDefault"));
    for (const QJsonObject &row : arrData)
        rows.append(GetMenuDetailsArrData::fromMap(row, serverUrl));
    for (const QJsonObject &row : readObjects(o, QStringLiteral("arrPermissionsRoles")))
        rolesPermissions.append(GetMenuRolesPermissionData::fromMap(row));
    for (const QJsonObject &row : readObjects(o, QStringLiteral("arrPermissionsUserMgmt")))
        userMgmtPermissions.append(GetMenuUserMgmtPermissionData::fromMap(row));
}

core::FormMap DeleteAccountRequestModel::getMap() const
{
    return core::FormBuilder(QStringLiteral("DeleteAccountRequestModel"))
        .add(QStringLiteral("option"), option)
        .session(session, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                           SessionKey::AppVersion, SessionKey::CompanyId, SessionKey::UnitId})
        .build();
}

} // namespace shell
