#include "core/text/NumberText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <cstdint>
#include <string>

namespace core::NumberText {

namespace {

QString notFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

// The number of fractional digits of the exact decimal expansion of a finite `mag` >= 0: a
// double is an integer times a power of two, and 2^-k has exactly k fractional digits (at most
// 1074, the smallest subnormal's).
int exactFractionDigits(double mag)
{
    if (mag == 0.0)
        return 0;
    int exponent = 0;
    const double fraction = std::frexp(mag, &exponent); // mag = fraction * 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    // mag = mantissa * 2^(exponent - 53), less the mantissa's trailing zeros.
    const int power = exponent - 53 + std::countr_zero(mantissa);
    return power < 0 ? -power : 0;
}

// A plain decimal of at most 15 significant digits and 22 decimals (an optional sign, digits with
// an optional point, at least one digit), as the forms' fields hold them: its digits as a whole
// number and a power of ten are both exact doubles, so their quotient is the correctly rounded
// value, the one the full reader gives. False for any other text, which the full reader takes.
bool readPlainDecimal(QStringView text, double *value)
{
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        ++i;
    }
    std::uint64_t digits = 0;
    int significant = 0, decimals = 0, count = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++count;
            decimals += point;
            if ((digits != 0 || c != u'0') && ++significant > 15)
                return false;
            digits = digits * 10 + (c - u'0');
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0 || decimals >= int(std::size(powersOfTen)))
        return false;
    const double v = double(digits) / powersOfTen[decimals];
    *value = negative ? -v : v;
    return true;
}

} // namespace

double parse(const QString &text, bool *ok)
{
    const QString t = text.trimmed();
    bool good = false;
    double v = 0.0;
    // The two words, as the service and stored texts write them, after an optional sign.
    const bool hasSign = t.startsWith(u'+') || t.startsWith(u'-');
    const QStringView word = QStringView(t).mid(hasSign ? 1 : 0);
    if (word == u"Infinity") {
        good = true;
        v = t.startsWith(u'-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    } else if (word == u"NaN") {
        good = true;
        v = std::numeric_limits<double>::quiet_NaN();
    } else if (readPlainDecimal(t, &v)) {
        good = true;
    } else if (!t.isEmpty()) {
        // Otherwise only plain decimal forms: no hexadecimal, no other words ("inf", "nan"), no
        // thousands separators.
        bool plain = true;
        for (QChar c : t) {
            if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E')) {
                plain = false;
                break;
            }
        }
        if (plain)
            v = t.toDouble(&good);
    }
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

double parseOr(const QString &text, double fallback)
{
    bool ok = false;
    const double v = parse(text, &ok);
    return ok ? v : fallback;
}

QString toFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return notFinite(value);
    if (decimals < 0)
        decimals = 0;
    // As the ECMAScript form: magnitudes from 1e21 on are written in the shortest form.
    if (std::fabs(value) >= 1e21)
        return toShortest(value);
    // The exact expansion of the value, written out as far as it has digits (beyond them it has
    // only zeros): whole digits below 1e21, then at most 1074 fractional digits; two places before
    // it for a carry and a sign.
    const double mag = std::fabs(value);
    const int exact = exactFractionDigits(mag);
    QVarLengthArray<char, 32 + 1074> buf(2 + 22 + 1 + std::max(exact, decimals + 1));
    char *first = buf.data() + 2;
    char *end = std::to_chars(first, buf.data() + buf.size(), mag, std::chars_format::fixed, exact).ptr;
    char *const dot = std::find(first, end, '.');
    if (dot == end)
        *end++ = '.';
    while (end <= dot + decimals + 1)
        *end++ = '0';
    // Round half away from zero: the first dropped digit decides, whatever follows it.
    char *const stop = decimals > 0 ? dot + 1 + decimals : dot;
    if (dot[1 + decimals] >= '5') {
        char *p = stop - 1;
        for (;; --p) {
            if (p < first) {
                *--first = '1';
                break;
            }
            if (*p == '.')
                continue;
            if (*p != '9') {
                ++*p;
                break;
            }
            *p = '0';
        }
    }
    // A negative value keeps its sign even when it rounds to zero: -0.001 -> "-0.00".
    if (std::signbit(value))
        *--first = '-';
    return QString::fromLatin1(first, stop - first);
}

QString toShownFixed(double value, int decimals)
{
    QString text = toFixed(value, decimals);
    const auto zero = [](QChar c) { return c == u'0' || c == u'.'; };
    if (text.startsWith(u'-') && std::all_of(text.cbegin() + 1, text.cend(), zero))
        text.remove(0, 1);
    return text;
}

QString toShortest(double value)
{
    if (!std::isfinite(value))
        return notFinite(value);
    if (value == 0.0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string sci(buf, res.ptr); // d.ddde±XX
    const auto e = sci.find('e');
    std::string digits = sci.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exp10 = std::stoi(sci.substr(e + 1));
    const int k = int(digits.size());
    const int n = exp10 + 1; // position of the decimal point relative to the digits

    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(n - k, '0') + ".0";
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, n) + '.' + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(-n, '0') + digits;
    } else {
        const int shown = n - 1;
        out = digits.substr(0, 1);
        if (k > 1)
            out += '.' + digits.substr(1);
        out += 'e';
        out += shown >= 0 ? '+' : '-';
        out += std::to_string(std::abs(shown));
    }
    if (value < 0)
        out.insert(out.begin(), '-');
    return QString::fromStdString(out);
}

QString toEcmaString(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    QString text = toShortest(value);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

double roundTo(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return toFixed(value, decimals).toDouble();
}

QString formatDouble(double value, int decimals)
{
    if (!std::isfinite(value))
        return toFixed(value, 0); // "Infinity", "-Infinity", "NaN"
    const double rounded = parse(toFixed(value, decimals));
    // The rounding keeps the sign of a value that rounds to zero: -1e-12 is written "-0.0".
    return toShortest(rounded == 0.0 ? std::copysign(0.0, value) : rounded);
}

} // namespace core::NumberText
