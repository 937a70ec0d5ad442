/*
 * Builds the delete confirmations of a book and of a cash entry by pairing a fixed row of settings
 * with a lambda that calls back the opener's interface; the lambda copies the target, since it
 * runs after these functions have returned.
 */
#include "books/BookConfirmations.h"

namespace books {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation deleteBookDialogRow{"DeleteBookDialog", "Are you sure you want to delete this Book?", ok, cancel, byOpener, false, true, true, onOk, buttonLog, 28, 30, false, false};
const core::ui::Confirmation deleteBookEntryDialogRow{"DeleteBookEntryDialog", record, ok, cancel, byOpener, true, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ui::ConfirmationDialog *DeleteBookDialog(DeleteBookDialogInterface *listener, const QString &id, int index)
{
    using L = DeleteBookDialogInterface;
    // The arguments swap places here: deleteRecord() takes the index before the id.
    return core::ui::confirmationFor(deleteBookDialogRow, listener, [id, index](L &l) { l.deleteRecord(index, id); });
}

core::ui::ConfirmationDialog *DeleteBookEntryDialog(DeleteBookEntryDialogInterface *listener, const QString &id)
{
    using L = DeleteBookEntryDialogInterface;
    return core::ui::confirmationFor(deleteBookEntryDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

} // namespace books
