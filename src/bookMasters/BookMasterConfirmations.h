#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the serial number picker's screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace bookMasters {

class DeleteSerialNumberDialogInterface
{
public:
    virtual ~DeleteSerialNumberDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

core::ui::ConfirmationDialog *DeleteSerialNumberDialog(DeleteSerialNumberDialogInterface *listener, const QString &id,
                                                       int index);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation deleteSerialNumberDialogRow;

} // namespace bookMasters
