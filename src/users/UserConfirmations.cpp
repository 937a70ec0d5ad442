/*
 * Pairs the fixed texts of the member deletion dialog with a callback that hands the listener the
 * index first and the id second, the reverse of this function's own order.
 */
#include "users/UserConfirmations.h"

namespace users {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation deleteUserDialogRow{"DeleteUserDialog", "Are you sure you want to delete this member?", ok, cancel, byOpener, false, false, false, onCard, keyLog, 28, 30, false, false};
// clang-format on

core::ui::ConfirmationDialog *DeleteUserDialog(DeleteUserInterface *listener, const QString &id, int index)
{
    using L = DeleteUserInterface;
    // Captured by copy, because the callback can run after the caller's id is gone.
    return core::ui::confirmationFor(deleteUserDialogRow, listener, [id, index](L &l) { l.deleteRecord(index, id); });
}

} // namespace users
