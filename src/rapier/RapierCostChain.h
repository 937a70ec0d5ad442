#pragma once

#include "core/costing/Figure.h"
#include "core/costing/WeftRow.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rapier {

using core::Figure;
using core::WeftRow;

// The texts of a rapier formula's number fields, named by their request keys, and its weft rows.
struct RapierInputs
{
    QString machine_rpm;
    QString running_rpm;
    QString efficiency;
    QString warp_wt_end;
    QString warp_wt_denier;
    QString warp_panna;
    QString warp_wastage;
    QString warp_yarn_rate;
    QString warping_charges;
    QString pick_charges_in_percent;
    QString cut;
    QString expected_profit;
    QList<WeftRow> rows;

    struct Field
    {
        QString key;
        QString RapierInputs::*text;
    };
    // The number fields, in the order the save checks them.
    static const QList<Field> &fields();
};

// Every quantity of a rapier formula, as its value and, when not finite, the input behind it
// (the cause "weft" stands for the weft rows). Texts are chosen by the form and the request.
struct RapierResult
{
    static inline const QString weftCause = QStringLiteral("weft");

    Figure mpd_pick;               // calculateMPDPick
    Figure average_pick;           // calculateAvgPick: the sum of the rows' picks
    Figure per_day_mt_production;  // calculatePerDayMTProduction
    Figure output_production;      // calculateOutPutProduction
    Figure warp_wt;                // calculateWARPWT: sent, not shown
    Figure warp_wt_shown;          // calculateWarpWT: the "WARP WT" figure
    Figure weft_wt;                // the rows' weights
    Figure total_wt;               // calculateWARPWT + the rows' weights
    Figure warp_amount;            // calculateWARPAmount
    Figure warping_charges_amount; // calculateWarpingChargesAmount
    Figure construction_charges;   // calculateConstructionChargesAmount
    Figure sub_total;              // calculateSubTotal
    Figure saree_rate;             // calculateSareeRate
    Figure total_saree;            // calculateTotalSareeAmount
    Figure profit_amount;          // calculateProfit ("Sale Rate")
    QList<double> row_weights;     // calculateWEFTWTAmount
    QList<double> row_costs;       // calculateWeftAmountCost
    double weight_total = 0.0;     // calculateTotalAmountForPanna
    double cost_total = 0.0;       // calculateTotalPickForListView
    // constructionChargesOne, Two, Four, Five.
    double rpm_difference = 0.0;
    double rpm_difference_percent = 0.0;
    double pick_adjustment = 0.0;
    double adjusted_pick = 0.0;

    // The quantities a save sends.
    QList<const Figure *> sent() const;
    // The inputs whose values make a sent quantity not finite, each once, weft rows first.
    QStringList nonFiniteFields() const;
};

// The rapier cost chain. Each step that reads a text gives 0 when it does not read; a division
// by zero is carried on. Three values are taken through fixed decimals before further use: the
// per-day production (8, create screen only), the warp weight in the warp amount (11) and the
// construction charges in the sub total (10). The weft weight is the rows' weight sum and the
// total weight adds it to the warp weight, as the multiple-yarn formula sends them.
class RapierCostChain
{
public:
    static RapierResult compute(const RapierInputs &inputs, bool edit);
    // The value written with `decimals` decimals and read back.
    static double rounded(double value, int decimals);
};

} // namespace rapier
