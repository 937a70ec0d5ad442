#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// One worked-out figure of a costing chain: its value, the text the form shows and the service
// receives for it, and, when the value is not finite, the input field whose value makes it so
// (the field whose error the form shows; such a figure is never sent).
struct Figure
{
    double value = 0.0;
    QString text;
    QString cause; // key of the input field; empty while the value is finite

    bool isFinite() const;
    // The text a save sends for the figure: none when it is not finite.
    QString sentText() const { return isFinite() ? text : QString(); }

    // A figure written with a fixed number of decimals (see fixedText).
    static Figure fixed(double value, int decimals, const QString &cause = {});
    // A figure written by formatDouble.
    static Figure formatted(double value, const QString &cause = {});

    // Fixed decimals, halves away from zero on the exact binary value; a negative value keeps its
    // minus sign even when it rounds to zero; magnitudes of 1e21 and more take the shortest text;
    // "Infinity", "-Infinity" and "NaN" for the values that are not finite.
    static QString fixedText(double value, int decimals);
    // Rounded to 10 decimals, then written as the shortest text that reads back as that number
    // (a whole number ends in ".0"): 0.1 + 0.2 -> "0.3", 12 -> "12.0", 1/3 -> "0.3333333333".
    static QString formatDouble(double value);

    // The causes of the figures that are not finite, each once, in the order of `fieldOrder`
    // (a cause missing from it comes last).
    static QStringList causes(const QList<const Figure *> &figures, const QStringList &fieldOrder);
    // True when every figure is finite.
    static bool allFinite(const QList<const Figure *> &figures);
};

} // namespace core
