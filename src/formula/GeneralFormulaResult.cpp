/*
 * Lists the computed figures once, so that the check before sending and the search for the inputs
 * at fault cover the same set.
 */
#include "formula/GeneralFormulaResult.h"

#include "formula/GeneralFormulaInputs.h"

namespace formula {

// The pointers lead into this object, so the list must not outlive it. The efficiency figure is
// included although it is not sent, so it too can block a save.
QList<const core::Figure *> GeneralFormulaResult::figures() const
{
    return {&mpd_pick,
            &per_day_mt_production,
            &output_production,
            &warp_wt,
            &weft_wt,
            &total_wt,
            &warp_amount,
            &weft_amount,
            &warping_charges_amount,
            &construction_charges,
            &efficiency_with_construction_charges,
            &sub_total,
            &profit_amount,
            &sale_rate};
}

QStringList GeneralFormulaResult::nonFiniteFields() const
{
    return core::Figure::causes(figures(), GeneralFormulaInputs::keys());
}

bool GeneralFormulaResult::isSendable() const
{
    return core::Figure::allFinite(figures());
}

} // namespace formula
