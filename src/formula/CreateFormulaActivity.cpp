/*
 * Configures the inherited form with its create variant and otherwise empty arguments.
 */
#include "formula/CreateFormulaActivity.h"
#include <QWidget>

namespace formula {

CreateFormulaActivity::CreateFormulaActivity(QWidget *parent)
    : GeneralFormulaForm(GeneralFormulaVariant::create(), QString(), {}, parent)
{}

} // namespace formula
