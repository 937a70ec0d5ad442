#include "formula/FormulaConfirmations.h"

namespace formula {

using namespace core::confirmationRow;

// clang-format off
const core::Confirmation deleteCostFormulaDialogRow{"DeleteCostFormulaDialog", "Are you sure you want to delete this general machine formula?",
     ok, cancel, byOpener, false, true, false, onOk, buttonLog, 25, 35, false, false};
const core::Confirmation deleteMultipleFormulaDialogRow{"DeleteMultipleFormulaDialog", "Are you sure you want to delete this multiple yarn machine formula?",
     ok, cancel, byOpener, false, true, false, onOk, buttonLog, 25, 35, false, false};
const core::Confirmation deleteWarpingFormulaDialogRow{"DeleteWarpingFormulaDialog", "Are you sure you want to delete this Warping Formula?",
     ok, cancel, byOpener, false, true, false, onCard, buttonLog, 25, 35, false, false};
const core::Confirmation deleteRapierDialogRow{"DeleteRapierDialog", "Are you sure you want to delete this Rapier?", ok, cancel, byOpener, false, true, false, onCard, buttonLog, 25, 35, false, false};
// clang-format on

core::ConfirmationDialog *DeleteCostFormulaDialog(DeleteCostFormulaInterface *listener, const QString &id, int index)
{
    using L = DeleteCostFormulaInterface;
    return core::confirmationFor(deleteCostFormulaDialogRow, listener,
                                 [id, index](L &l) { l.deleteRecord(index, id); });
}

core::ConfirmationDialog *DeleteMultipleFormulaDialog(DeleteMultipleFormulaDialogInterface *listener, const QString &id,
                                                      int index)
{
    using L = DeleteMultipleFormulaDialogInterface;
    return core::confirmationFor(deleteMultipleFormulaDialogRow, listener,
                                 [id, index](L &l) { l.deleteRecord(index, id); });
}

core::ConfirmationDialog *DeleteWarpingFormulaDialog(DeleteWarpingFormulaInterface *listener, const QString &id,
                                                     int index)
{
    using L = DeleteWarpingFormulaInterface;
    return core::confirmationFor(deleteWarpingFormulaDialogRow, listener,
                                 [id, index](L &l) { l.deleteWarpingFormula(index, id); });
}

core::ConfirmationDialog *DeleteRapierDialog(DeleteRapierDialogInterface *listener, const QString &id, int index)
{
    using L = DeleteRapierDialogInterface;
    return core::confirmationFor(deleteRapierDialogRow, listener, [id, index](L &l) { l.deleteRecord(index, id); });
}

} // namespace formula
