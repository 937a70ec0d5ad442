/*
 * Fixes what the daily costing request models send and how their replies are read, without a
 * service or a widget. The form tests build models from one shared session and compare the key
 * order, some fixed values and the refusal text of the resulting form. The reply tests parse
 * literal JSON and pass it to fromMap, checking that numbers, nulls and padded text become plain
 * text and that a wrong JSON type throws DecodeError. Data functions build the forms themselves,
 * so the slots only compare.
 */
#include "dailyCosting/DailyCostingModels.h"

#include "support/ModelSession.h"

#include <QJsonDocument>
#include <QtTest>

using namespace dailyCosting;

// The forms of the daily costing operations, key by key, the refusals, and the rows read from
// replies.
class tst_DailyCostingModels : public QObject
{
    Q_OBJECT

    static core::Session session() { return testsupport::modelSession(); }

private Q_SLOTS:
    // The forms are built while the rows are added; the slot then checks that each was accepted
    // before it looks at the keys.
    void keyOrder_data()
    {
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QStringList>("keys");
        const core::Session s = session();
        // Only the page is given. The dates, the item and the machine stay empty, yet their keys
        // are expected: an optional value that is empty does not drop its key.
        QTest::newRow("getAllDailyCosting")
            << GetAllDailyCostingRequestModel{s, "3"}.getMapData()
            << QStringList{"option",   "userId", "deviceType", "deviceId",   "sessionToken", "appVersion", "page",
                           "fromDate", "toDate", "company_id", "searchText", "item_name",    "machine_no", "unit_id"};
        QTest::newRow("getCostingTotals: no appVersion")
            << GetCostingTotalsRequestModel{s, "0", "2026-03-05"}.getMapData()
            << QStringList{"option",  "userId",  "deviceType", "deviceId", "sessionToken",
                           "pushKey", "strDate", "company_id", "unit_id"};
        // The values are positional, from the date to the two labour fields. Those last two may be
        // empty, and the form is still accepted.
        AddDailyCostingMultipleRequestModel add{s,       "2026-03-05", "0.0", "0.0", "220.0", "4.5",
                                                "1,000", "220.0",      "0.5", "{}",  "",      ""};
        QTest::newRow("addDailyCostingMultiple") << add.getMapData()
                                                 << QStringList{"option",
                                                                "userId",
                                                                "deviceType",
                                                                "deviceId",
                                                                "sessionToken",
                                                                "appVersion",
                                                                "daily_costing_date",
                                                                "machine_no",
                                                                "item_name",
                                                                "pick",
                                                                "meter_production",
                                                                "total_pick",
                                                                "per_day_pick_total",
                                                                "per_pick_expense",
                                                                "total_expenses",
                                                                "total_pick_avg",
                                                                "per_pick_expense_avg",
                                                                "jsonData",
                                                                "company_id",
                                                                "labour_id",
                                                                "labour_rates",
                                                                "unit_id"};
        QTest::newRow("getDailyCostingDetails")
            << GetDailyCostingDetailsRequestModel{s, "2026-03-05", "7"}.getMapData()
            << QStringList{"option",       "userId",     "deviceType",         "deviceId",
                           "sessionToken", "appVersion", "daily_costing_date", "company_id",
                           "item_id",      "unit_id"};
        QTest::newRow("deleteDailyCosting")
            << DeleteDailyCostingRequestModel{s, "11"}.getMap()
            << QStringList{"option",     "userId",         "deviceType", "deviceId", "sessionToken",
                           "appVersion", "dailyCostingId", "company_id", "unit_id"};
        // company_id stands before appVersion here and in the machine meter form below, the
        // reverse of the listing, save and details forms.
        QTest::newRow("checkItemSerialNoAlreadyInUsed")
            << CheckSerialNumberRequestModel{s, "7", "20"}.getMapData()
            << QStringList{"option",     "userId",     "deviceType", "deviceId",      "sessionToken",
                           "company_id", "appVersion", "item_id",    "serial_number", "unit_id"};
        QTest::newRow("getMachineMeterProductionData")
            << GetMachineMeterProdDataRequestModel{s, "4"}.getMapData()
            << QStringList{"option",     "userId",     "deviceType", "deviceId", "sessionToken",
                           "company_id", "appVersion", "machine_id", "unit_id"};
        // An empty search text is accepted and its key stays in the form, which is how a picker
        // asks for the unfiltered list.
        QTest::newRow("getItemNames") << NameSearchRequestModel::itemNames(s, "").getMapData()
                                      << QStringList{"option",     "userId",       "deviceType",
                                                     "deviceId",   "sessionToken", "appVersion",
                                                     "company_id", "searchText",   "unit_id"};
        QTest::newRow("getMachinNos") << NameSearchRequestModel::machineNumbers(s, "A1").getMapData()
                                      << QStringList{"option",     "userId",       "deviceType",
                                                     "deviceId",   "sessionToken", "appVersion",
                                                     "company_id", "searchText",   "unit_id"};
    }
    void keyOrder()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QStringList, keys);
        // Checked first, so a refused form fails with its refusal text instead of with a puzzling
        // difference in keys.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        // Lists are compared position by position, so a missing, extra or moved key fails.
        QCOMPARE(form.keys(), keys);
    }

    void fixedValues()
    {
        const core::Session s = session();
        const auto list = GetAllDailyCostingRequestModel{s, "3"}.getMapData();
        QCOMPARE(list.value("option"), QString("getAllDailyCosting"));
        QCOMPARE(list.value("page"), QString("3"));
        // The listing's search text is fixed empty. keyOrder shows that the key is present, so
        // this is its value and not a missing entry.
        QCOMPARE(list.value("searchText"), QString());
        AddDailyCostingMultipleRequestModel add{s,   "2026-03-05", "0.0", "0.0", "220.0", "4.5",
                                                "0", "220.0",      "0.5", "{}",  "",      ""};
        const auto form = add.getMapData();
        QCOMPARE(form.value("machine_no"), QString());
        QCOMPARE(form.value("item_name"), QString());
        QCOMPARE(form.value("pick"), QString());
        // The option comes from the factory function, and the text has to match this spelling
        // exactly.
        QCOMPARE(NameSearchRequestModel::machineNumbers(s, "A1").getMapData().value("option"), QString("getMachinNos"));
    }

    // A row that expects a refusal leaves exactly one required value empty, so the result does not
    // depend on which entry is checked first.
    void refusals_data()
    {
        QTest::addColumn<core::FormMap>("form");
        QTest::addColumn<QString>("refusal");
        core::Session s = session();
        // Copies of the session with one field cleared; the original stays complete for the rows
        // that empty a request field instead.
        core::Session noVersion = s;
        noVersion.appVersion.clear();
        core::Session noCompany = s;
        noCompany.companyId.clear();
        QTest::newRow("listing: _appVersion")
            << GetAllDailyCostingRequestModel{noVersion, "0"}.getMapData() << "_appVersion can't be null";
        // An empty refusal means that the form is accepted: the company is optional in the
        // listing, though an empty version refuses it.
        QTest::newRow("listing without company is sent")
            << GetAllDailyCostingRequestModel{noCompany, "0"}.getMapData() << QString();
        // The same empty version as in the listing row, but reported under the key itself, without
        // the underscore.
        QTest::newRow("details: appVersion")
            << GetDailyCostingDetailsRequestModel{noVersion, "d", "7"}.getMapData() << "appVersion can't be null";
        QTest::newRow("totals: pushKey") << GetCostingTotalsRequestModel{s, "", "d"}.getMapData()
                                         << "pushKey can't be null";
        QTest::newRow("serial number") << CheckSerialNumberRequestModel{s, "7", ""}.getMapData()
                                       << "serial_number can't be null";
        QTest::newRow("serial item") << CheckSerialNumberRequestModel{s, "", "20"}.getMapData()
                                     << "item_id can't be null";
        // Total expenses are the sixth text after the date's place is counted, and the only
        // required one left empty; the two empty labour values at the end are optional and raise
        // nothing.
        QTest::newRow("save: total_expenses")
            << AddDailyCostingMultipleRequestModel{s, "d", "0.0", "0.0", "1.0", "1.0", "", "1.0", "1.0", "{}", "", ""}
                   .getMapData()
            << "total_expenses can't be null";
        QTest::newRow("machine numbers: _appVersion")
            << NameSearchRequestModel::machineNumbers(noVersion, "").getMapData() << "_appVersion can't be null";
    }
    void refusals()
    {
        QFETCH(core::FormMap, form);
        QFETCH(QString, refusal);
        QCOMPARE(form.refusal(), refusal);
    }

    // Follows one reply through the nested rows: days in arrData, machine rows in expenseData,
    // rights in arrPermissions.
    void listingReply()
    {
        const auto o = QJsonDocument::fromJson(R"({"status":1,"message":" ok ","arrData":[
            {"daily_costing_date":"2026-03-05","dailyTotal":1234.56,"monthlyTotal":"9","item_id":7,
             "expenseData":[{"machine_no":"M1","pick":120,"saree":null,"final_dcv":" 2.5 "}]}],
            "arrPermissions":[{"add_permission":"0","edit_permission":"0","delete_permission":"1","view_permission":"0"}]})")
                           .object();
        GetAllDailyCostingResponseModel m;
        m.fromMap(o);
        // Surrounding blanks are trimmed, here from " ok " and further down from " 2.5 ".
        QCOMPARE(m.message, QString("ok"));
        QCOMPARE(m.rows.size(), 1);
        // JSON numbers become text without padding or rounding: 1234.56 gives "1234.56" and 7
        // gives "7".
        QCOMPARE(m.rows[0].dailyTotal, QString("1234.56"));
        QCOMPARE(m.rows[0].itemId, QString("7"));
        QCOMPARE(m.rows[0].expenseData.size(), 1);
        QCOMPARE(m.rows[0].expenseData[0].pick, QString("120"));
        // A JSON null reads as empty text, not as an error.
        QCOMPARE(m.rows[0].expenseData[0].saree, QString());
        QCOMPARE(m.rows[0].expenseData[0].finalDcv, QString("2.5"));
        QCOMPARE(m.arrPermissions.size(), 1);
        // In the rights "1" denies and "0" allows, so delete_permission "1" means that deleting is
        // not possible.
        QVERIFY(!m.arrPermissions[0].canDelete());
    }

    void malformedReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Text fields accept numbers, but the status is strict: the text "1" is rejected where the
        // number 1 is accepted.
        QTest::newRow("status as text") << QByteArray(R"({"status":"1"})");
        // The outer reply is well formed here; the error lies one level down and must still come
        // out of the outer fromMap.
        QTest::newRow("expenseData an object") << QByteArray(R"({"status":1,"arrData":[{"expenseData":{"a":1}}]})");
    }
    void malformedReplies()
    {
        QFETCH(QByteArray, body);
        // A new model for each row, so nothing read from an earlier reply can influence the
        // result.
        GetAllDailyCostingResponseModel m;
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError, m.fromMap(QJsonDocument::fromJson(body).object()));
    }

    // An empty object in place of the row array must throw too, and not pass as a day without
    // rows.
    void totalsReplyRejectsObjectRows()
    {
        GetCostingTotalsResponseModel m;
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError,
                                 m.fromMap(QJsonDocument::fromJson(R"({"status":1,"arrData":{}})").object()));
    }

    void detailsRow()
    {
        // Only five keys are given. Others that a details row can carry, such as machine_no, are
        // absent, and the row is still read.
        const auto row = GetDailyCostingDetailsArrData::fromMap(
            QJsonDocument::fromJson(R"({"dailyCostingId":11,"sold":"1","item_prefix":"AB","serial_number":12,
                                        "labour_rates":null})")
                .object());
        QCOMPARE(row.dailyCostingId, QString("11"));
        QCOMPARE(row.sold, QString("1"));
        // The serial number arrives as the number 12 and is joined as text, giving "AB12".
        QCOMPARE(row.itemPrefix + row.serialNumber, QString("AB12"));
        QCOMPARE(row.labourRates, QString());
    }
};

// Needs no application object, since the slots only build forms and decode values.
QTEST_APPLESS_MAIN(tst_DailyCostingModels)
#include "tst_DailyCostingModels.moc"
