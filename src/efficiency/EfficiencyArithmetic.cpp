/*
 * Turns time texts into minutes, minutes into percentages, and percentages into the texts that the
 * forms show and send. Bad input never raises an error: times fall back to 0 and results may be
 * infinite or not a number, which the two functions for shown texts replace with "0.0".
 */
#include "efficiency/EfficiencyArithmetic.h"

#include "core/text/NumberText.h"

#include <QStringList>
#include <cmath>

namespace efficiency::arithmetic {

namespace {

// Empty, non-numeric and overflowing texts all give 0.
int wholeOr0(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

} // namespace

int timeMinutes(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.contains(u'.'))
        return 60 * wholeOr0(t);
    const QStringList pieces = t.split(u'.');
    if (pieces.size() != 2)
        return 0;
    QString minutes = pieces.at(1);
    // Pads on the right: "7.5" gives minutes "50", so 420 + 50 = 470.
    while (minutes.size() < 2)
        minutes += u'0';
    return 60 * wholeOr0(pieces.at(0)) + wholeOr0(minutes);
}

int higherMinutes(const QString &text)
{
    bool ok = false;
    const double v = core::NumberText::parse(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return 0;
    // Rounding comes before splitting, so 7.999 becomes "8.00" and not 7 h 99 min.
    const QStringList pieces = core::NumberText::toFixed(v, 2).split(u'.');
    if (pieces.size() != 2)
        return 0;
    return 60 * wholeOr0(pieces.at(0)) + wholeOr0(pieces.at(1));
}

Values values(const QString &useTime, const QString &powerTime, const QString &higher)
{
    const double use = timeMinutes(useTime);
    const double power = timeMinutes(powerTime);
    Values v;
    // Doubles let zero power minutes give infinity or NaN instead of a crash.
    v.efficiency = use / power * 100;
    if (higher.trimmed().isEmpty()) {
        v.actual = std::nan("");
        return v;
    }
    const int h = higherMinutes(higher);
    const double reference = h == 0 ? power : h;
    v.actual = use / reference * 100;
    return v;
}

QString createShown(double value)
{
    const QString t = core::NumberText::toFixed(value, 8);
    if (!std::isfinite(value) || t == QLatin1String("0.00000000"))
        return QStringLiteral("0.0");
    return t;
}

QString editShown(double value)
{
    if (!std::isfinite(value) || core::NumberText::toFixed(value, 8) == QLatin1String("0.00000000"))
        return QStringLiteral("0.0");
    return core::NumberText::toFixed(value, 2);
}

QString createSent(double value)
{
    return core::NumberText::toFixed(value, 8);
}

QString editSent(double value)
{
    return core::NumberText::toShortest(value);
}

// An empty list gives the text of 0.
QString columnSum(const QList<QString> &texts)
{
    double sum = 0;
    for (const QString &t : texts)
        sum += core::NumberText::parseOr(t, 0.0);
    return core::NumberText::toShortest(sum);
}

} // namespace efficiency::arithmetic
