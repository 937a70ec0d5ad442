// The gallery's confirmation dialogs: one picture per row of the confirmation table. How to add
// a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/ui/PlaceholderPage.h"
#include "core/ui/ConfirmationDialog.h"

namespace {

using Kind = core::ConfirmationKind;
using gallery::Stage;

std::function<void(Stage &)> confirm(Kind kind)
{
    return [kind](Stage &s) {
        auto *page = new core::PlaceholderPage(QStringLiteral("Dashboard"));
        s.page(page);
        core::ConfirmationFields fields;
        fields.message = QStringLiteral("Item name \"Rapier 60\" is used in 3 entries.");
        auto *dialog = new core::ConfirmationDialog(kind, fields, page, [](const core::ConfirmationFields &) {});
        dialog->openOver(page);
        s.settle();
    };
}

const gallery::Area area("dialogs", {
    {"ConfirmationDialog DeleteAccountDialog", confirm(Kind::DeleteAccountDialog)},
    {"ConfirmationDialog DeleteBookDialog", confirm(Kind::DeleteBookDialog)},
    {"ConfirmationDialog DeleteCostFormulaDialog", confirm(Kind::DeleteCostFormulaDialog)},
    {"ConfirmationDialog DeleteMultipleFormulaDialog", confirm(Kind::DeleteMultipleFormulaDialog)},
    {"ConfirmationDialog DeleteWarpingFormulaDialog", confirm(Kind::DeleteWarpingFormulaDialog)},
    {"ConfirmationDialog DeleteRapierDialog", confirm(Kind::DeleteRapierDialog)},
    {"ConfirmationDialog DeleteUserDialog", confirm(Kind::DeleteUserDialog)},
    {"ConfirmationDialog DeleteLabourDialog", confirm(Kind::DeleteLabourDialog)},
    {"ConfirmationDialog DeleteLabourPayment", confirm(Kind::DeleteLabourPayment)},
    {"ConfirmationDialog DeleteEfficiencyDialog", confirm(Kind::DeleteEfficiencyDialog)},
    {"ConfirmationDialog DeleteEffciencyDialog", confirm(Kind::DeleteEffciencyDialog)},
    {"ConfirmationDialog CostingEditDailyCostingDeleteDialog", confirm(Kind::CostingEditDailyCostingDeleteDialog)},
    {"ConfirmationDialog DeleteBookEntryDialog", confirm(Kind::DeleteBookEntryDialog)},
    {"ConfirmationDialog ExpensesListingDeleteDialog", confirm(Kind::ExpensesListingDeleteDialog)},
    {"ConfirmationDialog MenuYarnStockListingDeleteDialog", confirm(Kind::MenuYarnStockListingDeleteDialog)},
    {"ConfirmationDialog DeleteBeamStockDialog", confirm(Kind::DeleteBeamStockDialog)},
    {"ConfirmationDialog DeleteItemNameDialog", confirm(Kind::DeleteItemNameDialog)},
    {"ConfirmationDialog DeleteSerialNumberDialog", confirm(Kind::DeleteSerialNumberDialog)},
    {"ConfirmationDialog DeleteAccountsCustomerDialog", confirm(Kind::DeleteAccountsCustomerDialog)},
    {"ConfirmationDialog CancelDialog", confirm(Kind::CancelDialog)},
    // The bhidan confirmations are opened by the beam load details (tools/gallery/beamStock.cpp).
});

} // namespace
