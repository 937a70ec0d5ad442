/*
 * Translates warping costings between the program's structs and the service's named fields. Going
 * out, each getMapData() names an operation, takes the session and lists the keys to send, and
 * core::form() builds the map from them. Creating and editing share costingForm(), so the two
 * requests cannot drift apart in how a value is matched to its key. Coming in, fromMap() fills a
 * listing row from a JSON object through a table of keys and members. Values travel as texts in
 * both directions, with no arithmetic or checking here.
 */
#include "warpingCosting/WarpingCostingModels.h"

namespace warpingCosting {

using core::FormMap;

namespace {

// The create and edit forms, the keys in the order `keys` sends them.
FormMap costingForm(const char *modelName, const char *option, const core::Session &s, const WarpingCostingValues &v,
                    const char *keys, const QString &costingId = {})
{
    // This table pairs keys with values, while `keys` says what is sent and in which order. A new
    // field therefore needs a pair here and its name in the key lists of both the create and the
    // edit request. "job_charge_per_meter" and "job_charge_per_meters" are two separate keys with
    // separate values, one letter apart.
    return core::form(modelName, QString::fromLatin1(option), s, keys,
                      {{"item_id", v.itemId},
                       {"tar_ends", v.tarEnds},
                       {"meter", v.meter},
                       {"denier", v.denier},
                       {"weight", v.weight},
                       {"job_charge_per_meter", v.jobChargePerMeter},
                       {"logistic_expense", v.logisticExpense},
                       {"logistic_expense_per_kg", v.logisticExpensePerKg},
                       {"job_charge_per_meters", v.jobChargePerMeters},
                       {"job_charge_per_kg", v.jobChargePerKg},
                       {"split_majuri_per_kg", v.splitMajuriPerKg},
                       {"mother_yarn_rate", v.motherYarnRate},
                       {"mother_yarn_rate_input", v.motherYarnRateInput},
                       {"total", v.total},
                       {"gst_payable", v.gstPayable},
                       {"padtar_after_gst", v.padtarAfterGst},
                       {"sale_rate", v.saleRate},
                       {"net_profit_yarn", v.netProfitYarn},
                       {"sale_rate_input", v.saleRateInput},
                       {"costingId", costingId}});
}

} // namespace

// Static, and returns a new row by value, so the JSON object is not needed afterwards.
GetWarpingCostingListingArrData GetWarpingCostingListingArrData::fromMap(const QJsonObject &o)
{
    using R = GetWarpingCostingListingArrData;
    // Each key is tied to a member by pointer, so a new column needs a member and one line here.
    // "item_name" is read for the card's title cell but is not among the keys sent back; a save
    // sends "item_id". For the two rates, the card shows the "_input" field as the plain rate and
    // the other one under the label with "(%)".
    return core::readTextRow<R>(o,
                                {{"costingId", &R::costingId},
                                 {"item_id", &R::itemId},
                                 {"tar_ends", &R::tarEnds},
                                 {"meter", &R::meter},
                                 {"denier", &R::denier},
                                 {"weight", &R::weight},
                                 {"job_charge_per_meter", &R::jobChargePerMeter},
                                 {"logistic_expense", &R::logisticExpense},
                                 {"logistic_expense_per_kg", &R::logisticExpensePerKg},
                                 {"job_charge_per_kg", &R::jobChargePerKg},
                                 {"split_majuri_per_kg", &R::splitMajuriPerKg},
                                 {"mother_yarn_rate", &R::motherYarnRate},
                                 {"mother_yarn_rate_input", &R::motherYarnRateInput},
                                 {"total", &R::total},
                                 {"gst_payable", &R::gstPayable},
                                 {"padtar_after_gst", &R::padtarAfterGst},
                                 {"sale_rate", &R::saleRate},
                                 {"sale_rate_input", &R::saleRateInput},
                                 {"net_profit_yarn", &R::netProfitYarn},
                                 {"item_name", &R::itemName}});
}

// The page is a text already; the listing screen converts its number before it fills the model.
FormMap GetWarpingCostingListingRequestModel::getMapData() const
{
    return core::form("GetWarpingCostingListingRequestModel", "getWarpingCostingListing", session,
                      "option? userId deviceType deviceId sessionToken page company_id unit_id appVersion",
                      {{"page", page}});
}

// The costing's id is the one value added to the session here, so the costing to delete is known
// by it alone.
FormMap DeleteWarpingCostingRequestModel::getMapData() const
{
    return core::form("DeleteWarpingCostingRequestModel", "deleteWarpingCosting", session,
                      "deviceType deviceId appVersion sessionToken userId option? unit_id company_id costingId",
                      {{"costingId", costingId}});
}

// Passes no costing id, as a new costing has none yet; the default empty text stays out of the
// request because "costingId" is not in this key list.
FormMap SaveWarpingCostingRequestModel::getMapData() const
{
    // The pieces of the key list join into one string, so the blank at the end of each piece
    // matters: without it "tar_ends" and "meter" would run together into one unknown key.
    return costingForm("SaveWarpingCostingRequestModel", "createWarpingCosting", session, values,
                       "option? userId deviceType deviceId sessionToken appVersion company_id unit_id item_id tar_ends "
                       "meter denier weight job_charge_per_meter logistic_expense logistic_expense_per_kg "
                       "job_charge_per_meters job_charge_per_kg split_majuri_per_kg mother_yarn_rate "
                       "mother_yarn_rate_input total gst_payable padtar_after_gst sale_rate net_profit_yarn "
                       "sale_rate_input");
}

// Sends the same fields as the create request, in the same order, with "costingId" added at the
// end.
FormMap EditWarpingCostingRequestModel::getMapData() const
{
    // The id needs both parts: its name in the key list and the value as last argument. If the
    // name were dropped, the request would no longer say which costing it changes.
    return costingForm("EditWarpingCostingRequestModel", "editWarpingCosting", session, values,
                       "option? userId deviceType deviceId sessionToken appVersion company_id unit_id item_id tar_ends "
                       "meter denier weight job_charge_per_meter logistic_expense logistic_expense_per_kg "
                       "job_charge_per_meters job_charge_per_kg split_majuri_per_kg mother_yarn_rate "
                       "mother_yarn_rate_input total gst_payable padtar_after_gst sale_rate net_profit_yarn "
                       "sale_rate_input costingId",
                       costingId);
}

} // namespace warpingCosting
