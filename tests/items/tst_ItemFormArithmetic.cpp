/*
 * Checks the yarn weight, cost and charge arithmetic behind an item form, first through free
 * functions that take the form's raw text, then through an ItemFormState that combines the same
 * figures into a final DCV. Most tests are data driven: a slot ending in _data fills a table and
 * the slot of the same name runs once per row. Results are mostly compared as formatted text, so
 * the number of decimals and the way zero is written are pinned along with the value. The last
 * tests push inputs towards the limit of a double and check which field is named as the cause.
 */
#include "ItemSamples.h"
#include "core/text/NumberText.h"
#include "items/ItemArithmetic.h"
#include "items/ItemFormState.h"

#include <QtTest>

using namespace items;
using core::NumberText::toFixed;
namespace D = ItemArithmetic::Decimals;

// addColumn and QFETCH pass values through QVariant, so this optional type has to be known to the
// meta-type system before nonFinite_data uses it. The macro must stand at global scope, outside
// namespace items.
Q_DECLARE_METATYPE(std::optional<items::FieldRef>)

namespace items {
// QCOMPARE finds this overload by argument-dependent lookup, because FieldRef, the template
// argument of the optional, lives in namespace items. Moving it to another namespace would cost
// the readable failure message.
char *toString(const std::optional<FieldRef> &ref)
{
    // QTest releases the returned text with delete[], so both returns go through qstrdup, which
    // allocates with new[]. A plain literal must not be returned here.
    if (!ref)
        return qstrdup("none");
    // The field appears as its enum number, not its name, so a failure has to be looked up in
    // ItemField.
    const QByteArray text = "field " + QByteArray::number(int(ref->field)) + " row " + QByteArray::number(ref->row);
    return qstrdup(text.constData());
}
} // namespace items

namespace {

// The quality most figures below start from (see sampleQuality).
ItemFormState sampleItem()
{
    // The state comes back by value, so a test can overwrite fields in its own copy and the next
    // data row still starts from the same figures.
    return sampleQuality();
}

} // namespace

