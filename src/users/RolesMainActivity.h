#pragma once

#include "core/ui/lists/PagedList.h"
#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "users/UserModels.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace core::ui {
class PickerScreen;
class ConfirmationDialog;
} // namespace core::ui

namespace users {

// "Roles": the company's roles, each with "Permissions", "Edit" and "Delete". The add button
// and Ctrl+I create a role; the refresh icon brings the super administrator's permissions up to
// date on the service. The listing reads no permission rows: every action shows.
class RolesMainActivity : public QWidget, public core::ui::DeleteLabourDialogInterface
{
    Q_OBJECT
public:
    explicit RolesMainActivity(QWidget *parent = nullptr);

    void callGetAllRoleApiFunction(bool showLoader = true);
    void addRole();
    void deleteRecord(const QString &roleId) override;
    void callUpdateRolePermissions();

    const QList<GetAllRolesArrData> &rows() const { return m_list.rows(); }
    core::ui::PickerScreen *frame() const { return m_frame; }

private:
    QWidget *getAddDataEntryOperatorLayout(int index, QWidget *parent);
    void editRole(int index);
    void openPermissions(int index);
    void confirmDelete(int index);
    void callDeleteRoleApiFunction(const QString &roleId);

    core::ui::PickerScreen *m_frame;
    core::ui::PagedList<GetAllRolesArrData> m_list;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
    QHash<QString, std::function<void(int)>> m_rowTaps; // the rows' single taps, by action
};

} // namespace users
