/*
 * Turns the multiple-yarn formula's requests into form maps and its stored reply into rows of
 * text. Both saves share one builder, which trims the number texts, runs the costing chain on them
 * and hands texts and figures to the common save form. They differ in the key list, in what stands
 * under weft_wt and in the formula id. The details reply is read the other way, envelope first,
 * and its numbers stay texts.
 */
#include "formula/MultipleFormulaModels.h"

#include "core/api/JsonReaders.h"
#include "core/api/ReplyRows.h"
#include "formula/FormulaSave.h"

namespace formula {

namespace {

// The form of a multiple-yarn formula save, the keys in the order `keys` sends them: the entered
// texts trimmed (the weft rows as typed), the computed figures worked out from them.
core::FormMap build(const MultipleFormulaRequestFields &f, const char *modelName, const char *option, const char *keys,
                    bool edit = false, const QString &formulaId = {})
{
    const MultipleFormulaInputs in = core::chain::trimmedNumbers(f.inputs);
    const MultipleFormulaResult r = MultipleFormulaChain::compute(in);
    QStringList amounts;
    // row_amounts and row_amounts_sent run parallel: the first tells whether the amount is finite,
    // the second gives the text to send.
    for (int i = 0; i < r.row_amounts.size(); ++i)
        amounts.append(r.row_amounts.at(i).isFinite() ? r.row_amounts_sent.at(i) : QString());
    // One amount that cannot be sent holds back all the rows: with amounts "12.5" and "" the list
    // contains an empty text and jsonWeftData stays empty. A formula without rows passes this
    // test, since an empty list contains nothing.
    const bool rowsSendable = !amounts.contains(QString());

    // The edit sends no weft pick: its "weft_wt" carries the pick on machine.
    const FormulaWeft weft{.pickOnMachine = r.pick_on_machine.sentText(),
                           .weftWt = (edit ? r.pick_on_machine : r.weft_wt).sentText(),
                           .jsonWeftData = rowsSendable ? toJson(in.rows, amounts) : QString()};
    // Hand on the trimmed `in`, not f.inputs: the figures in r were worked out from it, and the
    // texts sent must be the ones they belong to.
    return formulaSaveForm(modelName, option, f.session, keys, f.name, f.description, in, r, weft, formulaId);
}

} // namespace

core::FormMap GetMultipleFormulaDetailsRequestModel::getMapData() const
{
    // The model name passed here is shorter than the struct's own name, so a search for one does
    // not find the other.
    return core::form("GetMultipleFormulaRequestModel", "getMultipleFormulaDetails", session,
                      "option? userId deviceType deviceId sessionToken appVersion(_appVersion) company_id formulaId "
                      "unit_id",
                      {{"formulaId", formulaId}});
}

// Each member is read under the key of the same name. The computed figures are taken as they were
// stored; the chain is not run here.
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
    return d;
}

// The members are filled by name, so their order here is free. The order that matters is in row(),
// which puts width third, ahead of weft_item_total.
GetMultipleArrWeftData GetMultipleArrWeftData::fromMap(const QJsonObject &o)
{
    auto text = [&o](const char *key) { return core::json::readText(o, QString::fromLatin1(key)); };
    GetMultipleArrWeftData d;
    d.pick = text("pick");
    d.denier = text("denier");
    d.weft_item_total = text("weft_item_total");
    d.weft_yarn_amount = text("weft_yarn_amount");
    d.width = text("width");
    return d;
}

void GetMultipleFormulaDetailsResponseModel::fromMap(const QJsonObject &o)
{
    // The envelope has to be read first, because it fills the arrData that the heads come from.
    // The weft rows stand beside it in the reply and are read from the object itself.
    readEnvelope(o);
    heads = core::readRows<GetMultipleFormulaDetailsArrData>(arrData);
    weftRows = core::readRows<GetMultipleArrWeftData>(core::json::readObjects(o, QStringLiteral("arrWeftData")));
}

// A ? after a key marks it as optional: option, description, latitude and longitude here, and in
// the edit's list expected_profit as well.
core::FormMap CreateFormulaMultipleRequestModel::getMapData() const
{
    return build(*this, "CreateFormulaMultipleRequestModel", "createFormulaMultiple",
                 "deviceType deviceId appVersion option? userId sessionToken description? name machine_rpm running_rpm "
                 "mpd_pick pick_on_machine per_day_mt_production efficiency output_production warp_wt_end "
                 "warp_wt_denier warp_wastage warp_wt weft_pick weft_wt total_wt warp_yarn_rate warp_amount "
                 "warping_charges warping_charges_amount pick_charges_in_percent construction_charges sub_total "
                 "expected_profit profit_amount sale_rate latitude? longitude? company_id jsonWeftData unit_id");
}

// The last two arguments make this an edit: true puts the pick on machine under weft_wt, and
// formulaId fills the key of that name. Here sale_rate follows latitude and longitude, while the
// create sends it before them, so the two lists cannot be merged without changing the order sent.
core::FormMap EditMultipleFormulaRequestModel::getMapData() const
{
    // The edit sends the warp weight before the wastage, no weft pick, and the profit as optional.
    return build(*this, "EditMultipleFormulaRequestModel", "editFormulaMultiple",
                 "deviceType deviceId appVersion option? userId sessionToken description? name machine_rpm running_rpm "
                 "mpd_pick pick_on_machine per_day_mt_production efficiency output_production warp_wt_end "
                 "warp_wt_denier warp_wt warp_wastage weft_wt total_wt warp_yarn_rate warp_amount warping_charges "
                 "warping_charges_amount pick_charges_in_percent construction_charges sub_total expected_profit? "
                 "profit_amount latitude? longitude? sale_rate jsonWeftData formulaId company_id unit_id",
                 true, formulaId);
}

} // namespace formula
