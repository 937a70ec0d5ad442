/*
 * Builds three delete confirmations, each from a constant row and a callback that binds the record
 * to the listener's operation. The dialog keeps a reference to its row, so the rows stand at
 * namespace scope. The factories return the dialog unopened; the caller still has to show it, for
 * example with openOver().
 */
#include "core/ui/dialogs/ConfirmationDialogs.h"

namespace core::ui {

using namespace confirmationRow;

// clang-format off
const Confirmation deleteLabourDialogRow{"DeleteLabourDialog", record, ok, cancel, byOpener, false, false, false, onCard, keyLog, 0, widthBetweenMargins(37), false, false};
const Confirmation deleteItemNameDialogRow{"DeleteItemNameDialog", record, ok, cancel, byOpener, true, false, false, onOk, buttonLog, 28, 30, false, false};
const Confirmation deleteAccountsCustomerDialogRow{"DeleteAccountsCustomerDialog", nullptr, ok, cancel, byOpener, false, false, false, onCard, buttonLog, 0, widthBetweenMargins(37), false, false};
// clang-format on

ConfirmationDialog *DeleteLabourDialog(DeleteLabourDialogInterface *listener, const QString &id, int /*index*/)
{
    using L = DeleteLabourDialogInterface;
    return confirmationFor(deleteLabourDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

ConfirmationDialog *DeleteItemNameDialog(DeleteItemNameDialogInterface *listener, const QString &id, int index)
{
    using L = DeleteItemNameDialogInterface;
    // The operation takes the index first, the reverse of this factory's own parameters.
    return confirmationFor(deleteItemNameDialogRow, listener, [id, index](L &l) { l.deleteRecord(index, id); });
}

ConfirmationDialog *DeleteAccountsCustomerDialog(DeleteAccountsCustomerDialogInterface *listener, const QString &id,
                                                 int /*index*/, const QString &message)
{
    using L = DeleteAccountsCustomerDialogInterface;
    // The id is captured by value because the callback runs long after this call has returned.
    return confirmationFor(
        deleteAccountsCustomerDialogRow, listener, [id](L &l) { l.deleteRecord(id); }, message);
}

} // namespace core::ui
