/*
 * Configures the confirmation shown before a serial number is deleted and ties its confirmed
 * action to the opener's deleteRecord().
 */
#include "bookMasters/BookMasterConfirmations.h"

namespace bookMasters {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation deleteSerialNumberDialogRow{"DeleteSerialNumberDialog", record, ok, cancel, byOpener, true, false, false, onCard, buttonLog, 0, 40, false, false};
// clang-format on

core::ui::ConfirmationDialog *DeleteSerialNumberDialog(DeleteSerialNumberDialogInterface *listener, const QString &id,
                                                       int /*index*/)
{
    using L = DeleteSerialNumberDialogInterface;
    // The lambda keeps its own copy of id, since the caller's string may be gone by the time the
    // user confirms.
    return core::ui::confirmationFor(deleteSerialNumberDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

} // namespace bookMasters
