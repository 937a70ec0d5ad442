/*
 * Abstract interfaces that carry a confirmed choice from a dialog back to its opener. The
 * arguments differ by dialog: a list index with an id, an id alone, two ids, a JSON text or
 * nothing. A screen may inherit several of them, but operations with the same name and parameters
 * are then overridden by one and the same function, which cannot tell the dialogs apart. Strings
 * arrive by reference, so an implementer that needs one after the call, as in a request's reply
 * handler, must copy it.
 */
#pragma once

#include <QString>

// The callbacks through which each confirmation dialog reaches the screen that opened it. Every
// interface has exactly one operation; the screen implements the interfaces of the dialogs it
// opens. The system's "delete" operation is a C++ keyword, so it is spelled `deleteRecord` here.
namespace core {

// Takes no id. Its table row is StaysOpen, so the implementer also has to close or replace the
// dialog once the request has succeeded.
class DeleteAccountDialogInterface
{
public:
    virtual ~DeleteAccountDialogInterface() = default;
    virtual void deleteRecord() = 0;
};

class DeleteBookDialogInterface
{
public:
    virtual ~DeleteBookDialogInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

class DeleteCostFormulaInterface
{
public:
    virtual ~DeleteCostFormulaInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

class DeleteMultipleFormulaDialogInterface
{
public:
    virtual ~DeleteMultipleFormulaDialogInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

class DeleteWarpingFormulaInterface
{
public:
    virtual ~DeleteWarpingFormulaInterface() = default;
    // The operation has a name of its own, so a screen that also implements
    // DeleteCostFormulaInterface can override the two separately.
    virtual void deleteWarpingFormula(int index, const QString &id) = 0;
};

class DeleteRapierDialogInterface
{
public:
    virtual ~DeleteRapierDialogInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

class DeleteUserInterface
{
public:
    virtual ~DeleteUserInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

class DeleteLabourDialogInterface
{
public:
    virtual ~DeleteLabourDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

class DeleteLabourPaymentInterface
{
public:
    virtual ~DeleteLabourPaymentInterface() = default;
    // Both ids are plain strings, so swapping them still compiles; the labour comes first, the
    // payment second.
    virtual void deleteRecord(const QString &labourId, const QString &paymentId) = 0;
};

class DeleteEfficiencyDialogInterface
{
public:
    virtual ~DeleteEfficiencyDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

// Differs from the interface above by one letter in its name and has the same operation, but it is
// a separate type: a screen that implements one cannot be passed as the other.
class DeleteEffciencyDialogInterface
{
public:
    virtual ~DeleteEffciencyDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

class CostingEditDailyCostingDeleteDialogInterface
{
public:
    virtual ~CostingEditDailyCostingDeleteDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

class DeleteBookEntryDialogInterface
{
public:
    virtual ~DeleteBookEntryDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

class ExpensesListingDeleteDialogInterface
{
public:
    virtual ~ExpensesListingDeleteDialogInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

class MenuYarnStockListingDeleteDialogInterface
{
public:
    virtual ~MenuYarnStockListingDeleteDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

class DeleteBeamStockDialogInterface
{
public:
    virtual ~DeleteBeamStockDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

class DeleteItemNameDialogInterface
{
public:
    virtual ~DeleteItemNameDialogInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

class DeleteSerialNumberDialogInterface
{
public:
    virtual ~DeleteSerialNumberDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

class DeleteAccountsCustomerDialogInterface
{
public:
    virtual ~DeleteAccountsCustomerDialogInterface() = default;
    virtual void deleteRecord(const QString &id) = 0;
};

// Its row is StaysOpen as well, so confirming does not close the dialog by itself.
class CancelDialogInterface
{
public:
    virtual ~CancelDialogInterface() = default;
    virtual void cancelRecord() = 0;
};

class BhidanDoneDialogInterface
{
public:
    virtual ~BhidanDoneDialogInterface() = default;
    // The JSON comes as unparsed text, so parsing it and handling malformed input is up to the
    // implementer.
    virtual void callBack(const QString &bhidanJson) = 0;
};

class RevertBhidanDialogInterface
{
public:
    virtual ~RevertBhidanDialogInterface() = default;
    // Carries no data: the implementer must itself know which entry the dialog was opened for. The
    // dialog closes itself after this call, as it does after callBack above.
    virtual void revertBack() = 0;
};

} // namespace core
