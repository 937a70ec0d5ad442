#pragma once

#include "core/api/FormMap.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The notifications of the company and unit, read a page at a time.
namespace account {

// option "getAllNotifications" to the notifications address.
struct GetAllNotificationsRequestModel
{
    core::Session session;
    QString option = QStringLiteral("getAllNotifications");
    int page = 0;
    core::FormMap getMapData() const;
};

// One notification; the sender's picture is a name relative to the reply's serverUrl.
struct AllNotificationsArrData
{
    QString comments;
    QString createdOn;
    QString title;
    QString fullName;
    QString lastName;
    QString profilePic;

    static AllNotificationsArrData fromMap(const QJsonObject &o);
};

// The rows come under "allNotifications", not "arrData".
struct GetAllNotificationsResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GetAllNotificationsResponseModel";
    QString userId;
    QString serverUrl;
    QList<AllNotificationsArrData> allNotifications;
    void fromMap(const QJsonObject &o);
};

} // namespace account
