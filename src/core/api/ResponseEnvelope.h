#pragma once

#include "core/api/JsonReaders.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace core {

// One permission row: "0" allowed, "1" denied, for each of the four rights.
struct PermissionArrData {
    QString addPermission;
    QString editPermission;
    QString deletePermission;
    QString viewPermission;

    static PermissionArrData fromMap(const QJsonObject &o);
    bool canAdd() const { return addPermission == QLatin1String("0"); }
    bool canEdit() const { return editPermission == QLatin1String("0"); }
    bool canDelete() const { return deletePermission == QLatin1String("0"); }
    bool canView() const { return viewPermission == QLatin1String("0"); }
};

// The rights a listing keeps: the last row of a reply's permission rows; an empty list keeps
// the rights already held.
struct Permissions {
    PermissionArrData row;
    bool known = false;
    void apply(const QList<PermissionArrData> &rows)
    {
        if (!rows.isEmpty()) {
            row = rows.last();
            known = true;
        }
    }
};

// The envelope every reply model reads: status, message, rows and permission rows.
struct ResponseEnvelope {
    int status = 0;
    QString message;
    QList<QJsonObject> arrData;
    QList<PermissionArrData> arrPermissions;

    void readEnvelope(const QJsonObject &o);
};

} // namespace core
