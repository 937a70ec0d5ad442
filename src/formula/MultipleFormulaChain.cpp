/*
 * Computes a multiple-yarn formula from its texts and weft rows, and decides which figures are
 * shown, sent or block a save. The compute method runs from production through weights and amounts
 * to the sale rate, carrying unrounded values and turning them into texts only at the end. Each
 * step names an input as its cause, which nonFiniteFields later gathers so the form can point to
 * the field to mend. The shown texts may differ from the stored figures, but sending is judged on
 * the stored ones.
 */
#include "formula/MultipleFormulaChain.h"

#include "core/costing/ChainTerm.h"
#include "core/text/NumberText.h"

namespace formula {

using core::chain::read;
using core::chain::Reading;
using core::chain::Term;
using core::chain::term;

const QList<MultipleFormulaInputs::Field> &MultipleFormulaInputs::fields()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<Field> order = core::chain::sharedNumberFields<MultipleFormulaInputs>();
    return order;
}

MultipleFormulaResult MultipleFormulaChain::compute(const MultipleFormulaInputs &in)
{
    const QString &weft = MultipleFormulaResult::weftCause;
    // Each reading carries its key, value and an ok flag. The steps below test the flag and use 0
    // for a reading that is not ok, so the chain runs to its end.
    const Reading machineRpm = read("machine_rpm", in.machine_rpm);
    const Reading runningRpm = read("running_rpm", in.running_rpm);
    const Reading efficiency = read("efficiency", in.efficiency);
    const Reading warpEnd = read("warp_wt_end", in.warp_wt_end);
    const Reading warpDenier = read("warp_wt_denier", in.warp_wt_denier);
    const Reading warpWastage = read("warp_wastage", in.warp_wastage);
    const Reading warpRate = read("warp_yarn_rate", in.warp_yarn_rate);
    const Reading warpingCharges = read("warping_charges", in.warping_charges);
    const Reading pickCharges = read("pick_charges_in_percent", in.pick_charges_in_percent);
    const Reading expectedProfit = read("expected_profit", in.expected_profit);
    const core::WeftFigures rows = core::WeftFigures::of(in.rows);

    // Production: the picks of all rows make the pick on machine.
    const Term pick{rows.pickSum, {}};
    // A running RPM of 500 gives 500 * 1440 / 39.37, about 18288.04. With a pick sum of 50 the
    // next step gives about 365.76, and an efficiency of 80 makes the output about 292.61.
    const Term mpd = term(runningRpm.ok ? runningRpm.value * 1440 / 39.37 : 0.0, {}, runningRpm.key);
    // The division is not guarded: a pick sum of 0 gives infinity, or NaN when the dividend is 0
    // too. That marks the figure as not sendable, with the weft rows as the cause.
    const Term perDay = term(mpd.value / pick.value, {&mpd}, weft);
    const Term output = term(efficiency.ok ? perDay.value * efficiency.value / 100 : 0.0, {&perDay}, efficiency.key);

    // Weights: the warp's first quotient is taken before the wastage multiplies it.
    const bool warpRead = warpEnd.ok && warpDenier.ok && warpWastage.ok;
    // Ends 4000, denier 75 and wastage 110 give 300000 / 9000000 * 110, about 3.66667. If any of
    // the three is not ok, the whole weight is 0.
    const Term warpWt = term(warpRead ? (warpEnd.value * warpDenier.value / 9000000) * warpWastage.value : 0.0, {},
                             core::chain::largest({&warpEnd, &warpDenier, &warpWastage}));
    const Term weftWt = term(rows.weightTotal, {}, weft);
    const Term totalWt = term(warpWt.value + weftWt.value, {&warpWt, &weftWt}, weft);

    // Amounts.
    const Term warpAmount = term(warpRate.ok ? warpWt.value * warpRate.value : 0.0, {&warpWt}, warpRate.key);
    // Charged on the warp weight, like the warp amount above; the weft weight plays no part.
    const Term warpingAmount =
        term(warpingCharges.ok ? warpWt.value * warpingCharges.value : 0.0, {&warpWt}, warpingCharges.key);
    const Term weftAmount = term(rows.costTotal, {}, weft);

    const core::chain::Construction c = core::chain::construction(machineRpm, runningRpm, pick.value, pickCharges);
    const Term &construction = c.charges;

    // The order of the additions matters to the last digits of a floating-point sum, so regrouping
    // them can change the sent text.
    const Term subTotal = term(((warpAmount.value + weftAmount.value) + warpingAmount.value) + construction.value,
                               {&warpAmount, &weftAmount, &warpingAmount, &construction}, machineRpm.key);

    // The profit is spread over the output; the input that brings the output to zero is the one
    // to mend: no running RPM, or no efficiency.
    const QString outputCause = (!runningRpm.ok || runningRpm.value == 0) ? runningRpm.key : efficiency.key;
    // An expected profit of 10 over an output of 292.61 gives about 0.0342. An output of 0 gives a
    // figure that is not finite, while an infinite output gives 0 here and is caught by its own
    // figure.
    const Term profit = term(expectedProfit.ok ? expectedProfit.value / output.value : 0.0, {&output}, outputCause);
    const Term saleRate = term(subTotal.value + profit.value, {&subTotal, &profit}, expectedProfit.key);

    // Rounding happens only from here on, so the rounded texts need not add up exactly to the
    // rounded totals.
    MultipleFormulaResult r;
    r.mpd_pick = core::Figure::fixed(mpd.value, 5, mpd.cause);
    r.pick_on_machine = {pick.value, core::NumberText::toShortest(pick.value), {}};
    r.per_day_mt_production = core::Figure::fixed(perDay.value, 7, perDay.cause);
    r.output_production = core::Figure::fixed(output.value, 7, output.cause);
    r.warp_wt = core::Figure::fixed(warpWt.value, 5, warpWt.cause);
    r.weft_wt = core::Figure::fixed(weftWt.value, 8, weftWt.cause);
    r.total_wt = core::Figure::fixed(totalWt.value, 8, totalWt.cause);
    // The same total as above with two more decimals; sent() leaves this one out.
    r.total_wt_shown = core::Figure::fixed(totalWt.value, 10, totalWt.cause);
    // The loop is bounded by the weights but also reads the costs, so both lists must have one
    // entry for each row.
    for (int i = 0; i < rows.weights.size(); ++i) {
        r.row_weights.append(core::Figure::fixed(rows.weights.at(i), 8, weft));
        r.row_amounts.append(core::Figure::fixed(rows.costs.at(i), 7, weft));
        // The row's cost is also kept as an unpadded shortest text, beside the figure with 7
        // decimals.
        r.row_amounts_sent.append(core::NumberText::toShortest(rows.costs.at(i)));
    }
    r.weight_total = core::Figure::fixed(rows.weightTotal, 8, weft);
    r.amount_total = core::Figure::fixed(rows.costTotal, 6, weft);
    r.warp_amount = core::Figure::fixed(warpAmount.value, 5, warpAmount.cause);
    r.warping_charges_amount = core::Figure::fixed(warpingAmount.value, 5, warpingAmount.cause);
    r.construction_charges = core::Figure::formatted(construction.value, construction.cause);
    r.sub_total = core::Figure::fixed(subTotal.value, 8, subTotal.cause);
    r.profit_amount = core::Figure::fixed(profit.value, 8, profit.cause);
    r.sale_rate = core::Figure::fixed(saleRate.value, 8, saleRate.cause);
    r.rpm_difference = c.rpmDifference.value;
    r.rpm_difference_percent = c.rpmPercent.value;
    r.pick_adjustment = c.pickAdjustment.value;
    r.adjusted_pick = c.adjustedPick.value;
    return r;
}

