/*
 * Turns a page request into form fields and the JSON reply into notification records. The reply's
 * own fields are read first, then the objects under "allNotifications", each through the row
 * type's own fromMap.
 */
#include "account/NotificationModels.h"

#include "core/api/JsonReaders.h"

namespace account {

using core::json::readText;

core::FormMap GetAllNotificationsRequestModel::getMapData() const
{
    return core::form("GetAllNotificationsRequestModel", option, session,
                      "option userId deviceType deviceId sessionToken appVersion page company_id unit_id",
                      {{"page", QString::number(page)}});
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
    // Rows are added behind whatever the list already holds, in the order of the reply. Each reply
    // therefore needs a fresh model: a second page read into the same one would still have the
    // first page's rows in front.
    for (const QJsonObject &row : core::json::readObjects(o, QStringLiteral("allNotifications")))
        allNotifications.append(AllNotificationsArrData::fromMap(row));
}

} // namespace account
