/*
 * Turns one single-field dialog into the three that add or rename a colour, shade or feeder
 * number. A MasterDialogKind supplies the texts, the input filter, the save action and the
 * operations; the constructor passes the first three to OneFieldDialog, and send() builds the save
 * request with the operations once it is given the entered name. The three subclasses at the end
 * only choose a kind, so a change to the shared flow reaches all of them.
 */
#include "jobCards/AddMasterDialog.h"

#include "core/api/SaveRoad.h"
#include "core/text/InputFormatters.h"
#include "jobCards/JobCardModels.h"

namespace jobCards {

// Built on the first call and kept until the program ends, so the reference a dialog stores in
// m_kind stays valid. The values follow the order of the struct's fields, so a new field has to go
// in at the same place in all three kinds.
const MasterDialogKind &MasterDialogKind::colour()
{
    static const MasterDialogKind kind{"AddColourDialog",
                                       "SaveColour",
                                       QStringLiteral("Add Colour Number"),
                                       QStringLiteral("Edit Colour Number"),
                                       QStringLiteral("Colour Number"),
                                       QStringLiteral("Enter Colour Number"),
                                       QStringLiteral("Please enter valid colour number"),
                                       false,
                                       &MasterOperations::colour()};
    return kind;
}

const MasterDialogKind &MasterDialogKind::shade()
{
    static const MasterDialogKind kind{"AddShadeDialog",
                                       "SaveShade",
                                       QStringLiteral("Add Shade Number"),
                                       QStringLiteral("Edit Shade Number"),
                                       QStringLiteral("Shade Number"),
                                       QStringLiteral("Enter Shade Number"),
                                       QStringLiteral("Please enter valid shade number"),
                                       false,
                                       &MasterOperations::shade()};
    return kind;
}

// The one kind with feederFilter set, so only the feeder field gets an input formatter; colour and
// shade pass an empty list.
const MasterDialogKind &MasterDialogKind::feeder()
{
    static const MasterDialogKind kind{"AddFeederDialog",
                                       "SaveFeeder",
                                       QStringLiteral("Add Feeder Number"),
                                       QStringLiteral("Edit Feeder Number"),
                                       QStringLiteral("Feeder Number"),
                                       QStringLiteral("Enter Feeder Number"),
                                       QStringLiteral("Please enter valid feeder number"),
                                       true,
                                       &MasterOperations::feeder()};
    return kind;
}

// Reads `kind`, not m_kind, for the base's arguments, because the base is constructed before the
// members. The mode is compared exactly: "Edit" gives the edit title and sets m_edit, while
// another text, "edit" included, makes an add dialog. `kind` is held by reference and must outlive
// the dialog.
AddMasterDialog::AddMasterDialog(const MasterDialogKind &kind, std::function<void()> backToMachine, const QString &id,
                                 const QString &name, const QString &mode, QWidget *parent)
    : OneFieldDialog({kind.screen,
                      mode == QLatin1String("Edit") ? kind.editTitle : kind.addTitle,
                      QString(),
                      QStringLiteral("name"),
                      kind.label,
                      kind.hint,
                      kind.error,
                      name,
                      kind.feederFilter ? QList<core::InputFormatter>{core::AlphanumWithSpaceFormatter(
                                              core::AlphanumWithSpaceFormatter::Variant::TenLettersDigitsWhiteSpace)}
                                        : QList<core::InputFormatter>{},
                      0,
                      Check::NoZeros,
                      0,
                      false,
                      false,
                      true,
                      false,
                      true,
                      kind.saveAction,
                      false,
                      QString()},
                     parent)
    , m_kind(kind)
    , m_backToMachine(std::move(backToMachine))
    , m_id(id)
    , m_edit(mode == QLatin1String("Edit"))
{}

void AddMasterDialog::send(const QString &name)
{
    // The id goes to the model in both modes; m_edit tells it whether this is a rename.
    MasterSaveRequestModel model{m_kind.ops, core::Session::fromPreferences(), name, m_edit, m_id};
    core::sendSave<SaveMasterResponseModel>(this, model.getMapData(), m_gate, core::SaveLook::own(m_loader), [this] {
        // The two ends are alternatives: with a callback the dialog leaves its closing to that
        // callback, and without one it closes itself.
        if (m_backToMachine)
            m_backToMachine();
        else
            core::closeSaved(this);
    });
}

AddColourDialog::AddColourDialog(std::function<void()> backToMachine, const QString &id, const QString &name,
                                 const QString &mode, QWidget *parent)
    : AddMasterDialog(MasterDialogKind::colour(), std::move(backToMachine), id, name, mode, parent)
{}

AddShadeDialog::AddShadeDialog(std::function<void()> backToMachine, const QString &id, const QString &name,
                               const QString &mode, QWidget *parent)
    : AddMasterDialog(MasterDialogKind::shade(), std::move(backToMachine), id, name, mode, parent)
{}

AddFeederDialog::AddFeederDialog(std::function<void()> backToMachine, const QString &id, const QString &name,
                                 const QString &mode, QWidget *parent)
    : AddMasterDialog(MasterDialogKind::feeder(), std::move(backToMachine), id, name, mode, parent)
{}

} // namespace jobCards
