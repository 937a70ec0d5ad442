/*
 * Works out the costing of a general-machine formula in one pass, from the entered texts to the
 * sale rate. The texts are read into numbers first; each step then makes a term from readings and
 * earlier terms, naming the terms it rests on and the input to blame. Production, weights, amounts
 * and construction charges lead to the sub total, and the profit on the output is added last. A
 * step must stand after the terms it uses, and only the finished values are turned into figures.
 */
#include "formula/GeneralFormulaChain.h"

#include "core/costing/ChainTerm.h"

namespace formula {

using core::chain::largest;
using core::chain::read;
using core::chain::Reading;
using core::chain::Term;
using core::chain::term;

GeneralFormulaResult GeneralFormulaChain::compute(const GeneralFormulaInputs &in)
{
    // The key is the field's name on the form: a figure's cause is such a key, and the save marks
    // the failing fields by it. A reading's value counts only where its ok is set, so the steps
    // below test ok first.
    const Reading machineRpm = read("machine_rpm", in.machine_rpm);
    const Reading runningRpm = read("running_rpm", in.running_rpm);
    const Reading pick = read("pick_on_machine", in.pick_on_machine);
    const Reading efficiency = read("efficiency", in.efficiency);
    const Reading warpEnd = read("warp_wt_end", in.warp_wt_end);
    const Reading warpDenier = read("warp_wt_denier", in.warp_wt_denier);
    const Reading warpWastage = read("warp_wastage", in.warp_wastage);
    const Reading weftDenier = read("weft_wt_denier", in.weft_wt_denier);
    const Reading weftWidth = read("weft_wt_width", in.weft_wt_width);
    const Reading weftWastage = read("weft_wastage", in.weft_wastage);
    const Reading warpRate = read("warp_yarn_rate", in.warp_yarn_rate);
    const Reading weftRate = read("weft_yarn_rate", in.weft_yarn_rate);
    const Reading warpingCharges = read("warping_charges", in.warping_charges);
    const Reading pickCharges = read("pick_charges_in_percent", in.pick_charges_in_percent);
    const Reading expectedProfit = read("expected_profit", in.expected_profit);

    // A quotient can outgrow its finite dividend only through a divisor below 1 in magnitude, so
    // a quotient that is not finite is always laid at the divisor's door.

    // Production.
    const Term mpd = term(runningRpm.ok ? runningRpm.value * 1440 / 39.37 : 0.0, {}, runningRpm.key);
    // A running RPM of 500 gives an mpd of about 18288.04, and a pick of 50 makes that about
    // 365.76. An unreadable pick gives 0, but a typed 0 does divide and gives an infinity, or NaN
    // when mpd is 0 too.
    const Term perDay = term(pick.ok ? mpd.value / pick.value : 0.0, {&mpd}, pick.key);
    const Term output = term(efficiency.ok ? perDay.value * efficiency.value / 100 : 0.0, {&perDay},
                             largest({&runningRpm, &efficiency}));

    // Weights: one division by 9000000 after the multiplications, then the wastage.
    const bool warpRead = warpEnd.ok && warpDenier.ok && warpWastage.ok;
    // One unreadable text of the three makes the whole weight 0. An end of 3000 and a denier of 75
    // give 0.025 before the wastage.
    const Term warpWt = term(warpRead ? warpEnd.value * warpDenier.value / 9000000 * warpWastage.value : 0.0, {},
                             largest({&warpEnd, &warpDenier, &warpWastage}));
    const bool weftRead = pick.ok && weftDenier.ok && weftWidth.ok && weftWastage.ok;
    const Term weftWt =
        term(weftRead ? pick.value * weftDenier.value * weftWidth.value / 9000000 * weftWastage.value : 0.0, {},
             largest({&pick, &weftDenier, &weftWidth, &weftWastage}));
    // The list names the raw inputs behind both weights, so an input added to a weight belongs
    // here too, and in the lists of the sub total and the sale rate.
    const Term totalWt =
        term(warpWt.value + weftWt.value, {&warpWt, &weftWt},
             largest({&warpEnd, &warpDenier, &warpWastage, &pick, &weftDenier, &weftWidth, &weftWastage}));

    // Amounts.
    const Term warpAmount = term(warpRate.ok ? warpWt.value * warpRate.value : 0.0, {&warpWt},
                                 largest({&warpEnd, &warpDenier, &warpWastage, &warpRate}));
    const Term weftAmount = term(weftRate.ok ? weftWt.value * weftRate.value : 0.0, {&weftWt},
                                 largest({&pick, &weftDenier, &weftWidth, &weftWastage, &weftRate}));
    const Term warpingAmount = term(warpingCharges.ok ? warpWt.value * warpingCharges.value : 0.0, {&warpWt},
                                    largest({&warpEnd, &warpDenier, &warpWastage, &warpingCharges}));

    // Construction charges: the pick is raised by the share of the machine's RPM that the loom
    // does not run at, then charged.
    const Term rpmDifference = term(machineRpm.ok && runningRpm.ok ? machineRpm.value - runningRpm.value : 0.0, {},
                                    largest({&machineRpm, &runningRpm}));
    // A machine RPM of 500 and a running RPM of 400 give 20. A running RPM above the machine's
    // gives a negative share, which lowers the pick; if either is unreadable the share is 0 and
    // the pick stays as entered.
    const Term rpmPercent =
        term(machineRpm.ok ? rpmDifference.value / machineRpm.value * 100 : 0.0, {&rpmDifference}, machineRpm.key);
    const Term pickAdjustment = term(pick.ok ? pick.value * rpmPercent.value / 100 : 0.0, {&rpmPercent},
                                     largest({&pick, &machineRpm, &runningRpm}));
    const Term adjustedPick = term(pick.ok ? pick.value + pickAdjustment.value : 0.0, {&pickAdjustment},
                                   largest({&pick, &machineRpm, &runningRpm}));
    // With a share of 20, a pick of 50 becomes 60, and charges of 0.5 make 30; the correction
    // below turns that into 33 at an efficiency of 80 and 28.5 at 95.
    const Term construction = term(pickCharges.ok ? adjustedPick.value * pickCharges.value : 0.0, {&adjustedPick},
                                   largest({&pick, &machineRpm, &runningRpm, &pickCharges}));
    // Corrected against an efficiency of 90: each point below adds one per cent, each point above
    // takes one away. Without a readable efficiency the corrected charges are 0 as a whole.
    const Term corrected =
        term(efficiency.ok ? construction.value + construction.value * (90 - efficiency.value) / 100 : 0.0,
             {&construction}, largest({&pick, &machineRpm, &runningRpm, &pickCharges, &efficiency}));

    // Takes the corrected charges alone, since they already contain the construction charges. An
    // unreadable rate drops only its own amount from the sum.
    const Term subTotal =
        term(warpAmount.value + weftAmount.value + warpingAmount.value + corrected.value,
             {&warpAmount, &weftAmount, &warpingAmount, &corrected},
             largest({&machineRpm, &runningRpm, &pick, &efficiency, &warpEnd, &warpDenier, &warpWastage, &weftDenier,
                      &weftWidth, &weftWastage, &warpRate, &weftRate, &warpingCharges, &pickCharges}));

    // The profit is spread over the output production; the field that brings the output to zero
    // (or below 1) is the one to mend.
    QString outputCause;
    // Tested in the order of the chain, because an early 0 makes the later steps 0 as well:
    // without a running RPM perDay is 0 too, and the pick would be blamed for it.
    if (!runningRpm.ok || runningRpm.value == 0)
        outputCause = runningRpm.key;
    else if (perDay.value == 0)
        outputCause = pick.key;
    else
        outputCause = efficiency.key;
    // An expected profit of 500 over an output of 250 gives 2. An empty expected profit gives 0
    // without dividing, while a typed 0 over an output of 0 gives NaN.
    const Term profit = term(expectedProfit.ok ? expectedProfit.value / output.value : 0.0, {&output}, outputCause);
    const Term saleRate =
        term(subTotal.value + profit.value, {&subTotal, &profit},
             largest({&machineRpm, &runningRpm, &pick, &efficiency, &warpEnd, &warpDenier, &warpWastage, &weftDenier,
                      &weftWidth, &weftWastage, &warpRate, &weftRate, &warpingCharges, &pickCharges, &expectedProfit}));

    // Figures are made only here, so the steps above work on unrounded values and the sale rate is
    // not a sum of rounded texts.
    GeneralFormulaResult r;
    r.mpd_pick = core::Figure::fixed(mpd.value, 5, mpd.cause);
    r.per_day_mt_production = core::Figure::fixed(perDay.value, 7, perDay.cause);
    r.output_production = core::Figure::fixed(output.value, 7, output.cause);
    r.warp_wt = core::Figure::fixed(warpWt.value, 5, warpWt.cause);
    r.weft_wt = core::Figure::fixed(weftWt.value, 8, weftWt.cause);
    r.total_wt = core::Figure::fixed(totalWt.value, 8, totalWt.cause);
    r.warp_amount = core::Figure::fixed(warpAmount.value, 5, warpAmount.cause);
    r.weft_amount = core::Figure::fixed(weftAmount.value, 8, weftAmount.cause);
    r.warping_charges_amount = core::Figure::fixed(warpingAmount.value, 5, warpingAmount.cause);
    r.construction_charges = core::Figure::formatted(construction.value, construction.cause);
    r.efficiency_with_construction_charges = core::Figure::fixed(corrected.value, 8, corrected.cause);
    r.sub_total = core::Figure::fixed(subTotal.value, 8, subTotal.cause);
    r.profit_amount = core::Figure::fixed(profit.value, 9, profit.cause);
    r.sale_rate = core::Figure::fixed(saleRate.value, 8, saleRate.cause);
    // These four leave as bare numbers without a cause.
    r.rpm_difference = rpmDifference.value;
    r.rpm_difference_percent = rpmPercent.value;
    r.pick_adjustment = pickAdjustment.value;
    r.adjusted_pick = adjustedPick.value;
    return r;
}

} // namespace formula
