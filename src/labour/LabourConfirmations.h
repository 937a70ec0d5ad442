#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the payment history's screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace labour {

class DeleteLabourPaymentInterface
{
public:
    virtual ~DeleteLabourPaymentInterface() = default;
    virtual void deleteRecord(const QString &labourId, const QString &paymentId) = 0;
};

core::ui::ConfirmationDialog *DeleteLabourPayment(DeleteLabourPaymentInterface *listener, const QString &labourId,
                                                  const QString &paymentId, int index);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation deleteLabourPaymentRow;

} // namespace labour
