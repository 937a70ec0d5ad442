#include "yarnStock/YarnStockConfirmations.h"

namespace yarnStock {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation menuYarnStockListingDeleteDialogRow{"MenuYarnStockListingDeleteDialog", record, ok, cancel, byOpener, true, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ui::ConfirmationDialog *MenuYarnStockListingDeleteDialog(MenuYarnStockListingDeleteDialogInterface *listener,
                                                               const QString &id, int /*index*/)
{
    using L = MenuYarnStockListingDeleteDialogInterface;
    return core::ui::confirmationFor(menuYarnStockListingDeleteDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

} // namespace yarnStock
