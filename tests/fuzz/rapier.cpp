// Reply models of the rapier costing area for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "rapier/RapierModels.h"

static const fuzz::Table rapierModels(
    "rapier",
    {
        fuzz::model<rapier::GetRapierResponseModel>({"users/getRapiers.json", "users/getRapiers_page1.json"}),
        fuzz::model<rapier::GetRapierDetailsResponseModel>({"users/getRaiperDetails.json"}),
        fuzz::model<rapier::CreateRapierResponseModel>({"users/createRaiper.json"}),
        fuzz::model<rapier::EditRapierCostingResponseModel>({"users/editRapier.json"}),
        fuzz::model<rapier::DeleteRapierResponseModel>({"users/deleteRapier.json"}),
        fuzz::model<rapier::GenerateRapierPdfResponseModel>({"users/generateRapierPDF.json"}),
    });
