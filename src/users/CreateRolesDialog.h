#pragma once

#include "core/api/SaveGate.h"
#include "users/UserModels.h"

#include <QWidget>

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace users {

// "Add Role" / "Edit Role": one role name. The button, Ctrl+S and Enter pass through one save
// gate until the reply; a reply the service accepts closes the dialog with true.
class CreateRolesDialog : public QWidget
{
    Q_OBJECT
public:
    // `role`: the role of the listing it renames; a role with no id is a new one.
    explicit CreateRolesDialog(const GetAllRolesArrData &role = {}, QWidget *parent = nullptr);

    // The button and Ctrl+S.
    void saveRole();
    // Validates and sends (Enter runs it directly).
    void callApi();
    bool saving() const { return m_gate.busy(); }

private:
    void updateMessage();

    bool m_edit;
    QString m_roleId;
    core::ui::ErrorField *m_name;
    core::SaveGate m_gate;
};

} // namespace users
