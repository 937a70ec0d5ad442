#include "users/PermissionTable.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace users {

void PermissionTable::load(const QList<GetAllModulesRolesArrData> &rows)
{
    m_rows = rows;
    m_flags.clear();
    for (const GetAllModulesRolesArrData &row : rows) {
        m_flags.insert(row.moduleId,
                       Flags{row.getPermissionValue(QStringLiteral("add_permission")),
                             row.getPermissionValue(QStringLiteral("edit_permission")),
                             row.getPermissionValue(QStringLiteral("delete_permission")),
                             row.getPermissionValue(QStringLiteral("view_permission"))});
    }
    m_loaded = true;
    updateGlobalPermissions();
}

bool PermissionTable::flag(const QString &moduleId, Flag f) const
{
    const auto it = m_flags.constFind(moduleId);
    return it != m_flags.constEnd() && (*it)[f];
}

void PermissionTable::setModuleFlag(const QString &moduleId, Flag f, bool ticked)
{
    const auto it = m_flags.find(moduleId);
    if (it == m_flags.end())
        return;
    Flags &flags = *it;
    flags[f] = ticked;
    if (f != View && ticked)
        flags[View] = true;
    if (f == View && !ticked)
        flags[Add] = flags[Edit] = flags[Delete] = false;
    updateGlobalPermissions();
}

void PermissionTable::setHeader(Flag f, bool ticked)
{
    for (Flags &flags : m_flags) {
        flags[f] = ticked;
        if (f == View && !ticked)
            flags[Add] = flags[Edit] = flags[Delete] = false;
    }
    m_headers[f] = ticked;
    if (f == View && !ticked)
        m_headers[Add] = m_headers[Edit] = m_headers[Delete] = false;
    if (m_headers[Add] || m_headers[Edit] || m_headers[Delete]) {
        m_headers[View] = true;
        for (Flags &flags : m_flags)
            flags[View] = true;
    }
    updateGlobalPermissions();
}

void PermissionTable::setSelectAll(bool ticked)
{
    for (Flags &flags : m_flags)
        flags.fill(ticked);
    m_headers.fill(ticked);
    m_selectAll = ticked;
}

void PermissionTable::updateGlobalPermissions()
{
    m_headers.fill(true);
    for (const Flags &flags : std::as_const(m_flags)) {
        for (int f = 0; f < flagCount; ++f)
            m_headers[f] = m_headers[f] && flags[f];
    }
    m_selectAll = m_headers[Add] && m_headers[Edit] && m_headers[Delete] && m_headers[View];
}

QString PermissionTable::json() const
{
    // Written by hand: a JSON object keeps its members sorted, the service reads them in this order.
    static const char *const keys[flagCount] = {"add_permission", "edit_permission", "delete_permission",
                                                "view_permission"};
    QString out = QStringLiteral("[");
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString &id = m_rows.at(i).moduleId;
        // The id as a JSON string, escaped by the encoder: ["<id>"] without its brackets.
        const QByteArray quoted = QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact);
        if (i > 0)
            out += QLatin1Char(',');
        out += QStringLiteral("{\"module_id\":") + QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
        for (int f = 0; f < flagCount; ++f)
            out += QStringLiteral(",\"%1\":%2").arg(QLatin1String(keys[f])).arg(flag(id, Flag(f)) ? 0 : 1);
        out += QLatin1Char('}');
    }
    out += QLatin1Char(']');
    return out;
}

} // namespace users
