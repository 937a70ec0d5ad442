#include "formula/UpdateFormulaActivity.h"
#include <QWidget>

namespace formula {

namespace {

// The listing hands on the edit right as its row brought it.
core::Permissions editRight(const QString &editPermission)
{
    core::Permissions rights;
    rights.row.editPermission = editPermission;
    rights.known = true;
    return rights;
}

} // namespace

UpdateFormulaActivity::UpdateFormulaActivity(const QString &formulaId, const QList<GetHomeArrData> &rows, int index,
                                             const QString &editPermission, QWidget *parent)
    : GeneralFormulaForm(GeneralFormulaVariant::update(), formulaId, editRight(editPermission), parent)
{
    if (index >= 0 && index < rows.size())
        fill(rows.at(index));
}

} // namespace formula
