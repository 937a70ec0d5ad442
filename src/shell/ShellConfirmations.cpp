#include "shell/ShellConfirmations.h"

namespace shell {

using namespace core::confirmationRow;

// clang-format off
const core::Confirmation deleteAccountDialogRow{"DeleteAccountDialog", "Heads up! Deleting your account permanently removes all your data.\n\n"
     "This action can't be undone.\nWould you like to take a break instead?",
     "Delete Account", cancel, staysOpen, false, true, true, core::EnterOn::None, nullptr, 0, core::widthBetweenMargins(25), true, true};
// clang-format on

core::ConfirmationDialog *DeleteAccountDialog(DeleteAccountDialogInterface *listener)
{
    using L = DeleteAccountDialogInterface;
    return core::confirmationFor(deleteAccountDialogRow, listener, [](L &l) { l.deleteRecord(); });
}

} // namespace shell
