/*
 * Opens the delete confirmation and carries out the confirmed delete for the listing and the
 * detail screen alike. The dialog calls deleteRecord() on its opener, which passes the id on to
 * deleteConfirmed() together with its own follow-up.
 */
#include "yarnStock/YarnStockConfirmations.h"

#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "yarnStock/YarnStockModels.h"

namespace yarnStock {

using namespace core::ui::confirmationRow;

// clang-format off
const core::ui::Confirmation menuYarnStockListingDeleteDialogRow{"MenuYarnStockListingDeleteDialog", record, ok, cancel, byOpener, true, false, false, onOk, buttonLog, 28, 30, false, false};
// clang-format on

core::ui::ConfirmationDialog *MenuYarnStockListingDeleteDialog(MenuYarnStockListingDeleteDialogInterface *listener,
                                                               const QString &id, int /*index*/)
{
    using L = MenuYarnStockListingDeleteDialogInterface;
    // The id is captured by value, since the dialog calls back after this function has returned.
    return core::ui::confirmationFor(menuYarnStockListingDeleteDialogRow, listener, [id](L &l) { l.deleteRecord(id); });
}

void deleteConfirmed(QWidget *screen, QPointer<QWidget> &dialog, const QString &id, std::function<void()> deleted)
{
    // The cast gives null when the dialog is already gone, and the delete is sent all the same.
    if (auto *confirmation = qobject_cast<core::ui::ConfirmationDialog *>(dialog.data()))
        confirmation->closeConfirmed();
    dialog = nullptr;
    core::Road<DeleteYarnStockEntryResponseModel> road;
    // The follow-up hangs on success alone, so a failed delete leaves the opener's screen and list
    // unchanged.
    road.onSuccess = [deleted = std::move(deleted)](const DeleteYarnStockEntryResponseModel &) { deleted(); };
    core::send<DeleteYarnStockEntryResponseModel>(
        screen, core::Constant::usersEndpoint(),
        DeleteYarnStockEntryRequestModel{core::Session::fromPreferences(), id}.getMap(), road);
}

} // namespace yarnStock
