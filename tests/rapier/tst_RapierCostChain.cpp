/*
 * Runs the cost chain on one worked form and on small variations of it, and pins the resulting
 * figures to the last digit. Inputs are texts as typed and results are doubles, which the tests
 * turn into text before comparing. The flag passed to compute selects the create or the edit
 * screen, whose roundings differ slightly. Figures that are not finite are traced back to the
 * input they are blamed on.
 */
#include "core/text/NumberText.h"
#include "rapier/RapierCostChain.h"

#include <QtTest>

using namespace rapier;

// addColumn and QFETCH carry values by their metatype, so the struct has to be declared as one to
// serve as a test column.
Q_DECLARE_METATYPE(rapier::RapierInputs)

namespace {

// The edge cases copy this form and change one thing, so a new value here shifts their expected
// figures as well as the worked example's.
RapierInputs example()
{
    RapierInputs in;
    in.machine_rpm = "500";
    in.running_rpm = "450";
    in.efficiency = "90";
    in.warp_wt_end = "6000";
    in.warp_wt_denier = "75";
    in.warp_panna = "48";
    in.warp_wastage = "5";
    in.warp_yarn_rate = "250";
    in.warping_charges = "2";
    in.pick_charges_in_percent = "1.2";
    in.cut = "5.5";
    in.expected_profit = "10";
    in.rows = {{"50", "150", "52", "1", "200"}, {"20", "300", "52", "1", "300"}};
    return in;
}

// QCOMPARE treats doubles as equal when they are merely close. Comparing the shortest text makes
// the last digit count, so a changed order of operations or a lost rounding shows up.
QString shortest(double v)
{
    return core::NumberText::toShortest(v);
}

} // namespace

