#pragma once

#include "users/UserModels.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace users {

// The rights of one role, module by module, with the rules that tie the tick boxes together:
// granting Add, Edit or Delete grants View; taking View away takes the other three; a column
// header sets its right for every module (and any of Add, Edit, Delete ticked in the headers
// ticks View everywhere); select-all sets everything. Modules with the same id share one entry.
class PermissionTable
{
public:
    enum Flag { Add, Edit, Delete, View };
    static constexpr int flagCount = 4;

    // Builds the table from a reply's module rows, then the headers.
    void load(const QList<GetAllModulesRolesArrData> &rows);
    bool loaded() const { return m_loaded; }
    const QList<GetAllModulesRolesArrData> &rows() const { return m_rows; }

    bool flag(const QString &moduleId, Flag f) const;
    bool header(Flag f) const { return m_headers[f]; }
    bool selectAll() const { return m_selectAll; }

    // The user changes a module's box, a column header or select-all.
    void setModuleFlag(const QString &moduleId, Flag f, bool ticked);
    void setHeader(Flag f, bool ticked);
    void setSelectAll(bool ticked);

    // The column headers and select-all from the table: a header is ticked when every module
    // grants its right (so over no modules every header is ticked).
    void updateGlobalPermissions();

    // One object per module row in table order: "module_id" as text, then the four rights as
    // the numbers 0 (ticked) and 1, compact.
    QString json() const;

private:
    using Flags = std::array<bool, flagCount>;

    QList<GetAllModulesRolesArrData> m_rows;
    QHash<QString, Flags> m_flags;
    Flags m_headers{};
    bool m_selectAll = false;
    bool m_loaded = false;
};

} // namespace users
