#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The drawer menu's own operations: the signed-in user's details and rights, and the deletion
// of the account.
namespace shell {

struct GetMenuDetailsRequestModel
{
    core::Session session; // sent without the application version
    QString firstName;
    QString lastName;
    QString option = QStringLiteral("getMenuDetails");

    // The stored session and names.
    static GetMenuDetailsRequestModel fromPreferences();
    core::FormMap getMapData() const;
};

// One user row; the picture address is the reply's server address followed by the stored path.
struct GetMenuDetailsArrData
{
    QString firstName;
    QString lastName;
    QString profilePic;
    QString roleName;

    static GetMenuDetailsArrData fromMap(const QJsonObject &o, const QString &serverUrl);
};

// The permission rows of the roles and the members modules; the menu obeys their view rights.
using GetMenuRolesPermissionData = core::PermissionArrData;
using GetMenuUserMgmtPermissionData = core::PermissionArrData;

struct GetMenuDetailsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetMenuDetailsResponseModel";
    QString serverUrl;
    QString jobFeederRowsDefault;
    QList<GetMenuDetailsArrData> rows;
    QList<GetMenuRolesPermissionData> rolesPermissions;
    QList<GetMenuUserMgmtPermissionData> userMgmtPermissions;

    void fromMap(const QJsonObject &o);
};

struct DeleteAccountRequestModel
{
    core::Session session; // the application version is the menu's own
    QString option = QStringLiteral("deleteAccount");
    core::FormMap getMap() const;
};

inline constexpr char kDeleteAccount[] = "DeleteAccountResponseModel";
using DeleteAccountResponseModel = core::NamedEnvelope<kDeleteAccount>;

} // namespace shell
