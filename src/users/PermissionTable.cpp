/*
 * Holds the add, edit, delete and view ticks of each module, with a header tick per column and one
 * for everything. Changes to a module or a column keep one rule: a module with add, edit or delete
 * also has view. The header ticks are then worked out again from the modules, and the result is
 * written as JSON for the service.
 */
#include "users/PermissionTable.h"

#include "core/api/OrderedJson.h"

namespace users {

void PermissionTable::load(const QList<GetAllModulesRolesArrData> &rows)
{
    m_rows = rows;
    m_flags.clear();
    for (const GetAllModulesRolesArrData &row : rows) {
        // The order must match the Flag values and the keys in json(). A module id that comes
        // twice keeps its last row's flags.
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

// Ticking Edit also ticks View, and unticking View clears the other three. An unknown module is
// ignored.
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
    // View stays on for all modules while another header is ticked: unticking View clears those
    // first, so it still takes effect.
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

// A header is ticked when every module has that flag: one module without Edit clears both the Edit
// header and select-all. With no modules, all come out ticked.
void PermissionTable::updateGlobalPermissions()
{
    m_headers.fill(true);
    for (const Flags &flags : std::as_const(m_flags)) {
        for (int f = 0; f < flagCount; ++f)
            m_headers[f] = m_headers[f] && flags[f];
    }
    m_selectAll = m_headers[Add] && m_headers[Edit] && m_headers[Delete] && m_headers[View];
}

// Walks the loaded rows to keep their order. "0" means granted, so a view-only module gives 1, 1,
// 1, 0.
QString PermissionTable::json() const
{
    // Written in order: a JSON object keeps its members sorted, the service reads them in this order.
    static const char *const keys[flagCount] = {"add_permission", "edit_permission", "delete_permission",
                                                "view_permission"};
    QStringList items;
    for (const GetAllModulesRolesArrData &row : m_rows) {
        core::JsonRow item;
        item.add(QLatin1String("module_id"), row.moduleId);
        for (int f = 0; f < flagCount; ++f)
            item.addRaw(QLatin1String(keys[f]),
                        flag(row.moduleId, Flag(f)) ? QStringLiteral("0") : QStringLiteral("1"));
        items.append(item.text());
    }
    return core::jsonList(items);
}

} // namespace users
