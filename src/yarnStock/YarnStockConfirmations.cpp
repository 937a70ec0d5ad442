#include "yarnStock/YarnStockConfirmations.h"

namespace yarnStock {

using namespace core::confirmationRow;

// clang-format off
const core::Confirmation menuYarnStockListingDeleteDialogRow{"MenuYarnStockListingDeleteDialog", record, ok, cancel, byOpener, true, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ConfirmationDialog *MenuYarnStockListingDeleteDialog(MenuYarnStockListingDeleteDialogInterface *listener,
                                                           const QString &id, int /*index*/)
{
    using L = MenuYarnStockListingDeleteDialogInterface;
    return core::confirmationFor(menuYarnStockListingDeleteDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

} // namespace yarnStock
