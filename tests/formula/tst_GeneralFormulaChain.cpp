/*
 * Runs a chain of price and production calculations on rows of field texts and compares what comes
 * out, down to the last printed digit. Each row goes through inputsFrom, which turns a key-to-text
 * map into the input struct, and then through GeneralFormulaChain::compute. Three things are
 * checked on the result: the text of the figures, the input field blamed when a figure is not
 * finite, and the unrounded steps behind the construction charge. The last two tests call the
 * number formatters of core::Figure directly. The rows share constant tables and no mutable state,
 * so their order does not matter.
 */
#include "formula/GeneralFormulaChain.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace formula;

namespace {

using Texts = QVariantMap; // input key -> field text

// Bridges a data row and the compute call. A key missing from the map leaves its member as the
// struct constructs it, so a row needs to name just the fields it cares about.
GeneralFormulaInputs inputsFrom(const Texts &texts)
{
    // Pairs each key with a pointer to the member of the same name, so that rows can address
    // fields by text. An input used by a row must be listed here, or the run aborts below. The
    // table is static and is built once, on the first call.
    static const QList<std::pair<const char *, QString GeneralFormulaInputs::*>> members{
        {"machine_rpm", &GeneralFormulaInputs::machine_rpm},
        {"running_rpm", &GeneralFormulaInputs::running_rpm},
        {"pick_on_machine", &GeneralFormulaInputs::pick_on_machine},
        {"efficiency", &GeneralFormulaInputs::efficiency},
        {"warp_wt_end", &GeneralFormulaInputs::warp_wt_end},
        {"warp_wt_denier", &GeneralFormulaInputs::warp_wt_denier},
        {"warp_wastage", &GeneralFormulaInputs::warp_wastage},
        {"weft_wt_denier", &GeneralFormulaInputs::weft_wt_denier},
        {"weft_wt_width", &GeneralFormulaInputs::weft_wt_width},
        {"weft_wastage", &GeneralFormulaInputs::weft_wastage},
        {"warp_yarn_rate", &GeneralFormulaInputs::warp_yarn_rate},
        {"weft_yarn_rate", &GeneralFormulaInputs::weft_yarn_rate},
        {"warping_charges", &GeneralFormulaInputs::warping_charges},
        {"pick_charges_in_percent", &GeneralFormulaInputs::pick_charges_in_percent},
        {"expected_profit", &GeneralFormulaInputs::expected_profit},
    };
    GeneralFormulaInputs in;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        bool known = false;
        for (const auto &[key, member] : members) {
            if (it.key() == QLatin1String(key)) {
                // The text goes in untouched, with blanks, trailing points and words intact,
                // because reading such text is part of what the rows test.
                in.*member = it.value().toString();
                known = true;
            }
        }
        // qFatal ends the whole run. Without this stop, a misspelt key in a row would leave the
        // real field unset, and the row would quietly test something other than its name says.
        if (!known)
            qFatal("unknown input key %s", qPrintable(it.key()));
    }
    return in;
}

// A fully filled formula: 700/600 RPM, pick 60, efficiency 80, warp 4000 x 150 x 1.05,
// weft 60 x 100 x 50 x 1.1, rates 250 and 300, warping charges 20, pick charges 0.02, profit 5.
Texts full(const Texts &changes = {})
{
    Texts t{{"machine_rpm", "700"},    {"running_rpm", "600"},
            {"pick_on_machine", "60"}, {"efficiency", "80"},
            {"warp_wt_end", "4000"},   {"warp_wt_denier", "150"},
            {"warp_wastage", "1.05"},  {"weft_wt_denier", "100"},
            {"weft_wt_width", "50"},   {"weft_wastage", "1.1"},
            {"warp_yarn_rate", "250"}, {"weft_yarn_rate", "300"},
            {"warping_charges", "20"}, {"pick_charges_in_percent", "0.02"},
            {"expected_profit", "5"}};
    // insert replaces the value of an existing key, so full({{"efficiency", ""}}) keeps the key
    // with an empty text while the other fourteen fields stay filled.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        t.insert(it.key(), it.value());
    return t;
}

