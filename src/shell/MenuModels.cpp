/*
 * Turns the stored session and names into the forms sent for the menu details and the account
 * deletion, and turns the menu reply back into typed rows. Fields are read in an order that
 * matters: the envelope first, then the server address, then the user rows built from both.
 */
#include "shell/MenuModels.h"

#include "core/api/JsonReaders.h"
#include "core/prefs/AppPreferences.h"

namespace shell {

using core::AppPreferences;
using core::json::readObjects;
using core::json::readText;

GetMenuDetailsRequestModel GetMenuDetailsRequestModel::fromPreferences()
{
    return {core::Session::fromPreferences(), AppPreferences::getFirstName(), AppPreferences::getLastName()};
}

core::FormMap GetMenuDetailsRequestModel::getMapData() const
{
    return core::form("GetMenuDetailsRequestModel", option, session,
                      "option? deviceType deviceId userId sessionToken company_id firstName lastName? unit_id",
                      {{"firstName", firstName}, {"lastName", lastName}});
}

GetMenuDetailsArrData GetMenuDetailsArrData::fromMap(const QJsonObject &o, const QString &serverUrl)
{
    GetMenuDetailsArrData d;
    d.firstName = readText(o, QStringLiteral("firstName"));
    d.lastName = readText(o, QStringLiteral("lastName"));
    const QJsonValue pic = o.value(QStringLiteral("profilePic"));
    // An absent or null picture leaves the address empty, so a bare server address is not taken
    // for one. With server "S/" and path "a.png" the result is "S/a.png".
    if (!pic.isUndefined() && !pic.isNull())
        d.profilePic = serverUrl + readText(o, QStringLiteral("profilePic"));
    d.roleName = readText(o, QStringLiteral("role_name"));
    return d;
}

void GetMenuDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    // This must be read before the loop over arrData, which prefixes each picture path with it.
    serverUrl = readText(o, QStringLiteral("serverUrl"));
    jobFeederRowsDefault = readText(o, QStringLiteral("jobFeederRowsDefault"));
    // The lists are appended to and not cleared first, so a model should take one reply only.
    for (const QJsonObject &row : arrData)
        rows.append(GetMenuDetailsArrData::fromMap(row, serverUrl));
    for (const QJsonObject &row : readObjects(o, QStringLiteral("arrPermissionsRoles")))
        rolesPermissions.append(GetMenuRolesPermissionData::fromMap(row));
    for (const QJsonObject &row : readObjects(o, QStringLiteral("arrPermissionsUserMgmt")))
        userMgmtPermissions.append(GetMenuUserMgmtPermissionData::fromMap(row));
}

core::FormMap DeleteAccountRequestModel::getMap() const
{
    return core::form("DeleteAccountRequestModel", option, session,
                      "option? userId deviceType deviceId sessionToken appVersion company_id unit_id");
}

} // namespace shell
