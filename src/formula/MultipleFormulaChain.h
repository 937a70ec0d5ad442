#pragma once

#include "core/costing/Figure.h"
#include "core/costing/WeftRow.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace formula {

// The texts of a multiple-yarn formula's number fields, named by their request keys, and its
// weft rows.
struct MultipleFormulaInputs
{
    QString machine_rpm;
    QString running_rpm;
    QString efficiency;
    QString warp_wt_end;
    QString warp_wt_denier;
    QString warp_wastage;
    QString warp_yarn_rate;
    QString warping_charges;
    QString pick_charges_in_percent;
    QString expected_profit;
    QList<core::WeftRow> rows;

    struct Field
    {
        QString key;
        QString MultipleFormulaInputs::*text;
    };
    // The number fields, in the order of the form.
    static const QList<Field> &fields();
};

// Every figure of a multiple-yarn formula. A figure's text is what the save sends under its
// key; where the form shows another text for it, shown...() gives that one. The cause "weft"
// stands for the weft rows.
struct MultipleFormulaResult
{
    static inline const QString weftCause = QStringLiteral("weft");

    core::Figure mpd_pick;               // calculateMPDPick, 5 decimals
    core::Figure pick_on_machine;        // calculatePickOnMachine, shortest text
    core::Figure per_day_mt_production;  // calculatePerDayMTProduction, 7 decimals
    core::Figure output_production;      // calculateOutPutProduction, 7 decimals
    core::Figure warp_wt;                // calculateWARPWT, 5 decimals
    core::Figure weft_wt;                // calculateWEFTWT, 8 decimals
    core::Figure total_wt;               // calculateTotalWT, 8 decimals
    core::Figure total_wt_shown;         // calculateWeftWTTotalValue, 10 decimals ("Total WT")
    QList<core::Figure> row_weights;     // calculateWEFTWTAmount per row, 8 decimals
    core::Figure weight_total;           // calculateTotalAmountForPanna, 8 decimals
    QList<core::Figure> row_amounts;     // calculateWeftAmountCost per row, 7 decimals
    QStringList row_amounts_sent;        // the same, shortest text (the weft rows JSON)
    core::Figure amount_total;           // calculateTotalPickForListView, 6 decimals
    core::Figure warp_amount;            // calculateWARPAmount, 5 decimals
    core::Figure warping_charges_amount; // calculateWarpingChargesAmount, 5 decimals
    core::Figure construction_charges;   // calculateConstructionChargesAmount, formatDouble
    core::Figure sub_total;              // calculateSubTotal, 8 decimals
    core::Figure profit_amount;          // calculateProfit, 8 decimals
    core::Figure sale_rate;              // calculateSaleRate, 8 decimals

    // constructionChargesOne, Two, Four, Five: neither shown nor sent.
    double rpm_difference = 0.0;
    double rpm_difference_percent = 0.0;
    double pick_adjustment = 0.0;
    double adjusted_pick = 0.0;

    // "Pick On Machine": the whole number on the create screen, the shortest text on the edit one.
    QString shownPickOnMachine(bool edit) const;
    // "Per Day Mt. Prod.": "0.0" for "Infinity" and "NaN".
    QString shownPerDay() const;
    // "Output Production": the create screen shows "0.0" for "Infinity".
    QString shownOutput(bool edit) const;

    // The figures a save sends.
    QList<const core::Figure *> sent() const;
    // The inputs whose values make a sent figure not finite, each once, in the order of the form.
    QStringList nonFiniteFields() const;
    bool isSendable() const;
};

// The costing chain of the multiple-yarn formula: the loom's production from the running RPM
// and the rows' picks, the warp weight and amounts, each weft row's weight and cost, the
// construction charges, the sub total, the profit spread over the output and the sale rate.
// Each step that reads a text gives 0 when it does not read as a number; a division by zero is
// carried on as an infinity or NaN. Nothing is kept between calls.
class MultipleFormulaChain
{
public:
    static MultipleFormulaResult compute(const MultipleFormulaInputs &inputs);
};

} // namespace formula
