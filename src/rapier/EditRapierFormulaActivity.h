#pragma once

#include "rapier/RapierFormulaForm.h"
#include "screens/FormulaScreens.h"

namespace rapier {

// Changes the stored rapier formula `args.formulaId` with editRapier. It opens empty, without weft
// rows, and takes the stored texts from getRaiperDetails. Saving needs the edit permission
// "0"; with any other the form has no save bar and Enter and Ctrl+S do nothing. Closes with
// true once saved.
class EditRapierFormulaActivity : public RapierFormulaForm
{
    Q_OBJECT
public:
    explicit EditRapierFormulaActivity(const screens::EditFormulaArgs &args, QWidget *parent = nullptr);
};

} // namespace rapier
