/*
 * Works out costs, bills, balances and receipt caps from figures held as text. The functions keep
 * no changing state: number reads a text or gives no value, and the public functions turn a
 * missing value into 0, a fallback or no answer. remainingIfKnown is the one subtraction behind
 * the balances, and calculationOfTotalCost the one multiplication behind the bills. costText alone
 * has a second way, digit by digit, for figures too long for a double.
 */
#include "jobWork/JobWorkArithmetic.h"

#include "core/text/NumberText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace jobWork::arithmetic {

namespace {
// Infinity and NaN count as unreadable too, so the callers start from finite figures.
std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double v = core::NumberText::parse(text, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

// Writes the value without decimals; a value that is not finite becomes "0".
QString whole(double value)
{
    return core::NumberText::toFixed(finiteOrZero(value), 0);
}

// Stricter than number: a text still ending in a point, such as "12.", is refused whether or not
// the parser would take it.
bool isNumberText(const QString &text)
{
    const QString t = text.trimmed();
    return number(t).has_value() && !t.endsWith(u'.');
}

// Gives 0 if either text can't be read, and also if the product overflows: 1e200 times 1e200 is
// infinite as a double.
double calculationOfTotalCost(const QString &quantity, const QString &rate)
{
    const auto q = number(quantity);
    const auto r = number(rate);
    return q && r ? finiteOrZero(*q * *r) : 0.0;
}

namespace {
// A decimal written out (an optional sign, digits, at most one point): its digits without the
// point, how many of them stand after it, and its sign.
struct Decimal
{
    bool negative = false;
    QString digits;
    int decimals = 0;
};

// The pattern lets both digit groups be empty, so the size check is what turns away "", "-" and
// ".". "12.50" gives the digits "1250" with 2 decimals.
std::optional<Decimal> writtenOut(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch() || m.captured(2).size() + m.captured(3).size() == 0)
        return std::nullopt;
    return Decimal{m.captured(1) == QLatin1String("-"), m.captured(2) + m.captured(3), int(m.captured(3).size())};
}

// a × b with exactly `decimals` decimals, worked out digit by digit, an exact half rounded away
// from zero.
QString exactProduct(const Decimal &a, const Decimal &b, int decimals)
{
    const qsizetype n = a.digits.size();
    const qsizetype m = b.digits.size();
    // A product of n and m digits never needs more than n + m places, so the array can't run over.
    std::vector<int> product(size_t(n + m), 0); // most significant digit first
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            const size_t at = size_t(i + j + 1);
            const int sum = product[at] + a.digits.at(i).digitValue() * b.digits.at(j).digitValue();
            product[at] = sum % 10;
            // The carry may lift the next place above 9 for a moment; the next step of the inner
            // loop brings it down again. The place reached by the last carry of a row is still 0
            // at that time.
            product[at - 1] += sum / 10;
        }
    }
    int scale = a.decimals + b.decimals;
    bool nonZero = std::any_of(product.begin(), product.end(), [](int d) { return d != 0; });
    for (; scale < decimals; ++scale)
        product.push_back(0);
    // Cuts the surplus places and rounds by the first one dropped. 1.25 × 0.5 gives the digits
    // 00625 with scale 3; four are kept, the dropped 5 rounds 0062 up to 0063, and the text
    // becomes "0.63".
    if (scale > decimals) {
        const size_t keep = product.size() - size_t(scale - decimals);
        const bool up = product[keep] >= 5;
        product.resize(keep);
        for (size_t k = keep; up && k-- > 0;) {
            if (++product[k] < 10)
                break;
            product[k] = 0;
            // The carry ran past the first digit, so the number grows by one: .999 × .999 is
            // 998001 with scale 6, the kept 99 turns to 00, and the leading 1 makes it "1.00".
            if (k == 0)
                product.insert(product.begin(), 1);
        }
    }
    QString text;
    for (int d : product)
        text.append(QChar(u'0' + d));
    // Leading zeros go, but one digit stays before the point. If the figures had no whole digits,
    // as in .5 × .5, a zero is put in front: "25" becomes "0.25".
    const qsizetype wholeDigits = text.size() - decimals;
    qsizetype lead = 0;
    while (lead < wholeDigits - 1 && text.at(lead) == u'0')
        ++lead;
    text = text.mid(lead);
    if (wholeDigits - lead <= 0)
        text.prepend(u'0');
    if (decimals > 0)
        text.insert(text.size() - decimals, u'.');
    return (nonZero && a.negative != b.negative ? QStringLiteral("-") : QString()) + text;
}
} // namespace

