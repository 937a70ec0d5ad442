#include "bookMasters/BookMasterConfirmations.h"

namespace bookMasters {

namespace {

using namespace core::confirmationText;
constexpr auto byOpener = core::AfterConfirm::ClosedByOpener;
constexpr auto onCard = core::EnterOn::Card;

} // namespace

// clang-format off
const core::Confirmation deleteSerialNumberDialogRow{"DeleteSerialNumberDialog", record, ok, cancel, byOpener, true, false, false, onCard, buttonLog, 0, 40, false, false};
// clang-format on

core::ConfirmationDialog *DeleteSerialNumberDialog(DeleteSerialNumberDialogInterface *listener, const QString &id, int /*index*/)
{
    using L = DeleteSerialNumberDialogInterface;
    return core::confirmationFor(deleteSerialNumberDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

} // namespace bookMasters
