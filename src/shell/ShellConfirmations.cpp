/*
 * Describes the account deletion warning as a constant row and builds the dialog from it, tied to
 * the opener's interface.
 */
#include "shell/ShellConfirmations.h"

namespace shell {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation deleteAccountDialogRow{"DeleteAccountDialog", "Heads up! Deleting your account permanently removes all your data.\n\n"
     "This action can't be undone.\nWould you like to take a break instead?",
     "Delete Account", cancel, staysOpen, false, true, true, core::ui::EnterOn::None, nullptr, 0, core::ui::widthBetweenMargins(25), true, true};
// clang-format on

core::ui::ConfirmationDialog *DeleteAccountDialog(DeleteAccountDialogInterface *listener)
{
    using L = DeleteAccountDialogInterface;
    // The lambda names the operation to run on the listener, which keeps the shared dialog code
    // free of this interface.
    return core::ui::confirmationFor(deleteAccountDialogRow, listener, [](L &l) { l.deleteRecord(); });
}

} // namespace shell
