#pragma once

#include "items/OneValueDialog.h"

namespace items {

// Adds a machine by its number, or renames one (MachineDialogMode::Edit).
class AddMachineDialog : public OneValueDialog
{
    Q_OBJECT
public:
    AddMachineDialog(core::ReloadListener listener, const AddMachineArgs &args, QWidget *parent = nullptr);

    void saveMachine() { save(); }

private:
    void send(const QString &name) override;

    QString m_machineId;
};

} // namespace items
