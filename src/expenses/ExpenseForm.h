#pragma once

#include "core/platform/ImagePickerDialogInterface.h"
#include "core/api/SaveGate.h"
#include "expenses/ExpenseModels.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
} // namespace core::ui

namespace expenses {

class GetAllExpenses;

// The add and the edit expense forms are one form; where they differ:
//
// | what                   | add ("AddExpenseActivity")        | edit ("EditExpenseActivity")         |
// |------------------------|-----------------------------------|--------------------------------------|
// | title                  | "Add Expense"                     | "Edit Expense"                       |
// | button                 | "Save", always                    | "Update", only with edit flag "0"    |
// | amount pattern         | 1-8 digits, 2 decimals            | any digits, 2 decimals               |
// | remarks error "name"   | text longer than 4                | text longer than 1                   |
// | focus at open          | remarks, asked at once and again  | remarks, after the first frame       |
// | amount checked on blur | yes ("done" or focus lost)        | no                                   |
// | failed post            | error screen                      | error screen                         |
// | values at open         | empty; date today                 | the row's name, amount, date         |
// | Ctrl+S method, action  | saveExpense, "save"               | updateExpense, "update"              |
// | bill image             | "Attach bill"                     | none                                 |
//
// Save, Enter and Ctrl+S all go through one SaveGate; a second save while one is under way is
// dropped. Status 1 closes with true; with a bill image the add form hands it to the listing
// (uploadImageToExpensePage) and closes with false; a status 1 that comes after the form closed
// uploads the bill for the window, whether the listing is still open or not. Status 0 shows the
// message; 2 goes to login.
//
// Object names: "remarksBox", "amountBox" (ErrorFields; their edits "remarks", "amount"), "dateBox", "remarksCounter",
// "save", "attachBill", "billName", "back".
class ExpenseForm : public QWidget, public core::ImagePickerDialogInterface
{
    Q_OBJECT
public:
    enum class Kind { Add, Edit };
    struct Values
    {
        QString expenseId;
        QString name;
        QString descriptions;
        QString amount;
        QString expenseDate;
        QString editFlag = QStringLiteral("0");
    };

    ExpenseForm(Kind kind, GetAllExpenses *opener, const Values &values, QWidget *parent = nullptr);

    bool canSave() const;
    bool saving() const { return m_gate.busy(); }
    // The text sent as expense_date now.
    QString sentDate() const;

    // The confirmed date of the date picker.
    void pickDate(const QDate &date);
    // Validates and sends (Save, Enter, Ctrl+S).
    void save();
    // ImagePickerDialogInterface: the bill image picked.
    void userImage(const QString &file) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openDatePicker();
    void checkAmount();
    void updateRemarksMessage();
    void updateDateBox();
    void onAccepted(const QString &expenseId);

    Kind m_kind;
    QPointer<GetAllExpenses> m_opener;
    Values m_values;
    QDateTime m_now;
    QDate m_expenseDate;
    QString m_storedDate; // add: the picked date text; edit: the row's date, then each pick
    QString m_billImage;
    core::ui::ErrorField *m_remarks = nullptr;
    core::ui::ErrorField *m_amount = nullptr;
    QLabel *m_dateBox = nullptr;
    QLabel *m_counter = nullptr;
    QLabel *m_billName = nullptr;
    QPushButton *m_save = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
    core::SaveGate m_gate;
};

// The add form, opened by the listing with itself as the opener.
class AddExpenseActivity : public ExpenseForm
{
    Q_OBJECT
public:
    explicit AddExpenseActivity(GetAllExpenses *opener, QWidget *parent = nullptr);
};

// The edit form: the row's id, name, remarks, amount and date, and the listing's edit right.
class EditExpenseActivity : public ExpenseForm
{
    Q_OBJECT
public:
    explicit EditExpenseActivity(const EditExpenseArgs &args, QWidget *parent = nullptr);
};

} // namespace expenses
