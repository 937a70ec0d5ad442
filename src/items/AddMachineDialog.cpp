/*
 * Sets up the shared one-value dialog for a machine number and builds the request that stores it.
 * The mode given at construction picks the title and tells the base whether this is an edit;
 * send() then branches between renaming and adding. Both requests use the same m_gate and hand the
 * opener's listener on through core::closing.
 */
#include "items/AddMachineDialog.h"

#include "core/api/SaveRoad.h"
#include "core/text/InputFormatters.h"
#include "items/ListModels.h"

#include <QPushButton>

namespace items {

AddMachineDialog::AddMachineDialog(core::ReloadListener listener, const AddMachineArgs &args, QWidget *parent)
    : OneValueDialog(
          std::move(listener), args.mode == MachineDialogMode::Edit,
          {"AddMachineDialog",
           args.mode == MachineDialogMode::Edit ? QStringLiteral("Edit Machine Number")
                                                : QStringLiteral("Add Machine Number"),
           QString(),
           QStringLiteral("machineNumber"),
           QStringLiteral("Machine Number"),
           QStringLiteral("Enter Machine Number"),
           QStringLiteral("Please enter valid machine number"),
           args.machineName,
           {core::AlphanumWithSpaceFormatter(core::AlphanumWithSpaceFormatter::Variant::TenLettersDigitsWhiteSpace)},
           0,
           Check::NoZeros,
           0.35,
           false,
           true,
           false,
           false,
           false,
           "saveMachine",
           QVariant(),
           QString()},
          parent)
    , m_machineId(args.machineId)
{}

void AddMachineDialog::send(const QString &name)
{
    // The button is drawn enabled only while no save is out.
    if (m_edit) {
        EditMachineRequestModel model;
        model.session = ItemSession::fromPreferences();
        model.name = name;
        // The id tells the service which machine takes the new name; the add request below carries
        // a name alone.
        model.machineId = m_machineId;
        // A rename shows no loader.
        core::sendSave<EditMachineResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::none({m_save}),
                                                 core::closing(this, m_listener), core::SaveEnd::Finish);
        // Without this return a rename would go on and send an add request as well.
        return;
    }
    SaveMachineRequestModel model;
    model.session = ItemSession::fromPreferences();
    model.name = name;
    // Adding asks for the shared look where the rename asks for none; m_save is passed either way,
    // so the button follows the save in both cases.
    core::sendSave<SaveMachineResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::shared({m_save}),
                                             core::closing(this, m_listener), core::SaveEnd::Finish);
}

} // namespace items
