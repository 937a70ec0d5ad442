#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <functional>

// Replies of the formula listings as the service writes them, for the listing tests.
namespace testsupport::listing {

inline QJsonObject permission(const QString &add, const QString &edit, const QString &del, const QString &view)
{
    return {{"role_id", "1"}, {"module_id", "3"}, {"add_permission", add}, {"edit_permission", edit},
            {"delete_permission", del}, {"view_permission", view}};
}

// A list reply of rows `from` to `from + count - 1`, each made by `row`.
inline QJsonObject page(const std::function<QJsonObject(int)> &row, int from, int count,
                        const QJsonArray &perms = {permission("0", "0", "0", "0")})
{
    QJsonArray rows;
    for (int i = from; i < from + count; ++i)
        rows.append(row(i));
    return {{"status", 1}, {"message", "No formula found"}, {"arrData", rows}, {"arrPermissions", perms}};
}

inline QByteArray pdfBytes() { return "%PDF-1.4\n%%EOF\n"; }

} // namespace testsupport::listing
