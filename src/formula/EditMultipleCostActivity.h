#pragma once

#include "formula/FormulaListingModels.h"
#include "formula/MultipleFormulaForm.h"

namespace formula {

// Changes the stored multiple-yarn formula `args.formulaId` with editFormulaMultiple. It opens
// empty, with one empty weft row, and takes the stored texts from getMultipleFormulaDetails.
// Saving needs the edit permission "0"; with any other the form has no save bar and Enter and
// Ctrl+S do nothing. Closes with true once saved.
class EditMultipleCostActivity : public MultipleFormulaForm
{
    Q_OBJECT
public:
    explicit EditMultipleCostActivity(const EditFormulaArgs &args, QWidget *parent = nullptr);
};

} // namespace formula
