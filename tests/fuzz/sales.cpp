// Reply models of sales and grey stock for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "sales/SalesModels.h"

// Pairs the sales, sales party and stock reply types with their JSON files in a static table that
// does its work when constructed. The three listings that come in pages, sales, parties and stock,
// each take a plain reply and a _page1 reply; the other rows take one file. Adding a party reads
// users/createParty.json, although its siblings are named after SalesParty.
static const fuzz::Table
    salesModels("sales",
                {
                    fuzz::model<sales::GetSalesResponseModel>({"users/getSales.json", "users/getSales_page1.json"}),
                    fuzz::model<sales::DeleteSaleResponseModel>({"users/deleteSale.json"}),
                    fuzz::model<sales::GetStockItemEntriesResponseModel>({"users/getStockItemEntries.json"}),
                    fuzz::model<sales::CreateSaleResponseModel>({"users/createSale.json"}),
                    fuzz::model<sales::SalesPartyListingResponseModel>({"users/getSalesParty.json",
                                                                        "users/getSalesParty_page1.json"}),
                    fuzz::model<sales::DeleteSalesPartyResponseModel>({"users/deleteSalesParty.json"}),
                    fuzz::model<sales::SalesAddPartyResponseModel>({"users/createParty.json"}),
                    fuzz::model<sales::SalesEditPartyResponseModel>({"users/editSalesParty.json"}),
                    fuzz::model<sales::GetStockResponseModel>({"users/getStock.json", "users/getStock_page1.json"}),
                });
