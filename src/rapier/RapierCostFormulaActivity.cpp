#include "rapier/RapierCostFormulaActivity.h"

namespace rapier {

RapierCostFormulaActivity::RapierCostFormulaActivity(QWidget *parent)
    : RapierFormulaForm(RapierFormulaVariant::create(), QString(), QStringLiteral("0"), parent)
{
}

} // namespace rapier
