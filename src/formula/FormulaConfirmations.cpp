/*
 * Defines the four delete confirmations and the functions that open them. Each function gives
 * confirmationFor() its constant row, the listener and a lambda that keeps the id and index; on
 * confirmation the lambda passes both to the listener's delete operation.
 */
#include "formula/FormulaConfirmations.h"

namespace formula {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation deleteCostFormulaDialogRow{"DeleteCostFormulaDialog", "Are you sure you want to delete this general machine formula?",
     ok, cancel, byOpener, false, true, false, onOk, buttonLog, 25, 35, false, false};
// A const at namespace scope is private to its source file by default; the extern declarations in
// the header are what let other files use these rows.
const core::ui::Confirmation deleteMultipleFormulaDialogRow{"DeleteMultipleFormulaDialog", "Are you sure you want to delete this multiple yarn machine formula?",
     ok, cancel, byOpener, false, true, false, onOk, buttonLog, 25, 35, false, false};
// Apart from the texts, this row and the next differ from the two above in one setting: onCard in
// place of onOk.
const core::ui::Confirmation deleteWarpingFormulaDialogRow{"DeleteWarpingFormulaDialog", "Are you sure you want to delete this Warping Formula?",
     ok, cancel, byOpener, false, true, false, onCard, buttonLog, 25, 35, false, false};
const core::ui::Confirmation deleteRapierDialogRow{"DeleteRapierDialog", "Are you sure you want to delete this Rapier?", ok, cancel, byOpener, false, true, false, onCard, buttonLog, 25, 35, false, false};
// clang-format on

core::ui::ConfirmationDialog *DeleteCostFormulaDialog(DeleteCostFormulaInterface *listener, const QString &id,
                                                      int index)
{
    using L = DeleteCostFormulaInterface;
    // The id is captured by value because the dialog answers after this call has returned, when
    // the caller's string may be gone. The listener takes the index first, the reverse of the
    // order here.
    return core::ui::confirmationFor(deleteCostFormulaDialogRow, listener,
                                     [id, index](L &l) { l.deleteRecord(index, id); });
}

core::ui::ConfirmationDialog *DeleteMultipleFormulaDialog(DeleteMultipleFormulaDialogInterface *listener,
                                                          const QString &id, int index)
{
    using L = DeleteMultipleFormulaDialogInterface;
    return core::ui::confirmationFor(deleteMultipleFormulaDialogRow, listener,
                                     [id, index](L &l) { l.deleteRecord(index, id); });
}

core::ui::ConfirmationDialog *DeleteWarpingFormulaDialog(DeleteWarpingFormulaInterface *listener, const QString &id,
                                                         int index)
{
    using L = DeleteWarpingFormulaInterface;
    // This listener's operation is named deleteWarpingFormula, unlike the deleteRecord of the
    // other three.
    return core::ui::confirmationFor(deleteWarpingFormulaDialogRow, listener,
                                     [id, index](L &l) { l.deleteWarpingFormula(index, id); });
}

core::ui::ConfirmationDialog *DeleteRapierDialog(DeleteRapierDialogInterface *listener, const QString &id, int index)
{
    using L = DeleteRapierDialogInterface;
    return core::ui::confirmationFor(deleteRapierDialogRow, listener, [id, index](L &l) { l.deleteRecord(index, id); });
}

} // namespace formula
