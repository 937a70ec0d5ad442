/*
 * Exercises the request forms, reply rows and small text rules of the labour, attendance and
 * payment models with Qt Test, using literal values and JSON texts as input. Qt Test runs each
 * private slot as a test; a slot ending in _data first fills a table, and the slot of the same
 * name without the suffix then runs once per row. Columns are matched to QFETCH and QTEST by their
 * text name, so renaming one means renaming it in both slots. Forms are built from one fixed
 * session and one fixed set of labour fields, and a test that needs a gap clears a field in its
 * own copy. Because both helpers return by value, no test can disturb the input of another.
 */
#include "labour/AttendanceModels.h"
#include "labour/CreateLabourActivity.h"
#include "labour/LabourModels.h"
#include "labour/PaymentModels.h"

#include <QJsonDocument>
#include <QtTest>

using namespace labour;

// The forms of the labour register operations key by key, the rows read from replies, the
// labour form's field rules and its date texts.
class tst_LabourModels : public QObject
{
    Q_OBJECT

    static core::Session session()
    {
        // The values are matched by position, so they must follow the order in which Session takes
        // them. None is empty, which lets a refusal test clear one field and know the rest are
        // filled.
        return {QStringLiteral("1"),     QStringLiteral("dev"), QStringLiteral("42"), QStringLiteral("tok"),
                QStringLiteral("2.0.0"), QStringLiteral("5"),   QStringLiteral("9")};
    }
    static LabourFields fields()
    {
        // Also matched by position. The sixth value is empty, and keyOrder still requires ok()
        // from the add and edit forms built on it, so that gap must not cause a refusal.
        return {"Ramesh", "1", "9876543210", "Surat", "2024-03-05", "", "1", "12000", "123412341234"};
    }

private Q_SLOTS:
    void keyOrder_data()
    {
        // Each row holds a finished form, not the inputs for one, so the request models run while
        // the table is being filled and keyOrder only inspects the result.
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QStringList>("keys");
        const core::Session s = session();
        // The second argument is empty, yet searchText must still be among the keys: an empty
        // search is sent as a key and not left out.
        QTest::newRow("getAllLaboursData") << GetAllLaboursDataRequestModel{s, ""}.getMapData()
                                           << QStringList{"option",       "userId",     "deviceType", "deviceId",
                                                          "sessionToken", "company_id", "searchText", "unit_id"};
        // Here labourId comes before company_id, while the edit form below has it after. The two
        // orders are separate expectations and can't share one list.
        QTest::newRow("deleteLabour") << DeleteLabourRequestModel{s, "31"}.getMap()
                                      << QStringList{"option",       "userId",   "deviceType", "deviceId",
                                                     "sessionToken", "labourId", "company_id", "unit_id"};
        QTest::newRow("addLabour") << CreateLabourRequestModel{s, fields()}.getMapData()
                                   << QStringList{"option",       "userId",       "deviceType", "deviceId",
                                                  "sessionToken", "name",         "company_id", "labour_type",
                                                  "mobile",       "full_address", "join_date",  "releaving_date",
                                                  "is_active",    "salary",       "unit_id",    "aadhar_car_no"};
        QTest::newRow("editLabour: labourId after company_id")
            << EditLabourRequestModel{s, fields(), "31"}.getMapData()
            << QStringList{"option",         "userId",    "deviceType",  "deviceId", "sessionToken", "name",
                           "company_id",     "labourId",  "labour_type", "mobile",   "full_address", "join_date",
                           "releaving_date", "is_active", "salary",      "unit_id",  "aadhar_car_no"};
    }
    void keyOrder()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QStringList, keys);
        // Checked before the keys so that a refused form fails with its own refusal text instead
        // of a bare list mismatch.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        // List comparison is sensitive to order and length, so a moved, missing or additional key
        // fails the row.
        QCOMPARE(form.keys(), keys);
    }

    // Each row pairs a form with the exact refusal it must give; an empty text marks a form that
    // must not be refused.
    void refusals_data()
    {
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QString>("refusal");
        // Each copy lacks exactly one value, so the refusal in a row can be traced to that value
        // alone.
        core::Session noCompany = session();
        noCompany.companyId.clear();
        core::Session noToken = session();
        noToken.sessionToken.clear();
        LabourFields noType = fields();
        noType.labourType.clear();
        LabourFields noSalary = fields();
        noSalary.salary.clear();
        // The list query tolerates a session without a company, while the delete form in the next
        // row refuses the same session. Required fields are thus decided per request, not once for
        // the session.
        QTest::newRow("query without company goes") << GetAllLaboursDataRequestModel{noCompany, ""}.getMapData() << "";
        QTest::newRow("delete without company")
            << DeleteLabourRequestModel{noCompany, "31"}.getMap() << "company_id can't be null";
        QTest::newRow("query without token")
            << GetAllLaboursDataRequestModel{noToken, ""}.getMapData() << "sessionToken can't be null";
        QTest::newRow("delete without token")
            << DeleteLabourRequestModel{noToken, "31"}.getMap() << "sessionToken can't be null";
        QTest::newRow("delete without id")
            << DeleteLabourRequestModel{session(), ""}.getMap() << "labourId can't be null";
        // Add and edit need different fields: add insists on labour_type and lets an empty salary
        // through, edit insists on salary and lets an empty labour_type through. Sharing one
        // required list between them would break two of these rows.
        QTest::newRow("add needs the type")
            << CreateLabourRequestModel{session(), noType}.getMapData() << "labour_type can't be null";
        QTest::newRow("add goes without salary") << CreateLabourRequestModel{session(), noSalary}.getMapData() << "";
        QTest::newRow("edit needs the salary")
            << EditLabourRequestModel{session(), noSalary, "31"}.getMapData() << "salary can't be null";
        QTest::newRow("edit goes without type") << EditLabourRequestModel{session(), noType, "31"}.getMapData() << "";
        QTest::newRow("edit needs the id")
            << EditLabourRequestModel{session(), fields(), ""}.getMapData() << "labourId can't be null";
    }
    void refusals()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QString, refusal);
        QCOMPARE(form.refusal(), refusal);
    }

    // Pins how loosely typed JSON turns into text: the number 31 becomes "31", outer spaces are
    // trimmed, and both a null salary and an absent mobile compare equal to an empty string.
    // QString treats null and empty as equal here, so the test doesn't tell those two apart.
    void labourRowReadsTexts()
    {
        const QJsonObject o = QJsonDocument::fromJson(R"({"labour_id": 31, "full_name": "  Ramesh ",
            "labour_type": "0", "salary": null, "company_id": "5", "is_active": 1})")
                                  .object();
        const GetAllLaboursDataArrData row = GetAllLaboursDataArrData::fromMap(o);
        QCOMPARE(row.labourId, QString("31"));
        QCOMPARE(row.fullName, QString("Ramesh"));
        QCOMPARE(row.salary, QString());
        QCOMPARE(row.isActive, QString("1"));
        QCOMPARE(row.mobile, QString());

        // A reply that carries neither rows nor permissions must read as empty containers and not
        // fail.
        GetAllLaboursDataResponseModel reply;
        reply.fromMap(QJsonDocument::fromJson(R"({"status": 1, "message": "ok"})").object());
        QVERIFY(reply.rows.isEmpty());
        QVERIFY(reply.arrPermissions.isEmpty());
        // An absent status reads as 0, so it can't be mistaken for the 1 used in the reply above.
        GetAllLaboursDataResponseModel noStatus;
        noStatus.fromMap(QJsonDocument::fromJson(R"({"message": " m "})").object());
        QCOMPARE(noStatus.status, 0);
        QCOMPARE(noStatus.message, QString("m"));
    }

    void fieldRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("salary");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("nameFails");
        QTest::addColumn<bool>("salaryFails");
        // The message column is filled even when the salary passes: it is then "Enter salary".
        // Code that shows the message must therefore look at salaryFails first.
        QTest::addColumn<QString>("salaryMessage");
        QTest::addColumn<bool>("mobileFails");
        // An empty mobile passes, so the number is optional; name and salary are not. Both
        // failures are reported together, so one does not hide the other.
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << true << true << "Enter salary" << false;
        QTest::newRow("blank name") << "   "
                                    << "100"
                                    << "" << true << false << "Enter salary" << false;
        QTest::newRow("salary 0") << "A"
                                  << "0"
                                  << "" << false << true << "Enter valid salary" << false;
        QTest::newRow("salary 00") << "A"
                                   << "00"
                                   << "" << false << true << "Enter valid salary" << false;
        QTest::newRow("salary ten zeros") << "A"
                                          << "0000000000"
                                          << "" << false << true << "Enter valid salary" << false;
        // A leading zero alone is accepted; only salaries made up wholly of zeros, such as "0" or
        // "00", fail as invalid.
        QTest::newRow("salary 0500 passes") << "A"
                                            << "0500"
                                            << "" << false << false << "Enter salary" << false;
        // Ten digits are not enough by themselves: a mobile of ten zeros fails, as does the
        // five-digit one in the next row.
        QTest::newRow("ten-zero mobile") << "A"
                                         << "1"
                                         << "0000000000" << false << false << "Enter salary" << true;
        QTest::newRow("five digits") << "A"
                                     << "1"
                                     << "98765" << false << false << "Enter salary" << true;
        QTest::newRow("ten digits") << "A"
                                    << "1"
                                    << "9876543210" << false << false << "Enter salary" << false;
    }
    void fieldRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, salary);
        QFETCH(QString, mobile);
        const LabourChecks c = LabourChecks::of(name, salary, mobile);
        QTEST(c.nameFails, "nameFails");
        QTEST(c.salaryFails, "salaryFails");
        QTEST(c.salaryMessage, "salaryMessage");
        QTEST(c.mobileFails, "mobileFails");
    }

    void dateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("calendar");
        // Must equal the date that dateTexts passes to joinCalendarDate, because rows expecting it
        // check that the passed date comes back unchanged.
        const QDate held(2020, 1, 1);
        QTest::newRow("iso") << "2024-03-05"
                             << "05-03-2024" << QDate(2024, 3, 5);
        // Both orders are understood: "05-03-2024" and "2024-03-05" each mean 5 March 2024 and
        // show as the same text.
        QTest::newRow("day first") << "05-03-2024"
                                   << "05-03-2024" << QDate(2024, 3, 5);
        // Three dash-separated parts that are not numbers give today's date for the calendar,
        // whereas a text that is empty or has no dashes keeps the date already held. The shown
        // text is "Invalid date" in all three cases.
        QTest::newRow("letters") << "abc-def-ghi"
                                 << "Invalid date" << QDate::currentDate();
        QTest::newRow("empty") << ""
                               << "Invalid date" << held;
        QTest::newRow("no parts") << "2024"
                                  << "Invalid date" << held;
    }
    void dateTexts()
    {
        QFETCH(QString, text);
        QTEST(formatDisplayDate(text), "shown");
        QTEST(joinCalendarDate(text, QDate(2020, 1, 1)), "calendar");
    }

    // A step is 0.5, the value stays between 0.0 and 3.0, and the result is written with one
    // decimal, so "1" going up becomes "1.5". The flag follows the step as well as the value,
    // which is why old and new flags are both in the table.
    void attendanceSteps_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("newValue");
        QTest::addColumn<QString>("newFlag");
        QTest::newRow("2.5+") << "2.5"
                              << "0" << true << "3.0"
                              << "1";
        // 2.8 + 0.5 would be 3.3, so the result is cut to 3.0. As the value did rise, the flag
        // still turns to "1".
        QTest::newRow("2.8+") << "2.8"
                              << "0" << true << "3.0"
                              << "1";
        // At the upper limit a step up changes nothing, the flag included: it stays "0" although
        // the value is 3.0.
        QTest::newRow("3.0+ same") << "3.0"
                                   << "0" << true << "3.0"
                                   << "0";
        QTest::newRow("1+") << "1"
                            << "0" << true << "1.5"
                            << "1";
        QTest::newRow("empty+") << ""
                                << "0" << true << "0.5"
                                << "1";
        // Reaching zero does not clear the flag. It takes one more step down from 0.0, as in the
        // next row, to turn "1" into "0".
        QTest::newRow("0.5- keeps flag") << "0.5"
                                         << "1" << false << "0.0"
                                         << "1";
        QTest::newRow("0.0- drops flag") << "0.0"
                                         << "1" << false << "0.0"
                                         << "0";
        // 0.25 - 0.5 would be negative, so it stops at 0.0. The value was above zero before the
        // step, so the flag stays "1".
        QTest::newRow("0.25- stops at 0") << "0.25"
                                          << "1" << false << "0.0"
                                          << "1";
        // A value that is not finite counts as none: no "NaN" or "Infinity" is made.
        QTest::newRow("NaN+") << "NaN"
                              << "0" << true << "0.5"
                              << "1";
        QTest::newRow("Infinity+") << "Infinity"
                                   << "0" << true << "0.5"
                                   << "1";
    }
    void attendanceSteps()
    {
        QFETCH(QString, value);
        QFETCH(QString, flag);
        QFETCH(bool, up);
        // Only the two fields set here differ from a default row, and the step changes that row in
        // place.
        GetAllLaboursArrData row;
        row.attendanceValue = value;
        row.attendance = flag;
        if (up)
            row.incrementValue();
        else
            row.decrementValue();
        QTEST(row.attendanceValue, "newValue");
        QTEST(row.attendance, "newFlag");
    }

    void attendanceListAndForms()
    {
        GetAllLaboursArrData a;
        a.labourId = "31";
        a.attendance = "1";
        a.attendanceValue = "1.5";
        GetAllLaboursArrData b;
        b.labourId = "32";
        b.attendance = "0";
        b.attendanceValue = "0.0";
        // The text for display drops the decimal of "0.0", while the JSON below still sends "0.0".
        // The two forms of the value must not be swapped.
        QCOMPARE(b.shownValue(), QString("0"));
        // The JSON is compared as plain text, so key order, quoting and the lack of spaces all
        // count. A QJsonObject sorts its keys and would put attendance before labourId, which
        // would fail here. Values go as strings, and 3 May is padded to "2024-05-03".
        QCOMPARE(
            attendanceJson({a, b}, QDate(2024, 5, 3)),
            QString(
                R"([{"labourId":"31","attendance":"1","attendance_date_time":"2024-05-03","attendance_value":"1.5"},)"
                R"({"labourId":"32","attendance":"0","attendance_date_time":"2024-05-03","attendance_value":"0.0"}])"));
        // No rows give "[]" and not an empty text. That matters because an empty text is refused
        // by the mark form checked further down.
        QCOMPARE(attendanceJson({}, QDate(2024, 5, 3)), QString("[]"));
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // commas inside a braced list would otherwise split into additional macro arguments.
        QCOMPARE((GetAllLaboursRequestModel{session(), "2024-05-03"}.getMapData().keys()),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id",
                              "attendanceDate", "unit_id"}));
        // This form has its own key order, with sessionToken straight after option and userId
        // after deviceId, unlike the other forms in these tests.
        const core::FormMap mark = MarkAttendanceRequestModel{session(), "[]"}.getMapData();
        QCOMPARE(mark.keys(),
                 (QStringList{"option", "sessionToken", "deviceType", "deviceId", "userId", "company_id",
                              "attendanceJson", "unit_id"}));
        QCOMPARE(mark.value("option"), QString("markAttendance"));
        // The option value is spelled "getAllLabors", without the u of the class name, and is
        // compared letter by letter.
        QCOMPARE((GetAllLaboursRequestModel{session(), ""}.getMapData().value("option")), QString("getAllLabors"));
        QCOMPARE((MarkAttendanceRequestModel{session(), ""}.getMapData().refusal()),
                 QString("attendanceJson can't be null"));
        // Attendance rows take their id from the key labourId, while the register rows tested
        // earlier use labour_id. Numbers become text here too, so 1.5 reads as "1.5".
        const GetAllLaboursArrData read = GetAllLaboursArrData::fromMap(
            QJsonDocument::fromJson(R"({"labourId": 7, "full_name": " A ", "attendance_value": 1.5})").object());
        QCOMPARE(read.labourId, QString("7"));
        QCOMPARE(read.fullName, QString("A"));
        QCOMPARE(read.attendanceValue, QString("1.5"));
    }

    void balance_data()
    {
        QTest::addColumn<QString>("earned");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("balance");
        // 12000 - 4500.5 is 7499.5, which is rounded to the whole number 7500.
        QTest::newRow("half goes up") << "12000"
                                      << "4500.5"
                                      << "7500";
        QTest::newRow("over paid") << "12000"
                                   << "12500"
                                   << "-500";
        // An empty paid amount gives "0" and not the full 12000: when either text is no number,
        // the balance is zero.
        QTest::newRow("no payments") << "12000"
                                     << ""
                                     << "0";
        QTest::newRow("no number") << "abc"
                                   << "10"
                                   << "0";
        // 100 - 100.4 is -0.4, which rounds to zero. The expected text is "0", so no minus sign
        // may be left in front of it.
        QTest::newRow("over paid by less than a half") << "100"
                                                       << "100.4"
                                                       << "0";
    }
    void balance()
    {
        QFETCH(QString, earned);
        QFETCH(QString, paid);
        GetAllPaidPaymentsArrData row;
        row.totalSalaryTillNow = earned;
        row.advancePayment = paid;
        QTEST(row.balance(), "balance");
    }

    void monthTexts()
    {
        // The month is padded to two digits for the service, so March is "03", while October needs
        // no padding.
        QCOMPARE(month::forService(QDate(2024, 3, 9)), QString("2024-03"));
        QCOMPARE(month::forService(QDate(2024, 10, 1)), QString("2024-10"));
        QCOMPARE(month::label(QDate(2024, 3, 9)), QString("Mar 2024"));
        QCOMPARE(month::year(QDate(2024, 3, 9)), QString("2024"));
        // With the second argument true the date no longer matters, and the year text becomes
        // "all".
        QCOMPARE(month::year(QDate(2024, 3, 9), true), QString("all"));
        // The list opens with "All Time", then runs from the given date's year back over five
        // more: 2024 down to 2019.
        QCOMPARE(month::yearOptions(QDate(2024, 6, 1)),
                 (QStringList{"All Time", "2024", "2023", "2022", "2021", "2020", "2019"}));
        GetLabourPaymentHistoryArrData h;
        // The time of day is dropped from the shown date. A text that can't be read as a date,
        // such as "soon" below, is shown as it came.
        h.paymentDate = "2024-03-05 10:00:00";
        QCOMPARE(h.shownDate(), QString("Mar 05, 2024"));
        h.paymentDate = "soon";
        QCOMPARE(h.shownDate(), QString("soon"));
    }

    void paymentForms()
    {
        // Only this one of the two payment queries carries page, placed before sessionToken. The
        // history query has labour_id and paymentYear where this one has paymentMonth.
        const core::FormMap month = GetAllPaidPaymentsRequestModel{session(), "0", "2024-03", "1", ""}.getMapData();
        QCOMPARE(month.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "page", "sessionToken", "appVersion",
                              "company_id", "paymentMonth", "hidePagination", "labours", "unit_id"}));
        const core::FormMap history = GetLabourPaymentHistoryRequestModel{session(), "all", "", "1", ""}.getMapData();
        QCOMPARE(history.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "company_id",
                              "labour_id", "paymentYear", "hidePagination", "labours", "unit_id"}));
        core::Session noVersion = session();
        noVersion.appVersion.clear();
        // The refusal names "_appVersion" with a leading underscore for both payment queries,
        // while the save form tested later says "appVersion". Several other arguments are empty
        // here too, and the version is still the one reported.
        QCOMPARE((GetAllPaidPaymentsRequestModel{noVersion, "0", "", "", ""}.getMapData().refusal()),
                 QString("_appVersion can't be null"));
        QCOMPARE((GetLabourPaymentHistoryRequestModel{noVersion, "", "", "", ""}.getMapData().refusal()),
                 QString("_appVersion can't be null"));
        // Amounts arrive as JSON numbers and must become plain text: 1500.5 keeps its fraction,
        // and 1500 gets no decimals added. An empty paymentDetails list does not stop the row from
        // being kept.
        GetAllPaidPaymentsResponseModel reply;
        reply.fromMap(QJsonDocument::fromJson(R"({"status": 1, "total_salary": 1500.5, "paymentExceededMsg": " x ",
            "arrData": [{"labour_id": 3, "advancePayment": 1500, "paymentDetails": []}]})")
                          .object());
        QCOMPARE(reply.totalSalary, QString("1500.5"));
        QCOMPARE(reply.paymentExceededMsg, QString("x"));
        QCOMPARE(reply.rows.size(), 1);
        QCOMPARE(reply.rows.at(0).advancePayment, QString("1500"));
    }

    void amountRules_data()
    {
        // An empty error text means the amount is accepted.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "Enter amount";
        QTest::newRow("0") << "0"
                           << "Enter valid amount";
        // Unlike the salary rule, a leading zero is refused here. That also rules out "0.5", while
        // "12.5" passes.
        QTest::newRow("05") << "05"
                            << "Enter valid amount";
        QTest::newRow("0.5") << "0.5"
                             << "Enter valid amount";
        QTest::newRow("abc") << "abc"
                             << "Enter valid amount";
        // A single space counts as something entered, so it gets the "valid amount" text and not
        // the one for an empty field.
        QTest::newRow("blank") << " "
                               << "Enter valid amount";
        QTest::newRow("1500") << "1500"
                              << "";
        QTest::newRow("12.5") << "12.5"
                              << "";
    }
    void amountRules()
    {
        QFETCH(QString, amount);
        QTEST(amountError(amount), "error");
    }

    void paymentSaveForms()
    {
        // Matched by position. The fifth and seventh values are empty, and noLabour below, which
        // keeps both gaps, must still be ok() when saved.
        const PaymentFields p{"31", "2024-03-05", "1500", "9", "", "1", "", "2024-03"};
        QCOMPARE((SaveLabourPaymentRequestModel{session(), p}.getMapData().keys()),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "labour_id",
                              "payment_date", "payment_amount", "company_id", "unit_id", "remarks", "payment_type",
                              "notes", "payment_month"}));
        // The update form adds paymentId between unit_id and remarks; apart from that its keys
        // match the save form in the same order.
        QCOMPARE((UpdateLabourPaymentRequestModel{session(), p, "501"}.getMapData().keys()),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion", "labour_id",
                              "payment_date", "payment_amount", "company_id", "unit_id", "paymentId", "remarks",
                              "payment_type", "notes", "payment_month"}));
        PaymentFields noType = p;
        noType.paymentType.clear();
        QCOMPARE((SaveLabourPaymentRequestModel{session(), noType}.getMapData().refusal()),
                 QString("payment_type can't be null"));
        QCOMPARE((UpdateLabourPaymentRequestModel{session(), p, ""}.getMapData().refusal()),
                 QString("paymentId can't be null"));
        // A missing labour is accepted when saving a new payment but refused when updating one, so
        // the two forms can't share this check.
        PaymentFields noLabour = p;
        noLabour.labourId.clear();
        QVERIFY((SaveLabourPaymentRequestModel{session(), noLabour}.getMapData().ok()));
        QCOMPARE((UpdateLabourPaymentRequestModel{session(), noLabour, "501"}.getMapData().refusal()),
                 QString("labour_id can't be null"));
        core::Session noVersion = session();
        noVersion.appVersion.clear();
        QCOMPARE((SaveLabourPaymentRequestModel{noVersion, p}.getMapData().refusal()),
                 QString("appVersion can't be null"));
        // The payment types query needs only the session, and its keys do not include appVersion,
        // unlike the other payment forms.
        QCOMPARE((LabourPaymentTypesRequestModel{session()}.getMapData().keys()),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "unit_id"}));
    }
};

QTEST_MAIN(tst_LabourModels)
#include "tst_LabourModels.moc"
