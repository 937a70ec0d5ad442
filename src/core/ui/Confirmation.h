#pragma once

#include <QList>
#include <QString>

namespace core {

// The confirmation dialogs of the system, one value per dialog name.
enum class ConfirmationKind {
    DeleteAccountDialog,
    DeleteBookDialog,
    DeleteCostFormulaDialog,
    DeleteMultipleFormulaDialog,
    DeleteWarpingFormulaDialog,
    DeleteRapierDialog,
    DeleteUserDialog,
    DeleteLabourDialog,
    DeleteLabourPayment,
    DeleteEfficiencyDialog,
    DeleteEffciencyDialog,
    CostingEditDailyCostingDeleteDialog,
    DeleteBookEntryDialog,
    ExpensesListingDeleteDialog,
    MenuYarnStockListingDeleteDialog,
    DeleteBeamStockDialog,
    DeleteItemNameDialog,
    DeleteSerialNumberDialog,
    DeleteAccountsCustomerDialog,
    CancelDialog,
    BhidanDoneDialog,
    RevertBhidanDialog,
};

// Who closes the dialog once the user has confirmed.
enum class AfterConfirm {
    ClosedByOpener, // the opener's operation closes it in the same step as it starts its request
    ClosesItself,   // the dialog calls its opener, then closes itself with true
    StaysOpen,      // the opener closes it (or replaces it) only when its request has succeeded
};

// Where the Enter key is listened for.
enum class EnterOn {
    None,     // Enter does nothing
    OkButton, // the confirm button holds the keyboard focus
    Card,     // the whole card holds the keyboard focus
};

// One row of the table that configures ConfirmationDialog.
struct Confirmation {
    ConfirmationKind kind;
    const char *name;        // the dialog's name, also its objectName
    const char *message;     // nullptr: the opener supplies the message
    const char *confirmText; // left button
    const char *cancelText;  // right button
    AfterConfirm afterConfirm;
    bool closedWithTrue;     // the value the dialog is closed with after a confirmation
    bool dismissible;        // the opener lets a tap outside the card close it
    bool refusesBack;        // back key, Escape and taps outside never close it
    EnterOn enterOn;
    const char *enterLog;    // console line printed on Enter
    double heightPercent;    // of the window height; 0: as high as the content
    double widthPercent;     // of the window width
    bool warningImage;       // the warning sign above the message

    QString title() const { return QString::fromLatin1(name); }
};

// The row of `kind`.
const Confirmation &confirmation(ConfirmationKind kind);
// Every row, in the order of ConfirmationKind.
const QList<Confirmation> &confirmations();

} // namespace core
