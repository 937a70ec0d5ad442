#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The trade's formula calculators (ends, GSM, pick production, warping): one table row each, read
// by one calculator screen and one sheet writer.
namespace warpingCosting {

struct CalculatorInput
{
    const char *name;   // objectName of the box
    QString label;      // above the box
    QString hint;       // inside the empty box
    QString sheetLabel; // on the sheet
};

struct FormulaCalculator
{
    enum Kind { Ends, Gsm, PickProduction, Warping };
    Kind kind;
    const char *screen; // class name, the screen's objectName
    QString hubRow;     // the row of the hub that opens it
    QString title;      // screen and viewer title
    QList<CalculatorInput> inputs;
    QStringList signs;      // between the boxes, on the screen
    QStringList sheetSigns; // the same on the sheet
    QString resultLabel;
    int decimals;
    QString fileName; // in the documents folder
    bool emptyTapClearsFocus;
    std::function<double(const QList<double> &)> formula;

    // The result of the typed texts: 0 when one of them does not read as a number.
    double result(const QStringList &texts) const;
    // The result as the screen and the sheet write it: fixed decimals, "Infinity", "NaN".
    QString resultText(const QStringList &texts) const;

    static const FormulaCalculator &of(Kind kind);
    // In the hub's order: GSM, ends, pick production, warping.
    static const QList<Kind> &hubOrder();

    // A typed number: digits with an optional point and digits, or a point and digits.
    static bool read(const QString &text, double *value);
};

} // namespace warpingCosting
