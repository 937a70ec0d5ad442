// Reply models of loom efficiency for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "efficiency/EfficiencyModels.h"

// Registers the loom efficiency replies under the area name "efficiency". The object is built
// during static initialization, and C++ leaves the order between source files unspecified, so
// nothing should depend on where these models land relative to other areas. Only the listing has a
// second, _page1 sample.
static const fuzz::Table efficiencyModels(
    "efficiency",
    {
        fuzz::model<efficiency::GetEfficiencyListingResponseModel>({"users/getEfficiencyListing.json",
                                                                    "users/getEfficiencyListing_page1.json"}),
        fuzz::model<efficiency::DeleteEfficiencyResponseModel>({"users/deleteEfficiency.json"}),
        fuzz::model<efficiency::GetHigherTimeResponseModel>({"users/getEfficiencyHigherTime.json"}),
        fuzz::model<efficiency::AddEfficiencyResponseModel>({"users/addEfficiency.json"}),
        fuzz::model<efficiency::GetEfficiencyDetailsResponseModel>({"users/getEfficiencyDetails.json"}),
        fuzz::model<efficiency::EditEfficiencyResponseModel>({"users/editEfficiency.json"}),
    });
