/*
 * Runs the costing arithmetic without any screen and checks three things: the ten displayed
 * figures with the inputs blamed for a bad result, the text form of a number, and the reading of
 * typed text. Each test is a pair, where the _data slot fills a table and the slot of the same
 * name runs once per row. In the displays test an input set goes through work(), and its figures
 * then go to both shown() and causes(), so one row pins the two together.
 */
#include "warpingCosting/CostingChain.h"

#include <QtTest>

using namespace warpingCosting;
using CostingChain::Display;

// Lets addColumn and QFETCH carry a CostingInputs through QVariant. It has to stand outside any
// namespace, after the full type is known.
Q_DECLARE_METATYPE(warpingCosting::CostingInputs)

// The costing chain as the displays show it and the service receives it.
class tst_CostingChain : public QObject
{
    Q_OBJECT

    static CostingInputs worked() { return {"3000", "1000", "75", "0.5", "100", "10", "200", "300"}; }
    // The ten displays in screen order: W, TBK, JCM, JCK, MYG, T, SRG, G, P, N.
    static QStringList shown(const CostingFigures &f)
    {
        // The display kind matters only for special values: a NaN prints as "NaN" for
        // TempaBhaduPerKg but as "0.0" for Other.
        return {CostingChain::shown(f.weight, Display::Weight),
                CostingChain::shown(f.tempaBhaduPerKg, Display::TempaBhaduPerKg),
                CostingChain::shown(f.jobChargePerMeter, Display::JobChargePerMeter),
                CostingChain::shown(f.jobChargePerKg, Display::Other),
                CostingChain::shown(f.motherYarnGst, Display::Other),
                CostingChain::shown(f.total, Display::Other),
                CostingChain::shown(f.saleGst, Display::Other),
                CostingChain::shown(f.gstPayable, Display::Other),
                CostingChain::shown(f.padtarAfterGst, Display::Other),
                CostingChain::shown(f.netProfit, Display::Other)};
    }

private Q_SLOTS:
    void displays_data()
    {
        QTest::addColumn<CostingInputs>("in");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("causes");
        // The figures tie together: 3000 x 1000 x 75 / 9,000,000 = 25 kg, 100 / 25 = 4, 0.5 x 1000
        // = 500, 500 / 25 + 4 = 24, 200 + 10 + 24 = 234, 36 - 24 = 12, 234 + 12 = 246 and 300 -
        // 246 = 54.
        QTest::newRow("worked example") << worked() << QStringList{"25.00",  "4.00",  "500.00", "24.00",  "24.00",
                                                                   "234.00", "36.00", "12.00",  "246.00", "54.00"}
                                        << QStringList{};
        // 0 / 0 is NaN for the job charge per kg.
        QTest::newRow("empty form") << CostingInputs{} << QStringList{"0.00", "0.00", "0.00", "0.0",  "0.00",
                                                                      "0.00", "0.00", "0.00", "0.00", "0.00"}
                                    << QStringList{"tar", "meter", "denier"};
        CostingInputs tarEmpty = worked();
        tarEmpty.tar.clear();
        // Without ends the weight is 0, so the per kg figures become infinite and show as "0.0".
        // The net profit is then 300 minus infinity, and negative infinity is shown as it is.
        QTest::newRow("tar empty") << tarEmpty << QStringList{"0.00", "0.0",   "500.00", "0.0", "24.00",
                                                              "0.0",  "36.00", "12.00",  "0.0", "-Infinity"}
                                   << QStringList{"tar"};
        CostingInputs zeroWeight = worked();
        zeroWeight.denier = "0";
        zeroWeight.tempaBhadu = "0";
        // Here freight per kg is 0 / 0, a NaN that runs down to the net profit and shows there as
        // "0.0", not "-Infinity". Only the denier is a cause, since a freight of 0 is valid.
        QTest::newRow("weight 0, no freight")
            << zeroWeight << QStringList{"0.00", "NaN", "500.00", "0.0", "24.00", "0.0", "36.00", "12.00", "0.0", "0.0"}
            << QStringList{"denier"};
        CostingInputs letters = worked();
        letters.motherYarnRate = "abc";
        // An unreadable rate also zeroes the total, although 10 + 24 is still known; the profit is
        // then 300 - 36 = 264.
        QTest::newRow("letters in mother yarn rate")
            << letters
            << QStringList{"25.00", "4.00", "500.00", "24.00", "0.00", "0.00", "36.00", "36.00", "36.00", "264.00"}
            << QStringList{};
        CostingInputs point = worked();
        point.tar = "3000.";
        QTest::newRow("trailing point reads the number before it")
            << point << shown(CostingChain::work(worked())) << QStringList{};
    }
    void displays()
    {
        QFETCH(CostingInputs, in);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, causes);
        const CostingFigures f = CostingChain::work(in);
        // The fetched list hides the member function of the same name, hence this->.
        QCOMPARE(this->shown(f), shown);
        QCOMPARE(CostingChain::causes(in, f), causes);
    }

    void sentTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // 0.125 is exact in binary, so this row tells rounding away from zero (0.13) from rounding
        // to even (0.12).
        QTest::newRow("exact half away from zero") << 0.125 << "0.13";
        QTest::newRow("two decimals") << 25.0 << "25.00";
        QTest::newRow("infinity") << double(INFINITY) << "Infinity";
        QTest::newRow("nan") << std::nan("") << "NaN";
    }
    void sentTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CostingChain::sent(value), text);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "00012" << true << 12.0;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("blanks") << " 7 " << true << 7.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("comma") << "1,5" << false << 0.0;
        QTest::newRow("Infinity") << "Infinity" << true << double(INFINITY);
        QTest::newRow("-Infinity") << "-Infinity" << true << -double(INFINITY);
        QTest::newRow("NaN") << " NaN " << true << std::nan("");
        QTest::newRow("other spelling") << "inf" << false << 0.0;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(double, value);
        // Starts at a value no row expects, so the failing rows prove that read() writes 0 when it
        // returns false.
        double v = -1;
        QCOMPARE(CostingChain::read(text, &v), reads);
        // QCOMPARE takes two NaN values as equal, which the NaN row relies on.
        QCOMPARE(v, value);
    }
};

QTEST_GUILESS_MAIN(tst_CostingChain)
#include "tst_CostingChain.moc"
