/*
 * Opens the base form with the create variant and empty arguments.
 */
#include "formula/MultipleFormulaActivity.h"

namespace formula {

MultipleFormulaActivity::MultipleFormulaActivity(QWidget *parent)
    : MultipleFormulaForm(MultipleFormulaVariant::create(), QString(), {}, parent)
{}

} // namespace formula
