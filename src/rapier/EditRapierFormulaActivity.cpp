#include "rapier/EditRapierFormulaActivity.h"

namespace rapier {

EditRapierFormulaActivity::EditRapierFormulaActivity(const screens::EditFormulaArgs &args, QWidget *parent)
    : RapierFormulaForm(RapierFormulaVariant::update(), args.formulaId, args.rights, parent)
{
    // Once the screen stands on its route, so that a no-internet dialog lies above it.
    QMetaObject::invokeMethod(
        this, [this] { callGetRapierDetailsApiFunction(); }, Qt::QueuedConnection);
}

} // namespace rapier
