// Reply models of the warping costings for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "warpingCosting/WarpingCostingModels.h"

static const fuzz::Table warpingCostingModels(
    "warpingCosting",
    {
        fuzz::model<warpingCosting::GetWarpingCostingListingResponseModel>({"users/getWarpingCostingListing.json",
                                                                            "users/getWarpingCostingListing_page1.json",
                                                                            "users/deleteWarpingCosting.json"}),
        fuzz::model<warpingCosting::SaveWarpingCostingResponseModel>({"users/createWarpingCosting.json"}),
        fuzz::model<warpingCosting::EditWarpingCostingResponseModel>({"users/editWarpingCosting.json"}),
    });
