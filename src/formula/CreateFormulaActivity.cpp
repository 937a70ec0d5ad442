#include "formula/CreateFormulaActivity.h"

namespace formula {

CreateFormulaActivity::CreateFormulaActivity(QWidget *parent)
    : GeneralFormulaForm(GeneralFormulaVariant::create(), QString(), QStringLiteral("0"), parent)
{
}

} // namespace formula
