/*
 * Checks the request and reply models of the multiple yarn formula with no screen or service
 * behind them. Typed texts go into the fields that the create and the edit request share, and
 * getMapData() turns them, with the figures worked out from them, into an ordered form or a
 * refusal that names a field. One worked example is compared as a whole form; later tests spoil
 * single inputs to reach the refusals. The last two slots cover the details request and the
 * decoding of its reply from JSON into texts.
 */
#include "core/api/JsonReaders.h"
#include "formula/MultipleFormulaModels.h"

#include <QtTest>

using namespace formula;

namespace {

// Fills the seven fields that the expected forms below repeat, so a value changed here has to
// change there too. An empty one can refuse a whole form, as refusals() shows with unitId and
// detailsRequest() with appVersion.
core::Session session()
{
    core::Session s;
    s.deviceType = "1";
    s.deviceId = "dev-7";
    s.userId = "21";
    s.sessionToken = "token-abcdefghijk";
    s.appVersion = "2.3.1";
    s.companyId = "3";
    s.unitId = "9";
    return s;
}

// The worked example as typed, with blanks around some head texts and one row text.
MultipleFormulaRequestFields typed()
{
    MultipleFormulaRequestFields f;
    f.session = session();
    // The blanks around the name and around machine_rpm are dropped on the way into the form,
    // which is expected to hold "Jacquard 2" and "120".
    f.name = " Jacquard 2 ";
    f.description = "";
    f.inputs.machine_rpm = " 120 ";
    f.inputs.running_rpm = "100";
    f.inputs.efficiency = "90";
    f.inputs.warp_wt_end = "2400";
    f.inputs.warp_wt_denier = "150";
    f.inputs.warp_wastage = "1.05";
    f.inputs.warp_yarn_rate = "250";
    f.inputs.warping_charges = "10";
    f.inputs.pick_charges_in_percent = "0.5";
    f.inputs.expected_profit = "2";
    // Each row gives pick, denier, width, weft_item_total and weft_yarn_amount, in that order.
    // Unlike the head texts, a row text keeps its blank: jsonWeftData carries "40 ", while the sum
    // of the picks still counts it as 40.
    f.inputs.rows = {{"40 ", "150", "50", "1.05", "200"}, {"20", "300", "50", "1.05", "180"}};
    return f;
}

// The row totals keep all digits of the double: a weight of 0.035 at the rate 200 gives
// 7.000000000000001, and 0.035 at 180 gives 6.300000000000001. Rounding them, or writing the keys
// in another order, would fail the tests, which compare this text as a whole.
const QString exampleJson =
    QStringLiteral("{\"items\":[{\"pick\":\"40 \",\"denier\":\"150\",\"width\":\"50\",\"weft_item_total\":\"1.05\","
                   "\"weft_yarn_amount\":\"200\",\"weft_yarn_amount_total\":\"7.000000000000001\"},{\"pick\":\"20\","
                   "\"denier\":\"300\","
                   "\"width\":\"50\",\"weft_item_total\":\"1.05\",\"weft_yarn_amount\":\"180\",\"weft_yarn_amount_"
                   "total\":\"6.300000000000001\"}]}");

using Fields = QList<QPair<QString, QString>>;

} // namespace

