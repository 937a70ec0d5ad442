// Reply models of the warping formula and warping order area for the reply fuzzer: one line per model (see
// ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "warping/WarpingModels.h"

// Covers warping formulas and warping orders with one static table that pairs reply types with
// JSON files as it is constructed. Two types have nearly the same name:
// WarpingOrdersListingResponseModel reads users/getWarpingOrderNos.json, while
// GetWarpingOrdersListingResponseModel reads users/getWarpingOrders.json and its _page1 reply.
// Exchanging their files would still build, because the paths are plain strings, but each type
// would then be run on the other's reply.
static const fuzz::Table warpingModels(
    "warping",
    {
        fuzz::model<warping::CreateWarpingFormulaResponseModel>({"users/createWarpingFormula.json"}),
        fuzz::model<warping::UpdateWarpingFormulaResponseModel>({"users/updateWarpingFormula.json"}),
        fuzz::model<warping::GetWarpingFormulaDetailsResponseModel>({"users/getWarpingFormulaDetails.json"}),
        fuzz::model<warping::DeleteWarpingFormulaItemResponseModel>({"users/deleteWarpingFormulaItem.json"}),
        fuzz::model<warping::WarpingOrdersListingResponseModel>({"users/getWarpingOrderNos.json"}),
        fuzz::model<warping::GetAllYarnStockForDDResponseModel>({"users/getYarnStocksForDD.json"}),
        fuzz::model<warping::GetWarpingOrdersListingResponseModel>({"users/getWarpingOrders.json",
                                                                    "users/getWarpingOrders_page1.json"}),
        fuzz::model<warping::DeleteWarpingOrdersResponseModel>({"users/deleteWarpingOrder.json"}),
        fuzz::model<warping::GetLatestSeriesCodeResponseModel>({"users/getLatestSeriesCode.json"}),
        fuzz::model<warping::CreateWarpingOrdersResponseModel>({"users/createWarpingOrders.json"}),
        fuzz::model<warping::EditWarpingOrdersResponseModel>({"users/editWarpingOrders.json"}),
    });
