#include "formula/MultipleFormulaActivity.h"

namespace formula {

MultipleFormulaActivity::MultipleFormulaActivity(QWidget *parent)
    : MultipleFormulaForm(MultipleFormulaVariant::create(), QString(), QStringLiteral("0"), parent)
{
}

} // namespace formula
