#include "formula/GetHomeArrData.h"

#include "core/api/JsonReaders.h"

namespace formula {

GetHomeArrData GetHomeArrData::fromMap(const QJsonObject &o)
{
    auto text = [&o](const char *key) { return core::json::readText(o, QString::fromLatin1(key)); };
    GetHomeArrData r;
    r.formulaId = text("formulaId");
    r.name = text("name");
    r.description = text("description");
    r.machine_rpm = text("machine_rpm");
    r.running_rpm = text("running_rpm");
    r.pick_on_machine = text("pick_on_machine");
    r.efficiency = text("efficiency");
    r.warp_wt_end = text("warp_wt_end");
    r.warp_wt_denier = text("warp_wt_denier");
    r.warp_wastage = text("warp_wastage");
    r.weft_pick = text("weft_pick");
    r.weft_wt_denier = text("weft_wt_denier");
    r.weft_wt_width = text("weft_wt_width");
    r.weft_wastage = text("weft_wastage");
    r.warp_yarn_rate = text("warp_yarn_rate");
    r.weft_yarn_rate = text("weft_yarn_rate");
    r.warping_charges = text("warping_charges");
    r.pick_charges_in_percent = text("pick_charges_in_percent");
    r.expected_profit = text("expected_profit");
    r.profit_amount = text("profit_amount");
    r.sale_rate = text("sale_rate");
    return r;
}

} // namespace formula
