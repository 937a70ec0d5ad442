#include "users/UserConfirmations.h"

namespace users {

using namespace core::confirmationRow;

// clang-format off
const core::Confirmation deleteUserDialogRow{"DeleteUserDialog", "Are you sure you want to delete this member?", ok, cancel, byOpener, false, false, false, onCard, keyLog, 28, 30, false, false};
// clang-format on

core::ConfirmationDialog *DeleteUserDialog(DeleteUserInterface *listener, const QString &id, int index)
{
    using L = DeleteUserInterface;
    return core::confirmationFor(deleteUserDialogRow, listener, [id, index](L &l) { l.deleteRecord(index, id); });
}

} // namespace users
