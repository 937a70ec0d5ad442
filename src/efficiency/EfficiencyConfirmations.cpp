#include "efficiency/EfficiencyConfirmations.h"

namespace efficiency {

using namespace core::confirmationRow;

// clang-format off
const core::Confirmation deleteEfficiencyDialogRow{"DeleteEfficiencyDialog", record, ok, cancel, byOpener, true, false, true, onCard, keyLog, 28, 40, false, false};
const core::Confirmation deleteEffciencyDialogRow{"DeleteEffciencyDialog", record, ok, cancel, byOpener, true, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ConfirmationDialog *DeleteEfficiencyDialog(DeleteEfficiencyDialogInterface *listener, const QString &id)
{
    using L = DeleteEfficiencyDialogInterface;
    return core::confirmationFor(deleteEfficiencyDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

core::ConfirmationDialog *DeleteEffciencyDialog(DeleteEfficiencyDialogInterface *listener, const QString &id)
{
    using L = DeleteEfficiencyDialogInterface;
    return core::confirmationFor(deleteEffciencyDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

} // namespace efficiency