// Figure names in the order of GeneralFormulaResult::figures().
const QStringList figureNames{"mpd_pick",
                              "per_day_mt_production",
                              "output_production",
                              "warp_wt",
                              "weft_wt",
                              "total_wt",
                              "warp_amount",
                              "weft_amount",
                              "warping_charges_amount",
                              "construction_charges",
                              "efficiency_with_construction_charges",
                              "sub_total",
                              "profit_amount",
                              "sale_rate"};

// Expected texts when nothing is filled in, in the order of figureNames. The number of zeros shows
// the decimals of each figure, for example 5 for warp_wt and 9 for profit_amount. Entry 9,
// construction_charges, is "0.0" because it is printed in the style of formatDouble, without a
// fixed number of decimals.
const QStringList zeros{"0.00000",    "0.0000000",  "0.0000000",   "0.00000",   "0.00000000",
                        "0.00000000", "0.00000",    "0.00000000",  "0.00000",   "0.0",
                        "0.00000000", "0.00000000", "0.000000000", "0.00000000"};

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data. Renaming one of a pair without the other leaves the test without its rows, and its QFETCH
// calls then fail.
class tst_GeneralFormulaChain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Builds the rows for compute(). A row pairs inputs with fourteen texts by position, so
    // inserting a figure into the chain means touching figureNames, zeros and every list here. The
    // rows keep apart an empty field, which makes its step yield 0 or drop out, and a typed zero,
    // which is calculated with and may divide.
    void compute_data()
    {
        // Texts is an alias of QVariantMap, a type Qt's meta-type system already knows, so it can
        // serve as a data column without being declared to it.
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<QStringList>("texts");  // every figure, in form order
        QTest::addColumn<QVariantMap>("causes"); // figure -> input key, for figures not finite
        QTest::addColumn<QStringList>("fields"); // nonFiniteFields()

        // Columns: mpd_pick, per_day, output | warp_wt, weft_wt, total_wt | warp_amount,
        // weft_amount, warping_charges_amount | construction, with efficiency | sub_total,
        // profit_amount, sale_rate.
        const QStringList fullTexts{"21945.64389", "365.7607315", "292.6085852", "0.07000",    "0.03666667",
                                    "0.10666667",  "17.50000",    "11.00000000", "1.40000",    "1.3714285714",
                                    "1.50857143",  "31.40857143", "0.017087674", "31.42565910"};

        // Guards against 0 / 0: with no expected profit entered, profit_amount is a plain 0 even
        // though the output is 0 too, and no field is blamed.
        QTest::newRow("all empty") << Texts{} << zeros << QVariantMap{} << QStringList{};
        {
            QStringList t = zeros;
            // 600 x 1440 / 39.37 = 21945.64389, divided by pick 60 gives 365.7607315, and 90 per
            // cent of that is 329.1846584. Each step uses the unrounded value before it, not the
            // printed text.
            t[0] = "21945.64389", t[1] = "365.7607315", t[2] = "329.1846584";
            QTest::newRow("production 600 rpm, pick 60, efficiency 90")
                << Texts{{"running_rpm", "600"}, {"pick_on_machine", "60"}, {"efficiency", "90"}} << t << QVariantMap{}
                << QStringList{};
        }
        {
            QStringList t = zeros;
            t[0] = "10972.82195", t[1] = "228.6004572", t[2] = "194.3103886";
            QTest::newRow("production 300 rpm, pick 48, efficiency 85")
                << Texts{{"running_rpm", "300"}, {"pick_on_machine", "48"}, {"efficiency", "85"}} << t << QVariantMap{}
                << QStringList{};
        }
        {
            QStringList t = zeros;
            // Round numbers that can be checked by hand: 39.37 cancels the divisor and leaves
            // 1440, then 1440 / 48 = 30 and 30 x 0.9 = 27.
            t[0] = "1440.00000", t[1] = "30.0000000", t[2] = "27.0000000";
            QTest::newRow("production 39.37 rpm gives 1440 picks")
                << Texts{{"running_rpm", "39.37"}, {"pick_on_machine", "48"}, {"efficiency", "90"}} << t
                << QVariantMap{} << QStringList{};
        }
        {
            QStringList t = zeros;
            t[0] = "21945.64389", t[1] = "365.7607315", t[2] = "292.6085852";
            // The pick of 60 is raised to 480/7, and times 0.02 that is 1.3714285714. Efficiency
            // 80 lies ten points below 90 and adds ten per cent, giving 1.50857143. With no yarn
            // amounts and no profit, this value passes unchanged into sub_total and sale_rate.
            // Index 12, profit_amount, stays at zero.
            t[9] = "1.3714285714", t[10] = "1.50857143", t[11] = "1.50857143", t[13] = "1.50857143";
            QTest::newRow("construction 700/600 rpm, pick 60, charges 0.02, efficiency 80")
                << Texts{{"machine_rpm", "700"},
                         {"running_rpm", "600"},
                         {"pick_on_machine", "60"},
                         {"pick_charges_in_percent", "0.02"},
                         {"efficiency", "80"}}
                << t << QVariantMap{} << QStringList{};
        }
        {
            QStringList t = zeros;
            // 4000 x 150 x 1.05 / 9000000 = 0.07 and 60 x 100 x 50 x 1.1 / 9000000 = 0.03666667.
            // The amounts remain zero because no rates are given, and production does because
            // running_rpm is empty.
            t[3] = "0.07000", t[4] = "0.03666667", t[5] = "0.10666667";
            QTest::newRow("warp and weft weights")
                << Texts{{"warp_wt_end", "4000"},   {"warp_wt_denier", "150"}, {"warp_wastage", "1.05"},
                         {"pick_on_machine", "60"}, {"weft_wt_denier", "100"}, {"weft_wt_width", "50"},
                         {"weft_wastage", "1.1"}}
                << t << QVariantMap{} << QStringList{};
        }
        // The amounts are weight times rate: 0.07 x 250 = 17.5, 0.0366667 x 300 = 11 and 0.07 x 20
        // = 1.4. Adding 1.50857143 gives the sub_total of 31.40857143. Profit is spread over the
        // output, 5 / 292.6085852 = 0.017087674, and is added last to give the sale_rate.
        QTest::newRow("full formula") << full() << fullTexts << QVariantMap{} << QStringList{};
        QTest::newRow("trailing points read as whole numbers") << full({{"machine_rpm", "700."},
                                                                        {"running_rpm", "600."},
                                                                        {"pick_on_machine", "60."},
                                                                        {"efficiency", "80."},
                                                                        {"warp_yarn_rate", "250."}})
                                                               << fullTexts << QVariantMap{} << QStringList{};
        // Covers a blank on both sides and a blank in front. Both must give the same figures as
        // the bare numbers.
        QTest::newRow("blanks around numbers") << full({{"warp_yarn_rate", " 250 "}, {"running_rpm", " 600"}})
                                               << fullTexts << QVariantMap{} << QStringList{};
        // 90 is the neutral point of the efficiency step: the charge grows by (90 - efficiency)
        // per cent of itself, which is 0 here. The higher output also lowers the profit share to 5
        // / 329.1846584.
        QTest::newRow("efficiency 90 leaves construction charges as they are")
            << full({{"efficiency", "90"}})
            << QStringList{"21945.64389", "365.7607315", "329.1846584", "0.07000",    "0.03666667",
                           "0.10666667",  "17.50000",    "11.00000000", "1.40000",    "1.3714285714",
                           "1.37142857",  "31.27142857", "0.015189043", "31.28661761"}
            << QVariantMap{} << QStringList{};
        // Above 90 the same step turns negative: 1.3714285714 x 0.9 = 1.23428571.
        QTest::newRow("efficiency 100 takes ten per cent off")
            << full({{"efficiency", "100"}})
            << QStringList{"21945.64389", "365.7607315", "365.7607315", "0.07000",    "0.03666667",
                           "0.10666667",  "17.50000",    "11.00000000", "1.40000",    "1.3714285714",
                           "1.23428571",  "31.13428571", "0.013670139", "31.14795585"}
            << QVariantMap{} << QStringList{};
        QTest::newRow("machine rpm equal to running rpm")
            << full({{"running_rpm", "700"}})
            << QStringList{"25603.25121", "426.7208534", "341.3766828", "0.07000",    "0.03666667",
                           "0.10666667",  "17.50000",    "11.00000000", "1.40000",    "1.2",
                           "1.32000000",  "31.22000000", "0.014646577", "31.23464658"}
            << QVariantMap{} << QStringList{};
        // The difference is negative, 700 - 800 = -100, and is not cut off at 0. The pick
        // therefore drops to 360/7 and the charge to 360/7 x 0.02 = 1.0285714286.
        QTest::newRow("running rpm above machine rpm")
            << full({{"running_rpm", "800"}})
            << QStringList{"29260.85852", "487.6809754", "390.1447803", "0.07000",    "0.03666667",
                           "0.10666667",  "17.50000",    "11.00000000", "1.40000",    "1.0285714286",
                           "1.13142857",  "31.03142857", "0.012815755", "31.04424433"}
            << QVariantMap{} << QStringList{};
        // An empty machine_rpm skips the step up, so the charge is 60 x 0.02 = 1.2. Compare the
        // row where the field holds "0", which divides by zero.
        QTest::newRow("machine rpm empty: no construction step up")
            << full({{"machine_rpm", ""}})
            << QStringList{"21945.64389", "365.7607315", "292.6085852", "0.07000",    "0.03666667",
                           "0.10666667",  "17.50000",    "11.00000000", "1.40000",    "1.2",
                           "1.32000000",  "31.22000000", "0.017087674", "31.23708767"}
            << QVariantMap{} << QStringList{};
        // An unreadable text does not spoil the whole chain. Just weft_amount falls to 0, and the
        // totals drop by its 11: 31.40857143 becomes 20.40857143.
        QTest::newRow("a word reads as 0 in its own step")
            << full({{"weft_yarn_rate", "abc"}})
            << QStringList{"21945.64389", "365.7607315", "292.6085852", "0.07000",    "0.03666667",
                           "0.10666667",  "17.50000",    "0.00000000",  "1.40000",    "1.3714285714",
                           "1.50857143",  "20.40857143", "0.017087674", "20.42565910"}
            << QVariantMap{} << QStringList{};

        // Results that are not finite, and the field each one is laid at.
        const QStringList effectiveLess{"21945.64389", "365.7607315",  "0.0000000",  "0.07000",
                                        "0.03666667",  "0.10666667",   "17.50000",   "11.00000000",
                                        "1.40000",     "1.3714285714", "0.00000000", "29.90000000"};
        // Output is 0, so 5 / 0 is Infinity and sale_rate inherits it together with its cause. An
        // empty efficiency also sets the efficiency-adjusted charge to 0, which leaves a sub_total
        // of 17.5 + 11 + 1.4 = 29.9.
        QTest::newRow("efficiency empty: profit over no output")
            << full({{"efficiency", ""}}) << (effectiveLess + QStringList{"Infinity", "Infinity"})
            << QVariantMap{{"profit_amount", "efficiency"}, {"sale_rate", "efficiency"}} << QStringList{"efficiency"};
        // A profit typed as 0 is still divided, and 0 / 0 is NaN. An empty profit would have given
        // a plain 0 instead.
        QTest::newRow("efficiency empty and profit 0")
            << full({{"efficiency", ""}, {"expected_profit", "0"}}) << (effectiveLess + QStringList{"NaN", "NaN"})
            << QVariantMap{{"profit_amount", "efficiency"}, {"sale_rate", "efficiency"}} << QStringList{"efficiency"};
        // "0." counts as filled, so the charge step runs with efficiency 0 and adds 90 per cent:
        // 1.3714285714 x 1.9 = 2.60571429. The empty field gave 0 at this point, while the output
        // is 0 in both cases.
        QTest::newRow("efficiency 0.") << full({{"efficiency", "0."}})
                                       << QStringList{"21945.64389", "365.7607315",  "0.0000000",  "0.07000",
                                                      "0.03666667",  "0.10666667",   "17.50000",   "11.00000000",
                                                      "1.40000",     "1.3714285714", "2.60571429", "32.50571429",
                                                      "Infinity",    "Infinity"}
                                       << QVariantMap{{"profit_amount", "efficiency"}, {"sale_rate", "efficiency"}}
                                       << QStringList{"efficiency"};
        // The blame goes past the direct divisor, the output, to the input that made it 0. The
        // empty running_rpm also skips the step up, so the charge is 1.2 before efficiency and
        // 1.32 after.
        QTest::newRow("running rpm empty: no output")
            << full({{"running_rpm", ""}})
            << QStringList{"0.00000",    "0.0000000",   "0.0000000",   "0.07000", "0.03666667",
                           "0.10666667", "17.50000",    "11.00000000", "1.40000", "1.2",
                           "1.32000000", "31.22000000", "Infinity",    "Infinity"}
            << QVariantMap{{"profit_amount", "running_rpm"}, {"sale_rate", "running_rpm"}}
            << QStringList{"running_rpm"};
        QTest::newRow("pick empty: no production, no weft, no construction")
            << full({{"pick_on_machine", ""}})
            << QStringList{"21945.64389", "0.0000000",   "0.0000000",  "0.07000", "0.00000000",
                           "0.07000000",  "17.50000",    "0.00000000", "1.40000", "0.0",
                           "0.00000000",  "18.90000000", "Infinity",   "Infinity"}
            << QVariantMap{{"profit_amount", "pick_on_machine"}, {"sale_rate", "pick_on_machine"}}
            << QStringList{"pick_on_machine"};
        // Unlike an empty pick, "0." takes part in the division, so production is Infinity. The
        // profit 5 / Infinity is then 0, which makes profit_amount and sale_rate finite again, and
        // they must carry no cause although they depend on an infinite figure.
        QTest::newRow("pick 0.: infinite production, profit spread to nothing")
            << full({{"pick_on_machine", "0."}})
            << QStringList{"21945.64389", "Infinity",    "Infinity",    "0.07000",    "0.00000000",
                           "0.07000000",  "17.50000",    "0.00000000",  "1.40000",    "0.0",
                           "0.00000000",  "18.90000000", "0.000000000", "18.90000000"}
            << QVariantMap{{"per_day_mt_production", "pick_on_machine"}, {"output_production", "pick_on_machine"}}
            << QStringList{"pick_on_machine"};
        {
            QStringList t = zeros;
            t[0] = "10972.82195", t[1] = "Infinity", t[2] = "Infinity";
            QTest::newRow("pick 0. with running rpm 300")
                << Texts{{"running_rpm", "300"}, {"pick_on_machine", "0."}, {"efficiency", "85"}} << t
                << QVariantMap{{"per_day_mt_production", "pick_on_machine"}, {"output_production", "pick_on_machine"}}
                << QStringList{"pick_on_machine"};
            // Without a running_rpm the division becomes 0 / 0 and yields NaN instead of Infinity.
            // The blame stays with the pick, because its zero is the divisor.
            t[0] = "0.00000", t[1] = "NaN", t[2] = "NaN";
            QTest::newRow("pick 0. without running rpm")
                << Texts{{"pick_on_machine", "0."}, {"efficiency", "85"}} << t
                << QVariantMap{{"per_day_mt_production", "pick_on_machine"}, {"output_production", "pick_on_machine"}}
                << QStringList{"pick_on_machine"};
        }
        // The step divides -600 by a machine_rpm of 0, giving -Infinity, which runs through the
        // charges into sale_rate. Four figures share one cause, yet the field is listed once.
        // Production does not use machine_rpm and stays finite.
        QTest::newRow("machine rpm 0") << full({{"machine_rpm", "0"}})
                                       << QStringList{"21945.64389", "365.7607315", "292.6085852", "0.07000",
                                                      "0.03666667",  "0.10666667",  "17.50000",    "11.00000000",
                                                      "1.40000",     "-Infinity",   "-Infinity",   "-Infinity",
                                                      "0.017087674", "-Infinity"}
                                       << QVariantMap{{"construction_charges", "machine_rpm"},
                                                      {"efficiency_with_construction_charges", "machine_rpm"},
                                                      {"sub_total", "machine_rpm"},
                                                      {"sale_rate", "machine_rpm"}}
                                       << QStringList{"machine_rpm"};
        // Two independent faults meet in sale_rate: -Infinity from sub_total plus Infinity from
        // profit_amount is NaN. A figure holds one cause, and here sub_total's wins over that of
        // the profit. The field list still names both, machine_rpm first.
        QTest::newRow("machine rpm 0 and efficiency 0: both fields")
            << full({{"machine_rpm", "0"}, {"efficiency", "0"}})
            << QStringList{"21945.64389", "365.7607315", "0.0000000",   "0.07000", "0.03666667",
                           "0.10666667",  "17.50000",    "11.00000000", "1.40000", "-Infinity",
                           "-Infinity",   "-Infinity",   "Infinity",    "NaN"}
            << QVariantMap{{"construction_charges", "machine_rpm"},
                           {"efficiency_with_construction_charges", "machine_rpm"},
                           {"sub_total", "machine_rpm"},
                           {"profit_amount", "efficiency"},
                           {"sale_rate", "machine_rpm"}}
            << QStringList{"machine_rpm", "efficiency"};
        {
            QStringList t = zeros;
            // With running_rpm, pick and efficiency all empty, each of them could explain the
            // output of 0. The first in the chain, running_rpm, is the one blamed.
            t[12] = "Infinity", t[13] = "Infinity";
            QTest::newRow("only an expected profit")
                << Texts{{"expected_profit", "5"}} << t
                << QVariantMap{{"profit_amount", "running_rpm"}, {"sale_rate", "running_rpm"}}
                << QStringList{"running_rpm"};
        }
        // 1e300 x 1e200 exceeds the double range of about 1.8e308 and becomes Infinity. Both
        // factors share in this, but the blame falls on warp_wt_end. Figures that do not use the
        // warp weight keep their usual values.
        QTest::newRow("overflow of stored huge values")
            << full({{"warp_wt_end", "1e300"}, {"warp_wt_denier", "1e200"}})
            << QStringList{"21945.64389", "365.7607315", "292.6085852", "Infinity", "0.03666667",
                           "Infinity",    "Infinity",    "11.00000000", "Infinity", "1.3714285714",
                           "1.50857143",  "Infinity",    "0.017087674", "Infinity"}
            << QVariantMap{{"warp_wt", "warp_wt_end"},     {"total_wt", "warp_wt_end"},
                           {"warp_amount", "warp_wt_end"}, {"warping_charges_amount", "warp_wt_end"},
                           {"sub_total", "warp_wt_end"},   {"sale_rate", "warp_wt_end"}}
            << QStringList{"warp_wt_end"};
    }
    // Compares the texts first, then the finiteness and cause of each figure, and last the summary
    // over the whole result. QCOMPARE and QVERIFY2 return from the slot on failure, so a row
    // reports its first mismatch only.
    void compute()
    {
        QFETCH(Texts, inputs);
        QFETCH(QStringList, texts);
        QFETCH(QVariantMap, causes);
        QFETCH(QStringList, fields);

        // The result is held in a named local so that it outlives the figure pointers read from it
        // below.
        const GeneralFormulaResult result = GeneralFormulaChain::compute(inputsFrom(inputs));
        const QList<const core::Figure *> figures = result.figures();
        // Must come before the loop, which uses one index for both figures and figureNames.
        QCOMPARE(figures.size(), figureNames.size());
        QStringList gotTexts;
        for (const core::Figure *figure : figures)
            gotTexts.append(figure->text);
        QCOMPARE(gotTexts, texts);
        for (int i = 0; i < figures.size(); ++i) {
            // A figure absent from causes yields an invalid QVariant and so an empty string, which
            // stands for "finite, nobody to blame". Rows need to list just the figures that fail.
            const QString expected = causes.value(figureNames[i]).toString();
            // Checks both directions: a figure with an expected cause must not be finite, and one
            // without must be. The figure's name is the failure message, since the row name alone
            // would not tell which of the fourteen broke.
            QVERIFY2(figures[i]->isFinite() == expected.isEmpty(), qPrintable(figureNames[i]));
            QVERIFY2(figures[i]->cause == expected,
                     qPrintable(figureNames[i] + ": " + figures[i]->cause + " != " + expected));
        }
        QCOMPARE(result.nonFiniteFields(), fields);
        // Ties the two summaries together: a result may be sent exactly when no field is blamed.
        QCOMPARE(result.isSendable(), fields.isEmpty());
    }

    // Rows for the unrounded steps leading to construction_charges, whose text would hide which
    // step went wrong.
    void constructionSteps_data()
    {
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<double>("difference");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("adjustment");
        QTest::addColumn<double>("adjustedPick");
        // 700 - 600 = 100, which is 100/7 per cent of 700. That share of pick 60 is 60/7, and 60 +
        // 60/7 = 480/7. The fractions are written out so that the expected values carry full
        // double precision.
        QTest::newRow("700 over 600") << full() << 100.0 << 100.0 / 7 << 60.0 / 7 << 480.0 / 7;
        QTest::newRow("equal rpm") << full({{"running_rpm", "700"}}) << 0.0 << 0.0 << 0.0 << 60.0;
        QTest::newRow("running above machine")
            << full({{"running_rpm", "800"}}) << -100.0 << -100.0 / 7 << -60.0 / 7 << 360.0 / 7;
        // An empty rpm on either side gives a difference of 0, not 700 or -600, so the pick passes
        // through as 60.
        QTest::newRow("running empty") << full({{"running_rpm", ""}}) << 0.0 << 0.0 << 0.0 << 60.0;
        QTest::newRow("machine empty") << full({{"machine_rpm", ""}}) << 0.0 << 0.0 << 0.0 << 60.0;
        // The rpm steps do not depend on the pick: difference and percent keep their values while
        // the adjustment, a share of 0, is 0.
        QTest::newRow("pick empty") << full({{"pick_on_machine", ""}}) << 100.0 << 100.0 / 7 << 0.0 << 0.0;
        QTest::newRow("all empty") << Texts{} << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void constructionSteps()
    {
        QFETCH(Texts, inputs);
        QFETCH(double, difference);
        QFETCH(double, percent);
        QFETCH(double, adjustment);
        QFETCH(double, adjustedPick);
        const GeneralFormulaResult result = GeneralFormulaChain::compute(inputsFrom(inputs));
        // QCOMPARE on doubles allows a tiny relative error, which absorbs the rounding of the
        // sevenths. Against an expected 0.0 there is no such slack, so the skipped steps must
        // yield exactly zero.
        QCOMPARE(result.rpm_difference, difference);
        QCOMPARE(result.rpm_difference_percent, percent);
        QCOMPARE(result.pick_adjustment, adjustment);
        QCOMPARE(result.adjusted_pick, adjustedPick);
    }

    // Rows for the edge cases of text with a set number of decimals: ties, signs of zero, very
    // large values and values that are not finite.
    void fixedText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("twelve, 8 decimals") << 12.0 << 8 << "12.00000000";
        // 0.125 is exactly representable in binary, so this is a true tie. Rounding half to even
        // would print 0.12.
        QTest::newRow("exact half away from zero") << 0.125 << 2 << "0.13";
        QTest::newRow("negative rounding to zero keeps its sign") << -0.001 << 2 << "-0.00";
        QTest::newRow("negative zero") << -0.0 << 5 << "-0.00000";
        // At 1e21 the decimals argument no longer applies and the exponent form takes over. The
        // next row, 1e20, still prints in full with its two decimals.
        QTest::newRow("1e21 in shortest form") << 1e21 << 8 << "1e+21";
        QTest::newRow("just below 1e21 stays fixed") << 1e20 << 2 << "100000000000000000000.00";
        QTest::newRow("nan") << std::nan("") << 8 << "NaN";
        QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << 5 << "-Infinity";
    }
    void fixedText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(core::Figure::fixedText(value, decimals), text);
    }

    // Rows for text without a set number of decimals: at most ten after the point, trailing zeros
    // dropped, and at least one digit kept, so 12 prints as "12.0".
    void formatDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("twelve") << 12.0 << "12.0";
        QTest::newRow("twelve and a half") << 12.5 << "12.5";
        QTest::newRow("a third") << 1.0 / 3 << "0.3333333333";
        // The sum is stored as about 0.30000000000000004. Rounding to ten decimals removes that
        // tail before the shortest form is taken.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
        // Rounding leaves zero but the minus sign survives, in line with the "-0.00" of fixedText.
        QTest::newRow("negative below the tenth decimal") << -1e-12 << "-0.0";
        QTest::newRow("positive below the tenth decimal") << 4e-11 << "0.0";
        // 1e-7 survives rounding to ten decimals, so it is printed as a number of its own and not
        // as "0.0". The exponent has no padding zero, unlike the "1e-07" of printf.
        QTest::newRow("small takes an exponent") << 1e-7 << "1e-7";
        QTest::newRow("huge takes an exponent") << 1.5e21 << "1.5e+21";
        QTest::newRow("nan") << std::nan("") << "NaN";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "Infinity";
        QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << "-Infinity";
    }
    void formatDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(core::Figure::formatDouble(value), text);
    }
};

// Runs the tests without creating an application object, as nothing here needs an event loop or a
// GUI. The .moc file has to be included after the class, because a Q_OBJECT class defined in a
// .cpp gets its meta-object code that way.
QTEST_APPLESS_MAIN(tst_GeneralFormulaChain)
#include "tst_GeneralFormulaChain.moc"
