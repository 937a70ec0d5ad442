// Reply models of the item, machine and code masters for the reply fuzzer: one line per model
// (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "masters/MasterModels.h"

static const fuzz::Table
    masterModels("masters",
                 {
                     fuzz::model<masters::SaveMultipleMachineResponseModel>({"users/addMultipleMachine.json"}),
                     fuzz::model<masters::GetCodeSeriesListingResponseModel>({"users/getCodeSeries.json"}),
                     fuzz::model<masters::UpdateCodeSeriesResponseModel>({"users/updateCodeSeries.json"}),
                 });
