#include "users/UserModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"

namespace users {

using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using core::json::readText;

namespace {
using namespace core::formKeys;

// Most operations here: the option, then the session fields in the order given, then the
// fields that follow them.
FormBuilder optionFirst(const QString &model, const QString &option, const core::Session &s,
                        std::initializer_list<K> keys)
{
    FormBuilder b(model);
    b.required(kOption, option).session(s, keys);
    return b;
}
} // namespace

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
    return optionFirst(QStringLiteral("GetUserListingRequestModel"), QStringLiteral("getUsersListing"), session,
                       {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion,
                        K::UnitId})
        .build();
}

FormMap DeleteUserRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("DeleteUserRequestModel"), QStringLiteral("deleteTeamUser"), session,
                       {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
        .required(QStringLiteral("teamMemberId"), teamMemberId)
        .session(session, {K::UnitId})
        .build();
}

namespace {
// The head both member forms send: four session fields, then the option fifth.
FormBuilder memberHead(const QString &model, const QString &option, const core::Session &s, const MemberFields &m)
{
    FormBuilder b(model);
    b.session(s, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
        .required(kOption, option)
        .session(s, {K::CompanyId})
        .required(QStringLiteral("mobile"), m.mobile)
        .session(s, {K::AppVersion})
        // A member can be added or changed where no location was stored: both go out empty.
        .add(QStringLiteral("latitude"), m.latitude)
        .add(QStringLiteral("longitude"), m.longitude)
        .required(QStringLiteral("firstName"), m.firstName);
    return b;
}
} // namespace

FormMap AddUserRequestModel::getMapData() const
{
    return memberHead(QStringLiteral("AddUserRequestModel"), QStringLiteral("addUser"), session, member)
        .required(QStringLiteral("role_id"), member.roleId)
        .add(QStringLiteral("lastName"), member.lastName)
        .session(session, {K::UnitId})
        .build();
}

FormMap EditUserRequestModel::getMapData() const
{
    return memberHead(QStringLiteral("EditUserRequestModel"), QStringLiteral("editUser"), session, member)
        .add(QStringLiteral("lastName"), member.lastName)
        .required(QStringLiteral("teamMemberId"), teamMemberId)
        .required(QStringLiteral("role_id"), member.roleId)
        .session(session, {K::UnitId})
        .build();
}

GetUserRoleArrData GetUserRoleArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("roleId")), readText(o, QStringLiteral("role_name"))};
}

FormMap GetUserRolesRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("GetUserRolesRequestModel"), QStringLiteral("getUserRoles"), session,
                       {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion,
                        K::UnitId})
        .build();
}

FormMap TransferOTPRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("TransferOTPRequestModel"), QStringLiteral("transferUserOTP"), session,
                       {K::DeviceType, K::DeviceId, K::AppVersion, K::UserId, K::SessionToken})
        .required(QStringLiteral("mobile"), mobile)
        .session(session, {K::CompanyId})
        .build();
}

FormMap ValidateAndTransferOTPRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("ValidateAndTransferOTPRequestModel"), QStringLiteral("validateOTPAndTransfer"),
                       session, {K::DeviceType, K::DeviceId, K::AppVersion, K::UserId, K::SessionToken})
        .required(QStringLiteral("mobile"), mobile)
        .session(session, {K::CompanyId})
        .required(QStringLiteral("otp"), otp)
        .required(QStringLiteral("first_name"), firstName)
        .required(QStringLiteral("last_name"), lastName)
        .required(QStringLiteral("role_id"), roleId)
        .session(session, {K::UnitId})
        .build();
}

GetAllRolesArrData GetAllRolesArrData::fromMap(const QJsonObject &o)
{
    return {readText(o, QStringLiteral("roleId")), readText(o, QStringLiteral("role_name"))};
}

FormMap GetAllRolesRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("GetAllRolesRequestModel"), QStringLiteral("getAllRoles"), session,
                       {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion,
                        K::UnitId})
        .build();
}

FormMap DeleteRoleRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("DeleteRoleRequestModel"), QStringLiteral("deleteRole"), session,
                       {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
        .required(QStringLiteral("role_id"), roleId)
        .session(session, {K::UnitId})
        .build();
}

FormMap UpdateRolesPermissionsForSuperAdminRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("UpdateRolesPermissionsForSuperAdminRequestModel"),
                       QStringLiteral("updateRolesPermissionsForSuperAdmin"), session,
                       {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::AppVersion, K::CompanyId,
                        K::UnitId})
        .build();
}

FormMap CreateRoleRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("CreateRoleRequestModel"), QStringLiteral("createRole"), session,
                       {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(QStringLiteral("role_name"), roleName)
        .session(session, {K::CompanyId, K::AppVersion, K::UnitId})
        .build();
}

FormMap UpdateRolesRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("UpdateRolesRequestModel"), QStringLiteral("updateRole"), session,
                       {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
        .required(QStringLiteral("role_name"), roleName)
        .required(QStringLiteral("role_id"), roleId)
        .session(session, {K::UnitId})
        .build();
}

GetAllModulesRolesArrData GetAllModulesRolesArrData::fromMap(const QJsonObject &o)
{
    GetAllModulesRolesArrData d;
    d.moduleId = readText(o, QStringLiteral("module_id"));
    d.moduleName = readText(o, QStringLiteral("module_name"));
    d.permissions = core::json::readObjects(o, QStringLiteral("permissions"));
    return d;
}

bool GetAllModulesRolesArrData::getPermissionValue(const QString &key) const
{
    for (const QJsonObject &entry : permissions) {
        if (readText(entry, key) == QLatin1String("0"))
            return true;
    }
    return false;
}

void GetAllModulesRolesPermissionsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    core::json::readList(o, QStringLiteral("permissions")); // must be a list when present
    rows = core::readRows<GetAllModulesRolesArrData>(arrData);
}

FormMap GetAllModulesPermissionsRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("GetAllModulesPermissionsRequestModel"),
                       QStringLiteral("getAllModulesWithPermissions"), session,
                       {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
        .required(QStringLiteral("role_id"), roleId)
        .session(session, {K::UnitId})
        .build();
}

FormMap UpdateRolesPermissionsRequestModel::getMapData() const
{
    return optionFirst(QStringLiteral("UpdateRolesPermissionsRequestModel"), QStringLiteral("updateRolesPermissions"),
                       session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId})
        .required(QStringLiteral("role_id"), roleId)
        .required(QStringLiteral("permissions"), permissions)
        .session(session, {K::UnitId})
        .build();
}

} // namespace users
