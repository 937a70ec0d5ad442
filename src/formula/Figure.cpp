/*
 * Keeps a computed number together with its written text and, if it is not finite, the cause of
 * that. fixed() and formatted() differ only in how they write the text; causes() later collects
 * the causes of the figures that failed.
 */
#include "formula/Figure.h"

#include "core/text/NumberText.h"

#include <cmath>

namespace formula {

bool Figure::isFinite() const
{
    return std::isfinite(value);
}

Figure Figure::fixed(double value, int decimals, const QString &cause)
{
    return {value, fixedText(value, decimals), std::isfinite(value) ? QString() : cause};
}

Figure Figure::formatted(double value, const QString &cause)
{
    return {value, formatDouble(value), std::isfinite(value) ? QString() : cause};
}

QString Figure::fixedText(double value, int decimals)
{
    return core::NumberText::toFixed(value, decimals);
}

QString Figure::formatDouble(double value)
{
    if (!std::isfinite(value))
        return core::NumberText::toFixed(value, 0); // "Infinity", "-Infinity", "NaN"
    // Rounding to 10 decimals first removes binary noise: 0.1 + 0.2 is written as 0.3.
    const double rounded = core::NumberText::parse(fixedText(value, 10));
    // The rounding keeps the sign of a value that rounds to zero: -1e-12 is written "-0.0".
    return core::NumberText::toShortest(rounded == 0.0 ? std::copysign(0.0, value) : rounded);
}

// Lists each cause once, those in fieldOrder first and the others in figure order. With the order
// A, B and the failing causes C, B, B the result is B, C.
QStringList Figure::causes(const QList<const Figure *> &figures, const QStringList &fieldOrder)
{
    QStringList found;
    for (const QString &field : fieldOrder) {
        for (const Figure *figure : figures) {
            if (!figure->isFinite() && figure->cause == field) {
                found.append(field);
                break;
            }
        }
    }
    for (const Figure *figure : figures) {
        if (!figure->isFinite() && !figure->cause.isEmpty() && !found.contains(figure->cause))
            found.append(figure->cause);
    }
    return found;
}

} // namespace formula
