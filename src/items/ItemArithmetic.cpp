/*
 * Computes an item's weights and costs from field texts, holding no state between calls. The
 * figures build on each other: the warp weight feeds warpingAmount(), the pick total feeds
 * jobCharges(), and finalDcv() joins the four cost parts. Two helpers at the end format a figure
 * and number a new row.
 */
#include "items/ItemArithmetic.h"

#include "core/text/NumberText.h"

#include <limits>

namespace items::ItemArithmetic {

using core::NumberText::parse;
using core::NumberText::roundTo;

namespace {

// Reads every text; false when one of them is not a number.
template <std::size_t N>
bool readAll(const QString *const (&texts)[N], double (&values)[N])
{
    // Stops at the first unreadable text and leaves the later values unset, so the array must not
    // be used after false.
    for (std::size_t i = 0; i < N; ++i) {
        bool ok = false;
        values[i] = parse(*texts[i], &ok);
        if (!ok)
            return false;
    }
    return true;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Pick 40, denier 75, width 60 and shortage 1.05 give 180000 / 9000000 = 0.02, then 0.021.
double rowWeight(const QString &pick, const QString &denier, const QString &width, const QString &shortage)
{
    const QString *const texts[] = {&pick, &denier, &width, &shortage};
    double v[4];
    if (!readAll(texts, v))
        return 0.0;
    return (((v[0] * v[1]) * v[2]) / DenierLength) * v[3];
}

// The row above at rate 200 costs 4.2. An unreadable rate makes only this cost 0; the row keeps
// its weight.
double rowDcv(const QString &pick, const QString &denier, const QString &width, const QString &shortage,
              const QString &rate)
{
    const QString *const texts[] = {&pick, &denier, &width, &shortage, &rate};
    double v[5];
    if (!readAll(texts, v))
        return 0.0;
    return ((((v[0] * v[1]) * v[2]) / DenierLength) * v[3]) * v[4];
}

double warpWeight(const QString &ends, const QString &denier, const QString &shortage)
{
    const QString *const texts[] = {&ends, &denier, &shortage};
    double v[3];
    if (!readAll(texts, v))
        return 0.0;
    return ((v[0] * v[1]) / DenierLength) * v[2];
}

double warpDcv(const QString &ends, const QString &denier, const QString &shortage, const QString &rate)
{
    const QString *const texts[] = {&ends, &denier, &shortage, &rate};
    double v[4];
    if (!readAll(texts, v))
        return 0.0;
    return (((v[0] * v[1]) / DenierLength) * v[2]) * v[3];
}

double warpingAmount(double warpWeight, const QString &warpingCharges)
{
    bool ok = false;
    const double charges = parse(warpingCharges, &ok);
    if (!ok)
        return 0.0;
    // The weight is rounded before multiplying, to as many decimals as the form shows: 0.12345678
    // becomes 0.1234568, and charges of 10 give 1.234568.
    return roundTo(warpWeight, Decimals::WarpWeightInWarpingAmount) * charges;
}

// Unlike the formulas above, one bad cell does not zero the result: "40", "" and "38" give 78.
double totalPick(const QStringList &picks)
{
    double sum = 0.0;
    for (const QString &pick : picks)
        sum += parse(pick); // 0 for an empty or unreadable cell
    return sum;
}

double jobCharges(double totalPick, const QString &perPickExpense)
{
    bool ok = false;
    const double expense = parse(perPickExpense, &ok);
    return ok ? totalPick * expense : 0.0;
}

double finalDcv(double warpDcv, double weftDcv, double jobCharges, double warpingAmount, bool byCut, const QString &cut)
{
    // Each part is rounded before the adding, so digits beyond its own decimals never reach the
    // total.
    const double sum = ((roundTo(warpDcv, Decimals::WarpDcvInFinal) + roundTo(weftDcv, Decimals::WeftDcvInFinal)) +
                        roundTo(jobCharges, Decimals::JobChargesInFinal)) +
        roundTo(warpingAmount, Decimals::WarpingAmountInFinal);
    // With a sum of 12.5 a cut of "6.3" gives 78.75, while an empty cut gives 0 and not the plain
    // sum.
    if (!byCut)
        return sum;
    bool ok = false;
    const double cuts = parse(cut, &ok);
    return ok ? sum * cuts : 0.0;
}

QString shownFigure(double value, int decimals)
{
    const QString text = core::NumberText::toFixed(value, decimals);
    // Tests the rounded text, not the value: 0.00004 at 4 decimals reads "0.0000" and is shown as
    // "0.0". A minus sign left before zeros goes too.
    for (QChar c : text) {
        if (c != u'0' && c != u'.' && c != u'-')
            return text;
    }
    return QStringLiteral("0.0");
}

QString nextFeeder(const QString &last)
{
    qsizetype first = 0;
    while (first < last.size() && !isAsciiDigit(last.at(first)))
        ++first;
    const QStringView number = QStringView(last).mid(first);
    if (number.isEmpty())
        return last;
    qulonglong n = 0;
    for (QChar c : number) {
        if (!isAsciiDigit(c))
            return last;
        const qulonglong digit = c.unicode() - u'0';
        // Tested before the multiplication, because unsigned overflow would wrap silently to a
        // small number.
        if (n > (std::numeric_limits<qulonglong>::max() - digit) / 10)
            return last; // too long to be a feeder number
        n = n * 10 + digit;
    }
    // The largest value still parses, but adding one would wrap it to 0.
    if (n == std::numeric_limits<qulonglong>::max())
        return last;
    // Prefix and leading zeros are not carried over: "F09" gives "10".
    return QString::number(n + 1);
}

} // namespace items::ItemArithmetic
