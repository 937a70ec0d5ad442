#include "formula/GeneralFormulaModels.h"

#include "formula/GeneralFormulaChain.h"

namespace formula {

namespace {

using K = core::SessionKey;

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

core::FormMap build(const GeneralFormulaRequestFields &f, const char *modelName, const char *option,
                    const QString *formulaId)
{
    const GeneralFormulaInputs in = trimmed(f.inputs);
    const GeneralFormulaResult r = GeneralFormulaChain::compute(in);
    core::FormBuilder b{QString::fromLatin1(modelName)};
    b.session(f.session, {K::DeviceType, K::DeviceId, K::AppVersion})
        .add(QStringLiteral("option"), QString::fromLatin1(option))
        .session(f.session, {K::UserId, K::SessionToken})
        .add(QStringLiteral("description"), f.description.trimmed())
        .required(QStringLiteral("name"), f.name.trimmed())
        .required(QStringLiteral("machine_rpm"), in.machine_rpm)
        .required(QStringLiteral("running_rpm"), in.running_rpm)
        .required(QStringLiteral("mpd_pick"), sent(r.mpd_pick))
        .required(QStringLiteral("pick_on_machine"), in.pick_on_machine)
        .required(QStringLiteral("per_day_mt_production"), sent(r.per_day_mt_production))
        .required(QStringLiteral("efficiency"), in.efficiency)
        .required(QStringLiteral("output_production"), sent(r.output_production))
        .required(QStringLiteral("warp_wt_end"), in.warp_wt_end)
        .required(QStringLiteral("warp_wt_denier"), in.warp_wt_denier)
        .required(QStringLiteral("warp_wastage"), in.warp_wastage)
        .required(QStringLiteral("warp_wt"), sent(r.warp_wt))
        .required(QStringLiteral("weft_pick"), in.pick_on_machine)
        .required(QStringLiteral("weft_wt_denier"), in.weft_wt_denier)
        .required(QStringLiteral("weft_wt_width"), in.weft_wt_width)
        .required(QStringLiteral("weft_wastage"), in.weft_wastage)
        .required(QStringLiteral("weft_wt"), sent(r.weft_wt))
        .required(QStringLiteral("total_wt"), sent(r.total_wt))
        .required(QStringLiteral("warp_yarn_rate"), in.warp_yarn_rate)
        .required(QStringLiteral("warp_amount"), sent(r.warp_amount))
        .required(QStringLiteral("weft_yarn_rate"), in.weft_yarn_rate)
        .required(QStringLiteral("weft_amount"), sent(r.weft_amount))
        .required(QStringLiteral("warping_charges"), in.warping_charges)
        .required(QStringLiteral("warping_charges_amount"), sent(r.warping_charges_amount))
        .required(QStringLiteral("pick_charges_in_percent"), in.pick_charges_in_percent)
        .required(QStringLiteral("construction_charges"), sent(r.construction_charges))
        .required(QStringLiteral("sub_total"), sent(r.sub_total))
        .required(QStringLiteral("expected_profit"), in.expected_profit)
        .required(QStringLiteral("profit_amount"), sent(r.profit_amount))
        .required(QStringLiteral("sale_rate"), sent(r.sale_rate))
        .add(QStringLiteral("latitude"), QStringLiteral("4343543543"))
        .add(QStringLiteral("longitude"), QStringLiteral("56754634"));
    if (formulaId)
        b.required(QStringLiteral("formulaId"), *formulaId);
    b.session(f.session, {K::CompanyId, K::UnitId});
    return b.build();
}

} // namespace

core::FormMap CreateFormulaRequestModel::getMapData() const
{
    return build(*this, "CreateFormulaRequestModel", "createFormula", nullptr);
}

core::FormMap EditFormulaRequestModel::getMapData() const
{
    return build(*this, "EditFormulaRequestModel", "editFormula", &formulaId);
}

} // namespace formula
