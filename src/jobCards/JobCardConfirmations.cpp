#include "jobCards/JobCardConfirmations.h"

namespace jobCards {

namespace {

using namespace core::confirmationText;
constexpr auto staysOpen = core::AfterConfirm::StaysOpen;
constexpr auto onCard = core::EnterOn::Card;

} // namespace

// clang-format off
const core::Confirmation cancelDialogRow{"CancelDialog", "Are you sure you want to cancel?", "Yes", "No", staysOpen, true, false, false, onCard, buttonLog, 0, 40, false, false};
// clang-format on

core::ConfirmationDialog *CancelDialog(CancelDialogInterface *listener, const QString & /*message*/)
{
    using L = CancelDialogInterface;
    return core::confirmationFor(cancelDialogRow, listener, [](L &l) { l.cancelRecord(); });
}

} // namespace jobCards
