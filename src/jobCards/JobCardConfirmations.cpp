/*
 * Builds the confirmation for cancelling a job card from a fixed row of texts and settings, and
 * ties its confirmed operation to the opener's cancelRecord().
 */
#include "jobCards/JobCardConfirmations.h"

namespace jobCards {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation cancelDialogRow{"CancelDialog", "Are you sure you want to cancel?", "Yes", "No", staysOpen, true, false, false, onCard, buttonLog, 0, 40, false, false};
// clang-format on

core::ui::ConfirmationDialog *CancelDialog(CancelDialogInterface *listener, const QString & /*message*/)
{
    using L = CancelDialogInterface;
    return core::ui::confirmationFor(cancelDialogRow, listener, [](L &l) { l.cancelRecord(); });
}

} // namespace jobCards
