// Reply models of the book masters for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "bookMasters/BookMasterModels.h"

// Registers the reply types for parties, amount units, categories, payment modes and serial
// numbers. The template argument picks the type to decode into and the string picks the sample,
// and nothing checks that the two belong together: the compiler accepts any path beside any model.
// File names can't be derived from type names either, as AddAmountUnitResponseModel starts from
// users/addUnit.json and GetSerialNumberResponseModel from users/getSerialNumbers.json. When
// adding or renaming an entry, compare both halves by hand. The party, category and payment mode
// listings carry a second, _page1 sample.
static const fuzz::Table bookMasterModels(
    "bookMasters",
    {
        fuzz::model<bookMasters::GetPartyListingResponseModel>({"users/getPartyListing.json",
                                                                "users/getPartyListing_page1.json"}),
        fuzz::model<bookMasters::AddPartyResponseModel>({"users/addParty.json"}),
        fuzz::model<bookMasters::GetAmountUnitsResponseModel>({"users/getAmountUnits.json"}),
        fuzz::model<bookMasters::AddAmountUnitResponseModel>({"users/addUnit.json"}),
        fuzz::model<bookMasters::GetCategoryListingResponseModel>({"users/getCategoryListing.json",
                                                                   "users/getCategoryListing_page1.json"}),
        fuzz::model<bookMasters::AddCategoryResponseModel>({"users/addCategory.json"}),
        fuzz::model<bookMasters::GetPaymentModesListingResponseModel>({"users/getPaymentModesListing.json",
                                                                       "users/getPaymentModesListing_page1.json"}),
        fuzz::model<bookMasters::AddPaymentModeResponseModel>({"users/addPaymentMode.json"}),
        fuzz::model<bookMasters::GetSerialNumberResponseModel>({"users/getSerialNumbers.json"}),
        fuzz::model<bookMasters::DeleteSerialNumberResponseModel>({"users/deleteSerialNumber.json"}),
        fuzz::model<bookMasters::SaveSerialNumberResponseModel>({"users/saveSerialNumber.json"}),
        fuzz::model<bookMasters::EditSerialNumberResponseModel>({"users/editSerialNumber.json"}),
    });
