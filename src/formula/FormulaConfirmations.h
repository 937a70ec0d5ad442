#pragma once

#include "core/ui/dialogs/ConfirmationDialog.h"

// The confirmations of the formula listings' screens, each the core ConfirmationDialog
// configured by its row: the opener implements the interface of the dialog it opens, and the
// dialog calls its one operation once confirmed. The system's "delete" operation is a C++
// keyword, so it is spelled `deleteRecord` here.
namespace formula {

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
    virtual void deleteWarpingFormula(int index, const QString &id) = 0;
};

class DeleteRapierDialogInterface
{
public:
    virtual ~DeleteRapierDialogInterface() = default;
    virtual void deleteRecord(int index, const QString &id) = 0;
};

core::ui::ConfirmationDialog *DeleteCostFormulaDialog(DeleteCostFormulaInterface *listener, const QString &id,
                                                      int index);
core::ui::ConfirmationDialog *DeleteMultipleFormulaDialog(DeleteMultipleFormulaDialogInterface *listener,
                                                          const QString &id, int index);
core::ui::ConfirmationDialog *DeleteWarpingFormulaDialog(DeleteWarpingFormulaInterface *listener, const QString &id,
                                                         int index);
core::ui::ConfirmationDialog *DeleteRapierDialog(DeleteRapierDialogInterface *listener, const QString &id, int index);

// The rows, for the gallery and the tests.
extern const core::ui::Confirmation deleteCostFormulaDialogRow;
extern const core::ui::Confirmation deleteMultipleFormulaDialogRow;
extern const core::ui::Confirmation deleteWarpingFormulaDialogRow;
extern const core::ui::Confirmation deleteRapierDialogRow;

} // namespace formula
