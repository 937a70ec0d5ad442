#pragma once

#include "core/api/FormMap.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include "core/api/Permissions.h"
#include "screens/ExpenseScreens.h"

// The request and reply models of the business expenses. Texts are read
// trimmed, "" when absent.
namespace expenses {

// ---- getAllExpenses ----

// One expense (row) of a group.
struct GetExpenseDataArrList
{
    QString expenseId;
    QString expenseDate;
    QString descriptions;
    QString amount;
    QString name;
    static GetExpenseDataArrList fromMap(const QJsonObject &o);
};

// One date group of arrData; its rows stay raw records until drawn.
struct GetAllExpensesArrData
{
    QString expenseDate;
    QString totalAmount;
    QString totalMonthAmount;
    QList<QJsonObject> expenseData;
    static GetAllExpensesArrData fromMap(const QJsonObject &o);
    QList<GetExpenseDataArrList> rows() const;
};

struct GetAllExpensesRequestModel
{
    core::Session session;
    QString pushKey;
    QString filterDate;
    QString page;
    QString searchText;
    core::FormMap getMapData() const;
};

inline constexpr char kGetAllExpenses[] = "GetAllExpensesResponseModel";
using GetAllExpensesResponseModel = core::NamedRowsResponse<GetAllExpensesArrData, kGetAllExpenses>;

// ---- deleteExpense ----

struct DeleteExpensesRequestModel
{
    core::Session session;
    QString pushKey;
    QString expenseId;
    core::FormMap getMapData() const;
};

inline constexpr char kDeleteExpenses[] = "DeleteExpensesResponseModel";
using DeleteExpensesResponseModel = core::NamedEnvelope<kDeleteExpenses>;

// ---- addExpenseDetails ----

struct AddExpenseRequestModel
{
    core::Session session;
    QString pushKey;
    QString name;        // trimmed remarks
    QString expenseDate; // picked "yyyy-MM-dd" or today "yyyy-MM-dd 00:00:00.000"
    QString amount;      // as typed
    core::FormMap getMapData() const;
};

struct AddExpenseResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "AddExpenseResponseModel";
    QString expenseId;
    void fromMap(const QJsonObject &o);
};

// ---- editExpenseDetails ----

struct EditExpenseRequestModel
{
    core::Session session;
    QString pushKey;
    QString name;
    QString expenseDate;
    QString amount;
    QString expenseId;
    core::FormMap getMapData() const;
};

inline constexpr char kEditExpense[] = "EditExpenseResponseModel";
using EditExpenseResponseModel = core::NamedEnvelope<kEditExpense>;

// ---- uploadExpenseBill (multipart, file part "file") ----

struct UploadExpenseBillRequestModel
{
    core::Session session;
    QString pushKey;
    QString expenseId;
    core::FormMap getMapData() const;
};

inline constexpr char kUploadExpenseBill[] = "UploadExpenseBillResponseModel";
using UploadExpenseBillResponseModel = core::NamedEnvelope<kUploadExpenseBill>;

// ---- pure rules ----

// The group's date read as "yyyy-MM-dd"; invalid when it does not read so.
QDate groupDate(const QString &text);

// Whether group i shows its month-total line: it is the last loaded one, or the next group's
// date does not read, or the next group falls in another month (year and month both compared:
// the build's reading of 23.101 step 6). False when group i itself does not read.
bool showsMonthTotal(const QList<GetAllExpensesArrData> &groups, int i);

// "yyyy-MM-dd 00:00:00.000" of a day: the expense date sent before any pick.
QString midnightText(const QDate &day);

// A row's ISO date or date-time as "dd-MM-yyyy"; the text itself when it does not read.
QString rowDateText(const QString &iso);

// What its screens are opened with: their contracts, declared in src/screens.
using screens::GetAllExpensesArgs;

// The edit form: the expense row it edits and the listing's rights. Its handle is declared here,
// beside the row it takes, as only its own area and the composition root open it.
struct EditExpenseArgs
{
    GetExpenseDataArrList expense{};
    core::Permissions rights{};
};
inline constexpr core::Screen<EditExpenseArgs> EditExpenseScreen{"EditExpenseActivity"};

} // namespace expenses
