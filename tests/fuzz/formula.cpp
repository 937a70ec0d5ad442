// Reply models of the formula area for the reply fuzzer: one line per model (see ReplyFuzz.h).
#include "fuzz/ReplyFuzz.h"

#include "formula/GeneralFormulaModels.h"

static const fuzz::Table formulaModels("formula", {
    fuzz::model<formula::CreateFormulaResponseModel>({"users/createFormula.json"}),
    fuzz::model<formula::EditFormulaResponseModel>({"users/editFormula.json"}),
});
