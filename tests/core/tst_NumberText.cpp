/*
 * Checks how doubles are written as text and read back: with a fixed number of decimals, as a
 * figure for display, in two shortest forms, and parsed from typed text. Each _data slot fills the
 * rows, and the slot of the same name makes one call per row and compares. Many rows depend on the
 * exact binary value of the double, not on the decimal written in the source. The rest cover edges
 * such as signed zero, the switch to exponents and values that are not finite.
 */
#include "core/text/NumberText.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace core;

class tst_NumberText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rounding looks at the exact stored value, and a half goes away from zero. 0.125 is exact in
    // binary, a true half, and gives 0.13; 1.005 is stored slightly below its decimal and gives
    // 1.00.
    void fixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("exact half up") << 0.125 << 2 << "0.13";
        QTest::newRow("half at zero decimals") << 2.5 << 0 << "3";
        QTest::newRow("binary below half") << 1.005 << 2 << "1.00";
        QTest::newRow("negative half away from zero") << -2.5 << 0 << "-3";
        QTest::newRow("negative rounds to zero keeps its sign") << -0.001 << 2 << "-0.00";
        // At this size the requested decimals are dropped and the exponent form is written.
        QTest::newRow("1e21 in the shortest form") << 1e21 << 2 << "1e+21";
        QTest::newRow("carry into integer") << 9.999 << 2 << "10.00";
        QTest::newRow("padding") << 3.0 << 3 << "3.000";
        QTest::newRow("large") << 123456789.125 << 2 << "123456789.13";
        // 2^-10 is 0.0009765625 exactly: its last digit decides the ninth.
        QTest::newRow("last exact digit decides") << std::ldexp(1.0, -10) << 9 << "0.000976563";
        // 2^-30 has exactly 30 decimals and ends in 5, so 29 decimals make a true half: ...515625
        // becomes ...51563. Working from 17 significant digits would lose that last 5.
        QTest::newRow("last exact digit of a long expansion")
            << std::ldexp(1.0, -30) << 29 << "0.00000000093132257461547851563";
        QTest::newRow("smallest subnormal") << std::ldexp(1.0, -1074) << 2 << "0.00";
        // 2^53 + 1 has no double of its own; the literal is already 9007199254740992 before
        // toFixed() sees it.
        QTest::newRow("whole number past the mantissa") << 9007199254740993.0 << 1 << "9007199254740992.0";
        QTest::newRow("nan") << std::nan("") << 2 << "NaN";
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << 2 << "Infinity";
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 2 << "-Infinity";
    }
    void fixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(NumberText::toFixed(value, decimals), text);
    }

    // A shown figure that rounds to zero has no minus sign; every other one reads as toFixed.
    void shownFixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // The difference is about -0.4, which rounds to zero, so the minus goes.
        QTest::newRow("rounds to zero at 0") << 100 - 100.4 << 0 << "0";
        QTest::newRow("rounds to zero at 2") << -0.001 << 2 << "0.00";
        QTest::newRow("negative zero") << -0.0 << 1 << "0.0";
        // The sign depends on the rounded result: -0.5 becomes -1 and keeps its minus, while
        // -0.001 at two decimals becomes zero and loses it.
        QTest::newRow("negative half away from zero") << -0.5 << 0 << "-1";
        QTest::newRow("negative stays") << -0.006 << 2 << "-0.01";
        // The text ends in a zero digit but the figure is not zero, so the minus must stay.
        QTest::newRow("ten") << -10.2 << 0 << "-10";
        QTest::newRow("positive") << 0.4 << 0 << "0";
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 2 << "-Infinity";
        QTest::newRow("1e21 in the shortest form") << -1e21 << 2 << "-1e+21";
    }
    void shownFixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(NumberText::toShownFixed(value, decimals), text);
    }

    // The shortest form has just enough digits to read back as the same double, which takes 17 for
    // 0.1 + 0.2. Whole numbers in plain notation get ".0"; 1e+21 does not.
    void shortest_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 60.0 << "60.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("negative zero") << -0.0 << "-0.0";
        QTest::newRow("fraction") << 0.1 << "0.1";
        QTest::newRow("sum") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("small") << 1.5e-7 << "1.5e-7";
        // This row and 1.5e-7 lie on either side of the lower switch to exponents, as 1e20 and
        // 1e21 do at the upper one.
        QTest::newRow("small plain") << 0.000001 << "0.000001";
        QTest::newRow("big exponent") << 1e21 << "1e+21";
        QTest::newRow("big plain") << 1e20 << "100000000000000000000.0";
        QTest::newRow("negative") << -12.75 << "-12.75";
        QTest::newRow("nan") << std::nan("") << "NaN";
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << "Infinity";
    }
    void shortest()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::toShortest(value), text);
    }

    // The digits and the switch to exponents match toShortest(), but a whole number has no ".0"
    // and negative zero reads "0", as in ECMAScript's number-to-string conversion.
    void ecma_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 8.0 << "8";
        QTest::newRow("negative whole") << -3.0 << "-3";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fraction") << 0.5 << "0.5";
        QTest::newRow("sum") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("big plain") << 1e20 << "100000000000000000000";
        QTest::newRow("big exponent") << 1e21 << "1e+21";
        QTest::newRow("small exponent") << 1.5e-7 << "1.5e-7";
        QTest::newRow("tiny") << 1e-10 << "1e-10";
        QTest::newRow("huge") << 1e30 << "1e+30";
        QTest::newRow("nan") << std::nan("") << "NaN";
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << "-Infinity";
    }
    void ecma()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::toEcmaString(value), text);
    }

    // Refused text must give both a false flag and the value 0.0. Blanks around a number are
    // allowed, but not between a sign and what follows it.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("int") << "12" << true << 12.0;
        QTest::newRow("blanks") << " 3.5 " << true << 3.5;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("word") << "abc" << false << 0.0;
        // C library readers such as strtod() accept this word, as well as "nan" and "infinity" in
        // lower case; parse() must refuse them.
        QTest::newRow("inf word") << "inf" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        // The words the service and stored texts write for values that are not finite.
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("Infinity") << "Infinity" << true << inf;
        QTest::newRow("+Infinity") << "+Infinity" << true << inf;
        QTest::newRow("-Infinity") << " -Infinity " << true << -inf;
        QTest::newRow("NaN") << "NaN" << true << nan;
        QTest::newRow("-NaN") << "-NaN" << true << nan;
        QTest::newRow("+NaN") << "+NaN" << true << nan;
        QTest::newRow("lower case infinity") << "infinity" << false << 0.0;
        QTest::newRow("nan word") << "nan" << false << 0.0;
        QTest::newRow("two signs") << "--Infinity" << false << 0.0;
        QTest::newRow("sign and blank") << "- Infinity" << false << 0.0;
        QTest::newRow("word and more") << "Infinity1" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("signed number") << "+2.5e1" << true << 25.0;
        // Typed decimals read to the nearest double, exactly as the compiler reads the literal.
        QTest::newRow("a tenth") << "0.1" << true << 0.1;
        QTest::newRow("fifteen digits") << "2.67500000000001" << true << 2.67500000000001;
        QTest::newRow("sixteen digits") << "1234567890.123457" << true << 1234567890.123457;
        // 1e22 is the largest power of ten that a double holds exactly, so dividing by it once
        // still gives the nearest double. The next row, with one decimal more, cannot rely on
        // that.
        QTest::newRow("twenty-two decimals") << "0.0000000000000000000001" << true << 1e-22;
        QTest::newRow("twenty-three decimals") << "0.00000000000000000000001" << true << 1e-23;
        QTest::newRow("leading zeros") << "007.50" << true << 7.5;
        QTest::newRow("signed point") << "-.5" << true << -0.5;
        QTest::newRow("plus and trailing point") << "+5." << true << 5.0;
        QTest::newRow("negative zero") << "-0" << true << -0.0;
        QTest::newRow("point alone") << "." << false << 0.0;
        QTest::newRow("sign and point") << "-." << false << 0.0;
        QTest::newRow("sign after digits") << "5-" << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // The flag starts as the opposite of what is expected, so a parse() that never wrote it
        // would fail the row.
        bool got = !ok;
        const double parsed = NumberText::parse(text, &got);
        // The NaN rows are settled here, as QCOMPARE takes two NaNs as equal; with == they would
        // fail, so the exact check leaves them out.
        QCOMPARE(parsed, value);
        QCOMPARE(got, ok);
        // Not within QCOMPARE's tolerance: the same double, sign included.
        if (!std::isnan(value)) {
            QVERIFY(parsed == value);
            // == also holds between 0.0 and -0.0, so only the sign bit shows that "-0" kept its
            // minus.
            QCOMPARE(std::signbit(parsed), std::signbit(value));
        }
    }
};

// The conversions need neither an event loop nor widgets, so no application object is made.
QTEST_APPLESS_MAIN(tst_NumberText)
#include "tst_NumberText.moc"
