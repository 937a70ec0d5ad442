/*
 * Pairs the five expense request models with hand-written counterparts that inherit their fields
 * and build the form themselves. Each data row wraps one such pair in a check object together with
 * a filled model and pointers to that model's own fields. The test function then only calls the
 * check and reads the text it returns, where empty means the two forms agree. A change to a
 * model's keys or their order therefore has to be repeated in its counterpart here, or the
 * matching row fails.
 */
#include "expenses/ExpenseModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"

#include <QtTest>

using namespace expenses;
using core::buildForm;
using core::FormMap;
using namespace core::formKeys;

// Every expense form against the same form listed field by field for the builder: the same keys,
// order, values, refusals and console print, with each session and own field emptied in turn.
namespace {

// Spelled out here, while the other shared keys, such as kOption and kUserId, come from
// core::formKeys.
const QString kPushKey = QStringLiteral("pushKey");

// Adds no data of its own, so it carries the same fields as its base; only getMapData is declared
// anew, under the same name.
struct RefGetAllExpensesRequestModel : GetAllExpensesRequestModel
{
    FormMap getMapData() const
    {
        const core::Session &s = session;
        // The order of the entries is part of the expectation. The trailing false on filterDate
        // and searchText lets them be empty: a listing without a filter or search is a valid
        // request, while an empty pushKey is refused.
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
};

// Here the option comes sixth, after the device, push key and session entries, not first as in the
// listing form.
struct RefDeleteExpensesRequestModel : DeleteExpensesRequestModel
{
    FormMap getMapData() const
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
};

// The user id directly follows the option here, ahead of the device entries, and the date travels
// under the key expense_date although the field is called expenseDate.
struct RefAddExpenseRequestModel : AddExpenseRequestModel
{
    FormMap getMapData() const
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
};

// Not the add form plus an id: the option moves to fifth place and expenseId sits between amount
// and company_id.
struct RefEditExpenseRequestModel : EditExpenseRequestModel
{
    FormMap getMapData() const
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
};

// Describes only the text fields; the bill image itself is no entry of this form.
struct RefUploadExpenseBillRequestModel : UploadExpenseBillRequestModel
{
    FormMap getMapData() const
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
};

} // namespace

class tst_ExpenseForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A field added to a model needs three changes here: an entry in the counterpart's list, a
    // value in the row's initialiser and a pointer in the row's field list, without which it is
    // not among the own fields handed over for emptying.
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        using G = GetAllExpensesRequestModel;
        // The own values differ from one another within a row, so two swapped fields, say page and
        // filterDate, would show up as "pg" against "fd".
        QTest::newRow("getAllExpenses") << sameForms<RefGetAllExpensesRequestModel>(
            G{s, "push", "fd", "pg", "srch"}, {&G::pushKey, &G::filterDate, &G::page, &G::searchText});
        using D = DeleteExpensesRequestModel;
        QTest::newRow("deleteExpense") << sameForms<RefDeleteExpensesRequestModel>(D{s, "push", "ex"},
                                                                                   {&D::pushKey, &D::expenseId});
        using A = AddExpenseRequestModel;
        QTest::newRow("addExpenseDetails") << sameForms<RefAddExpenseRequestModel>(
            A{s, "push", "nm", "date", "amt"}, {&A::pushKey, &A::name, &A::expenseDate, &A::amount});
        using E = EditExpenseRequestModel;
        QTest::newRow("editExpenseDetails") << sameForms<RefEditExpenseRequestModel>(
            E{s, "push", "nm", "date", "amt", "ex"},
            {&E::pushKey, &E::name, &E::expenseDate, &E::amount, &E::expenseId});
        using U = UploadExpenseBillRequestModel;
        QTest::newRow("uploadExpenseBill")
            << sameForms<RefUploadExpenseBillRequestModel>(U{s, "push", "ex"}, {&U::pushKey, &U::expenseId});
    }
    void sameForms()
    {
        // The column holds a callable, so the comparison runs here and not while the rows are
        // being built.
        QFETCH(testsupport::FormCheck, check);
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Building forms needs no widgets, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_ExpenseForms)
#include "tst_ExpenseForms.moc"
