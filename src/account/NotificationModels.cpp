#include "account/NotificationModels.h"

#include "core/api/JsonReaders.h"

namespace account {

using core::SessionKey;
using core::json::readText;

core::FormMap GetAllNotificationsRequestModel::getMapData() const
{
    return core::FormBuilder(QStringLiteral("GetAllNotificationsRequestModel"))
        .required(QStringLiteral("option"), option)
        .session(session, {SessionKey::UserId, SessionKey::DeviceType, SessionKey::DeviceId, SessionKey::SessionToken,
                           SessionKey::AppVersion})
        .required(QStringLiteral("page"), QString::number(page))
        .session(session, {SessionKey::CompanyId, SessionKey::UnitId})
        .build();
}

AllNotificationsArrData AllNotificationsArrData::fromMap(const QJsonObject &o)
{
    AllNotificationsArrData d;
    d.comments = readText(o, QStringLiteral("comments"));
    d.createdOn = readText(o, QStringLiteral("createdOn"));
    d.title = readText(o, QStringLiteral("title"));
    d.fullName = readText(o, QStringLiteral("fullName"));
    d.lastName = readText(o, QStringLiteral("last_name"));
    d.profilePic = readText(o, QStringLiteral("profilePic"));
    return d;
}

void GetAllNotificationsResponseModel::fromMap(const QJsonObject &o)
{
    status = core::json::readInt(o, QStringLiteral("status"));
    message = readText(o, QStringLiteral("message"));
    userId = readText(o, QStringLiteral("userId"));
    serverUrl = readText(o, QStringLiteral("serverUrl"));
    for (const QJsonObject &row : core::json::readObjects(o, QStringLiteral("allNotifications")))
        allNotifications.append(AllNotificationsArrData::fromMap(row));
}

} // namespace account
