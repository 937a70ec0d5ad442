/*
 * Checks the beam calculation from typed texts to sent texts: calculate() turns a set of inputs
 * into figures, and the same inputs are then rendered as the rows' JSON and as request forms.
 * Expected values are exact strings, so number format, key order and the wording of a refusal are
 * held as firmly as the arithmetic. The tests share no state; inputs come from example() and login
 * data from session(). The figures follow from one worked case, 2400 ends by 1000 meters at denier
 * 150, with inputs blanked in turn to show where a missing value stops the chain and where it runs
 * on as Infinity.
 */
#include "warping/WarpingFormulaChain.h"
#include "warping/WarpingModels.h"

#include "core/text/NumberText.h"

#include <QtTest>

using namespace warping;

namespace {

// One beam with serial number "1" and quality "Silk", which turn up again in the expected JSON. An
// empty string is a field left blank, and the chain does not simply subtract it as 0: see the "no
// real" row.
WarpingInputs example(const QString &ends, const QString &meter, const QString &denier, const QString &weight,
                      const QString &real)
{
    WarpingInputs in;
    in.rows = {{QStringLiteral("1"), ends, meter, QStringLiteral("Silk")}};
    in.denier = denier;
    in.weight = weight;
    in.real = real;
    return in;
}

// Gives a figure the text form that the requests carry, such as 40.0. Comparing texts also lets a
// table row expect NaN, which as a double is unequal to itself.
QString sent(double v)
{
    return core::NumberText::toShortest(v);
}

// The values are set by position, so they must follow the order in which Session declares its
// members; a swap of two texts would still compile.
core::Session session()
{
    return {"1", "123", "77", "tok", "1.0.0", "12", "1"};
}

} // namespace

