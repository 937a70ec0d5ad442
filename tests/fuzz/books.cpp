// Reply models of the cash books for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "books/BookModels.h"

// Makes the cash book replies available to the fuzzer, from module permissions and book masters to
// single entries and their edit history. Each entry's decode function builds a new reply object
// and a new failure object per call and drops the result, so one mutated input can't leave state
// in the reply object that the next one sees. A rejected reply is therefore an ordinary outcome
// here. The two paged listings, books and booking entries, have two samples; the other models have
// one.
static const fuzz::Table
    bookModels("books",
               {
                   fuzz::model<books::GetModulePermissionResponseModel>({"users/getModulePermissions.json"}),
                   fuzz::model<books::GetBooksListingResponseModel>({"users/getBooksListing.json",
                                                                     "users/getBooksListing_page1.json"}),
                   fuzz::model<books::DeleteMasterBookResponseModel>({"users/deleteBookMaster.json"}),
                   fuzz::model<books::AddNewBookMasterResponseModel>({"users/addNewBookMaster.json"}),
                   fuzz::model<books::UpdateNewBookResponseModel>({"users/updateBookMaster.json"}),
                   fuzz::model<books::GetAllBookingEntriesResponseModel>({"users/getAllBooksData.json",
                                                                          "users/getAllBooksData_page1.json"}),
                   fuzz::model<books::DeleteBookEntryResponseModel>({"users/deleteBookEntry.json"}),
                   fuzz::model<books::BookEntryResponseModel>({"users/bookEntry.json"}),
                   fuzz::model<books::EditBookEntryResponseModel>({"users/editBookEntry.json"}),
                   fuzz::model<books::GetDefaultPaymentModeResponseModel>({"users/getDefaultPaymentModes.json"}),
                   fuzz::model<books::GetBookmarkRemarksResponseModel>({"users/getBookRemarkHistory.json"}),
                   fuzz::model<books::GetEditHistoryResponseModel>({"users/getBookEntryEditHistory.json"}),
               });
