/*
 * Builds the forms that the member and role requests send, and reads the rows of their replies. On
 * the way out, a getMapData() hands core::form the model name, the option, the session, one string
 * of key names and the values that belong to this request alone. On the way back, a fromMap()
 * picks texts out of a JSON object under the exact keys of the service. The two member forms share
 * one helper, and the permission rows keep their entries as raw JSON until getPermissionValue() is
 * asked about a key.
 */
#include "users/UserModels.h"

#include "core/api/JsonReaders.h"

namespace users {

using core::FormMap;
using core::json::readText;

// The keys of one row mix two spellings: teamMemberId is in camel case, the other five use
// underscores. They must stay as they are, since the lookup is by exact name.
GetUserListingArrData GetUserListingArrData::fromMap(const QJsonObject &o)
{
    GetUserListingArrData d;
    d.teamMemberId = readText(o, QStringLiteral("teamMemberId"));
    d.mobileNumber = readText(o, QStringLiteral("mobile_number"));
    d.firstName = readText(o, QStringLiteral("first_name"));
    d.lastName = readText(o, QStringLiteral("last_name"));
    d.roleName = readText(o, QStringLiteral("role_name"));
    d.roleId = readText(o, QStringLiteral("role_id"));
    return d;
}

FormMap GetUserListingRequestModel::getMapData() const
{
    return core::form("GetUserListingRequestModel", "getUsersListing", session,
                      "option deviceType deviceId userId sessionToken company_id appVersion unit_id");
}

FormMap DeleteUserRequestModel::getMapData() const
{
    return core::form("DeleteUserRequestModel", "deleteTeamUser", session,
                      "option deviceType deviceId userId sessionToken appVersion company_id teamMemberId unit_id",
                      {{"teamMemberId", teamMemberId}});
}

namespace {

// Both member forms: four session fields, then the option fifth. A member can be added or
// changed where no location was stored: both go out empty.
FormMap memberForm(const char *model, const char *option, const core::Session &s, const MemberFields &m,
                   const char *keys, const QString &teamMemberId = {})
{
    // The value list serves both forms. For an added member teamMemberId is the default empty
    // text, and the key string of that form does not name it.
    return core::form(model, QString::fromLatin1(option), s, keys,
                      {{"mobile", m.mobile},
                       {"latitude", m.latitude},
                       {"longitude", m.longitude},
                       {"firstName", m.firstName},
                       {"role_id", m.roleId},
                       {"lastName", m.lastName},
                       {"teamMemberId", teamMemberId}});
}

} // namespace

FormMap AddUserRequestModel::getMapData() const
{
    // The key string asks for no teamMemberId, as the member has none yet. Latitude and longitude
    // carry a question mark here and in the edit form; they are the two that may go out empty.
    return memberForm("AddUserRequestModel", "addUser", session, member,
                      "deviceType deviceId sessionToken userId option company_id mobile appVersion latitude? "
                      "longitude? firstName role_id lastName? unit_id");
}

FormMap EditUserRequestModel::getMapData() const
{
    // The order of the keys differs from the add form (lastName and teamMemberId stand before
    // role_id), so each form passes its own string.
    return memberForm("EditUserRequestModel", "editUser", session, member,
                      "deviceType deviceId sessionToken userId option company_id mobile appVersion latitude? "
                      "longitude? firstName lastName? teamMemberId role_id unit_id",
                      teamMemberId);
}

FormMap GetUserRolesRequestModel::getMapData() const
{
    return core::form("GetUserRolesRequestModel", "getUserRoles", session,
                      "option deviceType deviceId userId sessionToken company_id appVersion unit_id");
}

// The only request here whose key string has no unit_id.
FormMap TransferOTPRequestModel::getMapData() const
{
    // Only a code is sent to the member: nothing is recorded.
    return core::form("TransferOTPRequestModel", "transferUserOTP", session,
                      "option deviceType deviceId appVersion userId sessionToken mobile company_id",
                      {{"mobile", mobile}})
        .asRead();
}

FormMap ValidateAndTransferOTPRequestModel::getMapData() const
{
    // The names go out as first_name and last_name here, while the member forms spell them
    // firstName and lastName.
    return core::form(
        "ValidateAndTransferOTPRequestModel", "validateOTPAndTransfer", session,
        "option deviceType deviceId appVersion userId sessionToken mobile company_id otp first_name "
        "last_name role_id unit_id",
        {{"mobile", mobile}, {"otp", otp}, {"first_name", firstName}, {"last_name", lastName}, {"role_id", roleId}});
}

GetAllRolesArrData GetAllRolesArrData::fromMap(const QJsonObject &o)
{
    // Filled by position, so the order must match the declaration: roleId, then roleName. Both are
    // texts, so swapping the fields in the struct would still compile and mix them up.
    return {readText(o, QStringLiteral("roleId")), readText(o, QStringLiteral("role_name"))};
}

FormMap GetAllRolesRequestModel::getMapData() const
{
    return core::form("GetAllRolesRequestModel", "getAllRoles", session,
                      "option deviceType deviceId userId sessionToken company_id appVersion unit_id");
}

FormMap DeleteRoleRequestModel::getMapData() const
{
    return core::form("DeleteRoleRequestModel", "deleteRole", session,
                      "option deviceType deviceId userId sessionToken appVersion company_id role_id unit_id",
                      {{"role_id", roleId}});
}

FormMap UpdateRolesPermissionsForSuperAdminRequestModel::getMapData() const
{
    // Carries neither a role nor a permission: the option and the session's fields are all that is
    // named.
    return core::form("UpdateRolesPermissionsForSuperAdminRequestModel", "updateRolesPermissionsForSuperAdmin", session,
                      "option userId deviceType deviceId sessionToken appVersion company_id unit_id");
}

FormMap CreateRoleRequestModel::getMapData() const
{
    return core::form("CreateRoleRequestModel", "createRole", session,
                      "option userId deviceType deviceId sessionToken role_name company_id appVersion unit_id",
                      {{"role_name", roleName}});
}

FormMap UpdateRolesRequestModel::getMapData() const
{
    return core::form("UpdateRolesRequestModel", "updateRole", session,
                      "option deviceType deviceId userId sessionToken appVersion company_id role_name role_id unit_id",
                      {{"role_name", roleName}, {"role_id", roleId}});
}

GetAllModulesRolesArrData GetAllModulesRolesArrData::fromMap(const QJsonObject &o)
{
    GetAllModulesRolesArrData d;
    d.moduleId = readText(o, QStringLiteral("module_id"));
    d.moduleName = readText(o, QStringLiteral("module_name"));
    // The entries stay unparsed, because the flag to look for is known only when
    // getPermissionValue() gets its key.
    d.permissions = core::json::readObjects(o, QStringLiteral("permissions"));
    return d;
}

// Looks through the entries in order and stops at the first grant. With entries holding "1" and
// then "0" under the key, the first is passed over and the second returns true.
bool GetAllModulesRolesArrData::getPermissionValue(const QString &key) const
{
    for (const QJsonObject &entry : permissions) {
        if (readText(entry, key) == QLatin1String("0"))
            return true;
    }
    // An empty list comes straight here, so a module without entries grants nothing.
    return false;
}

void GetAllModulesRolesPermissionsResponseModel::fromMap(const QJsonObject &o)
{
    // Has to come first: the rows below are built from arrData, which nothing else in this method
    // fills.
    readEnvelope(o);
    // The result is dropped, as the call is made for its check alone. The permissions that count
    // are read again inside each row.
    core::json::readList(o, QStringLiteral("permissions")); // must be a list when present
    rows = core::readRows<GetAllModulesRolesArrData>(arrData);
}

FormMap GetAllModulesPermissionsRequestModel::getMapData() const
{
    return core::form("GetAllModulesPermissionsRequestModel", "getAllModulesWithPermissions", session,
                      "option deviceType deviceId userId sessionToken appVersion company_id role_id unit_id",
                      {{"role_id", roleId}});
}

FormMap UpdateRolesPermissionsRequestModel::getMapData() const
{
    // The permissions are one ready text made by the caller and are passed on as they are.
    return core::form("UpdateRolesPermissionsRequestModel", "updateRolesPermissions", session,
                      "option deviceType deviceId userId sessionToken appVersion company_id role_id permissions "
                      "unit_id",
                      {{"role_id", roleId}, {"permissions", permissions}});
}

} // namespace users
