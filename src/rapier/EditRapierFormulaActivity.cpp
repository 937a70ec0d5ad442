#include "rapier/EditRapierFormulaActivity.h"

namespace rapier {

EditRapierFormulaActivity::EditRapierFormulaActivity(const QString &rapierId, const QString &editPermission,
                                                     QWidget *parent)
    : RapierFormulaForm(RapierFormulaVariant::update(), rapierId, editPermission, parent)
{
    // Once the screen stands on its route, so that a no-internet dialog lies above it.
    QMetaObject::invokeMethod(this, [this] { callGetRapierDetailsApiFunction(); }, Qt::QueuedConnection);
}

} // namespace rapier
