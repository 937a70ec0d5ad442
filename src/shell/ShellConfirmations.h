#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the menu's account deletion screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace shell {

class DeleteAccountDialogInterface
{
public:
    virtual ~DeleteAccountDialogInterface() = default;
    virtual void deleteRecord() = 0;
};

core::ui::ConfirmationDialog *DeleteAccountDialog(DeleteAccountDialogInterface *listener);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation deleteAccountDialogRow;

} // namespace shell
