#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

#include <QPointer>
#include <functional>

// The confirmations of the yarn stock listing's and detail's screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace yarnStock {

class MenuYarnStockListingDeleteDialogInterface
{
public:
    virtual ~MenuYarnStockListingDeleteDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

core::ui::ConfirmationDialog *MenuYarnStockListingDeleteDialog(MenuYarnStockListingDeleteDialogInterface *listener,
                                                               const QString &id, int index);

// The confirmed delete of the entry `id` on `screen`: closes the confirmation `dialog` when it still
// stands, then sends the delete; `deleted` runs once the service has removed the entry.
void deleteConfirmed(QWidget *screen, QPointer<QWidget> &dialog, const QString &id, std::function<void()> deleted);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation menuYarnStockListingDeleteDialogRow;

} // namespace yarnStock
