// Reply models of the job card area for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "jobCards/JobCardModels.h"

// Builds one static fuzz::Table named "jobCards" from a braced list that ties each reply type to
// the JSON reply files it is run against. Nothing else here refers to the object, so it can only
// take effect through its constructor, during static initialisation. The listing type gets a plain
// reply and a _page1 reply. Colours, shades and feeders have a listing type each, but share one
// type for saving and one for deleting, so each of those two rows names three files.
static const fuzz::Table jobCardModels(
    "jobCards",
    {
        fuzz::model<jobCards::GetJobCardListingResponseModel>({"users/getJobCardsListing.json",
                                                               "users/getJobCardsListing_page1.json"}),
        fuzz::model<jobCards::GenerateJobCardPdfResponseModel>({"users/generateJobCard.json"}),
        fuzz::model<jobCards::JobCardNumberResponseModel>({"users/getJobCarNo.json"}),
        fuzz::model<jobCards::GetItemWeftDataForJobCardResponseModel>({"users/getItemWEFTDataForJobCard.json"}),
        fuzz::model<jobCards::CreateJobCardResponseModel>({"users/addJobCard.json"}),
        fuzz::model<jobCards::GetJobCardDetailsResponseModel>({"users/getJobCardDetails.json"}),
        fuzz::model<jobCards::CancelJobCardResponseModel>({"users/cancelJobCard.json"}),
        fuzz::model<jobCards::JobCardUpdateJobDatesResponseModel>({"users/updateJobDates.json"}),
        fuzz::model<jobCards::GetColourListingResponseModel>({"users/getColoursMaster.json"}),
        fuzz::model<jobCards::GetShadeListingResponseModel>({"users/getShadesMaster.json"}),
        fuzz::model<jobCards::GetFeederListingResponseModel>({"users/getFeederMaster.json"}),
        fuzz::model<jobCards::SaveMasterResponseModel>({"users/addColoursMaster.json", "users/editShadesMaster.json",
                                                        "users/addFeederMaster.json"}),
        fuzz::model<jobCards::DeleteMasterResponseModel>(
            {"users/deleteColoursMaster.json", "users/deleteShadesMaster.json", "users/deleteFeederMaster.json"}),
    });
