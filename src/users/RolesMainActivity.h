#pragma once

#include "core/ui/lists/PagedList.h"
#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "users/UserModels.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace core {
class PickerScreen;
}
namespace core {
class ConfirmationDialog;
}

namespace users {

// "Roles": the company's roles, each with "Permissions", "Edit" and "Delete". The add button
// and Ctrl+I create a role; the refresh icon brings the super administrator's permissions up to
// date on the service. The listing reads no permission rows: every action shows.
class RolesMainActivity : public QWidget, public core::DeleteLabourDialogInterface
{
    Q_OBJECT
public:
    explicit RolesMainActivity(QWidget *parent = nullptr);

    void callGetAllRoleApiFunction(bool showLoader = true);
    void addRole();
    void deleteRecord(const QString &roleId) override;
    void callUpdateRolePermissions();
    Q_INVOKABLE void refresh() {}

    const QList<GetAllRolesArrData> &rows() const { return m_list.rows(); }
    core::PickerScreen *frame() const { return m_frame; }

private:
    QWidget *getAddDataEntryOperatorLayout(int index, QWidget *parent);
    void editRole(int index);
    void openPermissions(int index);
    void confirmDelete(int index);
    void callDeleteRoleApiFunction(const QString &roleId);

    core::PickerScreen *m_frame;
    core::PagedList<GetAllRolesArrData> m_list;
    QPointer<core::ConfirmationDialog> m_confirm;
    QHash<QString, std::function<void(int)>> m_rowTaps; // the rows' single taps, by action
};

} // namespace users
