#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the daily costing form's screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace dailyCosting {

class CostingEditDailyCostingDeleteDialogInterface
{
public:
    virtual ~CostingEditDailyCostingDeleteDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

core::ui::ConfirmationDialog *
CostingEditDailyCostingDeleteDialog(CostingEditDailyCostingDeleteDialogInterface *listener, const QString &id,
                                    int index);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation costingEditDailyCostingDeleteDialogRow;

} // namespace dailyCosting
