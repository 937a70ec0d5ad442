/*
 * Holds the four formula calculators as data and evaluates them. build() makes one entry per
 * calculator with its texts, signs, number of decimals and a lambda for the arithmetic. A result
 * runs from resultText() to result(), which reads each text with read() and calls the lambda only
 * when there is one number per input. The table is built on the first call of of() and shared from
 * then on.
 */
#include "warpingCosting/FormulaCalculators.h"

#include "core/text/NumberText.h"

#include <QRegularExpression>

namespace warpingCosting {

namespace {

const QString kBorderEnds = QStringLiteral("Border ENDS (") + QChar(0x0924) + QChar(0x093E) + QChar(0x0930) + u')';
const QString kBorderEndsHint =
    QStringLiteral("Enter Border ENDS(") + QChar(0x0924) + QChar(0x093E) + QChar(0x0930) + u')';

QList<FormulaCalculator> build()
{
    using C = FormulaCalculator;
    // The entries must stand in the order of the Kind enum, because of() uses the kind as the
    // index. Each lambda reads its values in the order of the inputs, so moving an input changes
    // the formula. Reed 100, width 50 and border 200 give 100 x 50 + 200 = 5200.
    return {
        {C::Ends,
         "EndsCalculationActivity",
         "ENDS Formula",
         "ENDS Formula",
         {{"reed", "Reed", "Enter Reed", "Reed"},
          {"width", "Width", "Enter Width", "Width"},
          {"borderEnds", kBorderEnds, kBorderEndsHint, "Border ENDS"}},
         {"x", "+"},
         {"X", "+"},
         "Total ENDS",
         2,
         "ENDS Formula.pdf",
         true,
         [](const QList<double> &v) { return v[0] * v[1] + v[2]; }},
        {C::Gsm,
         "GSMCalculationFormulaActivity",
         "GSM Formula",
         "GSM Formula",
         {{"gsmWeight", "GSM Weight", "Enter GSM Weight", "GSM Weight"}, {"width", "Width", "Enter Width", "Width"}},
         {"x"},
         {"X"},
         "Fabric Weight",
         8,
         "GSM Formula.pdf",
         true,
         [](const QList<double> &v) { return v[0] * v[1] / 39.37; }},
        {C::PickProduction,
         "PickProductionFormulaActivity",
         "Pick Production Formula",
         "Pick Production Formula",
         {{"rpm", "RPM", "Enter RPM", "RPM"}},
         {},
         {},
         "Total",
         8,
         "Pick Production Formula.pdf",
         true,
         [](const QList<double> &v) { return v[0] * 1440 / 39.37; }},
        {C::Warping,
         "WarpingFormulaActivity",
         "Warping Formula Section",
         "Warping Formula",
         {{"ends", "ENDS", "Enter ENDS", "ENDS"}, {"spool", "Spool", "Enter Spool", "Spool"}},
         {"/"},
         {"/"},
         "Warping Formula",
         8,
         "Warping Formula.pdf",
         false,
         [](const QList<double> &v) { return v[0] / v[1]; }},
    };
}

} // namespace

bool FormulaCalculator::read(const QString &text, double *value)
{
    // Takes "5", "5." and ".5"; refuses "", ".", "-3", "1e5" and blanks around the number. On a
    // refusal `value` stays as it was.
    static const QRegularExpression number(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(text).hasMatch())
        return false;
    *value = core::NumberText::parse(text);
    return true;
}

double FormulaCalculator::result(const QStringList &texts) const
{
    QList<double> values;
    for (const QString &t : texts) {
        double v = 0;
        if (!read(t, &v))
            return 0;
        values << v;
    }
    // The lambdas index the list without a check, so a missing or extra text must stop here.
    if (values.size() != inputs.size())
        return 0;
    // Division by zero is not caught: ends 5 with spool 0 gives infinity, and 0 with 0 gives NaN.
    return formula(values);
}

QString FormulaCalculator::resultText(const QStringList &texts) const
{
    return core::NumberText::toFixed(result(texts), decimals);
}

const FormulaCalculator &FormulaCalculator::of(Kind kind)
{
    static const QList<FormulaCalculator> table = build();
    return table.at(kind);
}

const QList<FormulaCalculator::Kind> &FormulaCalculator::hubOrder()
{
    // Differs from the enum order on purpose of display alone; of() does not depend on it.
    static const QList<Kind> order{Gsm, Ends, PickProduction, Warping};
    return order;
}

} // namespace warpingCosting