// Each slot builds its own models, so no state passes from one test to the next and they can run
// in any order.
class tst_MultipleFormulaModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Traces the worked example through the create request, from typed text to the complete list
    // of sent pairs.
    void createForm()
    {
        CreateFormulaMultipleRequestModel m;
        // Assigning through the base reference fills the shared fields in one go and leaves alone
        // what the derived request adds, such as the formulaId of the edit.
        static_cast<MultipleFormulaRequestFields &>(m) = typed();
        const core::FormMap form = m.getMapData();
        // Checked ahead of the fields, so that a refused form fails with its own reason instead of
        // a long list difference.
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        // The figures hang together: picks 40 + 20 are 60.0, and 3657.60732 over 60 is 60.9601219,
        // of which 90 % is 54.8641097. The charge is 60 × 0.5 = 30 plus 30 × (120 − 100) / 120 =
        // 5, so 35.0. Then 10.5 + 0.42 + 35 and the weft totals 7 + 6.3 make 59.22; the profit 2 /
        // 54.8641097 = 0.0364537 brings the sale rate to 59.2564537.
        const Fields expected{{"deviceType", "1"},
                              {"deviceId", "dev-7"},
                              {"appVersion", "2.3.1"},
                              {"option", "createFormulaMultiple"},
                              {"userId", "21"},
                              {"sessionToken", "token-abcdefghijk"},
                              {"description", ""},
                              {"name", "Jacquard 2"},
                              {"machine_rpm", "120"},
                              {"running_rpm", "100"},
                              {"mpd_pick", "3657.60732"},
                              {"pick_on_machine", "60.0"},
                              {"per_day_mt_production", "60.9601219"},
                              {"efficiency", "90"},
                              {"output_production", "54.8641097"},
                              {"warp_wt_end", "2400"},
                              {"warp_wt_denier", "150"},
                              {"warp_wastage", "1.05"},
                              {"warp_wt", "0.04200"},
                              {"weft_pick", "60.0"},
                              {"weft_wt", "0.07000000"},
                              {"total_wt", "0.11200000"},
                              {"warp_yarn_rate", "250"},
                              {"warp_amount", "10.50000"},
                              {"warping_charges", "10"},
                              {"warping_charges_amount", "0.42000"},
                              {"pick_charges_in_percent", "0.5"},
                              {"construction_charges", "35.0"},
                              {"sub_total", "59.22000000"},
                              {"expected_profit", "2"},
                              {"profit_amount", "0.03645370"},
                              {"sale_rate", "59.25645370"},
                              {"latitude", "4343543543"},
                              {"longitude", "56754634"},
                              {"company_id", "3"},
                              {"jsonWeftData", exampleJson},
                              {"unit_id", "9"}};
        // Comparing lists of pairs checks the order as well, and a missing, additional or doubled
        // key fails too.
        QCOMPARE(form.fields(), expected);
    }

    // The edit keeps its own key order, carries the formula id and no weft pick, and sends the
    // pick on machine under weft_wt (the create sends the weft weight there).
    void editForm()
    {
        EditMultipleFormulaRequestModel m;
        static_cast<MultipleFormulaRequestFields &>(m) = typed();
        // The create request refuses an empty expected_profit, but the edit accepts it and sends
        // the key with an empty text.
        m.inputs.expected_profit.clear();
        m.formulaId = "41";
        const core::FormMap form = m.getMapData();
        QVERIFY2(form.ok(), qPrintable(form.refusal()));
        const QStringList keys{"deviceType",
                               "deviceId",
                               "appVersion",
                               "option",
                               "userId",
                               "sessionToken",
                               "description",
                               "name",
                               "machine_rpm",
                               "running_rpm",
                               "mpd_pick",
                               "pick_on_machine",
                               "per_day_mt_production",
                               "efficiency",
                               "output_production",
                               "warp_wt_end",
                               "warp_wt_denier",
                               "warp_wt",
                               "warp_wastage",
                               "weft_wt",
                               "total_wt",
                               "warp_yarn_rate",
                               "warp_amount",
                               "warping_charges",
                               "warping_charges_amount",
                               "pick_charges_in_percent",
                               "construction_charges",
                               "sub_total",
                               "expected_profit",
                               "profit_amount",
                               "latitude",
                               "longitude",
                               "sale_rate",
                               "jsonWeftData",
                               "formulaId",
                               "company_id",
                               "unit_id"};
        // The order is compared on its own; of the values, those that set the edit apart from the
        // create are picked out below.
        QCOMPARE(form.keys(), keys);
        QCOMPARE(form.value("option"), QString("editFormulaMultiple"));
        QCOMPARE(form.value("weft_wt"), QString("60.0"));
        // Still 0.042 of warp plus 0.07 of weft, so the pick count sent under weft_wt does not
        // enter the total.
        QCOMPARE(form.value("total_wt"), QString("0.11200000"));
        QCOMPARE(form.value("expected_profit"), QString(""));
        QCOMPARE(form.value("formulaId"), QString("41"));
        QCOMPARE(form.value("jsonWeftData"), exampleJson);
    }

    void sentTexts()
    {
        // Picks 20 and 28 give 48.0; a construction charge of exactly 5 is 5.0.
        CreateFormulaMultipleRequestModel m;
        static_cast<MultipleFormulaRequestFields &>(m) = typed();
        // With both speeds at 100 nothing is added to the construction charge: 48 × .1 stays 4.8,
        // whereas the worked example rises from 30 to 35.
        m.inputs.machine_rpm = "100";
        m.inputs.pick_charges_in_percent = ".1";
        m.inputs.rows = {{"20", "150", "48", "10", "120"}, {"28", "150", "48", "10", ""}};
        const core::FormMap form = m.getMapData();
        QCOMPARE(form.value("pick_on_machine"), QString("48.0"));
        QCOMPARE(form.value("weft_pick"), QString("48.0"));
        QCOMPARE(form.value("construction_charges"), QString("4.8"));
        m.inputs.pick_charges_in_percent = ".5";
        // The second row has a pick and nothing else. It still counts in the sum, 4 + 6 = 10, and
        // 10 × .5 is 5; its own total becomes 0.0 and its empty texts are sent as they are.
        m.inputs.rows = {{"4", "150", "48", "10", "120"}, {"6", "", "", "", ""}};
        QCOMPARE(m.getMapData().value("construction_charges"), QString("5.0"));
        QCOMPARE(m.getMapData().value("jsonWeftData"),
                 QString("{\"items\":[{\"pick\":\"4\",\"denier\":\"150\",\"width\":\"48\",\"weft_item_total\":\"10\","
                         "\"weft_yarn_amount\":\"120\",\"weft_yarn_amount_total\":\"3.84\"},{\"pick\":\"6\","
                         "\"denier\":\"\",\"width\":\"\",\"weft_item_total\":\"\",\"weft_yarn_amount\":\"\","
                         "\"weft_yarn_amount_total\":\"0.0\"}]}"));
        // Called directly, toJson() is handed the totals as ready texts beside the rows, one for
        // each row.
        QCOMPARE(core::toJson({{"20", "150", "48", "10", "120"}}, {"19.2"}),
                 QString("{\"items\":[{\"pick\":\"20\",\"denier\":\"150\",\"width\":\"48\",\"weft_item_total\":\"10\","
                         "\"weft_yarn_amount\":\"120\",\"weft_yarn_amount_total\":\"19.2\"}]}"));
        // Without rows the result is still an object with an empty list, not an empty text.
        QCOMPARE(core::toJson({}, {}), QString("{\"items\":[]}"));
    }

    // The change column names the one input that refusals() spoils in the worked example; the edit
    // column picks the request that has to refuse it.
    void refusals_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("unit") << false << "unit"
                              << "unit_id can't be null";
        QTest::newRow("name of blanks") << false << "name"
                                        << "name can't be null";
        QTest::newRow("create expected profit") << false << "profit"
                                                << "expected_profit can't be null";
        QTest::newRow("edit formula id") << true << "formula"
                                         << "formulaId can't be null";
        // A figure that is not finite is never sent.
        QTest::newRow("no picks") << false << "picks"
                                  << "per_day_mt_production can't be null";
        // The fields ahead of construction_charges stay finite with a machine speed of 0, so the
        // refusal names this one, the first that depends on a division by it.
        QTest::newRow("machine rpm 0") << true << "rpm"
                                       << "construction_charges can't be null";
    }
    void refusals()
    {
        QFETCH(bool, edit);
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        MultipleFormulaRequestFields f = typed();
        if (change == "unit")
            f.session.unitId.clear();
        if (change == "name")
            f.name = "   ";
        if (change == "profit")
            f.inputs.expected_profit.clear();
        // A lone point counts as 0, so pick_on_machine would still be a finite 0.0. The refusal
        // falls on the next field, which is divided by that sum.
        if (change == "picks")
            for (core::WeftRow &r : f.inputs.rows)
                r.pick = ".";
        if (change == "rpm")
            f.inputs.machine_rpm = ".0";
        core::FormMap form;
        if (edit) {
            EditMultipleFormulaRequestModel m;
            static_cast<MultipleFormulaRequestFields &>(m) = f;
            // The edit rows other than the one testing the id get a valid one, so that their
            // refusal comes from the input they spoil.
            m.formulaId = change == "formula" ? QString() : QString("41");
            form = m.getMapData();
        } else {
            CreateFormulaMultipleRequestModel m;
            static_cast<MultipleFormulaRequestFields &>(m) = f;
            form = m.getMapData();
        }
        QVERIFY(!form.ok());
        // The text names the key as sent, not the member: clearing unitId is reported as unit_id.
        QCOMPARE(form.refusal(), refusal);
    }

    // The details request has its own key order, with option first, and refuses empty session
    // fields just as the two saves do.
    void detailsRequest()
    {
        GetMultipleFormulaDetailsRequestModel m;
        m.session = session();
        m.formulaId = "41";
        const Fields expected{{"option", "getMultipleFormulaDetails"},
                              {"userId", "21"},
                              {"deviceType", "1"},
                              {"deviceId", "dev-7"},
                              {"sessionToken", "token-abcdefghijk"},
                              {"appVersion", "2.3.1"},
                              {"company_id", "3"},
                              {"formulaId", "41"},
                              {"unit_id", "9"}};
        QCOMPARE(m.getMapData().fields(), expected);
        m.session.appVersion.clear();
        // The refusal for this field is spelled with a leading underscore, unlike those in
        // refusals_data().
        QCOMPARE(m.getMapData().refusal(), QString("_appVersion can't be null"));
    }

    void detailsReply()
    {
        // Some values are numbers where the models keep texts: running_rpm 100 and pick 40 have to
        // come out as "100" and "40". The blanks around the message and the second name have to
        // go.
        const QJsonObject o{
            {"status", 1},
            {"message", " ok "},
            {"arrData",
             QJsonArray{QJsonObject{{"name", "First"}},
                        QJsonObject{{"name", " Second "}, {"running_rpm", 100}, {"created_on", "x"}}}},
            {"arrWeftData",
             QJsonArray{QJsonObject{
                 {"pick", 40}, {"weft_item_total", "1.05"}, {"weft_yarn_amount", "200"}, {"formula_id", 41}}}}};
        GetMultipleFormulaDetailsResponseModel m;
        m.fromMap(o);
        QCOMPARE(m.status, 1);
        QCOMPARE(m.message, QString("ok"));
        // Both heads are kept in the order of the reply; which of them to use is left to the
        // caller.
        QCOMPARE(m.heads.size(), 2);
        QCOMPARE(m.heads.last().name, QString("Second"));
        QCOMPARE(m.heads.last().running_rpm, QString("100"));
        QCOMPARE(m.weftRows.size(), 1);
        // row() turns a decoded weft row into the same WeftRow type that the request inputs take.
        const core::WeftRow row = m.weftRows.first().row();
        QCOMPARE(row.pick, QString("40"));
        QCOMPARE(row.weft_item_total, QString("1.05"));
        QCOMPARE(row.weft_yarn_amount, QString("200"));

        GetMultipleFormulaDetailsResponseModel bad;
        // A text in place of the row list, or a status given as text, has to throw instead of
        // being decoded as an empty list or a converted number.
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError, bad.fromMap({{"status", 1}, {"arrWeftData", "rows"}}));
        QVERIFY_THROWS_EXCEPTION(core::json::DecodeError, bad.fromMap({{"status", "1"}}));
    }
};

// This main creates no application object, so nothing tested here may come to need widgets or an
// event loop. The moc include that follows is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_APPLESS_MAIN(tst_MultipleFormulaModels)
#include "tst_MultipleFormulaModels.moc"