// Qt Test finds the slots by name, so a test and its _data slot have to be renamed together. The
// slots share no members; each builds its own input and can run alone.
class tst_ItemFormArithmetic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Covers one weft row: weight = pick × denier × width ÷ 9000000 × shortage, and DCV = weight ×
    // rate. Both are expected twice, with 8 decimals as sent and with 4 as shown.
    void rowFigures_data()
    {
        // Every newRow must stream one value per column, in this order and of the declared type.
        // All are QString because the functions under test take the text as typed.
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("denier");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("shortage");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("weightSent");
        QTest::addColumn<QString>("dcvSent");
        QTest::addColumn<QString>("weightShown");
        QTest::addColumn<QString>("dcvShown");
        // 60 × 150 × 50 = 450000, ÷ 9000000 = 0.05, × 1.05 = 0.0525, and × 180 = 9.45.
        QTest::newRow("sample row") << "60"
                                    << "150"
                                    << "50"
                                    << "1.05"
                                    << "180"
                                    << "0.05250000"
                                    << "9.45000000"
                                    << "0.0525"
                                    << "9.4500";
        // 52 × 75 × 48 ÷ 9000000 = 0.0208, × 1.1 = 0.02288. The four shown decimals round that to
        // 0.0229, while the DCV still comes from the unrounded weight: 0.02288 × 250 = 5.72.
        QTest::newRow("shortage 1.1") << "52"
                                      << "75"
                                      << "48"
                                      << "1.1"
                                      << "250"
                                      << "0.02288000"
                                      << "5.72000000"
                                      << "0.0229"
                                      << "5.7200";
        // An empty denier counts as 0 and makes the whole product 0, so a half-filled row gives
        // plain zeros rather than an error.
        QTest::newRow("no yarn yet") << "52"
                                     << ""
                                     << "48"
                                     << "1.1"
                                     << ""
                                     << "0.00000000"
                                     << "0.00000000"
                                     << "0.0000"
                                     << "0.0000";
        // The weight does not depend on the price of the yarn.
        QTest::newRow("no rate keeps weight") << "60"
                                              << "150"
                                              << "50"
                                              << "1.05"
                                              << ""
                                              << "0.05250000"
                                              << "0.00000000"
                                              << "0.0525"
                                              << "0.0000";
        // An empty shortage is 0, not a neutral factor of 1, so it wipes out both weight and DCV.
        QTest::newRow("no shortage") << "60"
                                     << "150"
                                     << "50"
                                     << ""
                                     << "180"
                                     << "0.00000000"
                                     << "0.00000000"
                                     << "0.0000"
                                     << "0.0000";
        QTest::newRow("empty pick") << ""
                                    << "150"
                                    << "50"
                                    << "1.05"
                                    << "180"
                                    << "0.00000000"
                                    << "0.00000000"
                                    << "0.0000"
                                    << "0.0000";
        // Text is read as a whole or not at all: "5x" counts as 0, not as 5.
        QTest::newRow("unreadable width") << "60"
                                          << "150"
                                          << "5x"
                                          << "1.05"
                                          << "180"
                                          << "0.00000000"
                                          << "0.00000000"
                                          << "0.0000"
                                          << "0.0000";
        // A number still being typed already counts, so "60." gives the same figures as "60".
        QTest::newRow("trailing point reads") << "60."
                                              << "150"
                                              << "50"
                                              << "1.05"
                                              << "180"
                                              << "0.05250000"
                                              << "9.45000000"
                                              << "0.0525"
                                              << "9.4500";
    }
    void rowFigures()
    {
        QFETCH(QString, pick);
        QFETCH(QString, denier);
        QFETCH(QString, width);
        QFETCH(QString, shortage);
        QFETCH(QString, rate);
        const double weight = ItemArithmetic::rowWeight(pick, denier, width, shortage);
        const double dcv = ItemArithmetic::rowDcv(pick, denier, width, shortage, rate);
        // QTEST compares with the current row's value in the named column, so these strings must
        // match the addColumn names. Row figures go through toFixed and keep their padding at zero
        // ("0.0000"), unlike the warp figures, which use shownFigure.
        QTEST(toFixed(weight, D::Sent), "weightSent");
        QTEST(toFixed(dcv, D::Sent), "dcvSent");
        QTEST(toFixed(weight, D::RowShown), "weightShown");
        QTEST(toFixed(dcv, D::RowShown), "dcvShown");
    }

    void operationOrder()
    {
        // (((pick × denier) × width) ÷ 9000000) × shortage × rate, left to right, in doubles.
        const double weight = ItemArithmetic::rowWeight(QStringLiteral("52"), QStringLiteral("75"),
                                                        QStringLiteral("48"), QStringLiteral("1.1"));
        // Compared as shortest text on purpose: QCOMPARE on two doubles allows a small relative
        // error and would accept 5.72 for 5.720000000000001. The text exposes the last bits, so
        // regrouping the factors, though equal on paper, can fail here.
        QCOMPARE(core::NumberText::toShortest(weight), QStringLiteral("0.02288"));
        const double dcv = ItemArithmetic::rowDcv(QStringLiteral("52"), QStringLiteral("75"), QStringLiteral("48"),
                                                  QStringLiteral("1.1"), QStringLiteral("250"));
        QCOMPARE(core::NumberText::toShortest(dcv), QStringLiteral("5.720000000000001"));
        const double warp = ItemArithmetic::warpDcv(QStringLiteral("4800"), QStringLiteral("75"), QStringLiteral("1.1"),
                                                    QStringLiteral("250"));
        QCOMPARE(core::NumberText::toShortest(warp), QStringLiteral("11.000000000000002"));
    }

    // Covers the warp side, which has no pick or width: weight = ends × denier ÷ 9000000 ×
    // shortage, DCV = weight × rate, and warping amount = weight × charges.
    void warpFigures_data()
    {
        QTest::addColumn<QString>("ends");
        QTest::addColumn<QString>("denier");
        QTest::addColumn<QString>("shortage");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("charges");
        QTest::addColumn<QString>("weightShown");
        QTest::addColumn<QString>("amountShown");
        QTest::addColumn<QString>("warpingShown");
        QTest::addColumn<QString>("weightSent");
        QTest::addColumn<QString>("dcvSent");
        // 4000 × 75 ÷ 9000000 × 1.05 = 0.035. That gives 0.035 × 250 = 8.75 for the yarn and 0.035
        // × 5 = 0.175 for warping, shown with 7, 9 and 8 decimals in turn.
        QTest::newRow("sample warp") << "4000"
                                     << "75"
                                     << "1.05"
                                     << "250"
                                     << "5"
                                     << "0.0350000"
                                     << "8.750000000"
                                     << "0.17500000"
                                     << "0.03500000"
                                     << "8.75000000";
        QTest::newRow("ends 4800, shortage 1.1") << "4800"
                                                 << "75"
                                                 << "1.1"
                                                 << "250"
                                                 << ""
                                                 << "0.0440000"
                                                 << "11.000000000"
                                                 << "0.0"
                                                 << "0.04400000"
                                                 << "11.00000000";
        // Shown warp figures collapse to "0.0" at zero, while the sent ones keep all 8 decimals.
        QTest::newRow("fresh form") << ""
                                    << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "0.0"
                                    << "0.0"
                                    << "0.0"
                                    << "0.00000000"
                                    << "0.00000000";
        // Charges of 5 are present, but without a denier the weight is 0 and so is the warping
        // amount.
        QTest::newRow("ends alone") << "4000"
                                    << ""
                                    << ""
                                    << ""
                                    << "5"
                                    << "0.0"
                                    << "0.0"
                                    << "0.0"
                                    << "0.00000000"
                                    << "0.00000000";
        // A missing rate clears only the yarn amount. Weight and warping amount do not use the
        // rate and stay at 0.035 and 0.175.
        QTest::newRow("yarn without rate") << "4000"
                                           << "75"
                                           << "1.05"
                                           << ""
                                           << "5"
                                           << "0.0350000"
                                           << "0.0"
                                           << "0.17500000"
                                           << "0.03500000"
                                           << "0.00000000";
        // The warping amount takes the weight rounded to 7 decimals: 1/9000000 -> 0.0000001.
        QTest::newRow("weight rounded for warping") << "1"
                                                    << "1"
                                                    << "1"
                                                    << ""
                                                    << "100"
                                                    << "0.0000001"
                                                    << "0.0"
                                                    << "0.00001000"
                                                    << "0.00000011"
                                                    << "0.00000000";
    }
    void warpFigures()
    {
        QFETCH(QString, ends);
        QFETCH(QString, denier);
        QFETCH(QString, shortage);
        QFETCH(QString, rate);
        QFETCH(QString, charges);
        const double weight = ItemArithmetic::warpWeight(ends, denier, shortage);
        const double dcv = ItemArithmetic::warpDcv(ends, denier, shortage, rate);
        // The weight goes in unrounded, as warpingAmount does the rounding itself. In the last
        // data row the exact weight times 100 would show as 0.00001111 instead of the expected
        // 0.00001000.
        const double warping = ItemArithmetic::warpingAmount(weight, charges);
        QTEST(ItemArithmetic::shownFigure(weight, D::WarpWeightShown), "weightShown");
        QTEST(ItemArithmetic::shownFigure(dcv, D::WarpAmountShown), "amountShown");
        QTEST(ItemArithmetic::shownFigure(warping, D::WarpingAmountShown), "warpingShown");
        QTEST(toFixed(weight, D::Sent), "weightSent");
        QTEST(toFixed(dcv, D::Sent), "dcvSent");
    }

    void jobCharges_data()
    {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QString>("expense");
        QTest::addColumn<QString>("shown");
        // Job charges are the total pick times the per-pick expense: 60 × 0.12 = 7.20.
        QTest::newRow("one row") << QStringList{"60"} << "0.12"
                                 << "7.20";
        // Only "60" and "12." are readable, so the total pick is 72 and 72 × 0.5 = 36.00. One bad
        // pick does not spoil the others.
        QTest::newRow("empty and unreadable picks add nothing") << QStringList{"60", "", "abc", "12."} << "0.5"
                                                                << "36.00";
        QTest::newRow("no expense yet") << QStringList{"60"} << ""
                                        << "0.00";
        QTest::newRow("unreadable expense") << QStringList{"60"} << "n/a"
                                            << "0.00";
        // An empty list has a total pick of 0, so the expense has nothing to multiply.
        QTest::newRow("no rows") << QStringList{} << "0.12"
                                 << "0.00";
        // 0.125 is exact in binary, which makes this a true tie. Rounding half to even would give
        // 0.12; the rule kept here gives 0.13.
        QTest::newRow("half rounds up") << QStringList{"1"} << "0.125"
                                        << "0.13";
    }
    void jobCharges()
    {
        QFETCH(QStringList, picks);
        QFETCH(QString, expense);
        const double charges = ItemArithmetic::jobCharges(ItemArithmetic::totalPick(picks), expense);
        QTEST(toFixed(charges, D::JobChargesShown), "shown");
    }

    // The final DCV adds warp DCV, warping amount, weft DCV and job charges. The cut multiplies
    // that sum only when the khata is "3", as these rows show against an empty khata and "6".
    void finalDcv_data()
    {
        QTest::addColumn<QString>("khata");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("expense");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("shown");
        // 8.75 + 0.175 + 9.45 + 7.20 = 25.575, with no cut applied.
        QTest::newRow("sample item") << ""
                                     << ""
                                     << "0.12"
                                     << "25.57500000"
                                     << "25.57500000";
        // With khata "3" the whole sum is multiplied: 25.575 × 6 = 153.45.
        QTest::newRow("cut 6") << "3"
                               << "6"
                               << "0.12"
                               << "153.45000000"
                               << "153.45000000";
        QTest::newRow("cut 2 doubles") << "3"
                                       << "2"
                                       << "0.12"
                                       << "51.15000000"
                                       << "51.15000000";
        // Spaces around the cut are ignored, so " 6 " gives the same result as "6".
        QTest::newRow("cut trimmed") << "3"
                                     << " 6 "
                                     << "0.12"
                                     << "153.45000000"
                                     << "153.45000000";
        // Where the cut applies, an empty one is 0 and not 1, so the final DCV drops to zero and
        // is shown as "0.0".
        QTest::newRow("empty cut") << "3"
                                   << ""
                                   << "0.12"
                                   << "0.00000000"
                                   << "0.0";
        // The cut is filled in but khata "6" does not use it, so the result equals the sample
        // item's.
        QTest::newRow("cut ignored elsewhere") << "6"
                                               << "6"
                                               << "0.12"
                                               << "25.57500000"
                                               << "25.57500000";
        // Without the expense the job charges of 7.20 fall away: 25.575 − 7.20 = 18.375.
        QTest::newRow("no per-pick expense") << ""
                                             << ""
                                             << ""
                                             << "18.37500000"
                                             << "18.37500000";
    }
    void finalDcv()
    {
        QFETCH(QString, khata);
        QFETCH(QString, cut);
        QFETCH(QString, expense);
        // Only these three fields vary. The warp and weft figures stay those of the sample, so a
        // changed result can come only from the cut or the job charges.
        ItemFormState s = sampleItem();
        s.khataId = khata;
        s.cut = cut;
        s.perPickExpense = expense;
        QTEST(toFixed(s.calculateFinalDCV(), D::Sent), "sent");
        QTEST(ItemArithmetic::shownFigure(s.calculateFinalDCV(), D::FinalDcvShown), "shown");
    }

    // Checks that the state's methods give the same results as the free functions do for "sample
    // warp", "sample row" and "one row", so the form's fields reach the right parameters.
    void sampleItemFigures()
    {
        const ItemFormState s = sampleItem();
        QCOMPARE(toFixed(s.calculateWeightValue(), D::Sent), QStringLiteral("0.03500000"));
        QCOMPARE(toFixed(s.calculateDCVValue(), D::Sent), QStringLiteral("8.75000000"));
        QCOMPARE(ItemArithmetic::shownFigure(s.calculateWarpingAmount(), D::WarpingAmountShown),
                 QStringLiteral("0.17500000"));
        QCOMPARE(toFixed(s.calculateWeight(0), D::Sent), QStringLiteral("0.05250000"));
        QCOMPARE(toFixed(s.calculateDCV(0), D::Sent), QStringLiteral("9.45000000"));
        QCOMPARE(s.calculateTotalPickValue(), 60.0);
        QCOMPARE(toFixed(s.calculateJobCharges(), D::JobChargesSent), QStringLiteral("7.20"));
        // The sample has one weft row, at index 0. An index past the end or below zero must yield
        // 0 rather than read outside the rows.
        QCOMPARE(s.calculateWeight(1), 0.0);
        QCOMPARE(s.calculateDCV(-1), 0.0);
    }

    // The weft DCV is summed at full precision and rounded only inside the final DCV.
    void weftSumRoundedOnce()
    {
        // Each row weighs 1/9000000 and costs 0.036 per unit, so its DCV is 0.000000004. That
        // rounds to zero at 8 decimals, but the sum 0.000000008 rounds to 0.00000001. Rounding
        // each row before summing would lose the amount altogether.
        ItemFormState s;
        s.setShortage(QStringLiteral("1"), QStringLiteral("3"));
        for (int i = 0; i < 2; ++i) {
            // The call supplies the row that the next lines index, so it has to come before any
            // access to weftRows[i].
            s.addMoreFunction();
            s.weftRows[i].pick = QStringLiteral("1");
            s.weftRows[i].width = QStringLiteral("1");
            s.setWeftYarn(i, QStringLiteral("Fine"), QStringLiteral("5"), QStringLiteral("0.036"), QStringLiteral("1"));
        }
        QCOMPARE(toFixed(s.calculateDCV(0), D::Sent), QStringLiteral("0.00000000"));
        QCOMPARE(toFixed(s.calculateFinalDCV(), D::Sent), QStringLiteral("0.00000001"));
    }

    // Each part of the final DCV is rounded to its own decimals before the parts are added.
    void finalDcvRoundings_data()
    {
        // Each data row fills in a single rate or charge and leaves the others empty, so the other
        // parts are 0 and the final DCV shows the rounding of one part alone.
        QTest::addColumn<QString>("warpRate");
        QTest::addColumn<QString>("weftRate");
        QTest::addColumn<QString>("expense");
        QTest::addColumn<QString>("charges");
        QTest::addColumn<QString>("finalDcv");
        // 1/9000000 is 0.000000111..., which 9 decimals cut to 1.11e-7. The third digit survives,
        // so the sum must not be rounded to 8 decimals afterwards.
        QTest::newRow("warp DCV to 9 decimals") << "1"
                                                << ""
                                                << ""
                                                << ""
                                                << "1.11e-7";
        // The same amount on the weft side keeps one decimal fewer, 0.00000011, hence 1.1e-7.
        QTest::newRow("weft DCV to 8 decimals") << ""
                                                << "1"
                                                << ""
                                                << ""
                                                << "1.1e-7";
        // One pick at 0.1234 gives 0.1234, which enters the sum as 0.12.
        QTest::newRow("job charges to 2 decimals") << ""
                                                   << ""
                                                   << "0.1234"
                                                   << ""
                                                   << "0.12";
        // The weight is first rounded to 0.0000001 and then multiplied by charges of 1. Unrounded
        // it would give 1.11e-7 or more digits.
        QTest::newRow("warping amount from 7-decimal weight") << ""
                                                              << ""
                                                              << ""
                                                              << "1"
                                                              << "1e-7";
    }
    void finalDcvRoundings()
    {
        QFETCH(QString, warpRate);
        QFETCH(QString, weftRate);
        QFETCH(QString, expense);
        QFETCH(QString, charges);
        // Weights of 1/9000000 on both sides and one pick.
        ItemFormState s;
        s.ends = QStringLiteral("1");
        // In both yarn setters the last argument is the denier and the one before it the rate.
        // Swapping them would leave the weight at 0 whenever the rate column is empty.
        s.setWarpYarn(QStringLiteral("Warp"), QStringLiteral("1"), warpRate, QStringLiteral("1"));
        s.setShortage(QStringLiteral("1"), QStringLiteral("3"));
        s.warpingCharges = charges;
        s.perPickExpense = expense;
        s.addMoreFunction();
        s.weftRows[0].pick = QStringLiteral("1");
        s.weftRows[0].width = QStringLiteral("1");
        s.setWeftYarn(0, QStringLiteral("Weft"), QStringLiteral("2"), weftRate, QStringLiteral("1"));
        // Shortest text is used because a fixed number of decimals would hide the very digits that
        // tell the roundings apart.
        QTEST(core::NumberText::toShortest(s.calculateFinalDCV()), "finalDcv");
    }

    // Pins how a shown figure is written: rounded and padded to the given decimals, except that a
    // value which rounds to zero becomes "0.0".
    void shownFigure_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // The test for zero applies after rounding: 0.000000004 has no digit left at 8 decimals,
        // whereas 0.000000006 in the next row becomes 0.00000001.
        QTest::newRow("below last digit") << 0.000000004 << 8 << "0.0";
        QTest::newRow("rounds up to last digit") << 0.000000006 << 8 << "0.00000001";
        QTest::newRow("zero") << 0.0 << 9 << "0.0";
        // A negative value that rounds away must not leave a minus sign, as in "-0.0".
        QTest::newRow("tiny negative") << -0.000000001 << 8 << "0.0";
        QTest::newRow("padded") << 0.044000000000000004 << 7 << "0.0440000";
    }
    void shownFigure()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QTEST(ItemArithmetic::shownFigure(value, decimals), "text");
    }

    // Each row puts one extreme text into one field and names the field expected to be blamed. An
    // empty optional means that no figure overflows.
    void nonFinite_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<FieldRef>>("cause");
        // With no field replaced, the large counts set up in nonFinite must still give finite
        // results. The other rows rely on this to pin the overflow on their own input.
        QTest::newRow("all finite") << ""
                                    << "" << std::optional<FieldRef>();
        QTest::newRow("shortage overflows the amounts")
            << "shortage"
            << "1e308" << std::optional<FieldRef>(FieldRef{ItemField::Shortage});
        QTest::newRow("warp rate") << "warpRate"
                                   << "1e308" << std::optional<FieldRef>(FieldRef{ItemField::WarpYarnRate});
        QTest::newRow("warping charges") << "warpingCharges"
                                         << "1e308" << std::optional<FieldRef>(FieldRef{ItemField::WarpingCharges});
        // Rows count from 0, so row 1 is the second weft row. Here the product overflows at its
        // first step: 9999999999 × 1e300 is about 1e310.
        QTest::newRow("weft denier of row 1") << "row1Denier"
                                              << "1e300" << std::optional<FieldRef>(FieldRef{ItemField::WeftDenier, 1});
        QTest::newRow("weft rate of row 1") << "row1Rate"
                                            << "1e308" << std::optional<FieldRef>(FieldRef{ItemField::WeftRate, 1});
        QTest::newRow("per-pick expense") << "perPickExpense"
                                          << "1e308" << std::optional<FieldRef>(FieldRef{ItemField::PerPickExpense});
        QTest::newRow("cut") << "cut"
                             << "1e308" << std::optional<FieldRef>(FieldRef{ItemField::Cut});
        // Beyond the range of a double the text is not a number at all, so it counts as 0.
        QTest::newRow("text beyond range") << "shortage"
                                           << "1e309" << std::optional<FieldRef>();
    }
    void nonFinite()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(std::optional<FieldRef>, cause);
        ItemFormState s = sampleItem();
        s.khataId = QStringLiteral("3");
        s.cut = QStringLiteral("6");
        // The huge ends, pick and width supply the extra factor that takes 1e308 past the largest
        // double, about 1.8e308. With small counts several of these inputs would stay finite.
        s.ends = QStringLiteral("9999999999");
        s.addMoreFunction();
        s.weftRows[1].pick = QStringLiteral("9999999999");
        s.weftRows[1].width = QStringLiteral("9999999999");
        s.setWeftYarn(1, QStringLiteral("Nylon"), QStringLiteral("22"), QStringLiteral("90"), QStringLiteral("40"));
        // An unknown field name matches no branch and leaves the state as it is, so a new data row
        // for another field needs a branch here too.
        if (field == QLatin1String("shortage"))
            s.shortageName = text;
        else if (field == QLatin1String("warpRate"))
            s.warpYarnRate = text;
        else if (field == QLatin1String("warpingCharges"))
            s.warpingCharges = text;
        else if (field == QLatin1String("row1Denier"))
            s.weftRows[1].denier = text;
        else if (field == QLatin1String("row1Rate"))
            s.weftRows[1].rate = text;
        else if (field == QLatin1String("perPickExpense"))
            s.perPickExpense = text;
        else if (field == QLatin1String("cut"))
            s.cut = text;
        QCOMPARE(s.nonFiniteInput(), cause);
        // The save check has to report the same field as the direct query, including no field when
        // everything is finite.
        QCOMPARE(s.checkForSave().nonFinite, cause);
    }

    // Two amounts near the top of the double range: their sum overflows, and a cut of 0 turns it
    // into NaN. The input of largest magnitude is the one to correct.
    void nonFiniteSumTimesZero()
    {
        // Ends and pick of 9000000 cancel the divisor, so both weights are exactly 1 and the
        // amounts equal the rates. 1.7e308 and 1.6e308 each fit in a double, but their sum of
        // 3.3e308 does not, and infinity × 0 is NaN.
        ItemFormState s;
        // The khata must be "3" for the cut of 0 to take part. Without it the result would be
        // infinite, not NaN.
        s.khataId = QStringLiteral("3");
        s.cut = QStringLiteral("0");
        s.ends = QStringLiteral("9000000");
        s.setWarpYarn(QStringLiteral("Warp"), QStringLiteral("1"), QStringLiteral("1.7e308"), QStringLiteral("1"));
        s.setShortage(QStringLiteral("1"), QStringLiteral("3"));
        s.addMoreFunction();
        s.weftRows[0].pick = QStringLiteral("9000000");
        s.weftRows[0].width = QStringLiteral("1");
        s.setWeftYarn(0, QStringLiteral("Weft"), QStringLiteral("2"), QStringLiteral("1.6e308"), QStringLiteral("1"));
        // These two checks show that neither side overflows alone, so the cause cannot be found by
        // testing the amounts one at a time.
        QVERIFY(std::isfinite(s.calculateDCVValue()));
        QVERIFY(std::isfinite(s.calculateValue()));
        QVERIFY(std::isnan(s.calculateFinalDCV()));
        QCOMPARE(s.nonFiniteInput(), std::optional<FieldRef>(FieldRef{ItemField::WarpYarnRate}));
        QVERIFY(!s.checkForSave().passed());
    }
};

// The tests need no application object or event loop, so the APPLESS variant is enough. The moc
// file is included after the class because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit.
QTEST_APPLESS_MAIN(tst_ItemFormArithmetic)
#include "tst_ItemFormArithmetic.moc"