QString MultipleFormulaResult::shownPickOnMachine(bool edit) const
{
    // A pick sum of 52.25 reads "52.25" when editing and "52" on a new formula.
    return edit ? pick_on_machine.text : core::Figure::fixedText(pick_on_machine.value, 0);
}

QString MultipleFormulaResult::shownPerDay() const
{
    const QString &t = per_day_mt_production.text;
    // Replaces the text for display only. The stored figure stays infinite or NaN, so isSendable
    // still refuses it.
    return t == QLatin1String("Infinity") || t == QLatin1String("NaN") ? QStringLiteral("0.0") : t;
}

QString MultipleFormulaResult::shownOutput(bool edit) const
{
    const QString &t = output_production.text;
    // Only a new formula hides infinity; NaN is shown as it is in both cases, unlike in
    // shownPerDay.
    return !edit && t == QLatin1String("Infinity") ? QStringLiteral("0.0") : t;
}

QList<const core::Figure *> MultipleFormulaResult::sent() const
{
    // Row weights, the two row totals and the longer total weight are left out, so they do not
    // block a save themselves. The pointers lead into this result and its row_amounts, so the list
    // must not outlive it or a change to those rows.
    QList<const core::Figure *> figures{
        &mpd_pick, &pick_on_machine, &per_day_mt_production,  &output_production,    &warp_wt,   &weft_wt,
        &total_wt, &warp_amount,     &warping_charges_amount, &construction_charges, &sub_total, &profit_amount,
        &sale_rate};
    for (const core::Figure &f : row_amounts)
        figures.append(&f);
    return figures;
}

QStringList MultipleFormulaResult::nonFiniteFields() const
{
    // The weft rows' cause leads the order, ahead of the number fields.
    QStringList order{weftCause};
    for (const MultipleFormulaInputs::Field &f : MultipleFormulaInputs::fields())
        order.append(f.key);
    return core::Figure::causes(sent(), order);
}

bool MultipleFormulaResult::isSendable() const
{
    return core::Figure::allFinite(sent());
}

} // namespace formula
