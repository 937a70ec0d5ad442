#pragma once

#include "core/costing/Figure.h"

namespace formula {

// Every figure of a general-machine formula, worked out from one set of field texts. A keyed
// figure's text is what the form shows and what the save sends under that key.
struct GeneralFormulaResult
{
    core::Figure mpd_pick;               // calculateMPDPick, 5 decimals
    core::Figure per_day_mt_production;  // calculatePerDayMTProduction, 7 decimals
    core::Figure output_production;      // calculateOutPutProduction, 7 decimals
    core::Figure warp_wt;                // calculateWARPWT, 5 decimals
    core::Figure weft_wt;                // calculateWEFTWT, 8 decimals
    core::Figure total_wt;               // calculateTotalWT, 8 decimals
    core::Figure warp_amount;            // calculateWARPAmount, 5 decimals
    core::Figure weft_amount;            // calculateWEFTAmount, 8 decimals
    core::Figure warping_charges_amount; // calculateWarpingChargesAmount, 5 decimals
    core::Figure construction_charges;   // calculateConstructionChargesAmount, formatDouble
    // calculateEfficiencyWithConstCharg, 8 decimals: shown and counted in the sub total, never
    // sent by itself.
    core::Figure efficiency_with_construction_charges;
    core::Figure sub_total;     // calculateSubTotal, 8 decimals
    core::Figure profit_amount; // calculateProfit, 9 decimals
    core::Figure sale_rate;     // calculateSaleRate, 8 decimals

    // The steps between the RPM and the construction charges; the form neither shows nor sends them.
    double rpm_difference = 0.0;         // constructionChargesOne
    double rpm_difference_percent = 0.0; // constructionChargesTwo
    double pick_adjustment = 0.0;        // constructionChargesFour
    double adjusted_pick = 0.0;          // constructionChargesFive

    // The figures above, in the order of the form.
    QList<const core::Figure *> figures() const;
    // The input keys whose values make some figure not finite, each once, in the order of the form.
    QStringList nonFiniteFields() const;
    // True when every figure is finite, so the formula may be sent.
    bool isSendable() const;
};

} // namespace formula
