/*
 * Works out the production, weights, charges and rates of one rapier formula from its typed texts.
 * compute reads the texts first and then builds the quantities in order, later ones using earlier
 * ones. Each step also names the terms it rests on and the input to blame, so that a value that is
 * not finite can be traced to a field. nonFiniteFields gathers these causes from the quantities a
 * save sends.
 */
#include "rapier/RapierCostChain.h"

#include "core/costing/ChainTerm.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace rapier {

using core::chain::read;
using core::chain::Reading;
using core::chain::Term;
using core::chain::term;

const QList<RapierInputs::Field> &RapierInputs::fields()
{
    // Built on the first call and kept, so the returned reference stays valid. The place of the
    // cut is counted from the end and relies on the shared list finishing with the pick charges
    // and the expected profit.
    static const QList<Field> order = [] {
        QList<Field> o = core::chain::sharedNumberFields<RapierInputs>();
        o.prepend({QStringLiteral("warp_panna"), &RapierInputs::warp_panna});
        // The cut is checked before the pick charges and the expected profit.
        o.insert(o.size() - 2, {QStringLiteral("cut"), &RapierInputs::cut});
        return o;
    }();
    return order;
}

double RapierCostChain::rounded(double value, int decimals)
{
    // Infinity and NaN have no decimals to round; they pass through unchanged, so later steps
    // still see them.
    if (!std::isfinite(value))
        return value;
    return core::NumberText::parse(core::NumberText::toFixed(value, decimals));
}

