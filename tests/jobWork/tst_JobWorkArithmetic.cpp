/*
 * Runs Qt data-driven tests over the functions that turn typed texts into costs, balances and
 * caps, over the key filters of the send and receive forms, and over the check of type names. Most
 * slots come in pairs: Qt Test calls the slot ending in _data first, then runs its partner once
 * for each row added there. QFETCH finds a column by name, so the fetched variable must match that
 * column in name and type. Figures are mainly compared as text, so rounding and the number of
 * decimals are tested along with the sum.
 */
#include "jobWork/AddTypeDialog.h"
#include "jobWork/JobWorkArithmetic.h"
#include "jobWork/ReceiveBootaCutting.h"
#include "jobWork/SendItemForBootaCuttingActivity.h"

#include <QtTest>

using namespace jobWork;
namespace a = jobWork::arithmetic;

// The figures of job work and the filters of its forms.
class tst_JobWorkArithmetic : public QObject
{
    Q_OBJECT

    static QString typed(const core::InputFormatter &f, const QString &keys)
    {
        // Replays the keys one at a time, each appended to the text the filter last let through. A
        // refused key therefore does not stop the later ones: "1.2.3" becomes "1.2", stays there
        // at the second point, then ends as "1.23".
        core::TextEditValue v;
        for (QChar c : keys) {
            core::TextEditValue next = core::TextEditValue::atEnd(v.text + c);
            v = f.formatEditUpdate(v, next);
        }
        return v.text;
    }

private Q_SLOTS:
    void cost_data()
    {
        // The values of a row are streamed in the order of these addColumn calls, so a column
        // added in between shifts every row.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("cost");
        QTest::newRow("empty") << ""
                               << ""
                               << "0.00";
        QTest::newRow("10 x 12.5") << "10"
                                   << "12.5"
                                   << "125.00";
        QTest::newRow("3 x 0.1") << "3"
                                 << "0.1"
                                 << "0.30";
        // A text that is no number counts as zero, just like an empty one; the cost is still shown
        // with two decimals.
        QTest::newRow("letters") << "abc"
                                 << "2"
                                 << "0.00";
        // Worked out in decimal: a double holds about sixteen digits of a twenty-digit cost.
        QTest::newRow("two ten-digit figures") << "9999999999"
                                               << "9999999999"
                                               << "99999999980000000001.00";
        QTest::newRow("two ten-character figures") << "1234567890"
                                                   << "1234567890"
                                                   << "1524157875019052100.00";
        // The exact product is 1219326311.12635269, so rounding happens once, on the full product,
        // and gives .13.
        QTest::newRow("decimals on both") << "12345.6789"
                                          << "98765.4321"
                                          << "1219326311.13";
        // 0.015 lies exactly between 0.01 and 0.02. Binary floating point cannot hold it exactly,
        // so the tie is only recognised when the sum is done in decimal.
        QTest::newRow("an exact half rounds up") << "0.015"
                                                 << "1"
                                                 << "0.02";
        QTest::newRow("a carry into a new digit") << "99.995"
                                                  << "1"
                                                  << "100.00";
        QTest::newRow("below a cent") << "0.001"
                                      << "3"
                                      << "0.00";
        // The cost takes "5." as 5, although isNumberText refuses the same text in
        // numberTexts_data.
        QTest::newRow("a point with nothing after it") << "5."
                                                       << "2"
                                                       << "10.00";
        QTest::newRow("a leading point") << ".5"
                                         << "3"
                                         << "1.50";
        QTest::newRow("blanks around") << " 7 "
                                       << "3"
                                       << "21.00";
        QTest::newRow("a lone point") << "."
                                      << "3"
                                      << "0.00";
        QTest::newRow("an exponent") << "1e3"
                                     << "2"
                                     << "2000.00";
    }
    void cost()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, rate);
        QFETCH(QString, cost);
        QCOMPARE(a::costText(quantity, rate), cost);
    }

    void remaining_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("shown");
        QTest::newRow("100-40") << "100"
                                << "40"
                                << "60";
        QTest::newRow("10.5-3 half up") << "10.5"
                                        << "3"
                                        << "8";
        // 10 - 3.5 = 6.5 shows as 7, which tells rounding half up from rounding to the even
        // neighbour, 6. The row above cannot show that, as 7.5 gives 8 either way.
        QTest::newRow("10-3.5 half up") << "10"
                                        << "3.5"
                                        << "7";
        QTest::newRow("3-10") << "3"
                              << "10"
                              << "-7";
        // An empty received quantity makes the remainder 0, not the full 100.
        QTest::newRow("100-empty") << "100"
                                   << ""
                                   << "0";
        // 0 - 0.4 = -0.4 rounds to zero but keeps its sign in the text, and the test pins that.
        QTest::newRow("-0 kept") << "0"
                                 << "0.4"
                                 << "-0";
    }
    void remaining()
    {
        QFETCH(QString, total);
        QFETCH(QString, received);
        QFETCH(QString, shown);
        QCOMPARE(a::whole(a::calculateRemaining(total, received)), shown);
    }

    void listBalance()
    {
        QCOMPARE(a::whole(a::calculationOfBalanceQty("20", "5")), QStringLiteral("15"));
        QCOMPARE(a::whole(a::calculationOfBalanceQty("20", "0")), QStringLiteral("20"));
        // An empty first figure gives 0 rather than -5.
        QCOMPARE(a::whole(a::calculationOfBalanceQty("", "5")), QStringLiteral("0"));
    }

    void receiveFigures()
    {
        // 10 x 2.25 = 22.5: the bill 23; a claim of 3.5 leaves 19.5, payable 20.
        QCOMPARE(a::whole(a::calculationOfTotalBillAmount("10", "2.25")), QStringLiteral("23"));
        QCOMPARE(a::payableText("10", "2.25", ""), QStringLiteral("23"));
        // The claim comes off the bill after rounding: 23 - 3.5 = 19.5 shows as 20, while 22.5 -
        // 3.5 would have given 19.
        QCOMPARE(a::payableText("10", "2.25", "3.5"), QStringLiteral("20"));
        // 5 - 2.5 = 2.5: pending 3; a short of 1 leaves a balance of 2.
        const double pending = a::pendingFrom(5, "2.5");
        QCOMPARE(a::whole(pending), QStringLiteral("3"));
        // The unrounded 2.5 is handed on, so the balance is 2.5 - 1 = 1.5, shown as 2.
        QCOMPARE(a::whole(a::formBalance(pending, "1")), QStringLiteral("2"));
        QCOMPARE(a::whole(a::formBalance(pending, "")), QStringLiteral("0"));
        // With nothing received typed in, the pending figure is 0 and not the base of 5.
        QCOMPARE(a::whole(a::pendingFrom(5, "")), QStringLiteral("0"));
        // An edit counts from the stored pending plus the stored received quantity.
        QCOMPARE(a::editPendingBase("50", "70", "120"), 120.0);
        // Without a stored pending quantity the third argument is the base. In the line above the
        // sum 50 + 70 happens to equal that argument, so the two differ only in the path taken.
        QCOMPARE(a::editPendingBase("", "70", "120"), 120.0);
        // When editing, the cap is 20 + 30 = 50, written with one decimal. The next two cases, no
        // stored pending and no edit, return the third text unchanged.
        QCOMPARE(a::receiptCap(true, "20", "30", "120"), QStringLiteral("50.0"));
        QCOMPARE(a::receiptCap(true, "", "30", "120"), QStringLiteral("120"));
        QCOMPARE(a::receiptCap(false, "20", "30", "120"), QStringLiteral("120"));
        // Here the sum and the fallback differ: the base is 20 + 30 = 50, and taking off the 30
        // already received leaves 20. A base of 120 would leave 90.
        QCOMPARE(a::whole(a::pendingFrom(a::editPendingBase("20", "30", "120"), "30")), QStringLiteral("20"));
    }

    void cap_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("cap"); // empty: no cap
        QTest::newRow("60 over 50") << "60"
                                    << "50"
                                    << "50";
        // A whole cap is written without decimals, a fractional one with two.
        QTest::newRow("13 over 12.5") << "13"
                                      << "12.5"
                                      << "12.50";
        QTest::newRow("equal") << "50"
                               << "50"
                               << "";
        QTest::newRow("zero quantity") << "5"
                                       << "0"
                                       << "0";
        // A negative quantity caps at 0, never at a negative figure.
        QTest::newRow("below zero") << "5"
                                    << "-10"
                                    << "0";
        QTest::newRow("zero within zero") << "0"
                                          << "0"
                                          << "";
        // With no quantity to compare against, no cap is set, so the received text may stand.
        QTest::newRow("quantity not a number") << "5"
                                               << "x"
                                               << "";
    }
    void cap()
    {
        QFETCH(QString, received);
        QFETCH(QString, quantity);
        QFETCH(QString, cap);
        // An absent cap is turned into an empty string to match the empty column of the table.
        QCOMPARE(a::capOf(received, quantity).value_or(QString()), cap);
    }

    void numberTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("whole") << "5" << true;
        QTest::newRow("decimal") << "2.25" << true;
        QTest::newRow("trailing point") << "5." << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("comma") << "1,5" << false;
        QTest::newRow("empty") << "" << false;
    }
    void numberTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(a::isNumberText(text), number);
    }

    void filters_data()
    {
        QTest::addColumn<int>("filter"); // 0 rate of the send form, 1 amount of the receive form
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("rate: lone point") << 0 << "."
                                          << "0.";
        QTest::newRow("rate: third decimal refused") << 0 << "12.345"
                                                     << "12.34";
        QTest::newRow("rate: second point refused") << 0 << "1.2.3"
                                                    << "1.23";
        QTest::newRow("rate: letters refused") << 0 << "1a2"
                                               << "12";
        QTest::newRow("amount: third decimal dropped") << 1 << "3.456"
                                                       << "3.45";
        QTest::newRow("amount: letters dropped") << 1 << "2x"
                                                 << "2";
        QTest::newRow("amount: trailing point stays") << 1 << "5."
                                                      << "5.";
    }
    void filters()
    {
        QFETCH(int, filter);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        const core::InputFormatter f =
            filter == 0 ? SendItemForBootaCuttingActivity::rateFilter() : ReceiveBootaCutting::amountFilter();
        QCOMPARE(typed(f, keys), shown);
    }

    void typeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("0") << "0" << false;
        // A name made only of zeros is refused whatever its length, while "00 7" further down
        // passes because it holds something else too.
        QTest::newRow("000") << "000" << false;
        QTest::newRow("trailing point") << "Cutting." << false;
        QTest::newRow("1.5") << "1.5" << true;
        QTest::newRow("A.B") << "A.B" << true;
        QTest::newRow("00 7") << "00 7" << true;
        QTest::newRow("0.0 x") << "0.0 x" << true;
    }
    void typeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(AddTypeDialog::validName(name), valid);
    }
};

// QTEST_MAIN sets up the application object and runs the slots. The moc file has to be included
// after the class, because Q_OBJECT is used in a source file.
QTEST_MAIN(tst_JobWorkArithmetic)
#include "tst_JobWorkArithmetic.moc"
