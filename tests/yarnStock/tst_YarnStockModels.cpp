/*
 * Checks the yarn stock request and reply models as plain values, without a network or a window.
 * Request tests fill a model from the shared session and entry values, build its form map, and
 * compare the keys as an ordered list before looking at single values or at the refusal text.
 * Reply tests feed literal JSON to fromMap and read the members back. The rest runs tables of
 * inputs through the free date and time functions, with the clock passed in so that results do not
 * depend on when the tests run.
 */
#include "yarnStock/YarnStockModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace yarnStock;

namespace {

// The seven strings are filled in by position, so they must follow the member order of
// core::Session. As all of them are strings, a member moved there would still compile and put
// values under the wrong keys.
core::Session session()
{
    return {QStringLiteral("1"),     QStringLiteral("dev"), QStringLiteral("42"), QStringLiteral("tok"),
            QStringLiteral("1.0.0"), QStringLiteral("5"),   QStringLiteral("9")};
}

// The callers compare this list with a QStringList, so a field sent in another place fails a test
// just as a missing one does.
QStringList keysOf(const core::FormMap &m)
{
    return m.keys();
}

// A complete entry that both the add and the edit model accept. The lot is the one value passed
// in, because an empty lot is legal and is sent in a form of its own.
YarnStockValues values(const QString &lot = QString())
{
    YarnStockValues v;
    // The spaces here and in the rates are deliberate: entryFields expects "12.5" and "185.5", so
    // the models have to trim before they send.
    v.amount = QStringLiteral(" 12.5 ");
    v.partyId = QStringLiteral("8");
    v.entryType = QStringLiteral("2");
    v.quality = QStringLiteral("31");
    v.datetime = QStringLiteral("2024-03-05 14:07:42");
    v.lotNumber = lot;
    v.yarnStockId = QStringLiteral("501");
    v.rates = QStringLiteral("185.5 ");
    return v;
}

} // namespace

