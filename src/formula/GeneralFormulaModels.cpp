/*
 * Turns the entered texts of a general-machine formula into the form that creates or edits it.
 * Both getMapData methods hand their option and key list to build, which trims, computes and then
 * leaves the ordering to formulaSaveForm. Nothing is kept between calls, so a changed input shows
 * up in the next map.
 */
#include "formula/GeneralFormulaModels.h"

#include "formula/FormulaSave.h"
#include "formula/GeneralFormulaChain.h"

namespace formula {

namespace {

// The form of a general formula save: the entered texts trimmed, the computed figures worked out
// from them, the one weft's own fields.
core::FormMap build(const GeneralFormulaRequestFields &f, const char *modelName, const char *option, const char *keys,
                    const QString &formulaId = {})
{
    // Trimming comes first because `in` feeds both the computation and the sent texts; computing
    // from f.inputs instead could let the two differ.
    const GeneralFormulaInputs in = core::chain::trimmedNumbers(f.inputs);
    const GeneralFormulaResult r = GeneralFormulaChain::compute(in);
    // The weft's pick is the same text as the pick on machine. Its weight and amount come from the
    // result, the other values straight from the trimmed inputs.
    const FormulaWeft weft{.pickOnMachine = in.pick_on_machine,
                           .weftWt = r.weft_wt.sentText(),
                           .weftWtDenier = in.weft_wt_denier,
                           .weftWtWidth = in.weft_wt_width,
                           .weftWastage = in.weft_wastage,
                           .weftYarnRate = in.weft_yarn_rate,
                           .weftAmount = r.weft_amount.sentText()};
    return formulaSaveForm(modelName, option, f.session, keys, f.name, f.description, in, r, weft, formulaId);
}

} // namespace

core::FormMap CreateFormulaRequestModel::getMapData() const
{
    // The keys stand in sending order, and a question mark marks one that may be empty. A key
    // added here needs a value from build or formulaSaveForm.
    return build(*this, "CreateFormulaRequestModel", "createFormula",
                 "deviceType deviceId appVersion option? userId sessionToken description? name machine_rpm running_rpm "
                 "mpd_pick pick_on_machine per_day_mt_production efficiency output_production warp_wt_end "
                 "warp_wt_denier warp_wastage warp_wt weft_pick weft_wt_denier weft_wt_width weft_wastage weft_wt "
                 "total_wt warp_yarn_rate warp_amount weft_yarn_rate weft_amount warping_charges "
                 "warping_charges_amount pick_charges_in_percent construction_charges sub_total expected_profit "
                 "profit_amount sale_rate latitude? longitude? company_id unit_id");
}

core::FormMap EditFormulaRequestModel::getMapData() const
{
    // Unlike the create list, this one requires formulaId, placed just before company_id.
    return build(*this, "EditFormulaRequestModel", "editFormula",
                 "deviceType deviceId appVersion option? userId sessionToken description? name machine_rpm running_rpm "
                 "mpd_pick pick_on_machine per_day_mt_production efficiency output_production warp_wt_end "
                 "warp_wt_denier warp_wastage warp_wt weft_pick weft_wt_denier weft_wt_width weft_wastage weft_wt "
                 "total_wt warp_yarn_rate warp_amount weft_yarn_rate weft_amount warping_charges "
                 "warping_charges_amount pick_charges_in_percent construction_charges sub_total expected_profit "
                 "profit_amount sale_rate latitude? longitude? formulaId company_id unit_id",
                 formulaId);
}

} // namespace formula