class tst_WarpingFormulaChain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chain_data()
    {
        QTest::addColumn<QString>("ends");
        QTest::addColumn<QString>("meter");
        QTest::addColumn<QString>("denier");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("real");
        // hidden weight, row weight, balance, sort goods, first, second hidden, final denier: as sent
        QTest::addColumn<QStringList>("figures");
        // Worked through: the hidden weight 0.04 times 1000 meters is 40; Weight 50 less 40 leaves
        // a balance of 10, less Real 4 gives 6; 6 is 15 percent of 40; 15 percent of denier 150 is
        // 22.5, and 150 + 22.5 is 172.5.
        QTest::newRow("example") << "2400"
                                 << "1000"
                                 << "150"
                                 << "50"
                                 << "4" << QStringList{"0.04", "40.0", "10.0", "6.0", "15.0", "22.5", "172.5"};
        // 0 / 0 makes the first hidden value NaN, yet the two figures after it are 0.0: a blank
        // denier ends the chain there instead of passing the NaN on.
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << ""
                               << "" << QStringList{"0.0", "0.0", "0.0", "0.0", "NaN", "0.0", "0.0"};
        // A blank Real gives sort goods of 0.0, not the whole balance of 10, so nothing is added
        // and the final denier stays at 150.
        QTest::newRow("no real") << "2400"
                                 << "1000"
                                 << "150"
                                 << "50"
                                 << "" << QStringList{"0.04", "40.0", "10.0", "0.0", "0.0", "0.0", "150.0"};
        // The total weight is 0, so 46 / 0 is Infinity. The last two figures are still 0.0, where
        // Infinity times a denier of 0 would have been NaN.
        QTest::newRow("no denier") << "2400"
                                   << "1000"
                                   << ""
                                   << "50"
                                   << "4" << QStringList{"0.0", "0.0", "50.0", "46.0", "Infinity", "0.0", "0.0"};
        // A blank Weight gives a balance of 0.0, not -40. Real then takes it below zero: -4 is -10
        // percent of 40, which is -15 on denier 150 and leaves 135. Negative figures are ordinary
        // results.
        QTest::newRow("no weight") << "2400"
                                   << "1000"
                                   << "150"
                                   << ""
                                   << "4" << QStringList{"0.04", "40.0", "0.0", "-4.0", "-10.0", "-15.0", "135.0"};
        // With a denier present, the Infinity from 46 / 0 runs on into the final denier. shown()
        // and formulaForms() use these same inputs for the display and the refusal.
        QTest::newRow("no meter") << "2400"
                                  << ""
                                  << "150"
                                  << "50"
                                  << "4"
                                  << QStringList{"0.04", "0.0", "50.0", "46.0", "Infinity", "Infinity", "Infinity"};
        // "1000." and "150." count as 1000 and 150, so the figures equal those of the first row.
        QTest::newRow("trailing point") << "2400"
                                        << "1000."
                                        << "150."
                                        << "50"
                                        << "4" << QStringList{"0.04", "40.0", "10.0", "6.0", "15.0", "22.5", "172.5"};
    }
    void chain()
    {
        QFETCH(QString, ends);
        QFETCH(QString, meter);
        QFETCH(QString, denier);
        QFETCH(QString, weight);
        QFETCH(QString, real);
        QFETCH(QStringList, figures);
        const WarpingResult r = calculate(example(ends, meter, denier, weight, real));
        // The order must match the figures column, as the lists are compared by position. Index 0
        // exists because example() makes one beam.
        const QStringList got{
            sent(r.rowHiddenWeights.at(0)), sent(r.rowWeights.at(0)),  sent(r.balanceWeight), sent(r.sortGoods),
            sent(r.firstHiddenValue),       sent(r.secondHiddenValue), sent(r.finalDenier)};
        QCOMPARE(got, figures);
        // With a single beam the total is that beam's row weight, the second figure.
        QCOMPARE(sent(r.totalWeight), figures.at(1));
    }

    void shown()
    {
        const WarpingResult r = calculate(example("2400", "1000", "150", "50", "4"));
        // Display and request differ for the same number: eight decimals here, 40.0 when sent.
        QCOMPARE(shownText(r.totalWeight, false), QString("40.00000000"));
        QCOMPARE(shownText(r.finalDenier, false), QString("172.50000000"));
        const WarpingResult infinite = calculate(example("2400", "", "150", "50", "4"));
        // The flag decides how an infinite figure reads: 0.0 with false, Infinity with true. A
        // displayed 0.0 is therefore no proof of a real zero; sendable() is what tells them apart.
        QCOMPARE(shownText(infinite.finalDenier, false), QString("0.0"));
        QCOMPARE(shownText(infinite.finalDenier, true), QString("Infinity"));
        QVERIFY(!infinite.sendable());
        QVERIFY(r.sendable());
    }

    void createJson()
    {
        WarpingInputs in = example("2400", "1000", "150", "50", "4");
        // The header's denier is written into the row. col1 and col2 are bare numbers, while what
        // the user typed stays quoted text.
        QCOMPARE(toJson(in),
                 QString(R"({"items":[{"srno":"1","ends":"2400","denier":"150","meter_production":"1000",)"
                         R"("quality":"Silk","col1":40.0,"col2":40.0}]})"));
        in.rows.clear();
        // Without rows the items key stays, with an empty list.
        QCOMPARE(toJson(in), QString(R"({"items":[]})"));
    }

    // Kept rows carry their current texts, a row taken off its stored ones with "isDeleted" "1",
    // an added row an empty id.
    void editJson()
    {
        // The stored denier is 120 against 150 in the inputs, so the expected JSON shows which of
        // the two a row was given.
        const QList<GetWarpingDetailItemsArrData> stored{
            {"201", "1", "2400", "120", "500", "Silk", "20.0", "40.0"},
            {"202", "2", "1200", "120", "250", "Cotton", "5.0", "40.0"},
        };
        WarpingInputs in = example("2400", "1000", "150", "50", "4");
        // One current row stands against two stored ones: the first takes over id 201, the second
        // counts as taken off. That row keeps its stored ends, meter and quality, and its col1 and
        // col2 as quoted text, but its denier is the current 150, not the stored 120.
        QCOMPARE(toJson(in, stored),
                 QString(R"({"items":[{"id":"201","srno":"1","ends":"2400","denier":"150","meter_production":"1000",)"
                         R"("quality":"Silk","col1":40.0,"col2":40.0,"isDeleted":"0"},)"
                         R"({"id":"202","srno":"2","ends":"1200","denier":"150","meter_production":"250",)"
                         R"("quality":"Cotton","col1":"5.0","col2":"40.0","isDeleted":"1"}]})"));
        in.rows.append({"3", "2400", "1000", "Silk"});
        in.rows.append({"4", "2400", "1000", "Silk"});
        // Three current rows against one stored row make the last one an added row. Its col1 is
        // its own 40.0, while col2 is 120.0, the 3 x 40 of the rows.
        const QString json = toJson(in, stored.mid(0, 1));
        QVERIFY(json.endsWith(QString(R"({"id":"","srno":"4","ends":"2400","denier":"150","meter_production":"1000",)"
                                      R"("quality":"Silk","col1":40.0,"col2":120.0,"isDeleted":"0"}]})")));
    }

    void formulaForms()
    {
        CreateWarpingFormulaRequestModel c;
        c.session = session();
        // The blanks around 150 must be gone in the form, and the figures must still be those of
        // the worked example.
        c.inputs = example("2400", "1000", " 150 ", "50", "4");
        c.warpingDate = "2026-12-15";
        c.serialNumberId = "7";
        const core::FormMap create = c.getMapData();
        QVERIFY2(create.ok(), qPrintable(create.refusal()));
        QCOMPARE(create.keys(), QStringList({"deviceType",
                                             "deviceId",
                                             "appVersion",
                                             "option",
                                             "userId",
                                             "sessionToken",
                                             "description",
                                             "name",
                                             "weight",
                                             "denier",
                                             "total",
                                             "total_balance",
                                             "total_real",
                                             "sort_goods",
                                             "total_hidden_one",
                                             "total_hidden_two",
                                             "total_denier",
                                             "party",
                                             "company_id",
                                             "warping_date",
                                             "serial_number",
                                             "party_lot",
                                             "jsonWeftData",
                                             "yarn_quality_id",
                                             "serial_number_id",
                                             "lot_number_id",
                                             "party_id",
                                             "unit_id",
                                             "warping_order_id"}));
        QCOMPARE(create.value("denier"), QString("150"));
        QCOMPARE(create.value("total_hidden_one"), QString("15.0"));
        QCOMPARE(create.value("total_denier"), QString("172.5"));
        // Empty although serialNumberId is set; the update form below sends that id, 7, under this
        // same key. QString() compares equal to an empty string, so null and empty both pass.
        QCOMPARE(create.value("serial_number"), QString());

        UpdateWarpingRequestModel u;
        // Assigning through the shared base copies the common fields in one step and leaves the
        // formula's own id to be set.
        static_cast<WarpingFormulaRequestFields &>(u) = c;
        u.warpingFormulaId = "31";
        const core::FormMap update = u.getMapData();
        // The 29 keys of the create form plus warping_formula_id, which stands directly behind
        // company_id and not at the end.
        QCOMPARE(update.keys().size(), 30);
        QCOMPARE(update.keys().indexOf("warping_formula_id"), update.keys().indexOf("company_id") + 1);
        QCOMPARE(update.value("serial_number"), QString("7"));

        // A total weight of 0 would send NaN or Infinity: the form is refused.
        c.inputs = example("2400", "", "150", "50", "4");
        QVERIFY(!c.getMapData().ok());
    }

    void otherForms()
    {
        const core::Session s = session();
        // A model whose braces hold a comma needs the extra parentheses: the preprocessor would
        // take that comma as the end of a macro argument.
        QCOMPARE((GetWarpingFormulaDetailsRequestModel{s, "31"}.getMapData().keys()),
                 QStringList({"deviceType", "deviceId", "appVersion", "option", "userId", "sessionToken", "company_id",
                              "warping_formula_id", "unit_id"}));
        QCOMPARE((DeleteWarpingFormulaItemRequestModel{s, "31", "201"}.getMap().keys()),
                 QStringList({"option", "userId", "deviceType", "deviceId", "sessionToken", "appVersion",
                              "warping_formula_id", "warping_formulas_item_id", "company_id", "unit_id"}));
        // The three orders requests below start with these eight keys, and page or orderId follows
        // them. The series code and yarn stock requests place appVersion elsewhere and so spell
        // out their own order.
        const QStringList list{"option",       "userId",     "deviceType", "deviceId",
                               "sessionToken", "company_id", "unit_id",    "appVersion"};
        QCOMPARE(WarpingOrdersListingRequestModel{s}.getMapData().keys(), list);
        QCOMPARE((GetWarpingOrdersRequestModel{s, "0"}.getMapData().keys()), list + QStringList{"page"});
        // "0" is a page like any other; an empty page refuses the form.
        QCOMPARE((GetWarpingOrdersRequestModel{s, ""}.getMapData().refusal()), QString("Page can't be null"));
        QCOMPARE((DeleteWarpingOrdersRequestModel{s, "101"}.getMapData().keys()), list + QStringList{"orderId"});
        const core::FormMap code = GetLatestSeriesCodeRequestModel{s}.getMapData();
        QCOMPARE(code.keys(),
                 (QStringList{"option", "userId", "deviceType", "deviceId", "sessionToken", "company_id", "unit_id",
                              "module_id", "appVersion"}));
        QCOMPARE(code.value("module_id"), QString("53"));
        QCOMPARE(GetAllYarnStocksForDDRequestModel{s}.getMapData().keys(),
                 QStringList({"option", "deviceType", "deviceId", "userId", "sessionToken", "company_id", "appVersion",
                              "unit_id"}));
        CreateWarpingOrdersRequestModel o;
        // Filled by position in the base's member order. The blanks around 2400 check trimming, as
        // for the denier above.
        static_cast<WarpingOrderFields &>(o) = {s,   "11",  "21", " 2400 ", "48",     "1000",
                                                "3", "500", "1",  "12.5",   "WO-111", "2026-12-15"};
        const core::FormMap created = o.getMapData();
        QCOMPARE(created.keys().size(), 19);
        QCOMPARE(created.value("ends"), QString("2400"));
        EditWarpingOrdersRequestModel e;
        static_cast<WarpingOrderFields &>(e) = o;
        e.orderId = "101";
        QCOMPARE(e.getMapData().keys().size(), 20);
        // Index 18 of 20 keys: order_id comes second to last, not at the end.
        QCOMPARE(e.getMapData().keys().at(18), QString("order_id"));
        o.orderNo.clear();
        QCOMPARE(o.getMapData().refusal(), QString("order_no can't be null"));
    }

    void records()
    {
        // Text is trimmed, a null gives an empty string, a number becomes its text, and an absent
        // key such as customerName reads as empty too.
        const auto r = GetWarpingOrdersListingArrData::fromMap(
            QJsonObject{{"orderId", " 12 "}, {"order_no", "WO-1"}, {"pipe_qty", QJsonValue::Null}, {"rates", 12.5}});
        QCOMPARE(r.orderId, QString("12"));
        QCOMPARE(r.pipe_qty, QString());
        QCOMPARE(r.rates, QString("12.5"));
        QCOMPARE(r.customerName, QString());
    }
};

// No widget is made here, so the tests run on a QCoreApplication and need no display. The moc file
// is included because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_WarpingFormulaChain)
#include "tst_WarpingFormulaChain.moc"
