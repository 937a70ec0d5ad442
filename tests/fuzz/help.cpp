// Reply models of help and support for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "help/HelpModels.h"

// Registers the help and support replies: articles, videos, likes, support requests and media
// upload. All of these models start from one sample. Like and unlike keep separate entries because
// they are distinct types, and each fuzz::model instantiation decodes into its own type only, so
// covering one doesn't exercise the other.
static const fuzz::Table helpModels(
    "help",
    {
        fuzz::model<help::GetHelpAndSupportListingResponseModel>({"users/getHelpAndSupportsListing.json"}),
        fuzz::model<help::GetHelpAndSupportDetailsResponseModel>({"users/getHelpAndSupportsDetails.json"}),
        fuzz::model<help::LikeSupportDetailsResponseModel>({"users/likeSupportDetails.json"}),
        fuzz::model<help::UnlikeSupportDetailsResponseModel>({"users/unlikeSupportDetails.json"}),
        fuzz::model<help::GetHelpAndSupportVideosListingResponseModel>({"users/getHelpAndSupportsListingVideos.json"}),
        fuzz::model<help::CreateSupportResponseModel>({"users/createSupport.json"}),
        fuzz::model<help::UploadSupportTicketMediaResponseModel>({"users/uploadSupportTicketMedia.json"}),
    });