// The yarn stock models: the fields each operation sends in their order, the refusals, the reply
// readers, and the date and time texts of the entry forms.
class tst_YarnStockModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listingFields()
    {
        GetAllYarnStocksRequestModel m{session(), QStringLiteral("2"), QStringLiteral("cot"), QStringLiteral("{}")};
        const core::FormMap form = m.getMapData();
        QVERIFY(form.ok());
        QCOMPARE(keysOf(form),
                 (QStringList{"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "page",
                              "appVersion", "searchText", "jsonFilters", "unit_id"}));
        QCOMPARE(form.value("option"), QStringLiteral("getAllYarnStocks"));
        QCOMPARE(form.value("page"), QStringLiteral("2"));
        QCOMPARE(form.value("searchText"), QStringLiteral("cot"));
        // The report screens send the same fields under their own option, page, search and filter empty.
        m.option = QStringLiteral("getYarnStockReport");
        m.page.clear();
        m.searchText.clear();
        m.jsonFilters.clear();
        // The map is built from the current members at each call, which is why one model can be
        // changed and asked again. Empty page, search and filter texts are accepted, unlike an
        // empty unit.
        QVERIFY(m.getMapData().ok());
        QCOMPARE(m.getMapData().value("option"), QStringLiteral("getYarnStockReport"));
        m.session.unitId.clear();
        // A refusal names the key that is sent, unit_id, and not the C++ member unitId.
        QCOMPARE(m.getMapData().refusal(), QStringLiteral("unit_id can't be null"));
    }

    void deleteFields()
    {
        DeleteYarnStockEntryRequestModel m{session(), QStringLiteral("501")};
        QCOMPARE(keysOf(m.getMap()),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "yarn_stock_id",
                              "company_id", "unit_id"}));
        QCOMPARE(m.getMap().value("option"), QStringLiteral("deleteYarnStock"));
        m.session.sessionToken.clear();
        QCOMPARE(m.getMap().refusal(), QStringLiteral("sessionToken can't be null"));
    }

    void entryFields_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("lotSent");
        const QStringList add{"deviceType", "deviceId",   "sessionToken", "userId",     "option",
                              "company_id", "amount",     "party_id",     "entry_type", "quality",
                              "datetime",   "lot_number", "rates",        "unit_id"};
        QStringList edit = add;
        // The edit form is the add form with one more key. "rates" stands at index 12, so the id
        // takes that place, directly after lot_number, and rates and unit_id move down by one.
        edit.insert(edit.indexOf("rates"), "yarn_stock_id");
        // An entry without a lot sends "0" and not an empty text, on both forms.
        QTest::newRow("add, no lot") << false << "" << add << "0";
        QTest::newRow("add, lot") << false << "71" << add << "71";
        QTest::newRow("edit, no lot") << true << "" << edit << "0";
        QTest::newRow("edit, lot") << true << "71" << edit << "71";
    }
    void entryFields()
    {
        QFETCH(bool, edit);
        QFETCH(QString, lot);
        QFETCH(QStringList, keys);
        QFETCH(QString, lotSent);
        const core::FormMap form = edit ? EditStockRequestModel{session(), values(lot)}.getMapData()
                                        : AddYarnStockRequestModel{session(), values(lot)}.getMapData();
        QVERIFY(form.ok());
        QCOMPARE(keysOf(form), keys);
        // The add option has to match letter for letter, "addYarkStock" included: the screen tests
        // key their fake replies and request counts on the same text.
        QCOMPARE(form.value("option"), edit ? QStringLiteral("editYarnStock") : QStringLiteral("addYarkStock"));
        QCOMPARE(form.value("lot_number"), lotSent);
        QCOMPARE(form.value("amount"), QStringLiteral("12.5"));
        QCOMPARE(form.value("rates"), QStringLiteral("185.5"));
        QCOMPARE(form.value("entry_type"), QStringLiteral("2"));
    }

    void entryRefusals_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("add amount") << false << "amount"
                                    << "amount can't be null";
        QTest::newRow("add quality") << false << "quality"
                                     << "quality can't be null";
        // An empty expected refusal means that the form is accepted. Rates and party may be empty
        // as far as the add model is concerned; asking the user for them is left to the form, as
        // addValidation in the screen tests shows.
        QTest::newRow("add rates empty is sent") << false << "rates"
                                                 << "";
        QTest::newRow("add party empty is sent") << false << "party"
                                                 << "";
        QTest::newRow("edit id") << true << "id"
                                 << "yarn_stock_id can't be null";
        QTest::newRow("edit unit") << true << "unit"
                                   << "unit_id can't be null";
    }
    void entryRefusals()
    {
        QFETCH(bool, edit);
        QFETCH(QString, field);
        QFETCH(QString, refusal);
        YarnStockValues v = values();
        core::Session s = session();
        // Each row spoils one value of an otherwise complete entry, so the refusal can come from
        // that value alone. The amount becomes two spaces instead of empty, which shows that a
        // blank text is refused too.
        if (field == "amount")
            v.amount = QStringLiteral("  ");
        else if (field == "quality")
            v.quality.clear();
        else if (field == "rates")
            v.rates.clear();
        else if (field == "party")
            v.partyId.clear();
        else if (field == "id")
            v.yarnStockId.clear();
        else if (field == "unit")
            s.unitId.clear();
        const core::FormMap form =
            edit ? EditStockRequestModel{s, v}.getMapData() : AddYarnStockRequestModel{s, v}.getMapData();
        QCOMPARE(form.refusal(), refusal);
    }

    void historyFields()
    {
        EditYarnStockHistoryRequestModel m{session(), QStringLiteral("501")};
        QCOMPARE(keysOf(m.getMapData()),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id",
                              "yarn_stock_id", "unit_id"}));
        m.yarnStockId.clear();
        QCOMPARE(m.getMapData().refusal(), QStringLiteral("yarn_stock_id can't be null"));
    }

    void listingReply()
    {
        GetAllYarnStockResponseModel m;
        // The sample mixes shapes on purpose: the id is padded with spaces and the amount is a
        // JSON number. Both must arrive as clean text, "5" and "12.5".
        m.fromMap(QJsonDocument::fromJson(R"({"status":1,"message":" Found ","arrData":[
            {"yarn_stock_id":" 5 ","amount":12.5,"daily_costing_id":"0","rates":"190"}],
            "arrNetBalance":[{"totalIn":"1"},{"totalIn":"100","totalOut":"40","netBalance":"60"}]})")
                      .object());
        QCOMPARE(m.status, 1);
        QCOMPARE(m.message, QStringLiteral("Found"));
        QCOMPARE(m.rows.size(), 1);
        QCOMPARE(m.rows[0].yarnStockId, QStringLiteral("5"));
        QCOMPARE(m.rows[0].amount, QStringLiteral("12.5"));
        // A daily_costing_id of "0" marks an entry made by hand; the screens offer deleting and
        // editing for such entries only.
        QVERIFY(m.rows[0].byHand());
        QCOMPARE(m.arrNetBalance.size(), 2);
        // The first balance object holds only totalIn, so reading it also covers absent keys. The
        // complete one comes last, with 100 in, 40 out and 60 net.
        QCOMPARE(m.arrNetBalance.last().netBalance, QStringLiteral("60"));
        QVERIFY(m.arrPermissions.isEmpty());

        // A reply with nothing but a status must leave empty lists, so that a screen can walk them
        // without checking for absent arrays.
        GetAllYarnStockResponseModel empty;
        empty.fromMap(QJsonObject{{"status", 1}});
        QVERIFY(empty.rows.isEmpty());
        QVERIFY(empty.arrNetBalance.isEmpty());
    }

    void historyReply()
    {
        GetYarnStockEditHistoryResponseModel m;
        m.fromMap(QJsonDocument::fromJson(R"({"status":1,"totalRecordCounts":3,"arrData":[{"datetimeGroup":"2024-03-05",
            "dateWiseData":[{"field_name":"rates","old_value":"1","new_value":"2"}]}],
            "arrInitialData":[{"amount":"10","lot_number":"","lot_number_name":"L1","entry_type_name":"Stock Out"}]})")
                      .object());
        // The count comes as the number 3 here and as the text "3" in the screen test, and is kept
        // as text in either case.
        QCOMPARE(m.totalRecordCounts, QStringLiteral("3"));
        QCOMPARE(m.rows.size(), 1);
        QCOMPARE(m.rows[0].dateWiseData.size(), 1);
        QCOMPARE(m.arrInitialData.size(), 1);
        // The sample has no entry_type, so the direction has to come from the name "Stock Out".
        QVERIFY(!m.arrInitialData[0].stockIn());
        QCOMPARE(m.arrInitialData[0].lotNumberName, QStringLiteral("L1"));
    }

    // The date and time sent: the clock's seconds stand in for a time shown without them; a
    // time that carries its own (picked, or the entry's) sends them.
    void composeDateTime_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("sent");
        const QTime now(11, 11, 42);
        // The time 14:07 has no seconds of its own, so the 42 of the clock 11:11:42 completes it
        // to 14:07:42. With the flag true, as in the next rows, the clock is ignored.
        QTest::newRow("clock seconds") << QDate(2024, 3, 5) << QTime(14, 7) << false << "2024-03-05 14:07:42";
        QTest::newRow("picked seconds") << QDate(2024, 3, 5) << QTime(9, 30, 15) << true << "2024-03-05 09:30:15";
        QTest::newRow("entry seconds") << QDate(2024, 3, 5) << QTime(14, 30, 5) << true << "2024-03-05 14:30:05";
        // Without a valid date there is no moment to send, so the text is empty even though a time
        // is given.
        QTest::newRow("no date") << QDate() << QTime(9, 30) << false << "";
    }
    void composeDateTime()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(bool, own);
        QFETCH(QString, sent);
        QCOMPARE(yarnStock::composeDateTime(date, time, own, QTime(11, 11, 42)), sent);
    }

    void twelveHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("afternoon") << QTime(14, 5) << "02:05 PM";
        // Hour 0 and hour 12 are both written as 12 and differ only in AM and PM; 14 becomes 02
        // with a leading zero.
        QTest::newRow("midnight") << QTime(0, 0) << "12:00 AM";
        QTest::newRow("noon") << QTime(12, 0) << "12:00 PM";
        QTest::newRow("morning") << QTime(9, 30, 15) << "09:30 AM";
        QTest::newRow("invalid") << QTime() << "";
    }
    void twelveHour()
    {
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        QCOMPARE(twelveHourText(time), shown);
    }

    void entryMoment_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("full date-time") << "2024-03-05"
                                        << "2024-03-05 14:07:33" << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 33));
        // When the time text is only a date, the moment is midnight of that day.
        QTest::newRow("date alone") << "2024-03-05"
                                    << "2024-03-05" << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("with milliseconds")
            << "2024-03-05"
            << "2024-03-05 14:07:33.250" << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 33, 250));
        QTest::newRow("with a T") << "2024-03-05"
                                  << "2024-03-05T14:07:33" << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 33));
        // A text holding only a time takes its day from the first argument. The rows above carry
        // their own date and time in the second one.
        QTest::newRow("12-hour time") << "2024-03-05"
                                      << "02:07 PM" << QDateTime(QDate(2024, 3, 5), QTime(14, 7));
        QTest::newRow("bad time") << "2024-03-05"
                                  << "later" << QDateTime();
        QTest::newRow("bad date") << "soon"
                                  << "02:07 PM" << QDateTime();
    }
    void entryMoment()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, moment);
        const auto got = yarnStock::entryMoment(date, time);
        // An empty optional becomes an invalid QDateTime, which equals the one the "bad" rows
        // expect, so one comparison serves both outcomes.
        QCOMPARE(got.value_or(QDateTime()), moment);
    }
};

// The guiless main creates a QCoreApplication only, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(tst_YarnStockModels)
#include "tst_YarnStockModels.moc"
