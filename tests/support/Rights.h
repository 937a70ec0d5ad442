#pragma once

#include "core/api/Permissions.h"

namespace testsupport {

// The rights a listing hands the screen it opens, as its permission row read them.
inline core::Permissions rights(const QString &edit, const QString &del = QStringLiteral("0"))
{
    core::Permissions p;
    p.row.editPermission = edit;
    p.row.deletePermission = del;
    p.known = true;
    return p;
}

} // namespace testsupport
