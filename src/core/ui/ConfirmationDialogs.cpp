/*
 * Turns a kind, a listener and a few values into a new ConfirmationDialog that calls one operation
 * of that listener when the user confirms. Each public function packs its arguments into
 * ConfirmationFields and reaches make(), directly or through indexAndId() or idOnly(), with a
 * small lambda that picks which fields go back to the listener. Nothing is deleted, cancelled or
 * shown here: the values rest in the dialog until it hands its fields to the lambda. The functions
 * keep no state between calls, so several dialogs may exist side by side.
 */
#include "core/ui/ConfirmationDialogs.h"

namespace core {

namespace {

// The dialog for `kind`, calling `call(listener, fields)` on confirmation.
template <class Listener, class Call>
ConfirmationDialog *make(ConfirmationKind kind, Listener *listener, ConfirmationFields fields, Call call)
{
    // The listener interfaces are not passed on as QObjects, so the cast looks at the real object
    // behind the pointer. A screen that is both yields its QObject part, which the dialog can
    // watch; a plain listener or a null one yields null, and then its opener must keep the
    // listener alive as long as the dialog can be confirmed.
    QObject *guard = dynamic_cast<QObject *>(listener);
    // No parent is given here, so the opener has to take charge of the returned dialog.
    return new ConfirmationDialog(kind, std::move(fields), guard,
                                  [listener, call](const ConfirmationFields &f) {
                                      // A null listener is allowed: confirming then calls nothing.
                                      // This test sees only null, not a listener that has been
                                      // destroyed, which is what the guard is for.
                                      if (listener)
                                          call(*listener, f);
                                  });
}

// The fields of a dialog about one record. Openers without a list position leave the index at 0,
// so 0 may mean the first row or no row at all.
ConfirmationFields record(const QString &id, int index = 0)
{
    ConfirmationFields f;
    f.id = id;
    f.index = index;
    return f;
}

// Operations taking (index, id).
template <class Listener>
ConfirmationDialog *indexAndId(ConfirmationKind kind, Listener *listener, const QString &id, int index)
{
    // The factories take (id, index) but the listener takes (index, id): id "42" at index 3 ends
    // in deleteRecord(3, "42"). The template fits any listener with that signature.
    return make(kind, listener, record(id, index),
                [](Listener &l, const ConfirmationFields &f) { l.deleteRecord(f.index, f.id); });
}

// Operations taking the id alone.
template <class Listener>
ConfirmationDialog *idOnly(ConfirmationKind kind, Listener *listener, const QString &id, int index = 0)
{
    // The index still travels in the dialog's fields, though the listener hears only the id: id
    // "42" at index 3 ends in deleteRecord("42").
    return make(kind, listener, record(id, index),
                [](Listener &l, const ConfirmationFields &f) { l.deleteRecord(f.id); });
}

} // namespace

ConfirmationDialog *DeleteAccountDialog(DeleteAccountDialogInterface *listener)
{
    // Empty fields are enough, as the listener's operation takes no arguments and must know by
    // itself what to delete.
    return make(ConfirmationKind::DeleteAccountDialog, listener, {},
                [](DeleteAccountDialogInterface &l, const ConfirmationFields &) { l.deleteRecord(); });
}

ConfirmationDialog *DeleteBookDialog(DeleteBookDialogInterface *listener, const QString &id, int index)
{
    return indexAndId(ConfirmationKind::DeleteBookDialog, listener, id, index);
}

ConfirmationDialog *DeleteCostFormulaDialog(DeleteCostFormulaInterface *listener, const QString &id, int index)
{
    return indexAndId(ConfirmationKind::DeleteCostFormulaDialog, listener, id, index);
}

ConfirmationDialog *DeleteMultipleFormulaDialog(DeleteMultipleFormulaDialogInterface *listener, const QString &id, int index)
{
    return indexAndId(ConfirmationKind::DeleteMultipleFormulaDialog, listener, id, index);
}

ConfirmationDialog *DeleteWarpingFormulaDialog(DeleteWarpingFormulaInterface *listener, const QString &id, int index)
{
    // Calls make() directly because this listener's operation is not named deleteRecord, which
    // indexAndId() requires; the argument order is the same.
    return make(ConfirmationKind::DeleteWarpingFormulaDialog, listener, record(id, index),
                [](DeleteWarpingFormulaInterface &l, const ConfirmationFields &f) {
                    l.deleteWarpingFormula(f.index, f.id);
                });
}

ConfirmationDialog *DeleteRapierDialog(DeleteRapierDialogInterface *listener, const QString &id, int index)
{
    return indexAndId(ConfirmationKind::DeleteRapierDialog, listener, id, index);
}

ConfirmationDialog *DeleteUserDialog(DeleteUserInterface *listener, const QString &id, int index)
{
    return indexAndId(ConfirmationKind::DeleteUserDialog, listener, id, index);
}

ConfirmationDialog *DeleteLabourDialog(DeleteLabourDialogInterface *listener, const QString &id, int index)
{
    return idOnly(ConfirmationKind::DeleteLabourDialog, listener, id, index);
}

ConfirmationDialog *DeleteLabourPayment(DeleteLabourPaymentInterface *listener, const QString &labourId,
                                        const QString &paymentId, int index)
{
    // Two ids identify the payment, so each gets its own field and `id` stays at its default. Code
    // that reads the fields of this kind must not look for the payment in `id`.
    ConfirmationFields f;
    f.labourId = labourId;
    f.paymentId = paymentId;
    f.index = index;
    return make(ConfirmationKind::DeleteLabourPayment, listener, std::move(f),
                [](DeleteLabourPaymentInterface &l, const ConfirmationFields &f) {
                    // Both ids are strings, so the compiler would not notice them swapped: the
                    // labour id comes first. The index is not passed on.
                    l.deleteRecord(f.labourId, f.paymentId);
                });
}

ConfirmationDialog *DeleteEfficiencyDialog(DeleteEfficiencyDialogInterface *listener, const QString &id)
{
    // With no index from the opener, the fields carry record()'s default of 0.
    return idOnly(ConfirmationKind::DeleteEfficiencyDialog, listener, id);
}

ConfirmationDialog *DeleteEffciencyDialog(DeleteEffciencyDialogInterface *listener, const QString &id)
{
    // The spelling sets this kind and its listener type apart from those of
    // DeleteEfficiencyDialog; the two are separate and cannot stand in for each other.
    return idOnly(ConfirmationKind::DeleteEffciencyDialog, listener, id);
}

ConfirmationDialog *CostingEditDailyCostingDeleteDialog(CostingEditDailyCostingDeleteDialogInterface *listener,
                                                        const QString &id, int index)
{
    // The listener gets the id alone; a screen that needs the row's position must keep it itself.
    return idOnly(ConfirmationKind::CostingEditDailyCostingDeleteDialog, listener, id, index);
}

ConfirmationDialog *DeleteBookEntryDialog(DeleteBookEntryDialogInterface *listener, const QString &id)
{
    return idOnly(ConfirmationKind::DeleteBookEntryDialog, listener, id);
}

ConfirmationDialog *ExpensesListingDeleteDialog(ExpensesListingDeleteDialogInterface *listener, const QString &id, int index)
{
    // This listing's listener takes the index as well, unlike the other listing dialog below.
    return indexAndId(ConfirmationKind::ExpensesListingDeleteDialog, listener, id, index);
}

ConfirmationDialog *MenuYarnStockListingDeleteDialog(MenuYarnStockListingDeleteDialogInterface *listener,
                                                     const QString &id, int index)
{
    return idOnly(ConfirmationKind::MenuYarnStockListingDeleteDialog, listener, id, index);
}

ConfirmationDialog *DeleteBeamStockDialog(DeleteBeamStockDialogInterface *listener, const QString &id, int index)
{
    return idOnly(ConfirmationKind::DeleteBeamStockDialog, listener, id, index);
}

ConfirmationDialog *DeleteItemNameDialog(DeleteItemNameDialogInterface *listener, const QString &id, int index)
{
    return indexAndId(ConfirmationKind::DeleteItemNameDialog, listener, id, index);
}

ConfirmationDialog *DeleteSerialNumberDialog(DeleteSerialNumberDialogInterface *listener, const QString &id, int index)
{
    return idOnly(ConfirmationKind::DeleteSerialNumberDialog, listener, id, index);
}

ConfirmationDialog *DeleteAccountsCustomerDialog(DeleteAccountsCustomerDialogInterface *listener, const QString &id,
                                                 int index, const QString &message)
{
    // record() fills the id and index first, then the opener's message is added. The message stays
    // with the dialog, and the listener receives only the id.
    ConfirmationFields f = record(id, index);
    f.message = message;
    return make(ConfirmationKind::DeleteAccountsCustomerDialog, listener, std::move(f),
                [](DeleteAccountsCustomerDialogInterface &l, const ConfirmationFields &f) { l.deleteRecord(f.id); });
}

ConfirmationDialog *CancelDialog(CancelDialogInterface *listener, const QString &message)
{
    // No id is stored, so the listener must remember which record cancelRecord() is about.
    ConfirmationFields f;
    f.message = message;
    return make(ConfirmationKind::CancelDialog, listener, std::move(f),
                [](CancelDialogInterface &l, const ConfirmationFields &) { l.cancelRecord(); });
}

ConfirmationDialog *BhidanDoneDialog(BhidanDoneDialogInterface *listener, const QString &message, const QString &bhidanJson)
{
    ConfirmationFields f;
    f.message = message;
    // The JSON is not parsed here: it waits in the fields as text and goes to callBack() on
    // confirmation, which spares the listener from keeping it.
    f.bhidanJson = bhidanJson;
    return make(ConfirmationKind::BhidanDoneDialog, listener, std::move(f),
                [](BhidanDoneDialogInterface &l, const ConfirmationFields &f) { l.callBack(f.bhidanJson); });
}

ConfirmationDialog *RevertBhidanDialog(RevertBhidanDialogInterface *listener, const QString &message)
{
    ConfirmationFields f;
    f.message = message;
    // As with CancelDialog, the message is the only field set and revertBack() takes nothing, so
    // the listener holds the context.
    return make(ConfirmationKind::RevertBhidanDialog, listener, std::move(f),
                [](RevertBhidanDialogInterface &l, const ConfirmationFields &) { l.revertBack(); });
}

} // namespace core
