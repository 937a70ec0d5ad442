#pragma once

#include "rapier/RapierFormulaForm.h"

namespace rapier {

// A new rapier formula, sent with createRaiper; closes with true once saved.
class RapierCostFormulaActivity : public RapierFormulaForm
{
    Q_OBJECT
public:
    explicit RapierCostFormulaActivity(QWidget *parent = nullptr);
};

} // namespace rapier
