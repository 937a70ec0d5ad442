/*
 * Builds the question asked before a labour payment is deleted from a constant row of texts and
 * settings, and on confirmation hands the payment to the listener's deleteRecord.
 */
#include "labour/LabourConfirmations.h"

namespace labour {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation deleteLabourPaymentRow{"DeleteLabourPayment", "Are you sure you want to delete this Payment?", ok, cancel, byOpener, true, false, false, onCard, keyLog, 0, core::ui::widthBetweenMargins(37), false, false};
// clang-format on

core::ui::ConfirmationDialog *DeleteLabourPayment(DeleteLabourPaymentInterface *listener, const QString &labourId,
                                                  const QString &paymentId, int /*index*/)
{
    using L = DeleteLabourPaymentInterface;
    // Both ids are copied into the lambda, because the answer comes after this function has
    // returned.
    return core::ui::confirmationFor(deleteLabourPaymentRow, listener,
                                     [labourId, paymentId](L &l) { l.deleteRecord(labourId, paymentId); });
}

} // namespace labour
