#include "formula/EditMultipleCostActivity.h"

namespace formula {

EditMultipleCostActivity::EditMultipleCostActivity(const EditFormulaArgs &args, QWidget *parent)
    : MultipleFormulaForm(MultipleFormulaVariant::update(), args.formulaId, args.rights, parent)
{
    // Once the screen stands on its route, so that a no-internet dialog lies above it.
    QMetaObject::invokeMethod(
        this, [this] { callGetMultipleFormulaDetailsApiFunction(); }, Qt::QueuedConnection);
}

} // namespace formula
