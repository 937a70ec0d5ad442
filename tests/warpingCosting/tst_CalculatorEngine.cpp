/*
 * Plays sequences of calculator keys into a fresh CalculatorEngine and compares the two texts it
 * then shows, display() and expression(). keys_data() holds the table, one row per sequence.
 * keys() runs once per row, hands the keys to run() and checks the engine that comes back. The
 * rows share no state, so they can be reordered or added to freely. The expected texts also fix
 * less usual rules, such as how percent, a repeated "=" and a replaced operator behave.
 */
#include "warpingCosting/CalculatorEngine.h"

#include <QtTest>

using namespace warpingCosting;

// The four-function calculator's keys: a sequence of keys (blank-separated, "<" for Backspace)
// and what the two lines show after it.
class tst_CalculatorEngine : public QObject
{
    Q_OBJECT

    static CalculatorEngine run(const QString &keys)
    {
        CalculatorEngine e;
        // Each blank-separated part is one key, so "+/-" stays whole, while a number needs blanks
        // between its digits: "12" would be pressed as a single key.
        for (const QString &k : keys.split(u' ', Qt::SkipEmptyParts)) {
            if (k == QLatin1String("<"))
                e.backspace();
            else
                e.press(k);
        }
        return e;
    }

private Q_SLOTS:
    // The values of a row follow the order of the columns, and keys() fetches them by these column
    // names.
    void keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("expression");
        QTest::newRow("sum keeps the expression") << "1 2 + 3 ="
                                                  << "15"
                                                  << "12+3";
        // Only the display turns to "Error"; the expression still tells what was asked.
        QTest::newRow("division by zero") << "8 ÷ 0 ="
                                          << "Error"
                                          << "8÷0";
        QTest::newRow("clear after error") << "8 ÷ 0 = C"
                                           << "0"
                                           << "";
        // The sum is worked out in binary doubles and shown with the digits needed to tell it from
        // 0.3. Rounding the display to 15 digits would give 0.3 and fail this row.
        QTest::newRow("binary fraction") << "0 . 1 + 0 . 2 ="
                                         << "0.30000000000000004"
                                         << "0.1+0.2";
        QTest::newRow("third") << "1 ÷ 3 ="
                               << "0.3333333333333333"
                               << "1÷3";
        QTest::newRow("half") << "7 ÷ 2 ="
                              << "3.5"
                              << "7÷2";
        QTest::newRow("whole quotient") << "6 ÷ 2 ="
                                        << "3"
                                        << "6÷2";
        // With no second number typed, "=" takes the shown 5, giving 5 + 5 = 10, yet the
        // expression stays "5+".
        QTest::newRow("shown operand taken as second") << "5 + ="
                                                       << "10"
                                                       << "5+";
        QTest::newRow("operator replaced") << "5 + -"
                                           << "5"
                                           << "5-";
        // A second operator drops the waiting one together with its first number: 3 becomes the
        // first number and 3 × 2 = 6. Working out 5 + 3 first would give 16.
        QTest::newRow("pending replaced, not worked out") << "5 + 3 × 2 ="
                                                          << "6"
                                                          << "3×2";
        // The second "=" keeps the first number and takes the shown result as the second: 2 × 3 =
        // 6, then 2 × 6 = 12, not 6 × 3 = 18.
        QTest::newRow("repeated equals") << "2 × 3 = ="
                                         << "12"
                                         << "2×3";
        // The order of the numbers shows here: 10 - 3 = 7, then 10 - 7 = 3. Taking 3 off again
        // would give 4.
        QTest::newRow("repeated minus") << "1 0 - 3 = ="
                                        << "3"
                                        << "10-3";
        // The display keeps the full 0.125, while the expression carries 12 without its decimals.
        QTest::newRow("percent alone") << "1 2 . 5 %"
                                       << "0.125"
                                       << "12%";
        QTest::newRow("hundred percent") << "1 0 0 %"
                                         << "1"
                                         << "100%";
        // After plus or minus, a percent second number is a share of the first: 10% of 200 is 20,
        // so 220 here and 180 in the next row.
        QTest::newRow("add percent") << "2 0 0 + 1 0 % ="
                                     << "220"
                                     << "200+10%";
        QTest::newRow("subtract percent") << "2 0 0 - 1 0 % ="
                                          << "180"
                                          << "200-10%";
        // After × or ÷ the percent is a plain fraction: 200 × 0.1 = 20, and below 200 ÷ 0.1 =
        // 2000.
        QTest::newRow("multiply percent") << "2 0 0 × 1 0 % ="
                                          << "20"
                                          << "200×10%";
        QTest::newRow("divide percent") << "2 0 0 ÷ 1 0 % ="
                                        << "2000"
                                        << "200÷10%";
        // A percent mark on the first number alone takes that share of the second, even with a
        // plus: 0.5 × 8 = 4, not 8.5.
        QTest::newRow("percent of") << "5 0 % + 8 ="
                                    << "4"
                                    << "50%+8";
        // With both marked, the fractions are simply added: 0.5 + 0.1 = 0.6, not 0.5 plus a tenth
        // of it.
        QTest::newRow("both percent") << "5 0 % + 1 0 % ="
                                      << "0.6"
                                      << "50%+10%";
        QTest::newRow("single zero") << "0 0"
                                     << "0"
                                     << "0";
        QTest::newRow("point on zero") << "."
                                       << "0."
                                       << "0.";
        QTest::newRow("second point ignored") << ". ."
                                              << "0."
                                              << "0.";
        QTest::newRow("decimal typing") << "1 . 0 5"
                                        << "1.05"
                                        << "1.05";
        // A sign on the untouched zero leaves the expression empty, unlike a sign right after an
        // operator, which shows "-0".
        QTest::newRow("sign on zero") << "+/-"
                                      << "0"
                                      << "";
        QTest::newRow("sign") << "5 +/-"
                              << "-5"
                              << "-5";
        QTest::newRow("sign twice") << "5 +/- +/-"
                                    << "5"
                                    << "5";
        QTest::newRow("backspace") << "1 2 3 <"
                                   << "12"
                                   << "12";
        // Wiping out a typed digit leaves "0" in the expression; with nothing typed, as in the
        // next row, it stays empty.
        QTest::newRow("backspace to zero") << "5 <"
                                           << "0"
                                           << "0";
        QTest::newRow("backspace on zero") << "<"
                                           << "0"
                                           << "";
        QTest::newRow("equals tidies a trailing point") << "5 . ="
                                                        << "5"
                                                        << "5.";
        QTest::newRow("tiny") << "1 ÷ 1 0 0 0 0 0 0 0 0 0 0 ="
                              << "1e-10"
                              << "1÷10000000000";
        // Builds the keys for 1 followed by 15 zeros. The product is shown with an exponent, but
        // the expression keeps the digits as typed.
        const QString e15 = QStringLiteral("1") + QStringLiteral(" 0").repeated(15);
        QTest::newRow("huge") << e15 + " × " + e15 + " ="
                              << "1e+30"
                              << "1000000000000000×1000000000000000";
        // 2^30 × 2^30 is a power of two, so a double holds it exactly; the row wants its 19 digits
        // without rounding or exponent.
        QTest::newRow("2^60 in all its digits") << "1 0 7 3 7 4 1 8 2 4 × 1 0 7 3 7 4 1 8 2 4 ="
                                                << "1152921504606846976"
                                                << "1073741824×1073741824";
        // "=" ends the calculation, as on a pocket calculator: a digit or a point starts a new
        // one, the percent marks are gone.
        QTest::newRow("digit after equals") << "4 × 2 = 2"
                                            << "2"
                                            << "2";
        // The finished 5 + must not linger: if it did, the last "=" would give 7.
        QTest::newRow("digit after equals, then equals") << "5 + 3 = 2 ="
                                                         << "2"
                                                         << "2";
        QTest::newRow("new calculation after equals") << "5 + 3 = 2 × 4 ="
                                                      << "8"
                                                      << "2×4";
        QTest::newRow("point after equals") << "5 + 3 = . 5 ="
                                            << "0.5"
                                            << "0.5";
        // Unlike a digit, an operator keeps the result as first number, so the expression restarts
        // from 8.
        QTest::newRow("operator goes on from the result") << "5 + 3 = + 2 ="
                                                          << "10"
                                                          << "8+2";
        QTest::newRow("sign on the result") << "5 + 3 = +/-"
                                            << "-8"
                                            << "-8";
        QTest::newRow("sign on the result, then equals") << "5 + 3 = +/- ="
                                                         << "-8"
                                                         << "-8";
        QTest::newRow("percent of the result") << "5 + 3 = %"
                                               << "0.08"
                                               << "8%";
        // Backspace edits the result like typed digits, 15 to 1, and the "=" after it must not run
        // the old sum again.
        QTest::newRow("backspace on the result, then equals") << "1 2 + 3 = < ="
                                                              << "1"
                                                              << "1";
        QTest::newRow("sign on error") << "8 ÷ 0 = +/-"
                                       << "Error"
                                       << "8÷0";
        // 50% of 10 is 5. The following plus starts from that 5 without the old mark, so the
        // expression is "5+" and not "5%+".
        QTest::newRow("percent marks end at equals") << "5 0 % + 1 0 = +"
                                                     << "5"
                                                     << "5+";
        // A point right after an operator starts "0.", a sign "-0".
        QTest::newRow("point after operator") << "5 + . 2 ="
                                              << "5.2"
                                              << "5+0.2";
        // The sign may come before the digits, so "-0" has to be kept as the start of the second
        // number: the next row types 3 onto it and gets 5 + -3 = 2.
        QTest::newRow("sign after operator") << "5 + +/-"
                                             << "-0"
                                             << "5+-0";
        QTest::newRow("sign after operator, then digits") << "5 + +/- 3 ="
                                                          << "2"
                                                          << "5+-3";
        QTest::newRow("sign after operator, twice") << "5 × +/- +/- 3 ="
                                                    << "15"
                                                    << "5×3";
        QTest::newRow("second number's sign twice") << "5 + 3 +/- +/-"
                                                    << "3"
                                                    << "5+3";
        QTest::newRow("sign after operator, then point") << "5 + +/- . 5 ="
                                                         << "4.5"
                                                         << "5+-0.5";
        // A digit on "Error" starts afresh.
        QTest::newRow("digit on error") << "8 ÷ 0 = 5"
                                        << "5"
                                        << "5";
    }
    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QString, expression);
        const CalculatorEngine e = run(keys);
        QCOMPARE(e.display(), display);
        QCOMPARE(e.expression(), expression);
    }
};

// The engine is tested without widgets, so no GUI application is started.
QTEST_GUILESS_MAIN(tst_CalculatorEngine)
#include "tst_CalculatorEngine.moc"
