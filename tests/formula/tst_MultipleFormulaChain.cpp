/*
 * Checks MultipleFormulaChain::compute, which turns the texts of a form into costing figures, by
 * comparing formatted texts rather than raw numbers. The data-driven cases pass an inputs struct
 * through compute, flatten the result into key and text pairs with shown(), and look each expected
 * key up with value(). The edit flag stands for one of two screens, which format a few figures
 * differently from the same result. Edge cases also check which inputs are blamed when a figure is
 * not finite, and a last test pins the number formatting itself.
 */
#include "formula/MultipleFormulaChain.h"

#include <QtTest>

using namespace formula;

// Lets the test table store the inputs struct in a column and QFETCH read it back. The macro has
// to stand at global scope, so it comes before the anonymous namespace.
Q_DECLARE_METATYPE(formula::MultipleFormulaInputs)

namespace {

using Texts = QList<QPair<QString, QString>>;

// The worked example: two weft rows on one warp.
MultipleFormulaInputs example()
{
    // The expected texts can be redone by hand from these numbers. Warp weight is 2400 * 150 *
    // 1.05 / 9,000,000 = 0.042, and at rate 250 that gives the warp amount 10.5. Changing a value
    // here also shifts the edge cases that start from example().
    MultipleFormulaInputs in;
    in.machine_rpm = "120";
    in.running_rpm = "100";
    in.efficiency = "90";
    in.warp_wt_end = "2400";
    in.warp_wt_denier = "150";
    in.warp_wastage = "1.05";
    in.warp_yarn_rate = "250";
    in.warping_charges = "10";
    in.pick_charges_in_percent = "0.5";
    in.expected_profit = "2";
    // Each row starts with its picks, so the total is 40 + 20 = 60. The first row weighs 40 * 150
    // * 50 * 1.05 / 9,000,000 = 0.035 and costs 0.035 * 200 = 7. The second halves the picks and
    // doubles the next number, so it weighs the same but costs 6.3.
    in.rows = {{"40", "150", "50", "1.05", "200"}, {"20", "300", "50", "1.05", "180"}};
    return in;
}

// What the form shows, by figure, for one screen.
Texts shown(const MultipleFormulaResult &r, bool edit)
{
    // Only the pick total and the output depend on the screen; the other figures read the same on
    // both. total_wt takes its text from total_wt_shown, which has ten decimals, and not from the
    // eight-decimal total_wt that is sent.
    Texts t{{"pick_on_machine", r.shownPickOnMachine(edit)},
            {"mpd_pick", r.mpd_pick.text},
            {"per_day_mt_production", r.shownPerDay()},
            {"output_production", r.shownOutput(edit)},
            {"warp_wt", r.warp_wt.text},
            {"weight_total", r.weight_total.text},
            {"total_wt", r.total_wt_shown.text},
            {"amount_total", r.amount_total.text},
            {"warp_amount", r.warp_amount.text},
            {"warping_charges_amount", r.warping_charges_amount.text},
            {"construction_charges", r.construction_charges.text},
            {"sub_total", r.sub_total.text},
            {"profit_amount", r.profit_amount.text},
            {"sale_rate", r.sale_rate.text}};
    // Rows become numbered keys counting from 0, such as weight_0 and amount_0. The loop runs over
    // the weights but also indexes the amounts, so both lists must have the same length.
    for (int i = 0; i < r.row_weights.size(); ++i) {
        t.append({QString("weight_%1").arg(i), r.row_weights.at(i).text});
        t.append({QString("amount_%1").arg(i), r.row_amounts.at(i).text});
    }
    return t;
}

// Returns the text of the first pair with this key. The order of the pairs therefore does not
// matter to the tests.
QString value(const Texts &texts, const QString &key)
{
    for (const auto &[k, v] : texts) {
        if (k == key)
            return v;
    }
    // A marker instead of an empty string, so that a misspelt key or a missing row fails the
    // comparison visibly.
    return QStringLiteral("<none>");
}

} // namespace

