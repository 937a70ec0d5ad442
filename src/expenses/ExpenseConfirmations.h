#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the expense listing's screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace expenses {

class ExpensesListingDeleteDialogInterface
{
public:
    virtual ~ExpensesListingDeleteDialogInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

core::ui::ConfirmationDialog *ExpensesListingDeleteDialog(ExpensesListingDeleteDialogInterface *listener,
                                                          const QString &id, int index);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation expensesListingDeleteDialogRow;

} // namespace expenses
