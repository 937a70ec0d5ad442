#include "core/api/ResponseEnvelope.h"

namespace core {

PermissionArrData PermissionArrData::fromMap(const QJsonObject &o)
{
    PermissionArrData p;
    p.addPermission = json::readText(o, QStringLiteral("add_permission"));
    p.editPermission = json::readText(o, QStringLiteral("edit_permission"));
    p.deletePermission = json::readText(o, QStringLiteral("delete_permission"));
    p.viewPermission = json::readText(o, QStringLiteral("view_permission"));
    return p;
}

void ResponseEnvelope::readEnvelope(const QJsonObject &o)
{
    status = json::readInt(o, QStringLiteral("status"));
    message = json::readMessage(o, QStringLiteral("message"));
    arrData = json::readObjects(o, QStringLiteral("arrData"));
    arrPermissions.clear();
    for (const QJsonObject &row : json::readObjects(o, QStringLiteral("arrPermissions")))
        arrPermissions.append(PermissionArrData::fromMap(row));
}

} // namespace core
