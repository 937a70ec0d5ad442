// Reply models of the formula area for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "formula/GeneralFormulaModels.h"
#include "formula/MultipleFormulaModels.h"

static const fuzz::Table formulaModels(
    "formula",
    {
        fuzz::model<formula::CreateFormulaResponseModel>({"users/createFormula.json"}),
        fuzz::model<formula::EditFormulaResponseModel>({"users/editFormula.json"}),
        fuzz::model<formula::GetMultipleFormulaDetailsResponseModel>({"users/getMultipleFormulaDetails.json"}),
        fuzz::model<formula::CreateFormulaMultipleResponseModel>({"users/createFormulaMultiple.json"}),
        fuzz::model<formula::EditMultipleFormulaResponseModel>({"users/editFormulaMultiple.json"}),
    });
