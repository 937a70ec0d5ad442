#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations that screens of several areas open: each screen implements the interface of
// the dialog it opens, and the dialog calls its one operation once confirmed (see
// ConfirmationDialog). The system's "delete" operation is a C++ keyword, so it is spelled
// `deleteRecord` here.
namespace core::ui {

class DeleteLabourDialogInterface
{
public:
    virtual ~DeleteLabourDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

class DeleteItemNameDialogInterface
{
public:
    virtual ~DeleteItemNameDialogInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

class DeleteAccountsCustomerDialogInterface
{
public:
    virtual ~DeleteAccountsCustomerDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

ConfirmationDialog *DeleteLabourDialog(DeleteLabourDialogInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteItemNameDialog(DeleteItemNameDialogInterface *listener, const QString &id, int index);
ConfirmationDialog *DeleteAccountsCustomerDialog(DeleteAccountsCustomerDialogInterface *listener, const QString &id,
                                                 int index, const QString &message);

// The rows, for the gallery and the tests.
extern const Confirmation deleteLabourDialogRow;
extern const Confirmation deleteItemNameDialogRow;
extern const Confirmation deleteAccountsCustomerDialogRow;

} // namespace core::ui
