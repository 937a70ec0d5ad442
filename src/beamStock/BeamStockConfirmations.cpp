/*
 * Describes three confirmation dialogs as constant rows and offers a function to open each. A
 * function passes its row, the listener and a closure to confirmationFor; the closure calls the
 * listener's one operation.
 */
#include "beamStock/BeamStockConfirmations.h"

namespace beamStock {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation deleteBeamStockDialogRow{"DeleteBeamStockDialog", record, ok, cancel, byOpener, true, false, false, onOk, buttonLog, 28, 30, false, false};
// This row and the next have nullptr where the delete row has a text; their functions pass the
// message when the dialog is made.
const core::ui::Confirmation bhidanDoneDialogRow{"BhidanDoneDialog", nullptr, ok, cancel, itself, true, false, false, onOk, buttonLog, 28, 30, false, false};
const core::ui::Confirmation revertBhidanDialogRow{"RevertBhidanDialog", nullptr, ok, cancel, itself, true, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ui::ConfirmationDialog *DeleteBeamStockDialog(DeleteBeamStockDialogInterface *listener, const QString &id,
                                                    int /*index*/)
{
    using L = DeleteBeamStockDialogInterface;
    return core::ui::confirmationFor(deleteBeamStockDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

core::ui::ConfirmationDialog *BhidanDoneDialog(BhidanDoneDialogInterface *listener, const QString &message,
                                               const QString &bhidanJson)
{
    using L = BhidanDoneDialogInterface;
    // The JSON is captured by value because the closure is run after this function has returned,
    // when the caller's string may be gone.
    return core::ui::confirmationFor(
        bhidanDoneDialogRow, listener, [bhidanJson](L &l) { l.callBack(bhidanJson); }, message);
}

core::ui::ConfirmationDialog *RevertBhidanDialog(RevertBhidanDialogInterface *listener, const QString &message)
{
    using L = RevertBhidanDialogInterface;
    return core::ui::confirmationFor(
        revertBhidanDialogRow, listener, [](L &l) { l.revertBack(); }, message);
}

} // namespace beamStock
