/*
 * Checks how the home screen's data goes out and comes back, without a window or a network. A
 * filled request model is turned into a form and compared key by key. Reply bodies are given as
 * literal JSON and pass through the same decoder into a response model. The yarn cell format and
 * the panel totals are called directly as plain functions. Tests share no state: each builds its
 * own models, and the slots ending in _data supply the rows for the slot of the same name.
 */
#include "core/api/APIService.h"
#include "shell/HomeModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace shell;

// The home request's form, the reply's reading, and the panel arithmetic.
class tst_HomeModels : public QObject
{
    Q_OBJECT

    static GetHomeRequestModel filled()
    {
        // The session is filled by position, so these seven strings must keep the order of the
        // struct's fields.
        core::Session s{"4", "dev-1", "42", "tok", "1.0.0", "5", "9"};
        return GetHomeRequestModel::from(s, HomeFilter::of("2024-05-01", "2024-05-31"));
    }

    // Wraps a body in a reply with HTTP status 200, so that a failure can come only from the
    // content. The model is filled in place and not reset here, which is why each test passes a
    // new one.
    static bool decode(const QByteArray &body, HomeResponseModel &m, QString *error = nullptr)
    {
        core::RawReply raw;
        raw.httpStatus = 200;
        raw.body = body;
        core::FetchDataException failure;
        const bool ok = core::APIService::decode(raw, m, failure);
        // The message is copied on success too, so the return value and not the text tells whether
        // decoding worked.
        if (error)
            *error = failure.message();
        return ok;
    }

private Q_SLOTS:
    void formKeysInOrder()
    {
        // Both the set of keys and their order are compared, so a field added or moved in the form
        // breaks this test.
        const core::FormMap f = filled().getMapData();
        QVERIFY(f.ok());
        QCOMPARE(f.keys(),
                 (QStringList{"option", "sessionToken", "deviceType", "deviceId", "appVersion", "userId", "company_id",
                              "datetime", "endDate", "isFilter", "unit_id"}));
        QCOMPARE(f.value("option"), QStringLiteral("home"));
        QCOMPARE(f.value("datetime"), QStringLiteral("2024-05-01"));
        QCOMPARE(f.value("endDate"), QStringLiteral("2024-05-31"));
        QCOMPARE(f.value("isFilter"), QStringLiteral("1"));
    }