QString costText(const QString &quantity, const QString &rate)
{
    // Figures written out are multiplied as decimals, so a cost of twenty digits is exact (a
    // double holds about sixteen); any other spelling the reader takes ("1e3") goes through it.
    const auto q = writtenOut(quantity);
    // Both figures must be written out; a single "1e3" sends the pair through the double.
    const auto r = writtenOut(rate);
    if (q && r)
        return exactProduct(*q, *r, 2);
    return core::NumberText::toFixed(calculationOfTotalCost(quantity, rate), 2);
}

// No value means that a figure could not be read, which a caller can tell from a true remainder of
// 0. The result may be negative.
std::optional<double> remainingIfKnown(const QString &totalQty, const QString &totalReceived)
{
    const auto t = number(totalQty);
    const auto r = number(totalReceived);
    if (!t || !r)
        return std::nullopt;
    return *t - *r;
}

double calculateRemaining(const QString &totalQty, const QString &totalReceived)
{
    return remainingIfKnown(totalQty, totalReceived).value_or(0.0);
}

double calculationOfBalanceQty(const QString &receivedMissingItems, const QString &shortQty)
{
    return remainingIfKnown(receivedMissingItems, shortQty).value_or(0.0);
}

double calculationOfTotalBillAmount(const QString &received, const QString &rate)
{
    return calculationOfTotalCost(received, rate);
}

// The bill is rounded before the claim is taken off, so the result agrees with the bill as shown:
// a bill of 100.4 becomes "100", and a claim of 10.6 leaves 89.4, written "89". A claim that is
// filled in but unreadable gives "0".
QString payableText(const QString &received, const QString &rate, const QString &claim)
{
    const QString bill = whole(calculationOfTotalBillAmount(received, rate));
    if (claim.trimmed().isEmpty())
        return bill;
    return whole(remainingIfKnown(bill, claim).value_or(0.0));
}

// The pending figure is rounded to a whole number first: 12.4 pending with 2 short leaves 10.
double formBalance(double pending, const QString &shortQty)
{
    return remainingIfKnown(whole(pending), shortQty).value_or(0.0);
}

// Gives the text to put in place of a received figure that is too high, or no value if it may stay
// or can't be judged. Received 15 against 10 gives "10", against 10.5 "10.50", and against -3 "0".
std::optional<QString> capOf(const QString &received, const QString &quantity)
{
    const auto r = number(received);
    const auto q = number(quantity);
    if (!r || !q)
        return std::nullopt;
    // Nothing left (or less) takes nothing more.
    const double limit = std::max(*q, 0.0);
    if (*r <= limit)
        return std::nullopt;
    return std::floor(limit) == limit ? core::NumberText::toFixed(limit, 0) : core::NumberText::toFixed(limit, 2);
}

} // namespace jobWork::arithmetic

namespace jobWork::arithmetic {

// An unreadable received text gives 0, not the base.
double pendingFrom(double base, const QString &received)
{
    const auto r = number(received);
    return r ? finiteOrZero(base - *r) : 0.0;
}

// For an edit, the receipt's own stored quantity is added back to what is pending: 4 pending and 6
// received allow "10". Otherwise the quantity text is returned unchanged.
QString receiptCap(bool edit, const QString &storedPending, const QString &storedReceived, const QString &quantity)
{
    const auto p = number(storedPending);
    const auto r = number(storedReceived);
    if (edit && p && r)
        return core::NumberText::toShortest(*p + *r);
    return quantity;
}

// The same sum as in receiptCap but as a number, with quantity and then 0 as fallbacks. The two
// should change together, or the cap and the pending figure of an edit would start from different
// totals.
double editPendingBase(const QString &storedPending, const QString &storedReceived, const QString &quantity)
{
    const auto p = number(storedPending);
    const auto r = number(storedReceived);
    if (p && r)
        return *p + *r;
    return number(quantity).value_or(0.0);
}

} // namespace jobWork::arithmetic
