#pragma once

#include "core/ui/ConfirmationDialog.h"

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

class DeleteEffciencyDialogInterface
{
public:
    virtual ~DeleteEffciencyDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

core::ConfirmationDialog *DeleteEfficiencyDialog(DeleteEfficiencyDialogInterface *listener, const QString &id);
core::ConfirmationDialog *DeleteEffciencyDialog(DeleteEffciencyDialogInterface *listener, const QString &id);

// The rows, for the gallery and the tests.
extern const core::Confirmation deleteEfficiencyDialogRow;
extern const core::Confirmation deleteEffciencyDialogRow;

} // namespace efficiency
