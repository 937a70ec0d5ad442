/*
 * Checks the texts and forms that the beam stock models produce and the way they read replies. One
 * filled entry is written in each record shape and compared by text or by key order, because a
 * parsed JSON object no longer shows the order in which its keys were written. The day rows get
 * the same check on their exact text. The request forms are compared by their list of keys, and
 * then by what they refuse. The last test goes the other way, from JSON replies into model fields.
 */
#include "beamStock/BeamStockModels.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace beamStock;

namespace {

// The values are positional and none of them is empty, so a refusal seen in refusals() comes from
// the field left empty there and not from the session.
core::Session session()
{
    return {QStringLiteral("1"),     QStringLiteral("dev"), QStringLiteral("42"), QStringLiteral("tok"),
            QStringLiteral("1.0.0"), QStringLiteral("5"),   QStringLiteral("9")};
}

// The blanks around SN1 and after 1200 are there to be trimmed: the record must hold SN1 and 1200.
// The blank inside Warp 40s has to stay. The warping fields are left unset; warpingStatus() fills
// in those it needs.
BeamStockEntry entry(StockChoice choice)
{
    BeamStockEntry e;
    e.serialNumber = QStringLiteral("  SN1 ");
    e.meter = QStringLiteral("1200 ");
    e.warpOther = QStringLiteral("Warp 40s");
    e.choice = choice;
    e.stockDate = QStringLiteral("2026-03-05 14:07:09");
    e.beamLoadDate = QStringLiteral("2026-03-06");
    e.machineName = QStringLiteral("M-4");
    e.machineId = QStringLiteral("4");
    e.itemName = QStringLiteral("Cotton");
    e.itemId = QStringLiteral("21");
    return e;
}

} // namespace

