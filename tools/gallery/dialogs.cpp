// The gallery's confirmation dialogs: one picture per confirmation row. How to add
// a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/ui/pages/PlaceholderPage.h"
#include "core/ui/dialogs/ConfirmationDialogs.h"
#include "beamStock/BeamStockConfirmations.h"
#include "bookMasters/BookMasterConfirmations.h"
#include "books/BookConfirmations.h"
#include "dailyCosting/DailyCostingConfirmations.h"
#include "efficiency/EfficiencyConfirmations.h"
#include "expenses/ExpenseConfirmations.h"
#include "formula/FormulaConfirmations.h"
#include "jobCards/JobCardConfirmations.h"
#include "labour/LabourConfirmations.h"
#include "shell/ShellConfirmations.h"
#include "users/UserConfirmations.h"
#include "yarnStock/YarnStockConfirmations.h"

namespace {

using gallery::Stage;

// Makes the stage function for one confirmation row, so the table below needs one line per dialog.
// The row comes in by reference and the returned closure keeps that reference, so it must outlive
// the area: pass a named, long-lived row as below. A temporary would also bind here, and would be
// gone by the time the closure runs.
std::function<void(Stage &)> confirm(const core::ui::Confirmation &row)
{
    // Binding the reference reads nothing from the row. Its contents are first used when the
    // closure runs, so the order in which the rows and this table are initialised at start-up does
    // not matter.
    return [&row](Stage &s) {
        auto *page = new core::ui::PlaceholderPage(QStringLiteral("Dashboard"));
        // The page goes on the stage before the dialog is made, because the dialog takes it as a
        // constructor argument and then opens over it.
        s.page(page);
        // One sample message serves all the rows. The escaped quotes are part of the text, so the
        // name appears as "Rapier 60" with its quotes.
        const QString message = QStringLiteral("Item name \"Rapier 60\" is used in 3 entries.");
        // The callback is empty, so running it from the dialog deletes nothing here.
        auto *dialog = new core::ui::ConfirmationDialog(
            row, page, [] {}, message);
        dialog->openOver(page);
        s.settle();
    };
}

// Nothing refers to this object by name: the table does its work through the constructor at
// start-up. DeleteEfficiencyDialog and DeleteEffciencyDialog differ by one letter but show two
// different rows, so neither entry is a duplicate and the spelling of each has to stay.
const gallery::Area
    area("dialogs",
         {
             {"ConfirmationDialog DeleteAccountDialog", confirm(shell::deleteAccountDialogRow)},
             {"ConfirmationDialog DeleteBookDialog", confirm(books::deleteBookDialogRow)},
             {"ConfirmationDialog DeleteCostFormulaDialog", confirm(formula::deleteCostFormulaDialogRow)},
             {"ConfirmationDialog DeleteMultipleFormulaDialog", confirm(formula::deleteMultipleFormulaDialogRow)},
             {"ConfirmationDialog DeleteWarpingFormulaDialog", confirm(formula::deleteWarpingFormulaDialogRow)},
             {"ConfirmationDialog DeleteRapierDialog", confirm(formula::deleteRapierDialogRow)},
             {"ConfirmationDialog DeleteUserDialog", confirm(users::deleteUserDialogRow)},
             {"ConfirmationDialog DeleteLabourDialog", confirm(core::ui::deleteLabourDialogRow)},
             {"ConfirmationDialog DeleteLabourPayment", confirm(labour::deleteLabourPaymentRow)},
             {"ConfirmationDialog DeleteEfficiencyDialog", confirm(efficiency::deleteEfficiencyDialogRow)},
             {"ConfirmationDialog DeleteEffciencyDialog", confirm(efficiency::deleteEffciencyDialogRow)},
             {"ConfirmationDialog CostingEditDailyCostingDeleteDialog",
              confirm(dailyCosting::costingEditDailyCostingDeleteDialogRow)},
             {"ConfirmationDialog DeleteBookEntryDialog", confirm(books::deleteBookEntryDialogRow)},
             {"ConfirmationDialog ExpensesListingDeleteDialog", confirm(expenses::expensesListingDeleteDialogRow)},
             {"ConfirmationDialog MenuYarnStockListingDeleteDialog",
              confirm(yarnStock::menuYarnStockListingDeleteDialogRow)},
             {"ConfirmationDialog DeleteBeamStockDialog", confirm(beamStock::deleteBeamStockDialogRow)},
             {"ConfirmationDialog DeleteItemNameDialog", confirm(core::ui::deleteItemNameDialogRow)},
             {"ConfirmationDialog DeleteSerialNumberDialog", confirm(bookMasters::deleteSerialNumberDialogRow)},
             {"ConfirmationDialog DeleteAccountsCustomerDialog", confirm(core::ui::deleteAccountsCustomerDialogRow)},
             {"ConfirmationDialog CancelDialog", confirm(jobCards::cancelDialogRow)},
             // The bhidan confirmations are opened by the beam load details (tools/gallery/beamStock.cpp).
         });

} // namespace
