/*
 * Reads the common part of a reply, which RowsResponse needs filled before it converts arrData.
 */
#include "core/api/ResponseEnvelope.h"

namespace core {

void ResponseEnvelope::readEnvelope(const QJsonObject &o)
{
    status = json::readInt(o, QStringLiteral("status"));
    message = json::readText(o, QStringLiteral("message"));
    arrData = json::readObjects(o, QStringLiteral("arrData"));
    // Appending below would otherwise keep the rows of an earlier read.
    arrPermissions.clear();
    for (const QJsonObject &row : json::readObjects(o, QStringLiteral("arrPermissions")))
        arrPermissions.append(PermissionArrData::fromMap(row));
}

} // namespace core
