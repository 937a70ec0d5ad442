#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the beam stock listing's and the beam load details' screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace beamStock {

class DeleteBeamStockDialogInterface
{
public:
    virtual ~DeleteBeamStockDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

class BhidanDoneDialogInterface
{
public:
    virtual ~BhidanDoneDialogInterface() = default;
    virtual void callBack(const QString &bhidanJson) = 0;
};

class RevertBhidanDialogInterface
{
public:
    virtual ~RevertBhidanDialogInterface() = default;
    virtual void revertBack() = 0;
};

core::ui::ConfirmationDialog *DeleteBeamStockDialog(DeleteBeamStockDialogInterface *listener, const QString &id,
                                                    int index);
core::ui::ConfirmationDialog *BhidanDoneDialog(BhidanDoneDialogInterface *listener, const QString &message,
                                               const QString &bhidanJson);
core::ui::ConfirmationDialog *RevertBhidanDialog(RevertBhidanDialogInterface *listener, const QString &message);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation deleteBeamStockDialogRow;
extern const core::ui::Confirmation bhidanDoneDialogRow;
extern const core::ui::Confirmation revertBhidanDialogRow;

} // namespace beamStock
