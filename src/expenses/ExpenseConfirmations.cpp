#include "expenses/ExpenseConfirmations.h"

namespace expenses {

using namespace core::confirmationRow;

// clang-format off
const core::Confirmation expensesListingDeleteDialogRow{"ExpensesListingDeleteDialog", record, ok, cancel, byOpener, false, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ConfirmationDialog *ExpensesListingDeleteDialog(ExpensesListingDeleteDialogInterface *listener, const QString &id,
                                                      int index)
{
    using L = ExpensesListingDeleteDialogInterface;
    return core::confirmationFor(expensesListingDeleteDialogRow, listener,
                                 [id, index](L &l) { l.deleteRecord(index, id); });
}

} // namespace expenses
