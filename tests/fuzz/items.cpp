// Reply models of the items area for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "items/ItemModels.h"
#include "items/ListModels.h"

// Registers the replies for item names, machines and shortages, drawing its types from two headers
// but placing them under the single area name "items". Every model here has exactly one sample.
// GetItemNamesListingResponseModel starts from users/getItemNames.json, the same file the daily
// costing table gives to its own item names model, so one recorded reply is decoded into two
// different types. A change to that sample has to suit both of them, and removing it would take
// the starting input from both.
static const fuzz::Table itemModels(
    "items",
    {
        fuzz::model<items::GetItemDetailsResponseModel>({"users/getItemDetails.json"}),
        fuzz::model<items::SaveItemNameResponseModel>({"users/saveItem.json"}),
        fuzz::model<items::EditItemNameResponseModel>({"users/editItem.json"}),
        fuzz::model<items::DeleteItemWeftDataResponseModel>({"users/deleteItemWeftData.json"}),
        fuzz::model<items::GetItemNamesListingResponseModel>({"users/getItemNames.json"}),
        fuzz::model<items::DeleteItemNameResponseModel>({"users/deleteItem.json"}),
        fuzz::model<items::GetMachinesListingResponseModel>({"users/getMachines.json"}),
        fuzz::model<items::DeleteMachineResponseModel>({"users/deleteMachine.json"}),
        fuzz::model<items::GetMachineMeterProdDataResponseModel>({"users/getMachineMeterProductionData.json"}),
        fuzz::model<items::SaveMachineResponseModel>({"users/saveMachine.json"}),
        fuzz::model<items::EditMachineResponseModel>({"users/editMachine.json"}),
        fuzz::model<items::GetShortageResponseModel>({"users/getShortage.json"}),
        fuzz::model<items::DeleteShortageResponseModel>({"users/deleteShortage.json"}),
        fuzz::model<items::AddShortageResponseModel>({"users/addShortage.json"}),
        fuzz::model<items::EditShortageResponseModel>({"users/editShortage.json"}),
    });
