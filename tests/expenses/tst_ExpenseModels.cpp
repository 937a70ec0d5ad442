/*
 * Pins the expenses models to literal expectations: request keys, values and refusals on the way
 * out, parsed fields on the way in. The requests are filled from one fixed session and turned into
 * forms by getMapData, while replies are parsed from JSON text through fromMap. Between the two
 * stand the small rules the screens use, namely date texts, the amount filter and the choice of
 * the group that carries a month's total. Nothing here needs a service or a window.
 */
#include "core/text/InputFormatters.h"
#include "expenses/ExpenseModels.h"

#include <QJsonDocument>
#include <QtTest>

using namespace expenses;

// The forms of the expenses operations key by key, the amount filters of the two forms, the
// month-total rule and the rows read from replies.
class tst_ExpenseModels : public QObject
{
    Q_OBJECT

    static core::Session session()
    {
        // The values are positional, so their order must follow the order of the session's fields.
        return {QStringLiteral("1"),     QStringLiteral("dev"), QStringLiteral("42"), QStringLiteral("tok"),
                QStringLiteral("2.0.0"), QStringLiteral("5"),   QStringLiteral("9")};
    }
    // Only the date is set, which is all the month-total cases supply.
    static GetAllExpensesArrData group(const QString &date)
    {
        GetAllExpensesArrData g;
        g.expenseDate = date;
        return g;
    }
    // The text the field shows after typing `text` into an empty field, character by character
    // being irrelevant here: one edit from "" (or from its prefix).
    static bool keeps(core::SingleDigitFormatter::Variant v, const QString &text)
    {
        // The old value is the text without its last character. For "1.234" the edit judged is
        // "1.23" to "1.234"; for a single character such as "." it starts from an empty field. The
        // text counts as kept only if the formatter returns it unchanged.
        const core::SingleDigitFormatter f(v);
        const auto old = core::TextEditValue::atEnd(text.left(text.size() - 1));
        return f.formatEditUpdate(old, core::TextEditValue::atEnd(text)).text == text;
    }

private Q_SLOTS:
    void keyOrder_data()
    {
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QStringList>("keys");
        const core::Session s = session();
        // filterDate and searchText are empty here and the form must still be accepted with both
        // keys present.
        QTest::newRow("getAllExpenses: 11 keys")
            << GetAllExpensesRequestModel{s, "pk", "", "0", ""}.getMapData()
            << QStringList{"option",     "deviceType", "deviceId",   "pushKey",    "userId", "sessionToken",
                           "filterDate", "page",       "company_id", "searchText", "unit_id"};
        QTest::newRow("deleteExpense: option 6th")
            << DeleteExpensesRequestModel{s, "pk", "77"}.getMapData()
            << QStringList{"deviceType", "deviceId",  "pushKey",    "sessionToken", "userId",
                           "option",     "expenseId", "company_id", "unit_id"};
        QTest::newRow("addExpenseDetails")
            << AddExpenseRequestModel{s, "pk", "Tea", "2024-05-03 00:00:00.000", "7."}.getMapData()
            << QStringList{"option", "userId",       "deviceType", "deviceId",   "sessionToken", "pushKey",
                           "name",   "expense_date", "amount",     "company_id", "unit_id"};
        // The amount has three decimals, more than the input filter lets a user type, and the form
        // still has to be accepted.
        QTest::newRow("editExpenseDetails: option 5th")
            << EditExpenseRequestModel{s, "pk", "Tea", "2024-03-05", "12.345", "77"}.getMapData()
            << QStringList{"deviceType", "deviceId",     "sessionToken", "userId",    "option",     "pushKey",
                           "name",       "expense_date", "amount",       "expenseId", "company_id", "unit_id"};
        QTest::newRow("uploadExpenseBill")
            << UploadExpenseBillRequestModel{s, "pk", "77"}.getMapData()
            << QStringList{"option",  "deviceType", "deviceId",   "userId", "sessionToken",
                           "pushKey", "expenseId",  "company_id", "unit_id"};
    }
    void keyOrder()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QStringList, keys);
        // Checked before the keys so that a refused form fails with its reason and not with a
        // puzzling key list.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        QCOMPARE(form.keys(), keys);
        // The session may know the version, but these forms must not send it.
        QVERIFY(!form.contains("appVersion"));
    }

    void values()
    {
        const core::Session s = session();
        const auto list = GetAllExpensesRequestModel{s, "pk", "2024-03-05", "2", "tea"}.getMapData();
        QCOMPARE(list.value("option"), QString("getAllExpenses"));
        QCOMPARE(list.value("page"), QString("2"));
        QCOMPARE(list.value("filterDate"), QString("2024-03-05"));
        QCOMPARE(list.value("searchText"), QString("tea"));
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping and
        // would split the initialiser at its commas into several macro arguments.
        QCOMPARE((DeleteExpensesRequestModel{s, "pk", "77"}).getMapData().value("option"), QString("deleteExpense"));
        QCOMPARE((EditExpenseRequestModel{s, "pk", "a", "d", "1", "77"}).getMapData().value("option"),
                 QString("editExpenseDetails"));
        // A trailing point is sent as typed; the form does not tidy "7." into "7".
        QCOMPARE((AddExpenseRequestModel{s, "pk", "a", "d", "7."}).getMapData().value("amount"), QString("7."));
        QCOMPARE((UploadExpenseBillRequestModel{s, "pk", "77"}).getMapData().value("option"),
                 QString("uploadExpenseBill"));
    }

    void refusals()
    {
        const core::Session s = session();
        // Three fields are empty, but only pushKey is required, so it is the one named.
        QCOMPARE((GetAllExpensesRequestModel{s, "", "", "0", ""}).getMapData().refusal(),
                 QString("pushKey can't be null"));
        QCOMPARE((DeleteExpensesRequestModel{s, "pk", ""}).getMapData().refusal(), QString("expenseId can't be null"));
        QCOMPARE((AddExpenseRequestModel{s, "pk", "", "d", "1"}).getMapData().refusal(), QString("name can't be null"));
        QCOMPARE((UploadExpenseBillRequestModel{s, "pk", ""}).getMapData().refusal(),
                 QString("expenseId can't be null"));
    }

    void midnight()
    {
        // Two directions: a picked day becomes a timestamp text at midnight, and a stored date
        // becomes day-month-year for display. A time part is dropped, and text that is no date
        // comes back unchanged.
        QCOMPARE(midnightText(QDate(2024, 5, 3)), QString("2024-05-03 00:00:00.000"));
        QCOMPARE(rowDateText("2024-03-05"), QString("05-03-2024"));
        QCOMPARE(rowDateText("2024-03-05T10:20:00.000"), QString("05-03-2024"));
        QCOMPARE(rowDateText("soon"), QString("soon"));
    }

    void addAmountFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        // Up to eight whole digits and two decimals pass, and "7." must pass because it is a step
        // on the way to "7.5".
        for (const char *t : {"0", "0.5", "12345678.99", "7."})
            QTest::newRow(t) << QString(t) << true;
        // One case per limit: a leading zero twice, a ninth digit, a third decimal, a second point
        // and a point without a digit before it.
        for (const char *t : {"00", "012", "123456789", "1.234", "1..2", "."})
            QTest::newRow(t) << QString(t) << false;
    }
    void addAmountFilter()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        QCOMPARE(keeps(core::SingleDigitFormatter::Variant::EightDigitsNoLeadingZero, text), kept);
    }

    // A stored amount longer than the rule takes (it came unfiltered) is shown whole, may lose
    // digits and may not grow.
    void storedAmountMayShrink()
    {
        const core::SingleDigitFormatter f(core::SingleDigitFormatter::Variant::EightDigitsNoLeadingZero);
        const QList<core::InputFormatter> chain{f};
        // Going from twelve digits to eleven is accepted although eleven still exceeds eight.
        // Without this a user could not delete their way back to a valid amount.
        QCOMPARE(core::InputFormatter::judgeEdit(chain, core::TextEditValue::atEnd("123456789012"),
                                                 core::TextEditValue::atEnd("12345678901"))
                     .text,
                 QString("12345678901"));
        // Thirteen digits would grow the text, so the old twelve are returned.
        QCOMPARE(core::InputFormatter::judgeEdit(chain, core::TextEditValue::atEnd("123456789012"),
                                                 core::TextEditValue::atEnd("1234567890123"))
                     .text,
                 QString("123456789012"));
    }

    void monthTotal_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QList<bool>>("shown");
        // The total belongs under the last group of a month's run, so the first of two March
        // groups has none.
        QTest::newRow("same month") << QStringList{"2024-03-20", "2024-03-02"} << QList<bool>{false, true};
        QTest::newRow("next month") << QStringList{"2024-04-02", "2024-03-20"} << QList<bool>{true, true};
        QTest::newRow("same name other year") << QStringList{"2024-03-02", "2023-03-20"} << QList<bool>{true, true};
        // The undated group shows no total and also ends the run: the first group gets a total
        // although another March 2024 group follows later.
        QTest::newRow("bad date") << QStringList{"2024-03-02", "", "2024-03-01"} << QList<bool>{true, false, true};
    }
    void monthTotal()
    {
        QFETCH(QStringList, dates);
        QFETCH(QList<bool>, shown);
        QList<GetAllExpensesArrData> groups;
        for (const QString &d : dates)
            groups.append(group(d));
        for (int i = 0; i < groups.size(); ++i)
            QCOMPARE(showsMonthTotal(groups, i), shown.at(i));
    }

    void readsReply()
    {
        // Mixes what the parser must cope with: numbers where texts are expected, blanks around
        // values, and a second group lacking its date and rows.
        const QByteArray body = R"({"status":1,"message":"ok","arrData":[{"expense_date":" 2024-03-05 ",
            "totalAmount":120,"totalMonthAmount":"500","expenseData":[{"expenseId":7,"expense_date":"2024-03-05",
            "descriptions":"d","amount":"120","name":" Tea "}]},{"totalAmount":"1"}],
            "arrPermissions":[{"add_permission":"0","edit_permission":"1","delete_permission":"0","view_permission":"0"}]})";
        GetAllExpensesResponseModel m;
        m.fromMap(QJsonDocument::fromJson(body).object());
        QCOMPARE(m.rows.size(), 2);
        QCOMPARE(m.rows.at(0).expenseDate, QString("2024-03-05"));
        QCOMPARE(m.rows.at(0).totalAmount, QString("120"));
        // The group's entries are read through rows(), separately from the outer list.
        const auto rows = m.rows.at(0).rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).expenseId, QString("7"));
        QCOMPARE(rows.at(0).name, QString("Tea"));
        // A missing key reads as an empty text, and the group itself is kept in the list.
        QCOMPARE(m.rows.at(1).expenseDate, QString());
        QVERIFY(m.rows.at(1).expenseData.isEmpty());
        AddExpenseResponseModel add;
        // The new expense's id is trimmed as well, so " 31 " can be sent on as "31".
        add.fromMap(QJsonDocument::fromJson(R"({"status":1,"message":"","expenseId":" 31 "})").object());
        QCOMPARE(add.expenseId, QString("31"));
    }
};

// Only values are tested, so no GUI application is created.
QTEST_GUILESS_MAIN(tst_ExpenseModels)
#include "tst_ExpenseModels.moc"
