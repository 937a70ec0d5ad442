#include "formula/CreateFormulaActivity.h"
#include <QWidget>

namespace formula {

CreateFormulaActivity::CreateFormulaActivity(QWidget *parent)
    : GeneralFormulaForm(GeneralFormulaVariant::create(), QString(), QStringLiteral("0"), parent)
{
}

} // namespace formula
