/*
 * Joins two delete confirmations to one listener interface: each function pairs its own row with a
 * callback that passes the given id to deleteRecord.
 */
#include "efficiency/EfficiencyConfirmations.h"

namespace efficiency {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation deleteEfficiencyDialogRow{"DeleteEfficiencyDialog", record, ok, cancel, byOpener, true, false, true, onCard, keyLog, 28, 40, false, false};
const core::ui::Confirmation deleteEffciencyDialogRow{"DeleteEffciencyDialog", record, ok, cancel, byOpener, true, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ui::ConfirmationDialog *DeleteEfficiencyDialog(DeleteEfficiencyDialogInterface *listener, const QString &id)
{
    using L = DeleteEfficiencyDialogInterface;
    // The id is copied at opening, so a later change at the caller does not alter which record is
    // deleted.
    return core::ui::confirmationFor(deleteEfficiencyDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

core::ui::ConfirmationDialog *DeleteEffciencyDialog(DeleteEfficiencyDialogInterface *listener, const QString &id)
{
    using L = DeleteEfficiencyDialogInterface;
    return core::ui::confirmationFor(deleteEffciencyDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

} // namespace efficiency
