#pragma once

#include "account/KhataTypeListingDialog.h"
#include "account/UnitModels.h"
#include "core/api/Road.h"
#include "core/api/SaveGate.h"

#include <QWidget>

class QLineEdit;

namespace core::ui {
class ElidedLabel;
class LoaderOverlay;
} // namespace core::ui

namespace account {

class FormField;

// The two inputs of a new unit, shared by the first unit set-up and the add-unit dialog: "Unit
// Name" (at most 25 characters) and "Khata Type" (a box that opens the khata type picker), each
// with its error icon and message, and the "saveUnit" request they make. The two screens differ
// in "fromSignUp", in the picker's barrier and in what a saved unit leads to.
//
// Object names: "unitNameField" with "unitNameErrorIcon" / "unitNameError", and "khataTypeBox"
// (the chosen name beside it: "khataTypeName") with "khataTypeErrorIcon" / "khataTypeError".
class UnitForm : public QWidget, public KhataTypeListingDialogInterface
{
    Q_OBJECT
public:
    // `fromSignUp` is sent as "fromSignUp"; `dimmedPicker` darkens the screen below the picker.
    UnitForm(const QString &fromSignUp, bool dimmedPicker, int fieldWidth, QWidget *parent = nullptr);

    QLineEdit *unitEdit() const { return m_unitEdit; }
    // The unit name as typed, spaces included.
    QString unitName() const;
    const QString &khataTypeId() const { return m_khataId; }
    const QString &khataTypeName() const { return m_khataName; }

    void selectKhataType(const QString &id, const QString &name) override;
    void openKhataTypePicker();

    // The save: checks both inputs (each that fails shows its error) and, when both pass, posts
    // "saveUnit" along `road`. One save at a time: while one is under way this does nothing.
    void save(core::Road<SaveUnitsResponseModel> road);
    bool saving() const { return m_gate.busy(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_fromSignUp;
    bool m_dimmedPicker;
    QLineEdit *m_unitEdit;
    void showKhataName();

    QLineEdit *m_khataBox;
    core::ui::ElidedLabel *m_khataShown;
    FormField *m_unitField;
    FormField *m_khataField;
    QString m_khataId;
    QString m_khataName;
    core::SaveGate m_gate;
};

// Adds a unit to the company from the unit switcher: "saveUnit" with "fromSignUp" "0". It closes
// with true once the service has saved the unit; its close icon (and a tap beside it, when the
// opener allows) close it with no value.
class AddUnitsDialog : public QWidget
{
    Q_OBJECT
public:
    explicit AddUnitsDialog(QWidget *parent = nullptr);

    // The "SAVE" button.
    void callSaveUnitsApiCall();
    UnitForm *form() const { return m_form; }

private:
    UnitForm *m_form;
    core::ui::LoaderOverlay *m_loader;
};

} // namespace account
