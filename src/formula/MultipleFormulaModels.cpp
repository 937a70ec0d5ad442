#include "formula/MultipleFormulaModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/OrderedJson.h"
#include "core/api/ReplyRows.h"

namespace formula {

namespace {

using K = core::SessionKey;

// The text a figure is sent as; a figure that is not finite has none.
QString sent(const core::Figure &figure)
{
    return figure.isFinite() ? figure.text : QString();
}

MultipleFormulaInputs trimmed(const MultipleFormulaInputs &in)
{
    MultipleFormulaInputs t = in; // the rows stay as typed
    for (const MultipleFormulaInputs::Field &f : MultipleFormulaInputs::fields())
        t.*f.text = (in.*f.text).trimmed();
    return t;
}

core::FormMap build(const MultipleFormulaRequestFields &f, bool edit, const QString &formulaId)
{
    const MultipleFormulaInputs in = trimmed(f.inputs);
    const MultipleFormulaResult r = MultipleFormulaChain::compute(in);
    QStringList amounts;
    for (int i = 0; i < r.row_amounts.size(); ++i)
        amounts.append(r.row_amounts.at(i).isFinite() ? r.row_amounts_sent.at(i) : QString());
    const bool rowsSendable = !amounts.contains(QString());

    core::FormBuilder b{QString::fromLatin1(edit ? "EditMultipleFormulaRequestModel" : "CreateFormulaMultipleRequestModel")};
    b.session(f.session, {K::DeviceType, K::DeviceId, K::AppVersion})
        .add(QStringLiteral("option"), QString::fromLatin1(edit ? "editFormulaMultiple" : "createFormulaMultiple"))
        .session(f.session, {K::UserId, K::SessionToken})
        .add(QStringLiteral("description"), f.description.trimmed())
        .required(QStringLiteral("name"), f.name.trimmed())
        .required(QStringLiteral("machine_rpm"), in.machine_rpm)
        .required(QStringLiteral("running_rpm"), in.running_rpm)
        .required(QStringLiteral("mpd_pick"), sent(r.mpd_pick))
        .required(QStringLiteral("pick_on_machine"), sent(r.pick_on_machine))
        .required(QStringLiteral("per_day_mt_production"), sent(r.per_day_mt_production))
        .required(QStringLiteral("efficiency"), in.efficiency)
        .required(QStringLiteral("output_production"), sent(r.output_production))
        .required(QStringLiteral("warp_wt_end"), in.warp_wt_end)
        .required(QStringLiteral("warp_wt_denier"), in.warp_wt_denier);
    // The edit sends the warp weight before the wastage, and no weft pick.
    if (edit) {
        b.required(QStringLiteral("warp_wt"), sent(r.warp_wt))
            .required(QStringLiteral("warp_wastage"), in.warp_wastage);
    } else {
        b.required(QStringLiteral("warp_wastage"), in.warp_wastage)
            .required(QStringLiteral("warp_wt"), sent(r.warp_wt))
            .required(QStringLiteral("weft_pick"), sent(r.pick_on_machine));
    }
    b.required(QStringLiteral("weft_wt"), sent(r.weft_wt))
        .required(QStringLiteral("total_wt"), sent(r.total_wt))
        .required(QStringLiteral("warp_yarn_rate"), in.warp_yarn_rate)
        .required(QStringLiteral("warp_amount"), sent(r.warp_amount))
        .required(QStringLiteral("warping_charges"), in.warping_charges)
        .required(QStringLiteral("warping_charges_amount"), sent(r.warping_charges_amount))
        .required(QStringLiteral("pick_charges_in_percent"), in.pick_charges_in_percent)
        .required(QStringLiteral("construction_charges"), sent(r.construction_charges))
        .required(QStringLiteral("sub_total"), sent(r.sub_total));
    if (edit)
        b.add(QStringLiteral("expected_profit"), in.expected_profit);
    else
        b.required(QStringLiteral("expected_profit"), in.expected_profit);
    b.required(QStringLiteral("profit_amount"), sent(r.profit_amount));
    if (!edit)
        b.required(QStringLiteral("sale_rate"), sent(r.sale_rate));
    b.add(QStringLiteral("latitude"), QStringLiteral("4343543543"))
        .add(QStringLiteral("longitude"), QStringLiteral("56754634"));
    if (edit)
        b.required(QStringLiteral("sale_rate"), sent(r.sale_rate))
            .required(QStringLiteral("jsonWeftData"), rowsSendable ? toJson(in.rows, amounts) : QString())
            .required(QStringLiteral("formulaId"), formulaId)
            .session(f.session, {K::CompanyId, K::UnitId});
    else
        b.session(f.session, {K::CompanyId})
            .required(QStringLiteral("jsonWeftData"), rowsSendable ? toJson(in.rows, amounts) : QString())
            .session(f.session, {K::UnitId});
    return b.build();
}

} // namespace

core::FormMap GetMultipleFormulaDetailsRequestModel::getMapData() const
{
    core::FormBuilder b{QStringLiteral("GetMultipleFormulaRequestModel")};
    b.add(QStringLiteral("option"), QStringLiteral("getMultipleFormulaDetails"))
        .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
        .required(QStringLiteral("appVersion"), session.appVersion, QStringLiteral("_appVersion"))
        .session(session, {K::CompanyId})
        .required(QStringLiteral("formulaId"), formulaId)
        .session(session, {K::UnitId});
    return b.build();
}

GetMultipleFormulaDetailsArrData GetMultipleFormulaDetailsArrData::fromMap(const QJsonObject &o)
{
    auto text = [&o](const char *key) { return core::json::readText(o, QString::fromLatin1(key)); };
    GetMultipleFormulaDetailsArrData d;
    d.name = text("name");
    d.machine_rpm = text("machine_rpm");
    d.running_rpm = text("running_rpm");
    d.mpd_pick = text("mpd_pick");
    d.pick_on_machine = text("pick_on_machine");
    d.per_day_mt_production = text("per_day_mt_production");
    d.efficiency = text("efficiency");
    d.output_production = text("output_production");
    d.warp_wt_end = text("warp_wt_end");
    d.warp_wt_denier = text("warp_wt_denier");
    d.warp_wt = text("warp_wt");
    d.warp_yarn_rate = text("warp_yarn_rate");
    d.warp_amount = text("warp_amount");
    d.warping_charges = text("warping_charges");
    d.warping_charges_amount = text("warping_charges_amount");
    d.pick_charges_in_percent = text("pick_charges_in_percent");
    d.construction_charges = text("construction_charges");
    d.sub_total = text("sub_total");
    d.expected_profit = text("expected_profit");
    d.profit_amount = text("profit_amount");
    d.sale_rate = text("sale_rate");
    d.warp_wastage = text("warp_wastage");
    d.description = text("description");
    // Read so that a value of the wrong kind fails the reply, and not kept.
    for (const char *key : {"rapierId", "userId", "weft_wt", "total_wt", "latitude", "longitude", "created_on"})
        text(key);
    return d;
}

GetMultipleArrWeftData GetMultipleArrWeftData::fromMap(const QJsonObject &o)
{
    auto text = [&o](const char *key) { return core::json::readText(o, QString::fromLatin1(key)); };
    GetMultipleArrWeftData d;
    d.pick = text("pick");
    d.denier = text("denier");
    d.weft_item_total = text("weft_item_total");
    d.weft_yarn_amount = text("weft_yarn_amount");
    d.weft_yarn_amount_total = text("weft_yarn_amount_total");
    d.width = text("width");
    for (const char *key : {"formulaWeftYarnId", "user_id", "formula_id"})
        text(key);
    return d;
}

void GetMultipleFormulaDetailsResponseModel::fromMap(const QJsonObject &o)
{
    readEnvelope(o);
    heads = core::readRows<GetMultipleFormulaDetailsArrData>(arrData);
    weftRows = core::readRows<GetMultipleArrWeftData>(core::json::readObjects(o, QStringLiteral("arrWeftData")));
}

core::FormMap CreateFormulaMultipleRequestModel::getMapData() const
{
    return build(*this, false, {});
}

core::FormMap EditMultipleFormulaRequestModel::getMapData() const
{
    return build(*this, true, formulaId);
}

} // namespace formula
