#pragma once

#include "core/ui/ConfirmationCallbacks.h"
#include "core/ui/ConfirmationDialog.h"

// The confirmation dialogs by their names. Each builds a ConfirmationDialog from its table row,
// with the fields its opener gives and a call of the listener's one operation. The opener shows
// it over itself and, where the table says so, closes it from its operation:
//
//   auto *dialog = core::DeleteItemNameDialog(this, row.id, index);
//   m_confirm = dialog;
//   core::showSafeDialog(this, dialog, dialog->barrierDismissible());
//   ...
//   void deleteRecord(int index, const QString &id) override { ...; m_confirm->closeConfirmed(); }
//
// When the listener is a QObject (a screen), the dialog calls it only while it exists.
namespace core {

ConfirmationDialog *DeleteAccountDialog(DeleteAccountDialogInterface *listener);
ConfirmationDialog *DeleteBookDialog(DeleteBookDialogInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteCostFormulaDialog(DeleteCostFormulaInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteMultipleFormulaDialog(DeleteMultipleFormulaDialogInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteWarpingFormulaDialog(DeleteWarpingFormulaInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteRapierDialog(DeleteRapierDialogInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteUserDialog(DeleteUserInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteLabourDialog(DeleteLabourDialogInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteLabourPayment(DeleteLabourPaymentInterface *listener, const QString &labourId,
                                        const QString &paymentId, int index);
ConfirmationDialog *DeleteEfficiencyDialog(DeleteEfficiencyDialogInterface *listener, const QString &id);
ConfirmationDialog *DeleteEffciencyDialog(DeleteEffciencyDialogInterface *listener, const QString &id);
ConfirmationDialog *CostingEditDailyCostingDeleteDialog(CostingEditDailyCostingDeleteDialogInterface *listener,
                                                        const QString &id, int index);
ConfirmationDialog *DeleteBookEntryDialog(DeleteBookEntryDialogInterface *listener, const QString &id);
ConfirmationDialog *ExpensesListingDeleteDialog(ExpensesListingDeleteDialogInterface *listener, const QString &id, int index);
ConfirmationDialog *MenuYarnStockListingDeleteDialog(MenuYarnStockListingDeleteDialogInterface *listener,
                                                     const QString &id, int index);
ConfirmationDialog *DeleteBeamStockDialog(DeleteBeamStockDialogInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteItemNameDialog(DeleteItemNameDialogInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteSerialNumberDialog(DeleteSerialNumberDialogInterface *listener, const QString &id, int index);
// The opener's message (the warping orders listing: "Are you sure you want to delete this record?").
ConfirmationDialog *DeleteAccountsCustomerDialog(DeleteAccountsCustomerDialogInterface *listener, const QString &id,
                                                 int index, const QString &message);
ConfirmationDialog *CancelDialog(CancelDialogInterface *listener, const QString &message);
ConfirmationDialog *BhidanDoneDialog(BhidanDoneDialogInterface *listener, const QString &message, const QString &bhidanJson);
ConfirmationDialog *RevertBhidanDialog(RevertBhidanDialogInterface *listener, const QString &message);

} // namespace core
