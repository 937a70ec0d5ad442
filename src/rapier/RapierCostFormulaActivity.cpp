/*
 * Opens the shared rapier form for a new formula, with an empty id.
 */
#include "rapier/RapierCostFormulaActivity.h"

namespace rapier {

RapierCostFormulaActivity::RapierCostFormulaActivity(QWidget *parent)
    : RapierFormulaForm(RapierFormulaVariant::create(), QString(), {}, parent)
{}

} // namespace rapier
