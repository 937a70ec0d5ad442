#pragma once

#include "core/api/SaveGate.h"
#include "users/PermissionTable.h"

#include <QWidget>

class QCheckBox;
class QGridLayout;

namespace users {

// The rights of one role, module by module: a table of Add, Edit, Delete and View boxes under
// column headers and select-all, tied by PermissionTable's rules. "Submit" (and Enter) sends
// the whole table; it acts only once the modules have loaded, and the screen stays under the
// loader until the service has taken the rights, so a failed send keeps every tick.
class RolesPermissionScreen : public QWidget
{
    Q_OBJECT
public:
    RolesPermissionScreen(const QString &roleId, const QString &roleName, QWidget *parent = nullptr);

    void callGetAllModulesRolesPermissionsApi();
    void submit();

    const PermissionTable &table() const { return m_table; }

private:
    QWidget *getAddMainLayout();
    void buildRows();
    void showFlags();
    QCheckBox *box(const QString &name, int row, int column);

    QString m_roleId;
    PermissionTable m_table;
    QGridLayout *m_grid = nullptr;
    QList<QWidget *> m_rowWidgets;
    core::SaveGate m_gate;
    bool m_submitted = false;
};

} // namespace users
