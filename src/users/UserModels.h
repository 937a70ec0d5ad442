#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The request and reply models of the team members, the role chooser, the member transfer and
// the roles with their module permissions.
namespace users {

// A reply that carries the envelope and its rows of `Row`, printed under `Name`.
template <class Row, const char *Name>
struct RowsReply : core::RowsResponse<Row>
{
    static constexpr const char *modelName = Name;
};

// A reply that carries the envelope only, printed under `Name`.
template <const char *Name>
struct StatusReply : core::ResponseEnvelope
{
    static constexpr const char *modelName = Name;
    void fromMap(const QJsonObject &o) { readEnvelope(o); }
};

// ---- team members: getUsersListing, deleteTeamUser, addUser, editUser ----

struct GetUserListingArrData
{
    QString teamMemberId;
    QString mobileNumber;
    QString firstName;
    QString lastName;
    QString roleName;
    QString roleId;

    static GetUserListingArrData fromMap(const QJsonObject &o);
    // "first last": the first name, one blank and the last name.
    QString fullName() const { return firstName + QLatin1Char(' ') + lastName; }
};

inline constexpr char kGetUserListing[] = "GetUserListingResponseModel";
using GetUserListingResponseModel = RowsReply<GetUserListingArrData, kGetUserListing>;

struct GetUserListingRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteUser[] = "DeleteUserResponseModel";
using DeleteUserResponseModel = StatusReply<kDeleteUser>;

struct DeleteUserRequestModel
{
    core::Session session;
    QString teamMemberId;
    core::FormMap getMapData() const;
};

// What the add and edit member forms send besides the session.
struct MemberFields
{
    QString mobile;
    QString latitude;
    QString longitude;
    QString firstName;
    QString lastName;
    QString roleId;
};

inline constexpr char kAddUser[] = "AddUserResponseModel";
using AddUserResponseModel = StatusReply<kAddUser>;

struct AddUserRequestModel
{
    core::Session session;
    MemberFields member;
    core::FormMap getMapData() const;
};

inline constexpr char kEditUser[] = "EditUserResponseModel";
using EditUserResponseModel = StatusReply<kEditUser>;

struct EditUserRequestModel
{
    core::Session session;
    MemberFields member;
    QString teamMemberId;
    core::FormMap getMapData() const;
};

// ---- role chooser: getUserRoles ----

// A role as the chooser and the roles listing read it.
struct GetAllRolesArrData
{
    QString roleId;
    QString roleName;
    static GetAllRolesArrData fromMap(const QJsonObject &o);
};

inline constexpr char kGetUserRoles[] = "GetUserRolesResponseModel";
using GetUserRolesResponseModel = RowsReply<GetAllRolesArrData, kGetUserRoles>;

struct GetUserRolesRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

// ---- member transfer: transferUserOTP, validateOTPAndTransfer ----

inline constexpr char kTransferOTP[] = "TransferOTPResponseModel";
using TransferOTPResponseModel = StatusReply<kTransferOTP>;

struct TransferOTPRequestModel
{
    core::Session session;
    QString mobile;
    core::FormMap getMapData() const;
};

inline constexpr char kValidateAndTransferOTP[] = "ValidateAndTransferOTPResponseModel";
using ValidateAndTransferOTPResponseModel = StatusReply<kValidateAndTransferOTP>;

struct ValidateAndTransferOTPRequestModel
{
    core::Session session;
    QString mobile;
    QString otp;
    QString firstName;
    QString lastName;
    QString roleId;
    core::FormMap getMapData() const;
};

// ---- roles: getAllRoles, deleteRole, updateRolesPermissionsForSuperAdmin, createRole, updateRole ----

inline constexpr char kGetAllRoles[] = "GetAllRolesResponseModel";
using GetAllRolesResponseModel = RowsReply<GetAllRolesArrData, kGetAllRoles>;

struct GetAllRolesRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteRole[] = "DeleteRoleResponseModel";
using DeleteRoleResponseModel = StatusReply<kDeleteRole>;

struct DeleteRoleRequestModel
{
    core::Session session;
    QString roleId;
    core::FormMap getMapData() const;
};

inline constexpr char kUpdateForSuperAdmin[] = "UpdateRolesPermissionsForSuperAdminResponseModel";
using UpdateRolesPermissionsForSuperAdminResponseModel = StatusReply<kUpdateForSuperAdmin>;

struct UpdateRolesPermissionsForSuperAdminRequestModel
{
    core::Session session;
    core::FormMap getMapData() const;
};

inline constexpr char kCreateRole[] = "CreateRoleResponseModel";
using CreateRoleResponseModel = StatusReply<kCreateRole>;

struct CreateRoleRequestModel
{
    core::Session session;
    QString roleName;
    core::FormMap getMapData() const;
};

inline constexpr char kUpdateRoles[] = "UpdateRolesResponseModel";
using UpdateRolesResponseModel = StatusReply<kUpdateRoles>;

struct UpdateRolesRequestModel
{
    core::Session session;
    QString roleName;
    QString roleId;
    core::FormMap getMapData() const;
};

// ---- role permissions: getAllModulesWithPermissions, updateRolesPermissions ----

struct GetAllModulesRolesArrData
{
    QString moduleId;
    QString moduleName;
    // Each entry's four flags as texts ("0" granted).
    QList<QJsonObject> permissions;

    static GetAllModulesRolesArrData fromMap(const QJsonObject &o);
    // Granted when any entry holds "0" under `key` (read as text, so a number 0 grants too).
    bool getPermissionValue(const QString &key) const;
};

struct GetAllModulesRolesPermissionsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetAllModulesRolesPermissionsResponseModel";
    QList<GetAllModulesRolesArrData> rows;
    void fromMap(const QJsonObject &o);
};

struct GetAllModulesPermissionsRequestModel
{
    core::Session session;
    QString roleId;
    core::FormMap getMapData() const;
};

inline constexpr char kUpdateRolesPermission[] = "UpdateRolesPermissionResponseModel";
using UpdateRolesPermissionResponseModel = StatusReply<kUpdateRolesPermission>;

struct UpdateRolesPermissionsRequestModel
{
    core::Session session;
    QString roleId;
    QString permissions;
    core::FormMap getMapData() const;
};

} // namespace users
