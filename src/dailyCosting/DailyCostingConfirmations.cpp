/*
 * Ties the delete question of the daily costing edit form to its opener: the row holds the
 * dialog's settings, and confirming passes the chosen record's id to deleteRecord.
 */
#include "dailyCosting/DailyCostingConfirmations.h"

namespace dailyCosting {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation costingEditDailyCostingDeleteDialogRow{"CostingEditDailyCostingDeleteDialog", record, ok, cancel, byOpener, false, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ui::ConfirmationDialog *
CostingEditDailyCostingDeleteDialog(CostingEditDailyCostingDeleteDialogInterface *listener, const QString &id,
                                    int /*index*/)
{
    using L = CostingEditDailyCostingDeleteDialogInterface;
    // The id is captured by value, since the reference may be gone by the time the user confirms.
    return core::ui::confirmationFor(costingEditDailyCostingDeleteDialogRow, listener,
                                     [id](L &l) { l.deleteRecord(id); });
}

} // namespace dailyCosting
