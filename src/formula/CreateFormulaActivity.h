#pragma once

#include "formula/GeneralFormulaForm.h"

namespace formula {

// A new general-machine formula, sent with createFormula; closes with true once saved. While
// the request runs, the shared loader (the formula listing's) shows.
class CreateFormulaActivity : public GeneralFormulaForm
{
    Q_OBJECT
public:
    explicit CreateFormulaActivity(QWidget *parent = nullptr);
};

} // namespace formula
