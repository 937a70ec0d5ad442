// Reply models of the filter lists for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "filters/FilterModels.h"

static const fuzz::Table filterModels(
    "filters",
    {
        fuzz::model<filters::GetPartyListingFilterResponseModel>({"users/getPartyListingFilters.json"}),
        fuzz::model<filters::GetLotListingFilterResponseModel>({"users/getAllLots.json"}),
        fuzz::model<filters::GetBeamStockFieldsValuesResponseModel>({"users/getBeamStockFieldsValuesFilters.json"}),
        fuzz::model<filters::GetItemNameFilterResponseModel>({"users/getEfficiencyFilters.json"}),
    });
