#pragma once

#include "core/api/SaveGate.h"
#include "items/ItemCallbacks.h"

#include <QWidget>

class QPushButton;

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace items {

// Adds a machine by its number, or renames one (MachineDialogMode::Edit). The button, Enter and Ctrl+S all
// pass through one save gate: one save at a time, until its reply. After a save the service
// accepted, the opener is told to reload and the dialog closes with true.
class AddMachineDialog : public QWidget
{
    Q_OBJECT
public:
    AddMachineDialog(core::ReloadListener listener, const AddMachineArgs &args, QWidget *parent = nullptr);

    void saveMachine();
    Q_INVOKABLE void refresh() {}
    bool isEdit() const { return m_edit; }

private:
    void callSaveMachineApiFunction();

    core::ReloadListener m_listener;
    QString m_machineId;
    bool m_edit;
    core::ui::ErrorField *m_name;
    QPushButton *m_save;
    core::SaveGate m_gate;
};

} // namespace items
