#include "formula/UpdateFormulaActivity.h"
#include <QWidget>

namespace formula {

UpdateFormulaActivity::UpdateFormulaActivity(const QString &formulaId, const QList<GetHomeArrData> &rows, int index,
                                             const QString &editPermission, QWidget *parent)
    : GeneralFormulaForm(GeneralFormulaVariant::update(), formulaId, editPermission, parent)
{
    if (index >= 0 && index < rows.size())
        fill(rows.at(index));
}

} // namespace formula
