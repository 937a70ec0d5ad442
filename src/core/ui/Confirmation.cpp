/*
 * Holds the wording, size and behaviour of the confirmation dialogs as one constant table. build()
 * fills it on first use, confirmations() keeps it for the rest of the run, and confirmation()
 * picks a row by using the enum value as its position. The rows and ConfirmationKind must
 * therefore stay in the same order.
 */
#include "core/ui/Confirmation.h"

namespace core {

namespace {

// Shared by many rows, so a change of wording here shows in all of them. Rows point at these
// literals without copying them, which is sound because literals live as long as the program.
constexpr const char *kRecord = "Are you sure you want to delete this Record?";
constexpr const char *kOk = "Ok";
constexpr const char *kCancel = "Cancel";
// This line goes with rows that listen on the Ok button as well as rows that listen on the card,
// so the log text does not tell where Enter was caught.
constexpr const char *kButton = "enter button pressed!";
constexpr const char *kKey = "enter key pressed!";

// Short names that keep the rows readable. Most rows use byOpener; staysOpen belongs to the
// account and cancel dialogs, itself to the two Bhidan dialogs.
constexpr auto byOpener = AfterConfirm::ClosedByOpener;
constexpr auto itself = AfterConfirm::ClosesItself;
constexpr auto staysOpen = AfterConfirm::StaysOpen;
constexpr auto onOk = EnterOn::OkButton;
constexpr auto onCard = EnterOn::Card;

// Card sizes: members sized by their content keep the side margins they are given, so their
// width is what the two margins leave of the window.
constexpr double between(double sideMarginPercent) { return 100.0 - 2 * sideMarginPercent; }

// Rows are filled by position, in the field order of Confirmation. After the AfterConfirm value
// come three bools in a row, closedWithTrue, dismissible and refusesBack, and the compiler does
// not notice if they are swapped. The two numbers are height, then width: 28, 30 is 28% of the
// window height by 30% of its width, while 0, between(37) is as high as the content and 100 - 2 *
// 37 = 26% wide. A nullptr message obliges the opener to supply the text.
QList<Confirmation> build()
{
    using K = ConfirmationKind;
    // clang-format off
    return {
        {K::DeleteAccountDialog, "DeleteAccountDialog",
         "Heads up! Deleting your account permanently removes all your data.\n\n"
         "This action can't be undone.\nWould you like to take a break instead?",
         "Delete Account", kCancel, staysOpen, false, true, true, EnterOn::None, nullptr, 0, between(25), true},
        {K::DeleteBookDialog, "DeleteBookDialog", "Are you sure you want to delete this Book?",
         kOk, kCancel, byOpener, false, true, true, onOk, kButton, 28, 30, false},
        {K::DeleteCostFormulaDialog, "DeleteCostFormulaDialog",
         "Are you sure you want to delete this general machine formula?",
         kOk, kCancel, byOpener, false, true, false, onOk, kButton, 25, 35, false},
        {K::DeleteMultipleFormulaDialog, "DeleteMultipleFormulaDialog",
         "Are you sure you want to delete this multiple yarn machine formula?",
         kOk, kCancel, byOpener, false, true, false, onOk, kButton, 25, 35, false},
        {K::DeleteWarpingFormulaDialog, "DeleteWarpingFormulaDialog",
         "Are you sure you want to delete this Warping Formula?",
         kOk, kCancel, byOpener, false, true, false, onCard, kButton, 25, 35, false},
        {K::DeleteRapierDialog, "DeleteRapierDialog", "Are you sure you want to delete this Rapier?",
         kOk, kCancel, byOpener, false, true, false, onCard, kButton, 25, 35, false},
        {K::DeleteUserDialog, "DeleteUserDialog", "Are you sure you want to delete this member?",
         kOk, kCancel, byOpener, false, false, false, onCard, kKey, 28, 30, false},
        {K::DeleteLabourDialog, "DeleteLabourDialog", kRecord,
         kOk, kCancel, byOpener, false, false, false, onCard, kKey, 0, between(37), false},
        {K::DeleteLabourPayment, "DeleteLabourPayment", "Are you sure you want to delete this Payment?",
         kOk, kCancel, byOpener, true, false, false, onCard, kKey, 0, between(37), false},
        {K::DeleteEfficiencyDialog, "DeleteEfficiencyDialog", kRecord,
         kOk, kCancel, byOpener, true, false, true, onCard, kKey, 28, 40, false},
        {K::DeleteEffciencyDialog, "DeleteEffciencyDialog", kRecord,
         kOk, kCancel, byOpener, true, false, false, onOk, kButton, 28, 30, false},
        {K::CostingEditDailyCostingDeleteDialog, "CostingEditDailyCostingDeleteDialog", kRecord,
         kOk, kCancel, byOpener, false, false, false, onOk, kButton, 28, 30, false},
        {K::DeleteBookEntryDialog, "DeleteBookEntryDialog", kRecord,
         kOk, kCancel, byOpener, true, false, false, onOk, kButton, 28, 30, false},
        {K::ExpensesListingDeleteDialog, "ExpensesListingDeleteDialog", kRecord,
         kOk, kCancel, byOpener, false, false, false, onOk, kButton, 28, 30, false},
        {K::MenuYarnStockListingDeleteDialog, "MenuYarnStockListingDeleteDialog", kRecord,
         kOk, kCancel, byOpener, true, false, false, onOk, kButton, 28, 30, false},
        {K::DeleteBeamStockDialog, "DeleteBeamStockDialog", kRecord,
         kOk, kCancel, byOpener, true, false, false, onOk, kButton, 28, 30, false},
        {K::DeleteItemNameDialog, "DeleteItemNameDialog", kRecord,
         kOk, kCancel, byOpener, true, false, false, onOk, kButton, 28, 30, false},
        {K::DeleteSerialNumberDialog, "DeleteSerialNumberDialog", kRecord,
         kOk, kCancel, byOpener, true, false, false, onCard, kButton, 0, 40, false},
        {K::DeleteAccountsCustomerDialog, "DeleteAccountsCustomerDialog", nullptr,
         kOk, kCancel, byOpener, false, false, false, onCard, kButton, 0, between(37), false},
        {K::CancelDialog, "CancelDialog", "Are you sure you want to cancel?",
         "Yes", "No", staysOpen, true, false, false, onCard, kButton, 0, 40, false},
        {K::BhidanDoneDialog, "BhidanDoneDialog", nullptr,
         kOk, kCancel, itself, true, false, false, onOk, kButton, 28, 30, false},
        {K::RevertBhidanDialog, "RevertBhidanDialog", nullptr,
         kOk, kCancel, itself, true, false, false, onOk, kButton, 28, 30, false},
    };
    // clang-format on
}

} // namespace

const QList<Confirmation> &confirmations()
{
    // Built once, on the first call, and never changed, so references to its rows stay valid until
    // the program ends.
    static const QList<Confirmation> table = build();
    return table;
}

const Confirmation &confirmation(ConfirmationKind kind)
{
    // No search by kind takes place: DeleteBookDialog has the value 1 and gets the second row. A
    // row inserted, left out or moved without the same change in the enum would give later kinds
    // the wording and behaviour of another dialog, with no error to show it.
    return confirmations().at(int(kind));
}

} // namespace core
