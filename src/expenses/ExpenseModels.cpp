/*
 * Turns expense requests into form maps and replies into structs, and holds the date rules shared
 * by the form and the listing. Each getMapData() gives core::form the operation, the session, a
 * list of keys and the values held by the model. In the other direction, groups keep their rows as
 * raw JSON until rows() is called. The date functions touch no state, so they can be called in any
 * order.
 */
#include "expenses/ExpenseModels.h"

#include "core/api/FormKeys.h"
#include "core/api/JsonReaders.h"

#include <QDateTime>

namespace expenses {

using core::FormMap;
using core::buildForm;
using core::json::readText;

namespace {
using namespace core::formKeys;
} // namespace

// Pairs each JSON key with the member it fills; the keys mix two spellings and must stay as the
// server writes them.
GetExpenseDataArrList GetExpenseDataArrList::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetExpenseDataArrList>(o,
                                                    {{"expenseId", &GetExpenseDataArrList::expenseId},
                                                     {"expense_date", &GetExpenseDataArrList::expenseDate},
                                                     {"descriptions", &GetExpenseDataArrList::descriptions},
                                                     {"amount", &GetExpenseDataArrList::amount},
                                                     {"name", &GetExpenseDataArrList::name}});
}

GetAllExpensesArrData GetAllExpensesArrData::fromMap(const QJsonObject &o)
{
    GetAllExpensesArrData d;
    d.expenseDate = readText(o, QStringLiteral("expense_date"));
    d.totalAmount = readText(o, QStringLiteral("totalAmount"));
    d.totalMonthAmount = readText(o, QStringLiteral("totalMonthAmount"));
    d.expenseData = core::json::readObjects(o, QStringLiteral("expenseData"));
    return d;
}

// Converts the raw records anew on each call, so a caller that loops should keep the returned
// list.
QList<GetExpenseDataArrList> GetAllExpensesArrData::rows() const
{
    return core::readRows<GetExpenseDataArrList>(expenseData);
}

// Each key in the value pairs also stands in the key list above them, so the two have to be kept
// in step when a field changes.
FormMap GetAllExpensesRequestModel::getMapData() const
{
    return core::form(
        "GetAllExpensesRequestModel", "getAllExpenses", session,
        "option deviceType deviceId pushKey userId sessionToken filterDate? page company_id searchText? unit_id",
        {{"pushKey", pushKey}, {"filterDate", filterDate}, {"page", page}, {"searchText", searchText}});
}

FormMap DeleteExpensesRequestModel::getMapData() const
{
    return core::form("DeleteExpensesRequestModel", "deleteExpense", session,
                      "deviceType deviceId pushKey sessionToken userId option expenseId company_id unit_id",
                      {{"pushKey", pushKey}, {"expenseId", expenseId}});
}

FormMap AddExpenseRequestModel::getMapData() const
{
    return core::form(
        "AddExpenseRequestModel", "addExpenseDetails", session,
        "option userId deviceType deviceId sessionToken pushKey name expense_date amount company_id unit_id",
        {{"pushKey", pushKey}, {"name", name}, {"expense_date", expenseDate}, {"amount", amount}});
}

// The id is what onAccepted() needs for a bill upload; when it is absent the text is "" and no
// upload starts.
void AddExpenseResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    expenseId = readText(o, QStringLiteral("expenseId"));
}

FormMap EditExpenseRequestModel::getMapData() const
{
    return core::form(
        "EditExpenseRequestModel", "editExpenseDetails", session,
        "deviceType deviceId sessionToken userId option pushKey name expense_date amount expenseId company_id unit_id",
        {{"pushKey", pushKey},
         {"name", name},
         {"expense_date", expenseDate},
         {"amount", amount},
         {"expenseId", expenseId}});
}

// The image is not part of this map; uploadBill() sets it on the road as the file to send.
FormMap UploadExpenseBillRequestModel::getMapData() const
{
    return core::form("UploadExpenseBillRequestModel", "uploadExpenseBill", session,
                      "option deviceType deviceId userId sessionToken pushKey expenseId company_id unit_id",
                      {{"pushKey", pushKey}, {"expenseId", expenseId}});
}

// The whole text must match, so "2024-03-05 00:00:00.000" is invalid here although rowDateText()
// reads it.
QDate groupDate(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

// With groups dated 2024-03-05, 2024-03-01 and 2024-02-28, index 0 gives false, index 1 true
// because the month changes, and index 2 true as the last. Once a further February group is
// loaded, index 2 turns false.
bool showsMonthTotal(const QList<GetAllExpensesArrData> &groups, int i)
{
    if (i < 0 || i >= groups.size())
        return false;
    const QDate here = groupDate(groups.at(i).expenseDate);
    if (!here.isValid())
        return false;
    // Answered before the next group is read, which keeps at(i + 1) within the list.
    if (i + 1 == groups.size())
        return true;
    const QDate next = groupDate(groups.at(i + 1).expenseDate);
    return !next.isValid() || next.year() != here.year() || next.month() != here.month();
}

// Expects a valid day; an invalid one would leave only the time part with its leading space.
QString midnightText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}

// "2024-03-05T10:00:00" becomes "05-03-2024", while a text such as "n/a" comes back unchanged, so
// the cell still shows what was stored.
QString rowDateText(const QString &iso)
{
    QDate d = QDate::fromString(iso.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDateTime::fromString(iso, Qt::ISODateWithMs).date();
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : iso;
}

} // namespace expenses
