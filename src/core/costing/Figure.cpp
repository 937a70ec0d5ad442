/*
 * Pairs each number of a costing chain with its text, and gathers the input fields behind numbers
 * that are not finite. Both builders drop the cause of a finite value, so a caller may pass one
 * unconditionally. causes() then reads the figures back by that cause.
 */
#include "core/costing/Figure.h"

#include "core/text/NumberText.h"

#include <cmath>

namespace core {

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
    return core::NumberText::formatDouble(value, 10);
}

bool Figure::allFinite(const QList<const Figure *> &figures)
{
    for (const Figure *figure : figures) {
        if (!figure->isFinite())
            return false;
    }
    return true;
}

QStringList Figure::causes(const QList<const Figure *> &figures, const QStringList &fieldOrder)
{
    QStringList found;
    for (const QString &field : fieldOrder) {
        for (const Figure *figure : figures) {
            // The first match is enough: with fields a, b and figures caused by b, a, b, the
            // result is a, b.
            if (!figure->isFinite() && figure->cause == field) {
                found.append(field);
                break;
            }
        }
    }
    // Figures without a cause are skipped, so the result can be empty although allFinite() is
    // false.
    for (const Figure *figure : figures) {
        if (!figure->isFinite() && !figure->cause.isEmpty() && !found.contains(figure->cause))
            found.append(figure->cause);
    }
    return found;
}

} // namespace core
