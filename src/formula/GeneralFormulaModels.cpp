#include "formula/GeneralFormulaModels.h"

#include "formula/GeneralFormulaChain.h"

namespace formula {

namespace {

GeneralFormulaInputs trimmed(const GeneralFormulaInputs &in)
{
    GeneralFormulaInputs t;
    for (const GeneralFormulaInputs::Field &f : GeneralFormulaInputs::fields())
        t.*f.text = (in.*f.text).trimmed();
    return t;
}

// The text a figure is sent as; a figure that is not finite has none.
QString sent(const core::Figure &figure)
{
    return figure.isFinite() ? figure.text : QString();
}

// The form of a general formula save, the keys in the order `keys` sends them: the entered texts
// trimmed, the computed figures worked out from them.
core::FormMap build(const GeneralFormulaRequestFields &f, const char *modelName, const char *option, const char *keys,
                    const QString &formulaId = {})
{
    const GeneralFormulaInputs in = trimmed(f.inputs);
    const GeneralFormulaResult r = GeneralFormulaChain::compute(in);
    return core::form(modelName, QString::fromLatin1(option), f.session, keys,
                      {{"description", f.description.trimmed()},
                       {"name", f.name.trimmed()},
                       {"machine_rpm", in.machine_rpm},
                       {"running_rpm", in.running_rpm},
                       {"mpd_pick", sent(r.mpd_pick)},
                       {"pick_on_machine", in.pick_on_machine},
                       {"per_day_mt_production", sent(r.per_day_mt_production)},
                       {"efficiency", in.efficiency},
                       {"output_production", sent(r.output_production)},
                       {"warp_wt_end", in.warp_wt_end},
                       {"warp_wt_denier", in.warp_wt_denier},
                       {"warp_wastage", in.warp_wastage},
                       {"warp_wt", sent(r.warp_wt)},
                       {"weft_pick", in.pick_on_machine},
                       {"weft_wt_denier", in.weft_wt_denier},
                       {"weft_wt_width", in.weft_wt_width},
                       {"weft_wastage", in.weft_wastage},
                       {"weft_wt", sent(r.weft_wt)},
                       {"total_wt", sent(r.total_wt)},
                       {"warp_yarn_rate", in.warp_yarn_rate},
                       {"warp_amount", sent(r.warp_amount)},
                       {"weft_yarn_rate", in.weft_yarn_rate},
                       {"weft_amount", sent(r.weft_amount)},
                       {"warping_charges", in.warping_charges},
                       {"warping_charges_amount", sent(r.warping_charges_amount)},
                       {"pick_charges_in_percent", in.pick_charges_in_percent},
                       {"construction_charges", sent(r.construction_charges)},
                       {"sub_total", sent(r.sub_total)},
                       {"expected_profit", in.expected_profit},
                       {"profit_amount", sent(r.profit_amount)},
                       {"sale_rate", sent(r.sale_rate)},
                       {"latitude", QStringLiteral("4343543543")},
                       {"longitude", QStringLiteral("56754634")},
                       {"formulaId", formulaId}});
}

} // namespace

core::FormMap CreateFormulaRequestModel::getMapData() const
{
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
