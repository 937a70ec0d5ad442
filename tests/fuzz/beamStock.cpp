// Reply models of beam stock and beam load for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "beamStock/BeamStockModels.h"

// Feeds the beam stock and beam load replies to the fuzzer, with listings next to the replies to
// adding, deleting, saving and reverting. Four listing models name a second sample ending in
// _page1, so mutation starts from two recorded replies for the same type. fuzz::model appends the
// paths in the order written: the yarn lot entry ends up with a samples list of two,
// getYarnLotListing.json first and getYarnLotListing_page1.json second.
// GetBeamLoadListingForBhidanResponseModel is a listing too but has a single sample.
static const fuzz::Table beamStockModels(
    "beamStock",
    {
        fuzz::model<beamStock::GetYarnLotListingResponseModel>({"users/getYarnLotListing.json",
                                                                "users/getYarnLotListing_page1.json"}),
        fuzz::model<beamStock::GetWarpListingResponseModel>({"users/getBeamStockWarpOtherListing.json",
                                                             "users/getBeamStockWarpOtherListing_page1.json"}),
        fuzz::model<beamStock::AddYarnLotResponseModel>({"users/addYarnLot.json"}),
        fuzz::model<beamStock::AddWarpResponseModel>({"users/addBeamStockWarpOther.json"}),
        fuzz::model<beamStock::GetAllBeamStockResponseModel>({"users/getAllBeamStock.json",
                                                              "users/getAllBeamStock_page1.json"}),
        fuzz::model<beamStock::DeleteBeamStockResponseModel>({"users/deleteBeamStock.json"}),
        fuzz::model<beamStock::InsetBeamStockResponseModel>({"users/insertBeamStock.json"}),
        fuzz::model<beamStock::GetBeamStockDetailsResponseModel>({"users/getBeamStockDetails.json"}),
        fuzz::model<beamStock::GetBeamLoadResponseModel>({"users/getBeamLoad.json", "users/getBeamLoad_page1.json"}),
        fuzz::model<beamStock::GetBeamLoadListingForBhidanResponseModel>({"users/getBeamLoadListingForBhidan.json"}),
        fuzz::model<beamStock::SaveBhidanResponseModel>({"users/saveBhidanData.json"}),
        fuzz::model<beamStock::RevertBhidanDataResponseModel>({"users/revertBhidanData.json"}),
    });