    // Six fields refuse the whole form when empty, each with its own text. The other four are sent
    // with an empty value.
    void requiredFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("refusal"); // empty: still sent
        QTest::newRow("session token") << "sessionToken"
                                       << "sessionToken can't be null";
        QTest::newRow("device type") << "deviceType"
                                     << "deviceType can't be null";
        QTest::newRow("device id") << "deviceId"
                                   << "deviceId can't be null";
        QTest::newRow("app version") << "appVersion"
                                     << "appVersion can't be null";
        QTest::newRow("user") << "userId"
                              << "userId can't be null";
        QTest::newRow("unit") << "unit_id"
                              << "unit_id can't be null";
        QTest::newRow("company") << "company_id"
                                 << "";
        QTest::newRow("start date") << "datetime"
                                    << "";
        QTest::newRow("end date") << "endDate"
                                  << "";
        QTest::newRow("filter flag") << "isFilter"
                                     << "";
    }
    void requiredFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, refusal);
        GetHomeRequestModel m = filled();
        // The two arrays run in parallel: the position of a form key in names picks the model
        // member at the same position in fields. A new field has to go into both at the same
        // place, and each data row must use a key listed in names, because indexOf gives -1 for an
        // unknown one.
        QString *fields[] = {&m.sessionToken, &m.deviceType, &m.deviceId,  &m.appVersion, &m.userId,
                             &m.unitId,       &m.companyId,  &m.startDate, &m.endDate,    &m.isFilter};
        const QStringList names{"sessionToken", "deviceType", "deviceId", "appVersion", "userId",
                                "unit_id",      "company_id", "datetime", "endDate",    "isFilter"};
        fields[names.indexOf(field)]->clear();
        const core::FormMap f = m.getMapData();
        QCOMPARE(f.refusal(), refusal);
        // An accepted form must still yield an empty value for the cleared field. For a refused
        // form the refusal text is the whole result, so no values are read.
        if (refusal.isEmpty())
            QCOMPARE(f.value(field), QString());
    }

    void filterOf_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("isFilter");
        // The start lies after the end here, and both dates still come back as given: they are
        // neither swapped nor refused. One date is enough to set the flag to 1, and only two empty
        // ones give 0.
        QTest::newRow("both") << "2024-05-10"
                              << "2024-05-01"
                              << "1";
        QTest::newRow("start only") << "2024-05-10"
                                    << ""
                                    << "1";
        QTest::newRow("end only") << ""
                                  << "2024-05-01"
                                  << "1";
        QTest::newRow("none") << ""
                              << ""
                              << "0";
    }
    void filterOf()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, isFilter);
        const HomeFilter f = HomeFilter::of(start, end);
        QCOMPARE(f.isFilter, isFilter);
        QCOMPARE(f.startDate, start);
        QCOMPARE(f.endDate, end);
    }

    // Lists and texts that the reply leaves out end up empty and do not fail the decoding.
    void statusOnlyEmptiesEverything()
    {
        HomeResponseModel m;
        QVERIFY(decode(R"({"status":1})", m));
        QCOMPARE(m.status, 1);
        QVERIFY(m.arrCharts.isEmpty() && m.arrFinal.isEmpty() && m.arrBeamStockReportForHome.isEmpty() &&
                m.arrReportYarnData.isEmpty() && m.arrBhidanList.isEmpty() && m.arrGreyStockData.isEmpty() &&
                m.arrWarpingOrderListing.isEmpty());
        QCOMPARE(m.permissionMessage, QString());
        QCOMPARE(m.chartTitle, QString());
    }

    void readsTextsAndRows()
    {
        // The body mixes JSON types on purpose. Numbers become text without padding, so 1500 reads
        // as "1500" and 12.5 as "12.5". Outer blanks are trimmed from message and chartTitle, a
        // null date becomes an empty text, and a word in a numeric column such as "x" is kept.
        const QByteArray body = R"({"status":1,"message":" ok ","chartTitle":"  Six months ","flagNoData":0,
            "arrFinal":[{"totalExpensesTillNow":1500,"totalExpensesOfCurrentMonth":12.5,"categoryCounts":[]}],
            "arrCharts":[{"monthName":"March","totalExpenseMonthWise":"100","totalPickChart":"x","monthNo":3}],
            "arrBhidanList":[{"machine":"L-1","start_date":"2024-03-05","bhidanEndDate":null}],
            "strMonthName":"March","totalEfficiencyAverageDay":"86.4","permissionMessage":"No rights"})";
        HomeResponseModel m;
        QVERIFY(decode(body, m));
        QCOMPARE(m.message, QStringLiteral("ok"));
        QCOMPARE(m.chartTitle, QStringLiteral("Six months"));
        QCOMPARE(m.flagNoData, QStringLiteral("0"));
        QCOMPARE(m.arrFinal.size(), 1);
        QCOMPARE(m.arrFinal.first().totalExpensesTillNow, QStringLiteral("1500"));
        QCOMPARE(m.arrFinal.first().totalExpensesOfCurrentMonth, QStringLiteral("12.5"));
        QCOMPARE(m.arrCharts.first().monthName, QStringLiteral("March"));
        QCOMPARE(m.arrCharts.first().totalPickChart, QStringLiteral("x"));
        QCOMPARE(m.arrBhidanList.first().bhidanEndDate, QString());
        QCOMPARE(m.strMonthName, QStringLiteral("March"));
        QCOMPARE(m.totalEfficiencyAverageDay, QStringLiteral("86.4"));
        QCOMPARE(m.permissionMessage, QStringLiteral("No rights"));
    }

    // A reply without a status decodes successfully, so callers see status 0 with the message and
    // not an exception.
    void missingStatusCountsAsZero()
    {
        HomeResponseModel m;
        QVERIFY(decode(R"({"message":"Try later"})", m));
        QCOMPARE(m.status, 0);
        QCOMPARE(m.message, QStringLiteral("Try later"));
    }

    // Strictness is about structure: status must be a number, a list must be an array, a row must
    // be an object, and the body itself must be a JSON object. One bad row or nested list fails
    // the whole reply.
    void decodeFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("status as text") << QByteArray(R"({"status":"1"})");
        QTest::newRow("list not a list") << QByteArray(R"({"status":1,"arrCharts":{}})");
        QTest::newRow("row not an object") << QByteArray(R"({"status":1,"arrReportYarnData":[1]})");
        QTest::newRow("category counts not a list")
            << QByteArray(R"({"status":1,"arrFinal":[{"categoryCounts":"x"}]})");
        QTest::newRow("job cards not a list") << QByteArray(R"({"status":1,"arrJobCardData":"none"})");
        QTest::newRow("stats row not an object") << QByteArray(R"({"status":1,"arrStats":[1]})");
        QTest::newRow("not an object") << QByteArray(R"([1,2])");
        QTest::newRow("not json") << QByteArray("<html>");
    }
    void decodeFailures()
    {
        QFETCH(QByteArray, body);
        HomeResponseModel m;
        QString error;
        QVERIFY(!decode(body, m, &error));
        // Only the start of the message is compared, since what follows the prefix may differ from
        // row to row.
        QVERIFY2(error.startsWith(QStringLiteral("An error ocurred : [Status Code : ")), qPrintable(error));
    }

    // Text that reads as a finite number is shown with three decimals, so 4.56789 becomes 4.568
    // and 1e3 becomes 1000.000. Anything else is shown unchanged: 1e999 is beyond the range of a
    // double and stays as typed.
    void yarnCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "12"
                               << "12.000";
        QTest::newRow("rounded") << "4.56789"
                                 << "4.568";
        QTest::newRow("half") << "10.5"
                              << "10.500";
        QTest::newRow("blanks") << " 7 "
                                << "7.000";
        QTest::newRow("negative") << "-3.2"
                                  << "-3.200";
        QTest::newRow("exponent") << "1e3"
                                  << "1000.000";
        QTest::newRow("word") << "abc"
                              << "abc";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("too large") << "1e999"
                                   << "1e999";
    }
    void yarnCells()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(threeDecimals(text), shown);
    }

    // Entries that are not finite numbers count as zero, so 1e999 and 3 give 3. The values are not
    // rounded before adding: 2.4 twice gives 4.8, where rounding each first would give 4.
    void totals_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<double>("total");
        QTest::newRow("none") << QStringList{} << 0.0;
        QTest::newRow("with words and blanks") << QStringList{"10.5", "abc", ""} << 10.5;
        QTest::newRow("two halves") << QStringList{"2.4", "2.4"} << 4.8;
        QTest::newRow("negative") << QStringList{"5", "-7.5"} << -2.5;
        QTest::newRow("not finite is nothing") << QStringList{"1e999", "3"} << 3.0;
    }
    void totals()
    {
        QFETCH(QStringList, values);
        QFETCH(double, total);
        QList<ArrReportYarnData> yarn;
        QList<ArrBeamStockReportForHome> beams;
        for (const QString &v : values) {
            ArrReportYarnData y;
            y.balance = v;
            yarn.append(y);
            ArrBeamStockReportForHome b;
            // The same value goes into all five columns, so that one expected total serves every
            // beam function in the loop below.
            b.stock = b.bp = b.br = b.bc = b.stock_other = v;
            beams.append(b);
        }
        QCOMPARE(getTotalBalance(yarn), total);
        // The list holds plain function pointers, which works only while all five functions have
        // the same signature.
        for (auto fn : {getTotalStock, getTotalBp, getTotalBr, getTotalBc, getTotalOtherVal})
            QCOMPARE(fn(beams), total);
    }
};

// Runs with a core application only, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(tst_HomeModels)
#include "tst_HomeModels.moc"
