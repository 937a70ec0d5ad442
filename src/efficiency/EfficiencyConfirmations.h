#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the efficiency listing's and form's screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace efficiency {

class DeleteEfficiencyDialogInterface
{
public:
    virtual ~DeleteEfficiencyDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

// The form's and the listing's confirmations of one delete, each with its own row.
core::ui::ConfirmationDialog *DeleteEfficiencyDialog(DeleteEfficiencyDialogInterface *listener, const QString &id);
core::ui::ConfirmationDialog *DeleteEffciencyDialog(DeleteEfficiencyDialogInterface *listener, const QString &id);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation deleteEfficiencyDialogRow;
extern const core::ui::Confirmation deleteEffciencyDialogRow;

} // namespace efficiency