RapierResult RapierCostChain::compute(const RapierInputs &in, bool edit)
{
    const QString &weft = RapierResult::weftCause;
    const Reading machineRpm = read("machine_rpm", in.machine_rpm);
    const Reading runningRpm = read("running_rpm", in.running_rpm);
    const Reading efficiency = read("efficiency", in.efficiency);
    const Reading warpEnd = read("warp_wt_end", in.warp_wt_end);
    const Reading warpDenier = read("warp_wt_denier", in.warp_wt_denier);
    const Reading panna = read("warp_panna", in.warp_panna);
    const Reading wastage = read("warp_wastage", in.warp_wastage);
    const Reading warpRate = read("warp_yarn_rate", in.warp_yarn_rate);
    const Reading warpingCharges = read("warping_charges", in.warping_charges);
    const Reading pickCharges = read("pick_charges_in_percent", in.pick_charges_in_percent);
    const Reading cut = read("cut", in.cut);
    const Reading expectedProfit = read("expected_profit", in.expected_profit);
    const core::WeftFigures rows = core::WeftFigures::of(in.rows);

    // Production.
    const Term mpd = term(runningRpm.ok ? (runningRpm.value * 1440) / 39.37 : 0.0, {}, runningRpm.key);
    const Term avg{rows.pickSum, {}};
    // With a running rpm of 500 and picks adding up to 50, mpd is 500 * 1440 / 39.37 = 18288.04
    // and the day gives 365.76; an efficiency of 90 makes the output 329.18. A pick sum of 0 gives
    // infinity or NaN, put down to the weft rows.
    const Term perDay = term(mpd.value / avg.value, {&mpd}, weft);
    // Only the value carried on is rounded; perDay keeps the full one for the result.
    const double perDayUsed = edit ? perDay.value : rounded(perDay.value, 8);
    const Term output = term(efficiency.ok ? (perDayUsed * efficiency.value) / 100 : 0.0, {&perDay}, efficiency.key);

    // Warp: the weight sent multiplies by the panna; the weight shown divides by it and takes
    // the wastage.
    const bool warpRead = warpEnd.ok && warpDenier.ok && panna.ok;
    // With 9000 ends, denier 50 and panna 2 the common part is 9000 * 50 / 9000000 = 0.05, so the
    // weight sent is 0.1. The one shown is 0.05 / 2 = 0.025 times the wastage.
    const Term warpWt =
        term(warpRead ? ((warpEnd.value * warpDenier.value) / 9000000) * panna.value : 0.0, {}, panna.key);
    const Term warpWtShown = term(
        warpRead && wastage.ok ? (((warpEnd.value * warpDenier.value) / 9000000) / panna.value) * wastage.value : 0.0,
        {}, panna.key);
    // Both amounts start from the weight shown, but the warping charges below take it unrounded.
    const Term warpAmount =
        term(warpRate.ok ? rounded(warpWtShown.value, 11) * warpRate.value : 0.0, {&warpWtShown}, warpRate.key);
    const Term warpingAmount =
        term(warpingCharges.ok ? warpWtShown.value * warpingCharges.value : 0.0, {&warpWtShown}, warpingCharges.key);

    // Weft weight and total weight.
    const Term weftWt{rows.weightTotal, {}};
    const Term totalWt = term(warpWt.value + weftWt.value, {&warpWt}, weft);

    // Construction charges.
    const core::chain::Construction c = core::chain::construction(machineRpm, runningRpm, avg.value, pickCharges);
    const Term &construction = c.charges;

    // Totals and rates.
    // The sub total takes the construction charges as formatDouble writes them (10 decimals).
    const double constructionSent = RapierCostChain::rounded(construction.value, 10);
    // The term is listed with the unrounded construction charges although the rounded copy is
    // added; a value that is not finite is the same in both, so its cause is still found.
    const Term subTotal =
        term((warpAmount.value + rows.costTotal) + constructionSent, {&warpAmount, &construction}, weft);
    const Term sareeRate = term(cut.ok ? subTotal.value * cut.value : 0.0, {&subTotal}, cut.key);
    // The cut multiplies the saree rate but divides here: a sub total of 100 and a cut of 6 give a
    // rate of 600, while an output of 300 with panna 2 gives 300 * 2 / 6 = 100. A cut of 0 makes
    // this infinite or NaN.
    const Term totalSaree =
        term(panna.ok && cut.ok ? (output.value * panna.value) / cut.value : 0.0, {&output}, cut.key);
    // The expected profit is added as an amount, not as a percentage: 600 and 50 give 650.
    const Term profit =
        term(expectedProfit.ok ? sareeRate.value + expectedProfit.value : 0.0, {&sareeRate}, expectedProfit.key);

    auto figure = [](const Term &t) { return Figure{t.value, QString(), t.cause}; };
    RapierResult r;
    r.mpd_pick = figure(mpd);
    r.average_pick = figure(avg);
    r.per_day_mt_production = figure(perDay);
    r.output_production = figure(output);
    r.warp_wt = figure(warpWt);
    r.warp_wt_shown = figure(warpWtShown);
    r.weft_wt = figure(weftWt);
    r.total_wt = figure(totalWt);
    r.warp_amount = figure(warpAmount);
    r.warping_charges_amount = figure(warpingAmount);
    r.construction_charges = figure(construction);
    r.sub_total = figure(subTotal);
    r.saree_rate = figure(sareeRate);
    r.total_saree = figure(totalSaree);
    r.profit_amount = figure(profit);
    r.row_weights = rows.weights;
    r.row_costs = rows.costs;
    r.weight_total = rows.weightTotal;
    r.cost_total = rows.costTotal;
    r.rpm_difference = c.rpmDifference.value;
    r.rpm_difference_percent = c.rpmPercent.value;
    r.pick_adjustment = c.pickAdjustment.value;
    r.adjusted_pick = c.adjustedPick.value;
    return r;
}

// The pointers lead into this object and hold only while it lives. warp_wt_shown is not in the
// list.
QList<const Figure *> RapierResult::sent() const
{
    return {&mpd_pick,  &average_pick, &per_day_mt_production, &output_production,      &warp_wt,
            &weft_wt,   &total_wt,     &warp_amount,           &warping_charges_amount, &construction_charges,
            &sub_total, &saree_rate,   &total_saree,           &profit_amount};
}

QStringList RapierResult::nonFiniteFields() const
{
    // The weft cause is the key of no single field, so it is placed by hand ahead of the fields'
    // keys.
    QStringList order{weftCause};
    for (const RapierInputs::Field &f : RapierInputs::fields())
        order.append(f.key);
    return Figure::causes(sent(), order);
}

} // namespace rapier
