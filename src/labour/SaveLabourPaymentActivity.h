#pragma once

#include "core/api/SaveGate.h"
#include "labour/PaymentModels.h"
#include "screens/LabourScreens.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
} // namespace core::ui

namespace labour {

// "Warning!": the amount is above the labour's decided amount. Save answers with the trimmed
// remark (an empty one shows "Enter remark", blanks "Enter valid remark"); "Save Without Remark"
// answers with an empty remark; Enter is Save. Each button answers once until the form re-arms
// them after a save that did not go through. Object names: "remark", "remarkErrorIcon",
// "remarkError", "warningSave", "saveWithoutRemark", "warningClose".
class WarningDialogPayments : public QWidget
{
    Q_OBJECT
public:
    using WarningDialogInterface = std::function<void(const QString &remark)>;

    WarningDialogPayments(WarningDialogInterface paymentForm, bool isSaveLocked, QWidget *parent = nullptr);

    void save();
    void saveWithoutRemark();
    // The save the answer started did not go through: both buttons answer again.
    void reArm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WarningDialogInterface m_paymentForm;
    // The remark, with its error icon and message.
    core::ui::ErrorField *m_remark;
    bool m_canSaveWithoutRemark = true;
    bool m_isSaveLocked;
};

// What an opener hands the payment form: all empty to add; a payment's values to edit (its
// contract, screens/LabourScreens.h).
using screens::PaymentFormValues;

// "Add Payment" / "Edit Payment", a modal card: date, labour (from the labour picker), amount,
// notes and the month the payment counts for. An amount above the limit (the labour's salary)
// asks for a remark first. One save at a time: the button, Enter, Ctrl+S and the warning's
// answers all pass one gate until the reply. A saved payment closes the warning and the form
// with true.
class SaveLabourPaymentActivity : public QWidget
{
    Q_OBJECT
public:
    explicit SaveLabourPaymentActivity(const PaymentFormValues &values, QWidget *parent = nullptr);

    bool isEdit() const { return m_edit; }
    void selectLabour(const QString &labourId, const QString &fullName, const QString &salary);
    void addPayment();
    void handleButtonPress();
    void pickDate(const QDate &date);
    void setPaymentMonth(const QDate &month);
    void getLabourPaymentTypesApi();
    int paymentTypeCount() const { return int(m_paymentTypes.size()); }

private:
    void send(const QString &remark);
    void updateView();
    void openPicker();
    QString dateText() const;

    bool m_edit;
    PaymentFormValues m_values;
    QString m_labourId;
    QString m_labourName;
    QString m_limitAmount;
    QDate m_opened;
    QString m_dateText;
    QDate m_paymentMonth;
    QString m_storedMonth; // the stored month's text, sent as it came until a month is picked
    QList<LabourPaymentTypesArrData> m_paymentTypes;
    core::SaveGate m_gate;
    QPointer<WarningDialogPayments> m_warning;

    QLabel *m_dateBox;
    core::ui::ErrorField *m_labour;
    QAction *m_labourClear;
    QWidget *m_amountBlock;
    core::ui::ErrorField *m_amount;
    QPlainTextEdit *m_notes;
    QLabel *m_monthBox;
    QPushButton *m_save;
    core::ui::LoaderOverlay *m_loader;
};

} // namespace labour
