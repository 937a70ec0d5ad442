#include "beamStock/BeamStockConfirmations.h"

namespace beamStock {

using namespace core::confirmationRow;

// clang-format off
const core::Confirmation deleteBeamStockDialogRow{"DeleteBeamStockDialog", record, ok, cancel, byOpener, true, false, false, onOk, buttonLog, 28, 30, false, false};
const core::Confirmation bhidanDoneDialogRow{"BhidanDoneDialog", nullptr, ok, cancel, itself, true, false, false, onOk, buttonLog, 28, 30, false, false};
const core::Confirmation revertBhidanDialogRow{"RevertBhidanDialog", nullptr, ok, cancel, itself, true, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ConfirmationDialog *DeleteBeamStockDialog(DeleteBeamStockDialogInterface *listener, const QString &id,
                                                int /*index*/)
{
    using L = DeleteBeamStockDialogInterface;
    return core::confirmationFor(deleteBeamStockDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

core::ConfirmationDialog *BhidanDoneDialog(BhidanDoneDialogInterface *listener, const QString &message,
                                           const QString &bhidanJson)
{
    using L = BhidanDoneDialogInterface;
    return core::confirmationFor(
        bhidanDoneDialogRow, listener, [bhidanJson](L &l) { l.callBack(bhidanJson); }, message);
}

core::ConfirmationDialog *RevertBhidanDialog(RevertBhidanDialogInterface *listener, const QString &message)
{
    using L = RevertBhidanDialogInterface;
    return core::confirmationFor(
        revertBhidanDialogRow, listener, [](L &l) { l.revertBack(); }, message);
}

} // namespace beamStock
