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
const QString kPushKey = QStringLiteral("pushKey");
} // namespace

GetExpenseDataArrList GetExpenseDataArrList::fromMap(const QJsonObject &o)
{
    return core::readTextRow<GetExpenseDataArrList>(o, {{"expenseId", &GetExpenseDataArrList::expenseId},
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

QList<GetExpenseDataArrList> GetAllExpensesArrData::rows() const
{
    return core::readRows<GetExpenseDataArrList>(expenseData);
}

FormMap GetAllExpensesRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("GetAllExpensesRequestModel"),
                     {{kOption, QStringLiteral("getAllExpenses")},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kPushKey, pushKey},
                      {kUserId, s.userId},
                      {kSessionToken, s.sessionToken},
                      {QStringLiteral("filterDate"), filterDate, false},
                      {QStringLiteral("page"), page},
                      {kCompanyId, s.companyId},
                      {QStringLiteral("searchText"), searchText, false},
                      {kUnitId, s.unitId}});
}

FormMap DeleteExpensesRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("DeleteExpensesRequestModel"),
                     {{kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kPushKey, pushKey},
                      {kSessionToken, s.sessionToken},
                      {kUserId, s.userId},
                      {kOption, QStringLiteral("deleteExpense")},
                      {QStringLiteral("expenseId"), expenseId},
                      {kCompanyId, s.companyId},
                      {kUnitId, s.unitId}});
}

FormMap AddExpenseRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("AddExpenseRequestModel"),
                     {{kOption, QStringLiteral("addExpenseDetails")},
                      {kUserId, s.userId},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kPushKey, pushKey},
                      {QStringLiteral("name"), name},
                      {QStringLiteral("expense_date"), expenseDate},
                      {QStringLiteral("amount"), amount},
                      {kCompanyId, s.companyId},
                      {kUnitId, s.unitId}});
}

void AddExpenseResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    expenseId = readText(o, QStringLiteral("expenseId"));
}

FormMap EditExpenseRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("EditExpenseRequestModel"),
                     {{kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kSessionToken, s.sessionToken},
                      {kUserId, s.userId},
                      {kOption, QStringLiteral("editExpenseDetails")},
                      {kPushKey, pushKey},
                      {QStringLiteral("name"), name},
                      {QStringLiteral("expense_date"), expenseDate},
                      {QStringLiteral("amount"), amount},
                      {QStringLiteral("expenseId"), expenseId},
                      {kCompanyId, s.companyId},
                      {kUnitId, s.unitId}});
}

FormMap UploadExpenseBillRequestModel::getMapData() const
{
    const core::Session &s = session;
    return buildForm(QStringLiteral("UploadExpenseBillRequestModel"),
                     {{kOption, QStringLiteral("uploadExpenseBill")},
                      {kDeviceType, s.deviceType},
                      {kDeviceId, s.deviceId},
                      {kUserId, s.userId},
                      {kSessionToken, s.sessionToken},
                      {kPushKey, pushKey},
                      {QStringLiteral("expenseId"), expenseId},
                      {kCompanyId, s.companyId},
                      {kUnitId, s.unitId}});
}

QDate groupDate(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

bool showsMonthTotal(const QList<GetAllExpensesArrData> &groups, int i)
{
    if (i < 0 || i >= groups.size())
        return false;
    const QDate here = groupDate(groups.at(i).expenseDate);
    if (!here.isValid())
        return false;
    if (i + 1 == groups.size())
        return true;
    const QDate next = groupDate(groups.at(i + 1).expenseDate);
    return !next.isValid() || next.year() != here.year() || next.month() != here.month();
}

QString midnightText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}

QString rowDateText(const QString &iso)
{
    QDate d = QDate::fromString(iso.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDateTime::fromString(iso, Qt::ISODateWithMs).date();
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : iso;
}

} // namespace expenses