class tst_RapierCostChain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The number fields in the order the save checks them, each key naming its own member.
    void fieldsInOrder()
    {
        QStringList keys;
        RapierInputs in;
        for (const RapierInputs::Field &f : RapierInputs::fields()) {
            keys.append(f.key);
            // Writes the key through the member pointer. If two entries pointed to the same
            // member, the later key would overwrite the earlier one and the named members below
            // would not match.
            in.*f.text = f.key;
        }
        QCOMPARE(keys,
                 (QStringList{"warp_panna", "machine_rpm", "running_rpm", "efficiency", "warp_wt_end", "warp_wt_denier",
                              "warp_wastage", "warp_yarn_rate", "warping_charges", "cut", "pick_charges_in_percent",
                              "expected_profit"}));
        const std::pair<QString, QString> members[] = {{in.warp_panna, "warp_panna"},
                                                       {in.machine_rpm, "machine_rpm"},
                                                       {in.warp_wt_denier, "warp_wt_denier"},
                                                       {in.cut, "cut"},
                                                       {in.pick_charges_in_percent, "pick_charges_in_percent"},
                                                       {in.expected_profit, "expected_profit"}};
        for (const auto &[member, key] : members)
            QCOMPARE(member, key);
    }

    // The worked example, as the doubles' shortest texts, on both screens.
    void workedExample_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("totalSaree");
        // The create screen rounds the per day figure to 8 places before taking the efficiency:
        // 235.13189884 * 0.9 = 211.618708956. The edit screen multiplies the unrounded
        // 235.13189883522625, which gives 211.61870895170364.
        QTest::newRow("create") << false << "211.618708956"
                                << "1846.8541872523638";
        QTest::newRow("edit") << true << "211.61870895170364"
                              << "1846.854187214868";
    }
    void workedExample()
    {
        QFETCH(bool, edit);
        QFETCH(QString, output);
        QFETCH(QString, totalSaree);
        const RapierResult r = RapierCostChain::compute(example(), edit);
        QCOMPARE(shortest(r.mpd_pick.value), QString("16459.232918465837"));
        // The average pick is the sum of the rows' picks, 50 + 20. Dividing 16459.23 by it gives
        // the 235.13 per day on the next line.
        QCOMPARE(shortest(r.average_pick.value), QString("70.0"));
        QCOMPARE(shortest(r.per_day_mt_production.value), QString("235.13189883522625"));
        QCOMPARE(shortest(r.output_production.value), output);
        QCOMPARE(shortest(r.warp_wt.value), QString("2.4000000000000004"));
        QCOMPARE(shortest(r.warp_wt_shown.value), QString("0.005208333333333333"));
        // The 1.3020833325 is 250 * 0.00520833333, the shown weight cut to 11 places, whereas the
        // warping charge is 2 times the unrounded weight.
        QCOMPARE(shortest(r.warp_amount.value), QString("1.3020833325"));
        QCOMPARE(shortest(r.warping_charges_amount.value), QString("0.010416666666666666"));
        // The speed loss is 500 - 450 = 50, or 10 percent of 500. Ten percent of 70 picks is 7, so
        // 77 picks are charged at 1.2, giving 92.4.
        QCOMPARE(shortest(r.rpm_difference), QString("50.0"));
        QCOMPARE(shortest(r.rpm_difference_percent), QString("10.0"));
        QCOMPARE(shortest(r.pick_adjustment), QString("7.0"));
        QCOMPARE(shortest(r.adjusted_pick), QString("77.0"));
        QCOMPARE(shortest(r.construction_charges.value), QString("92.39999999999999"));
        QCOMPARE(Figure::formatDouble(r.construction_charges.value), QString("92.4"));
        // The first row's 50 * 150 * 52 / 9000000 gives 0.0433, and at a rate of 200 it costs
        // 8.67. The second row works the same way with 20, 300, 52 and 300.
        QCOMPARE(shortest(r.row_weights.at(0)), QString("0.043333333333333335"));
        QCOMPARE(shortest(r.row_weights.at(1)), QString("0.034666666666666665"));
        QCOMPARE(shortest(r.weight_total), QString("0.078"));
        QCOMPARE(shortest(r.row_costs.at(0)), QString("8.666666666666668"));
        QCOMPARE(shortest(r.row_costs.at(1)), QString("10.4"));
        QCOMPARE(shortest(r.cost_total), QString("19.06666666666667"));
        QCOMPARE(shortest(r.sub_total.value), QString("112.76874999916667"));
        // The rate is the sub total times the cut, 112.76875 * 5.5. The expected profit of 10 is
        // then added as an amount, not as a percentage, which makes 630.228.
        QCOMPARE(shortest(r.saree_rate.value), QString("620.2281249954167"));
        // Output times panna divided by cut: 211.6187 * 48 / 5.5 = 1846.854. The small gap between
        // the two screens carries over from the output.
        QCOMPARE(shortest(r.total_saree.value), totalSaree);
        QCOMPARE(shortest(r.profit_amount.value), QString("630.2281249954167"));
        // The weft weight is the rows' weights; the total adds it to the warp weight sent.
        QCOMPARE(shortest(r.weft_wt.value), QString("0.078"));
        // The expected value is added up here in doubles too, so both sides share the same binary
        // rounding.
        QCOMPARE(shortest(r.total_wt.value), shortest(2.4000000000000004 + 0.078));
        QVERIFY(r.nonFiniteFields().isEmpty());
        // At 8 places the two screens still differ: 211.618708956 rounds up to ...96, while
        // 211.6187089517 stays at ...95.
        QCOMPARE(Figure::fixedText(r.output_production.value, 8), QString(edit ? "211.61870895" : "211.61870896"));
    }

    // The production figures of a small form.
    void production_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("perDay");
        QTest::newRow("create") << false << "365.76073152";
        QTest::newRow("edit") << true << "365.7607315215";
    }
    void production()
    {
        QFETCH(bool, edit);
        QFETCH(QString, perDay);
        RapierInputs in;
        in.running_rpm = "200";
        in.efficiency = "90";
        // One row with nothing but a pick is enough for the production figures: 7315.21463 / 20 =
        // 365.76, and 90 percent of that is 329.18.
        in.rows = {{"20", "", "", "", ""}};
        const RapierResult r = RapierCostChain::compute(in, edit);
        QCOMPARE(Figure::fixedText(r.mpd_pick.value, 5), QString("7315.21463"));
        QCOMPARE(Figure::fixedText(r.average_pick.value, 2), QString("20.00"));
        QCOMPARE(Figure::fixedText(r.per_day_mt_production.value, edit ? 10 : 8), perDay);
        QCOMPARE(Figure::fixedText(r.output_production.value, 8), QString("329.18465837"));
    }

    // Values that are not finite, and the inputs they are laid at.
    void edgeCases_data()
    {
        QTest::addColumn<RapierInputs>("inputs");
        QTest::addColumn<QStringList>("causes");
        QTest::addColumn<QString>("check"); // "<figure>=<shortest text>"
        RapierInputs noPicks = example();
        for (WeftRow &r : noPicks.rows)
            r.pick.clear();
        // Without picks the average is 0, and dividing by it gives Infinity. That is blamed on the
        // rows under the name "weft", as are a pick of "0.0" and an empty list of rows.
        QTest::newRow("no picks") << noPicks << QStringList{"weft"} << "per_day=Infinity";
        RapierInputs zeroPicks = example();
        zeroPicks.rows = {{"0.0", "150", "52", "1", "200"}};
        QTest::newRow("a pick of 0.0") << zeroPicks << QStringList{"weft"} << "per_day=Infinity";
        RapierInputs zeroRpm = example();
        zeroRpm.machine_rpm = ".0";
        // The difference is 0 - 450, and dividing it by 0 gives -Infinity, which runs through the
        // pick adjustment into the sub total.
        QTest::newRow("machine rpm 0") << zeroRpm << QStringList{"machine_rpm"} << "sub_total=-Infinity";
        RapierInputs zeroCut = example();
        zeroCut.cut = ".0";
        // The rate multiplies by the cut and stays a finite 0.0. The cut is still reported,
        // because the total divides by it.
        QTest::newRow("item cut 0") << zeroCut << QStringList{"cut"} << "saree_rate=0.0";
        RapierInputs zeroPanna = example();
        zeroPanna.warp_panna = ".0";
        QTest::newRow("panna 0") << zeroPanna << QStringList{"warp_panna"} << "warp_amount=Infinity";
        RapierInputs noProfit = example();
        noProfit.expected_profit.clear();
        // An empty expected profit is no error: the profit amount becomes 0.0 rather than the bare
        // rate, and no cause is listed.
        QTest::newRow("expected profit empty") << noProfit << QStringList{} << "profit=0.0";
        RapierInputs noRate = example();
        noRate.rows[1].weft_yarn_amount.clear();
        // The second row has no rate and adds no cost, so the total is the first row's 8.67 alone.
        QTest::newRow("a row without rate") << noRate << QStringList{} << "cost_total=8.666666666666668";
        RapierInputs noRows = example();
        noRows.rows.clear();
        QTest::newRow("no rows") << noRows << QStringList{"weft"} << "weight_total=0.0";
    }
    void edgeCases()
    {
        QFETCH(RapierInputs, inputs);
        QFETCH(QStringList, causes);
        QFETCH(QString, check);
        const RapierResult r = RapierCostChain::compute(inputs, false);
        QCOMPARE(r.nonFiniteFields(), causes);
        const QString name = check.section('=', 0, 0);
        // A name that matches none of these falls through to weight_total, so a new figure needs
        // its own branch here.
        const double value = name == "per_day" ? r.per_day_mt_production.value
            : name == "sub_total"              ? r.sub_total.value
            : name == "saree_rate"             ? r.saree_rate.value
            : name == "warp_amount"            ? r.warp_amount.value
            : name == "profit"                 ? r.profit_amount.value
            : name == "cost_total"             ? r.cost_total
                                               : r.weight_total;
        QCOMPARE(shortest(value), check.section('=', 1));
    }

    // Covers the four shapes of the text: noise in the last digits removed, a whole number keeping
    // its ".0", and exponents below and above zero without padding.
    void formatDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("92.4") << 92.39999999999999 << "92.4";
        QTest::newRow("3.0") << 3.0 << "3.0";
        QTest::newRow("5e-7") << 0.0000005 << "5e-7";
        QTest::newRow("1e+21") << 1e21 << "1e+21";
    }
    void formatDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Figure::formatDouble(value), text);
    }
};

// No application object is created, so the code under test must get by without one.
QTEST_APPLESS_MAIN(tst_RapierCostChain)
#include "tst_RapierCostChain.moc"
