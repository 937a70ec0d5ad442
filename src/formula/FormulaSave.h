#pragma once

#include "core/api/FormMap.h"
#include "core/costing/ChainTerm.h"

namespace formula {

// What a general or a multiple-yarn formula's save sends beyond the texts and figures both have:
// the pick on machine (sent as the weft pick too), the weft weight, and the weft itself (the
// general machine's one weft, or the multiple yarn's rows).
struct FormulaWeft
{
    QString pickOnMachine = {};
    QString weftWt = {};
    QString weftWtDenier = {}, weftWtWidth = {}, weftWastage = {}, weftYarnRate = {}, weftAmount = {};
    QString jsonWeftData = {};
};

// The form of a formula save, the keys in the order `keys` sends them: the entered texts `in`
// (trimmed), the figures `r` worked out from them, and the kind's weft.
template <class Inputs, class Result>
core::FormMap formulaSaveForm(const char *modelName, const char *option, const core::Session &session, const char *keys,
                              const QString &name, const QString &description, const Inputs &in, const Result &r,
                              const FormulaWeft &weft, const QString &formulaId)
{
    return core::form(modelName, QString::fromLatin1(option), session, keys,
                      {{"description", description.trimmed()},
                       {"name", name.trimmed()},
                       {"machine_rpm", in.machine_rpm},
                       {"running_rpm", in.running_rpm},
                       {"mpd_pick", r.mpd_pick.sentText()},
                       {"pick_on_machine", weft.pickOnMachine},
                       {"per_day_mt_production", r.per_day_mt_production.sentText()},
                       {"efficiency", in.efficiency},
                       {"output_production", r.output_production.sentText()},
                       {"warp_wt_end", in.warp_wt_end},
                       {"warp_wt_denier", in.warp_wt_denier},
                       {"warp_wastage", in.warp_wastage},
                       {"warp_wt", r.warp_wt.sentText()},
                       {"weft_pick", weft.pickOnMachine},
                       {"weft_wt_denier", weft.weftWtDenier},
                       {"weft_wt_width", weft.weftWtWidth},
                       {"weft_wastage", weft.weftWastage},
                       {"weft_wt", weft.weftWt},
                       {"total_wt", r.total_wt.sentText()},
                       {"warp_yarn_rate", in.warp_yarn_rate},
                       {"warp_amount", r.warp_amount.sentText()},
                       {"weft_yarn_rate", weft.weftYarnRate},
                       {"weft_amount", weft.weftAmount},
                       {"warping_charges", in.warping_charges},
                       {"warping_charges_amount", r.warping_charges_amount.sentText()},
                       {"pick_charges_in_percent", in.pick_charges_in_percent},
                       {"construction_charges", r.construction_charges.sentText()},
                       {"sub_total", r.sub_total.sentText()},
                       {"expected_profit", in.expected_profit},
                       {"profit_amount", r.profit_amount.sentText()},
                       {"sale_rate", r.sale_rate.sentText()},
                       {"latitude", QStringLiteral("4343543543")},
                       {"longitude", QStringLiteral("56754634")},
                       {"jsonWeftData", weft.jsonWeftData},
                       {"formulaId", formulaId}});
}

} // namespace formula
