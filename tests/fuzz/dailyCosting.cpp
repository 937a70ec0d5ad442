// Reply models of daily costing for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "dailyCosting/DailyCostingModels.h"

// Supplies the daily costing replies, including the totals, the serial number check and the item
// and machine lookups. Sample paths must match the files on disk letter for letter, so spellings
// such as getMachinNos.json can't be changed here alone. The users/getItemNames.json sample also
// seeds a model in the items table, so editing that file changes the starting input of both.
static const fuzz::Table dailyCostingModels(
    "dailyCosting",
    {
        fuzz::model<dailyCosting::GetAllDailyCostingResponseModel>({"users/getAllDailyCosting.json",
                                                                    "users/getAllDailyCosting_page1.json"}),
        fuzz::model<dailyCosting::GetCostingTotalsResponseModel>({"users/getCostingTotals.json"}),
        fuzz::model<dailyCosting::AddDailyCostingMultipleResponseModel>({"users/addDailyCostingMultiple.json"}),
        fuzz::model<dailyCosting::GetDailyCostingDetailsResponseModel>({"users/getDailyCostingDetails.json"}),
        fuzz::model<dailyCosting::DeleteDailyCostingResponseModel>({"users/deleteDailyCosting.json"}),
        fuzz::model<dailyCosting::CheckSerialNumberResponseModel>({"users/checkItemSerialNoAlreadyInUsed.json"}),
        fuzz::model<dailyCosting::GetItemNamesResponseModel>({"users/getItemNames.json"}),
        fuzz::model<dailyCosting::GetMachineNumbersResponseModel>({"users/getMachinNos.json"}),
    });
