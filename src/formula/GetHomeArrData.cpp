/*
 * Maps one JSON row of the general formula listing to text members, through a table that pairs
 * each key with its member.
 */
#include "formula/GetHomeArrData.h"

#include "core/api/ReplyRows.h"

namespace formula {

GetHomeArrData GetHomeArrData::fromMap(const QJsonObject &o)
{
    using R = GetHomeArrData;
    // The table ties a key to a member by pointer, so a swapped pair would still compile and put a
    // value in the wrong place. A new column needs a member in the struct and a pair here. The
    // pick comes under weft_pick; the row has no pick_on_machine member.
    return core::readTextRow<R>(o,
                                {{"name", &R::name},
                                 {"description", &R::description},
                                 {"machine_rpm", &R::machine_rpm},
                                 {"running_rpm", &R::running_rpm},
                                 {"efficiency", &R::efficiency},
                                 {"warp_wt_end", &R::warp_wt_end},
                                 {"warp_wt_denier", &R::warp_wt_denier},
                                 {"warp_wastage", &R::warp_wastage},
                                 {"weft_pick", &R::weft_pick},
                                 {"weft_wt_denier", &R::weft_wt_denier},
                                 {"weft_wt_width", &R::weft_wt_width},
                                 {"weft_wastage", &R::weft_wastage},
                                 {"warp_yarn_rate", &R::warp_yarn_rate},
                                 {"weft_yarn_rate", &R::weft_yarn_rate},
                                 {"warping_charges", &R::warping_charges},
                                 {"pick_charges_in_percent", &R::pick_charges_in_percent},
                                 {"expected_profit", &R::expected_profit}});
}

} // namespace formula
