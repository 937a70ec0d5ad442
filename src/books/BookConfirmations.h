#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the book listing's and a cash entry's screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace books {

class DeleteBookDialogInterface
{
public:
    virtual ~DeleteBookDialogInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

class DeleteBookEntryDialogInterface
{
public:
    virtual ~DeleteBookEntryDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

core::ui::ConfirmationDialog *DeleteBookDialog(DeleteBookDialogInterface *listener, const QString &id, int index);
core::ui::ConfirmationDialog *DeleteBookEntryDialog(DeleteBookEntryDialogInterface *listener, const QString &id);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation deleteBookDialogRow;
extern const core::ui::Confirmation deleteBookEntryDialogRow;

} // namespace books
