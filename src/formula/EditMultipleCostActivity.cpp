#include "formula/EditMultipleCostActivity.h"

namespace formula {

EditMultipleCostActivity::EditMultipleCostActivity(const QString &formulaId, const QString &editPermission,
                                                   QWidget *parent)
    : MultipleFormulaForm(MultipleFormulaVariant::update(), formulaId, editPermission, parent)
{
    // Once the screen stands on its route, so that a no-internet dialog lies above it.
    QMetaObject::invokeMethod(this, [this] { callGetMultipleFormulaDetailsApiFunction(); }, Qt::QueuedConnection);
}

} // namespace formula