// The beam stock entry record, the bhidan rows and the forms the operations send.
class tst_BeamStockModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each choice sets one flag, except Other, which sets both other and stock_other. BL has no
    // key of its own name and is written as bc.
    void stockRecordFlags_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("flags"); // stock, bp, bc, br, other, stock_other
        QTest::newRow("Stock") << int(StockChoice::Stock) << "1,0,0,0,0,0";
        QTest::newRow("BP") << int(StockChoice::BP) << "0,1,0,0,0,0";
        QTest::newRow("BR") << int(StockChoice::BR) << "0,0,0,1,0,0";
        QTest::newRow("BL is bc") << int(StockChoice::BL) << "0,0,1,0,0,0";
        QTest::newRow("Other is stock_other too") << int(StockChoice::Other) << "0,0,0,0,1,1";
    }
    void stockRecordFlags()
    {
        QFETCH(int, choice);
        QFETCH(QString, flags);
        // The whole text is compared, which fixes the key order, the compact spacing and the flags
        // as bare numbers. For BL the flags 0,0,1,0,0,0 fill the markers in turn and give "bc":1
        // with the other five at 0.
        const QString text = beamStockRecord(entry(StockChoice(choice)), RecordShape::Stock);
        const QStringList f = flags.split(u',');
        QCOMPARE(text,
                 QStringLiteral("{\"id\":\"\",\"serial_number\":\"SN1\",\"meter\":\"1200\",\"stock\":%1,"
                                "\"warp_other\":\"Warp 40s\",\"bp\":%2,\"bc\":%3,\"br\":%4,\"other\":%5,"
                                "\"stock_other\":%6,\"stock_date\":\"2026-03-05 14:07:09\","
                                "\"beam_load_date\":\"2026-03-06\",\"machine_name\":\"M-4\",\"machine_id\":\"4\","
                                "\"item_name\":\"Cotton\",\"item_id\":\"21\"}")
                     .arg(f[0], f[1], f[2], f[3], f[4], f[5]));
        // Parsing shows that the text is valid JSON, and since a repeated key would be merged, 16
        // also means that the 16 keys differ.
        QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object().size(), 16);
    }

    // The expected keys in writing order. Edit stock is the full record without other, which makes
    // 15 keys. The two warping shapes drop the bp, bc and br flags, the load date and the machine,
    // and add the status and order fields.
    void shapes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("edit stock")
            << int(RecordShape::EditStock)
            << QStringList{
                   "id",     "serial_number", "meter",      "stock",          "warp_other",   "bp",         "bc",
                   "br",     "stock_other",   "stock_date", "beam_load_date", "machine_name", "machine_id", "item_name",
                   "item_id"};
        QTest::newRow("warping") << int(RecordShape::Warping)
                                 << QStringList{"id",
                                                "serial_number",
                                                "meter",
                                                "warp_other",
                                                "stock",
                                                "stock_date",
                                                "item_name",
                                                "item_id",
                                                "warping_status_id",
                                                "warping_status_name",
                                                "warping_order_id",
                                                "order_no"};
        // Has the same 12 keys as warping, but with stock before warp_other; the order is the one
        // difference between the two lists.
        QTest::newRow("edit warping") << int(RecordShape::EditWarping)
                                      << QStringList{"id",
                                                     "serial_number",
                                                     "meter",
                                                     "stock",
                                                     "warp_other",
                                                     "stock_date",
                                                     "item_name",
                                                     "item_id",
                                                     "warping_status_id",
                                                     "warping_status_name",
                                                     "warping_order_id",
                                                     "order_no"};
    }
    // Reads the keys from the text itself, because QJsonObject keeps its keys sorted and would
    // hide a change of order.
    void shapes()
    {
        QFETCH(int, shape);
        QFETCH(QStringList, keys);
        const QString text = beamStockRecord(entry(StockChoice::Other), RecordShape(shape));
        QStringList order;
        // The keys in the order written: every "key": of the compact text.
        static const QRegularExpression key(QStringLiteral("[{,]\"([a-z_]+)\":"));
        // A name counts as a key if it follows a brace or comma and has a colon after its closing
        // quote. Values such as Cotton follow a colon and are passed over, so
        // {"id":"","serial_number":"SN1" gives id, then serial_number.
        for (auto it = key.globalMatch(text); it.hasNext();)
            order << it.next().captured(1);
        QCOMPARE(order, keys);
        QVERIFY(!text.contains(u' ') || text.contains(QStringLiteral("Warp 40s")));
    }

    // The status name is not set on the entry; the record derives it from the id. An id outside 1
    // to 3, such as 5, gives an empty name and not an error.
    void warpingStatus_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << "1"
                           << "Pending";
        QTest::newRow("2") << "2"
                           << "Completed";
        QTest::newRow("3") << "3"
                           << "Delivered";
        QTest::newRow("other") << "5"
                               << "";
    }
    void warpingStatus()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        // The Stock choice makes the stock flag 1, which shows that the warping shape still takes
        // this flag from the choice.
        BeamStockEntry e = entry(StockChoice::Stock);
        e.warpingStatusId = id;
        e.orderNo = QStringLiteral("WO-1");
        const QJsonObject o = QJsonDocument::fromJson(beamStockRecord(e, RecordShape::Warping).toUtf8()).object();
        QCOMPARE(o.value("warping_status_name").toString(), name);
        QCOMPARE(o.value("stock").toInt(), 1);
        QCOMPARE(o.value("order_no").toString(), QStringLiteral("WO-1"));
    }

    // Covers the list without rows, which gives [] and not an empty text, and two equal rows,
    // which must be joined by a comma.
    void bhidanJsonRows()
    {
        QCOMPARE(bhidanJson({}), QStringLiteral("[]"));
        // The production arrives as a number here and the other figures as text, yet all are
        // written as text, so 120 becomes "120".
        GetBeamLoadListingForBhidanArrData d =
            GetBeamLoadListingForBhidanArrData::fromMap(QJsonObject{{"date", "2024-03-05"},
                                                                    {"production", 120},
                                                                    {"totalProd", "120"},
                                                                    {"average", "120.00"},
                                                                    {"noOfDaysRequired", "7"},
                                                                    {"totalShortage", "30"},
                                                                    {"endDate", "2024-03-12"},
                                                                    {"day", "1"},
                                                                    {"meterProduction", "1050"},
                                                                    {"dayArray", QJsonArray()}});
        // The key totalShortage of the reply is written as shortage. The other keys keep their
        // names but follow the order given here.
        const QString one =
            QStringLiteral("\"meterProduction\":\"1050\",\"date\":\"2024-03-05\",\"production\":\"120\","
                           "\"totalProd\":\"120\",\"average\":\"120.00\",\"noOfDaysRequired\":\"7\","
                           "\"shortage\":\"30\",\"endDate\":\"2024-03-12\",\"day\":\"1\"");
        // Each row holds its fields twice, once directly and once more inside dayArray, which is
        // written as an object although the reply had an array. One arg() call replaces all four
        // %1 markers with the same fields.
        QCOMPARE(bhidanJson({d, d}), QStringLiteral("[{%1,\"dayArray\":{%1}},{%1,\"dayArray\":{%1}}]").arg(one));
    }

    // Each row pairs the keys written out by hand with those of a real form. Values are not
    // compared here, so they need only be good enough for the form to be built.
    void forms_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("sent");
        const core::Session s = session();
        QTest::newRow("getAllBeamStock")
            << QStringList{"option",     "deviceType", "deviceId",   "userId",     "sessionToken", "fromDate", "toDate",
                           "company_id", "page",       "appVersion", "searchText", "jsonFilters",  "unit_id"}
            << GetAllBeamStockRequestModel{s, "2026-12-15", "2026-12-15", 2, "", ""}.getMapData().keys();
        QTest::newRow("insertBeamStock") << QStringList{"option",     "deviceType",   "deviceId",
                                                        "userId",     "sessionToken", "appVersion",
                                                        "company_id", "dataSet",      "unit_id"}
                                         << InsetBeamStockRequestModel{s, "{}"}.getMapData().keys();
        // Mind the device id before the device type, and the missing app version; both set this
        // form apart from the insert form above.
        QTest::newRow("getBeamStockDetails") << QStringList{"option",       "deviceId",    "deviceType", "userId",
                                                            "sessionToken", "beamStockId", "company_id", "unit_id"}
                                             << GetBeamStockDetailsRequestModel{s, "3"}.getMapData().keys();
        QTest::newRow("getBeamLoad") << QStringList{"option", "userId",     "deviceType", "deviceId",   "sessionToken",
                                                    "page",   "company_id", "appVersion", "bhidanFlag", "unit_id"}
                                     << GetBeamLoadRequestModel{s, 0, "1"}.getMapData().keys();
        // The strings after the session are, in order, the machine, the item, the beam load id,
        // the beam id, the item id and the machine id.
        QTest::newRow("getBeamLoadListingForBhidan")
            << QStringList{"option",     "deviceId",   "deviceType", "userId",       "sessionToken",
                           "machine_no", "company_id", "item_name",  "beam_load_id", "beam_id",
                           "item_id",    "machine_id", "unit_id"}
            << GetBeamLoadListingForBhidanRequestModel{s, "M", "I", "1", "2", "3", "4"}.getMapData().keys();
        // The text [] stands for a save without day rows and still counts as a value.
        QTest::newRow("saveBhidanData") << QStringList{"option",   "userId",       "deviceType",
                                                       "deviceId", "sessionToken", "company_id",
                                                       "beam_id",  "bhidanJson",   "unit_id"}
                                        << SaveBhidanRequestModel{s, "2", "[]"}.getMapData().keys();
        QTest::newRow("revertBhidanData")
            << QStringList{"option",     "deviceType", "deviceId",   "userId", "sessionToken",
                           "company_id", "beam_id",    "appVersion", "unit_id"}
            << RevertBhidanDataRequestModel{s, "2"}.getMapData().keys();
        QTest::newRow("deleteBeamStock") << QStringList{"option",     "deviceType",   "deviceId",
                                                        "userId",     "sessionToken", "appVersion",
                                                        "company_id", "beamStockId",  "unit_id"}
                                         << DeleteBeamStockRequestModel{s, "3"}.getMapData().keys();
    }
    // Comparing the lists makes the order count too: the same keys in another order fail.
    void forms()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, sent);
        QCOMPARE(sent, keys);
    }

    // A form with a required value missing carries a message that starts with the key as it is
    // sent, machine_id and not machineId.
    void refusals()
    {
        QCOMPARE((DeleteBeamStockRequestModel{session(), QString()}.getMapData().refusal()),
                 QStringLiteral("beamStockId can't be null"));
        // The last value is an empty text and not a null string, and it is refused with the same
        // wording. The five before it are filled, so the message has to point to machine_id.
        QCOMPARE(
            (GetBeamLoadListingForBhidanRequestModel{session(), "M", "I", "1", "2", "3", ""}.getMapData().refusal()),
            QStringLiteral("machine_id can't be null"));
        // The search and the filter are sent even when empty.
        const core::FormMap m = GetAllBeamStockRequestModel{session(), "d", "d", 0, "", ""}.getMapData();
        QVERIFY(m.ok());
        QCOMPARE(m.value("jsonFilters"), QString());
    }

    // Replies are loose in their types, and the models even them out: texts are trimmed, so " none
    // " becomes none, and a number read into a text field becomes its digits, 120.5 giving
    // "120.5".
    void replies()
    {
        GetAllBeamStockResponseModel m;
        m.fromMap(QJsonObject{{"status", 1},
                              {"message", " none "},
                              {"arrData", QJsonArray{QJsonObject{{"meter", 120.5}, {"serial_number", " SN "}}}}});
        QCOMPARE(m.message, QStringLiteral("none"));
        QCOMPARE(m.rows.at(0).meter, QStringLiteral("120.5"));
        QCOMPARE(m.rows.at(0).serialNumber, QStringLiteral("SN"));
        // A key missing from the row leaves an empty text, so a reader needs no separate check for
        // it.
        QCOMPARE(m.rows.at(0).warpingId, QString());
        GetBeamStockDetailsResponseModel d;
        // The flags are integers in the model, whether the reply sends the number 1 or the text
        // "0".
        d.fromMap(QJsonObject{{"status", 1}, {"arrData", QJsonArray{QJsonObject{{"bc", 1}, {"stock", "0"}}}}});
        QCOMPARE(d.rows.at(0).bc, 1);
        QCOMPARE(d.rows.at(0).stock, 0);
        GetWarpListingResponseModel w;
        // The id comes from the upper-case key WARP_OTHER_ID, and the number 7 is kept as text.
        w.fromMap(QJsonObject{{"status", 1},
                              {"arrData", QJsonArray{QJsonObject{{"WARP_OTHER_ID", 7}, {"name", "W"}}}},
                              {"arrPermissions", QJsonArray{QJsonObject{{"add_permission", "1"}}}}});
        QCOMPARE(w.rows.at(0).id, QStringLiteral("7"));
        // The reply does carry a rights row, but this model does not take it over, so its list
        // stays empty.
        QVERIFY(w.arrPermissions.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_BeamStockModels)
#include "tst_BeamStockModels.moc"
