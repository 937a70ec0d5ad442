/*
 * Builds the delete confirmation of the expense listing from one constant row, with the record to
 * delete bound when the dialog is made.
 */
#include "expenses/ExpenseConfirmations.h"

namespace expenses {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation expensesListingDeleteDialogRow{"ExpensesListingDeleteDialog", record, ok, cancel, byOpener, false, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ui::ConfirmationDialog *ExpensesListingDeleteDialog(ExpensesListingDeleteDialogInterface *listener,
                                                          const QString &id, int index)
{
    using L = ExpensesListingDeleteDialogInterface;
    // Id and index are captured by value, so a later confirmation still names the row the dialog
    // was opened for.
    return core::ui::confirmationFor(expensesListingDeleteDialogRow, listener,
                                     [id, index](L &l) { l.deleteRecord(index, id); });
}

} // namespace expenses
