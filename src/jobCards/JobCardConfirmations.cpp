#include "jobCards/JobCardConfirmations.h"

namespace jobCards {

using namespace core::confirmationRow;

// clang-format off
const core::Confirmation cancelDialogRow{"CancelDialog", "Are you sure you want to cancel?", "Yes", "No", staysOpen, true, false, false, onCard, buttonLog, 0, 40, false, false};
// clang-format on

core::ConfirmationDialog *CancelDialog(CancelDialogInterface *listener, const QString & /*message*/)
{
    using L = CancelDialogInterface;
    return core::confirmationFor(cancelDialogRow, listener, [](L &l) { l.cancelRecord(); });
}

} // namespace jobCards
