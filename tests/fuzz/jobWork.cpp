// Reply models of the job-work area for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "jobWork/JobWorkModels.h"

// Ties the job-work reply types to their JSON files in one static table that takes effect as it is
// constructed, with no call from this file. The compiler checks the type in each row but not the
// paths, which are plain strings: users/receiveBootaCuttingsListing.json and
// users/receiveBootaCuttings.json differ by one suffix, and swapping them would still build. Two
// rows hold two files: the cutting listing with its _page1 reply, and AddVendorResponseModel,
// which covers both saving and editing a party. Saving and editing a cutting, by contrast, have a
// type each, so a field added to one must be considered for the other.
static const fuzz::Table jobWorkModels(
    "jobWork",
    {
        fuzz::model<jobWork::GetBootaCuttingListingResponseModel>({"users/getBootaCuttingListing.json",
                                                                   "users/getBootaCuttingListing_page1.json"}),
        fuzz::model<jobWork::GetVendorListingResponseModel>({"users/getBootaCuttingPartyListing.json"}),
        fuzz::model<jobWork::GetJobWorkTypeListingResponseModel>({"users/getJobWorkTypesMaster.json"}),
        fuzz::model<jobWork::GetIssueTypeListingResponseModel>({"users/getBootaCuttingReceiveIssueTypesListing.json"}),
        fuzz::model<jobWork::AddVendorResponseModel>({"users/savePartyForBootaCuttings.json",
                                                      "users/editPartyForBootaCuttings.json"}),
        fuzz::model<jobWork::AddIssueTypeResponseModel>({"users/addBootaCuttingReceiveIssueType.json"}),
        fuzz::model<jobWork::AddJobWorkTypeResponseModel>({"users/addJobWorkTypeMaster.json"}),
        fuzz::model<jobWork::ChallanNumberResponseModel>({"users/getJobWorkChallanNo.json"}),
        fuzz::model<jobWork::SaveBootaCutingsResponseModel>({"users/saveBootaCuttings.json"}),
        fuzz::model<jobWork::EditBootaCutingsResponseModel>({"users/editBootaCuttings.json"}),
        fuzz::model<jobWork::GetReceiveBootaCuttingListingResponseModel>({"users/receiveBootaCuttingsListing.json"}),
        fuzz::model<jobWork::ReceiveBootaCutingsResponseModel>({"users/receiveBootaCuttings.json"}),
        fuzz::model<jobWork::EditReceiveBootaCutingsResponseModel>({"users/editReceiveBootaCutting.json"}),
        fuzz::model<jobWork::GetRefinishedListingResponseModel>({"users/getAllReFinshedRequests.json"}),
        fuzz::model<jobWork::DeleteRefinishedResponseModel>({"users/deleteBootaCuttingReFinished.json"}),
        fuzz::model<jobWork::AddRefinishedResponseModel>({"users/addBootaCuttingReFinished.json"}),
        fuzz::model<jobWork::EditRefinishedResponseModel>({"users/editBootaCuttingReFinished.json"}),
    });
