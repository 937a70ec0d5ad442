#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the job card details' screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace jobCards {

class CancelDialogInterface
{
public:
    virtual ~CancelDialogInterface() = default;
    virtual void cancelRecord() = 0;
};

core::ui::ConfirmationDialog *CancelDialog(CancelDialogInterface *listener, const QString &message);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation cancelDialogRow;

} // namespace jobCards
