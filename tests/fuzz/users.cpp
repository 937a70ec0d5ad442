// Reply models of the team and roles area for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "users/UserModels.h"

// Lists the reply types for team members, roles and permissions in one static table, built during
// static initialisation, with one JSON file to each type. The users/ at the front of the paths
// does not mark this area, since the other tables use it too. Take care with the permission rows:
// UpdateRolesPermissionsForSuperAdminResponseModel and UpdateRolesPermissionResponseModel are
// separate types with separate files, and a swapped path would still compile.
static const fuzz::Table userModels(
    "users",
    {
        fuzz::model<users::GetUserListingResponseModel>({"users/getUsersListing.json"}),
        fuzz::model<users::DeleteUserResponseModel>({"users/deleteTeamUser.json"}),
        fuzz::model<users::AddUserResponseModel>({"users/addUser.json"}),
        fuzz::model<users::EditUserResponseModel>({"users/editUser.json"}),
        fuzz::model<users::GetUserRolesResponseModel>({"users/getUserRoles.json"}),
        fuzz::model<users::TransferOTPResponseModel>({"users/transferUserOTP.json"}),
        fuzz::model<users::ValidateAndTransferOTPResponseModel>({"users/validateOTPAndTransfer.json"}),
        fuzz::model<users::GetAllRolesResponseModel>({"users/getAllRoles.json"}),
        fuzz::model<users::DeleteRoleResponseModel>({"users/deleteRole.json"}),
        fuzz::model<users::UpdateRolesPermissionsForSuperAdminResponseModel>(
            {"users/updateRolesPermissionsForSuperAdmin.json"}),
        fuzz::model<users::CreateRoleResponseModel>({"users/createRole.json"}),
        fuzz::model<users::UpdateRolesResponseModel>({"users/updateRole.json"}),
        fuzz::model<users::GetAllModulesRolesPermissionsResponseModel>({"users/getAllModulesWithPermissions.json"}),
        fuzz::model<users::UpdateRolesPermissionResponseModel>({"users/updateRolesPermissions.json"}),
    });