class tst_MultipleFormulaChain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The number fields in the order of the form, each key naming its own member.
    void fieldsInOrder()
    {
        QStringList keys;
        MultipleFormulaInputs in;
        for (const MultipleFormulaInputs::Field &f : MultipleFormulaInputs::fields()) {
            keys.append(f.key);
            // Writes each key through its own member pointer. If an entry pointed at the wrong
            // member, a member checked below would hold another key or stay empty.
            in.*f.text = f.key;
        }
        QCOMPARE(
            keys,
            (QStringList{"machine_rpm", "running_rpm", "efficiency", "warp_wt_end", "warp_wt_denier", "warp_wastage",
                         "warp_yarn_rate", "warping_charges", "pick_charges_in_percent", "expected_profit"}));
        const std::pair<QString, QString> members[] = {{in.machine_rpm, "machine_rpm"},
                                                       {in.efficiency, "efficiency"},
                                                       {in.warp_wastage, "warp_wastage"},
                                                       {in.warping_charges, "warping_charges"},
                                                       {in.expected_profit, "expected_profit"}};
        for (const auto &[member, key] : members)
            QCOMPARE(member, key);
    }

    // Every text the form shows for the worked example, on both screens.
    void workedExample_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<Texts>("expected");
        // Texts that must be equal on both screens. The subtotal is 13.3 + 10.5 + 0.42 + 35 =
        // 59.22; the profit is 2 / 54.8641097 = 0.0364537, and the sale rate is their sum.
        const Texts common{{"mpd_pick", "3657.60732"},
                           {"per_day_mt_production", "60.9601219"},
                           {"output_production", "54.8641097"},
                           {"warp_wt", "0.04200"},
                           {"weight_0", "0.03500000"},
                           {"weight_1", "0.03500000"},
                           {"weight_total", "0.07000000"},
                           {"total_wt", "0.1120000000"},
                           {"amount_0", "7.0000000"},
                           {"amount_1", "6.3000000"},
                           {"amount_total", "13.300000"},
                           {"warp_amount", "10.50000"},
                           {"warping_charges_amount", "0.42000"},
                           {"construction_charges", "35.0"},
                           {"sub_total", "59.22000000"},
                           {"profit_amount", "0.03645370"},
                           {"sale_rate", "59.25645370"}};
        // The same total of 60 picks appears without a decimal when creating and as 60.0 when
        // editing.
        QTest::newRow("create") << false << (Texts{{"pick_on_machine", "60"}} + common);
        QTest::newRow("edit") << true << (Texts{{"pick_on_machine", "60.0"}} + common);
    }
    void workedExample()
    {
        QFETCH(bool, edit);
        QFETCH(Texts, expected);
        const MultipleFormulaResult r = MultipleFormulaChain::compute(example());
        const Texts got = shown(r, edit);
        for (const auto &[key, text] : expected)
            QCOMPARE(value(got, key), text);
        // The charges rest on these steps: 120 - 100 = 20, then 20 / 120 * 60 is about 10, so 70
        // adjusted picks at 0.5 give 35. QCOMPARE on doubles allows a tiny relative difference, so
        // the last digits are not pinned here.
        QCOMPARE(r.rpm_difference, 20.0);
        QCOMPARE(r.pick_adjustment, 9.999999999999998);
        QCOMPARE(r.adjusted_pick, 70.0);
        // What a save sends beside the shown texts.
        QCOMPARE(r.pick_on_machine.text, QString("60.0"));
        QCOMPARE(r.weft_wt.text, QString("0.07000000"));
        QCOMPARE(r.total_wt.text, QString("0.11200000"));
        // The amounts sent are strings and must match to the last digit. They keep the
        // floating-point tail that the shown 7.0000000 and 6.3000000 round away.
        QCOMPARE(r.row_amounts_sent, QStringList({"7.000000000000001", "6.300000000000001"}));
        QVERIFY(r.isSendable());
    }

    // Edge cases: texts per figure, and the inputs that make a sent figure not finite.
    void edgeCases_data()
    {
        QTest::addColumn<MultipleFormulaInputs>("inputs");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<Texts>("expected");
        QTest::addColumn<QStringList>("causes");

        MultipleFormulaInputs empty;
        // One default row, so that weight_0 and amount_0 exist. Its picks count as 0, which is why
        // weft is named as the cause even though the shown texts are all finite.
        empty.rows = {core::WeftRow{}};
        QTest::newRow("empty form") << empty << false
                                    << Texts{{"pick_on_machine", "0"},         {"mpd_pick", "0.00000"},
                                             {"per_day_mt_production", "0.0"}, {"output_production", "0.0000000"},
                                             {"warp_wt", "0.00000"},           {"weight_0", "0.00000000"},
                                             {"weight_total", "0.00000000"},   {"total_wt", "0.0000000000"},
                                             {"amount_0", "0.0000000"},        {"amount_total", "0.000000"},
                                             {"warp_amount", "0.00000"},       {"construction_charges", "0.0"},
                                             {"sub_total", "0.00000000"},      {"profit_amount", "0.00000000"},
                                             {"sale_rate", "0.00000000"}}
                                    << QStringList{"weft"};

        MultipleFormulaInputs noPicks = empty;
        noPicks.running_rpm = "100";
        noPicks.efficiency = "90";
        noPicks.expected_profit = "2";
        // Dividing 3657.60732 by zero picks gives infinity. The create screen shows 0.0 in its
        // place, while the edit row below shows Infinity for the same inputs.
        QTest::newRow("no picks, create") << noPicks << false
                                          << Texts{{"mpd_pick", "3657.60732"},
                                                   {"per_day_mt_production", "0.0"},
                                                   {"output_production", "0.0"},
                                                   {"profit_amount", "0.00000000"}}
                                          << QStringList{"weft"};
        QTest::newRow("no picks, edit") << noPicks << true << Texts{{"output_production", "Infinity"}}
                                        << QStringList{"weft"};

        MultipleFormulaInputs efficiencyOnly = empty;
        efficiencyOnly.efficiency = "90";
        // With a blank running rpm the division is 0 / 0, and here the create screen does show
        // NaN, unlike the infinite case above.
        QTest::newRow("efficiency alone")
            << efficiencyOnly << false << Texts{{"output_production", "NaN"}} << QStringList{"weft"};

        MultipleFormulaInputs zeroEfficiency = example();
        zeroEfficiency.efficiency = "0.";
        // A typed zero is not treated like a blank: the output becomes 0, and the profit 2 / 0 is
        // infinite and carries into the sale rate.
        QTest::newRow("efficiency 0") << zeroEfficiency << false
                                      << Texts{{"output_production", "0.0000000"},
                                               {"profit_amount", "Infinity"},
                                               {"sale_rate", "Infinity"}}
                                      << QStringList{"efficiency"};
        // The row above already holds its own copy of the inputs, so the struct can be changed and
        // reused. Now the profit is 0 / 0, hence NaN.
        zeroEfficiency.expected_profit = "0";
        QTest::newRow("efficiency 0, no profit")
            << zeroEfficiency << false << Texts{{"profit_amount", "NaN"}} << QStringList{"efficiency"};

        MultipleFormulaInputs zeroRpm = example();
        zeroRpm.machine_rpm = ".0";
        // The difference is 0 - 100 = -100, and dividing it by a machine rpm of 0 gives minus
        // infinity, which passes through the subtotal to the sale rate.
        QTest::newRow("machine rpm 0") << zeroRpm << false
                                       << Texts{{"construction_charges", "-Infinity"},
                                                {"sub_total", "-Infinity"},
                                                {"sale_rate", "-Infinity"}}
                                       << QStringList{"machine_rpm"};
        MultipleFormulaInputs zeroRpmNoPicks = zeroRpm;
        zeroRpmNoPicks.rows = {core::WeftRow{}};
        // Multiplying that infinity by zero picks gives NaN. Both inputs are blamed, and the list
        // is compared in order, weft first.
        QTest::newRow("machine rpm 0, no picks")
            << zeroRpmNoPicks << false << Texts{{"construction_charges", "NaN"}} << QStringList{"weft", "machine_rpm"};

        MultipleFormulaInputs zeroRunning = example();
        zeroRunning.running_rpm = ".0";
        // A running rpm of 0 makes the daily output 0, so the profit divides by zero, although it
        // is the rpm that gets blamed.
        QTest::newRow("running rpm 0") << zeroRunning << false << Texts{{"profit_amount", "Infinity"}}
                                       << QStringList{"running_rpm"};

        MultipleFormulaInputs picks = example();
        // A blank and a lone point count as 0 and padding is ignored, so the total is 12.5 + 0 + 0
        // + 40 = 52.5. The empty last text zeroes only the amount of its row, not the weight.
        picks.rows = {{"12.5", "150", "50", "1", "1"},
                      {" ", "150", "50", "1", "1"},
                      {".", "150", "50", "1", "1"},
                      {"  40 ", "150", "50", "1", ""}};
        QTest::newRow("picks 12.5, blank, point, padded")
            << picks << true
            << Texts{{"pick_on_machine", "52.5"}, {"weight_0", "0.01041667"}, {"weight_1", "0.00000000"},
                     {"weight_2", "0.00000000"},  {"weight_3", "0.03333333"}, {"amount_3", "0.0000000"}}
            << QStringList{};

        MultipleFormulaInputs noShare = example();
        // Clearing this one text zeroes the weight and amount of the row, but its picks still
        // count, so nothing becomes infinite and the form stays sendable.
        noShare.rows[0].weft_item_total.clear();
        QTest::newRow("a row without WT %")
            << noShare << false << Texts{{"weight_0", "0.00000000"}, {"amount_0", "0.0000000"}} << QStringList{};

        MultipleFormulaInputs noRows = example();
        // Without rows the total weight is the warp weight alone, 0.042.
        noRows.rows.clear();
        QTest::newRow("no rows") << noRows << true
                                 << Texts{{"pick_on_machine", "0.0"},
                                          {"weight_total", "0.00000000"},
                                          {"amount_total", "0.000000"},
                                          {"total_wt", "0.0420000000"}}
                                 << QStringList{"weft"};

        MultipleFormulaInputs one;
        // 20 * 150 * 48 * 10 / 9,000,000 = 0.16, and 0.16 * 120 = 19.2. Efficiency and both rpm
        // fields are blank here and yet are not reported as causes.
        one.rows = {{"20", "150", "48", "10", "120"}};
        QTest::newRow("one row") << one << false
                                 << Texts{{"weight_0", "0.16000000"},
                                          {"amount_0", "19.2000000"},
                                          {"weight_total", "0.16000000"},
                                          {"amount_total", "19.200000"}}
                                 << QStringList{};
    }
    void edgeCases()
    {
        QFETCH(MultipleFormulaInputs, inputs);
        QFETCH(bool, edit);
        QFETCH(Texts, expected);
        QFETCH(QStringList, causes);
        const MultipleFormulaResult r = MultipleFormulaChain::compute(inputs);
        const Texts got = shown(r, edit);
        // Only the keys listed in a case are compared, so a case names just the figures it is
        // about.
        for (const auto &[key, text] : expected)
            QCOMPARE(value(got, key), text);
        QCOMPARE(r.nonFiniteFields(), causes);
        // A result may be sent exactly when no input is blamed.
        QCOMPARE(r.isSendable(), causes.isEmpty());
    }

    void formatDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 35.0 << "35.0";
        QTest::newRow("half") << 12.5 << "12.5";
        // Rounding to ten decimals gives 0.1234567890, and the trailing zero is then dropped.
        QTest::newRow("ten decimals") << 0.1234567890123 << "0.123456789";
        // 1e-11 vanishes at ten decimals, and the result is 0.0 rather than an exponent form.
        QTest::newRow("below ten decimals") << 0.00000000001 << "0.0";
        // Survives the rounding, but a value this small is written with an exponent that has no
        // leading zero.
        QTest::newRow("small") << 0.00000015 << "1.5e-7";
        QTest::newRow("large") << 1e21 << "1e+21";
    }
    void formatDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(core::Figure::formatDouble(value), text);
    }
};

// Runs the tests without creating an application object. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(tst_MultipleFormulaChain)
#include "tst_MultipleFormulaChain.moc"
