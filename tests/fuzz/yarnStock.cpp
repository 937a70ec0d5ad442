// Reply models of the yarn stock for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "yarnStock/YarnStockModels.h"

static const fuzz::Table yarnStockModels(
    "yarnStock",
    {
        fuzz::model<yarnStock::GetAllYarnStockResponseModel>({"users/getAllYarnStocks.json",
                                                              "users/getAllYarnStocks_page1.json"}),
        fuzz::model<yarnStock::DeleteYarnStockEntryResponseModel>({"users/deleteYarnStock.json"}),
        fuzz::model<yarnStock::AddYarnStockResponseModel>({"users/addYarkStock.json"}),
        fuzz::model<yarnStock::EditYarnStockResponseModel>({"users/editYarnStock.json"}),
        fuzz::model<yarnStock::GetYarnStockEditHistoryResponseModel>({"users/getYarnStockEditHistory.json"}),
    });
