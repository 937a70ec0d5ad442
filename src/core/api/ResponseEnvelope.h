#pragma once

#include "core/api/JsonReaders.h"
#include "core/api/Permissions.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace core {

// The envelope every reply model reads: status, message, rows and permission rows.
struct ResponseEnvelope
{
    int status = 0;
    QString message;
    QList<QJsonObject> arrData;
    QList<PermissionArrData> arrPermissions;

    void readEnvelope(const QJsonObject &o);
};

} // namespace core
