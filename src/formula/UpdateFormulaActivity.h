#pragma once

#include "formula/GeneralFormulaForm.h"
#include "formula/GetHomeArrData.h"

#include <QList>

namespace formula {

// Changes the stored formula `formulaId` with editFormula; its fields start from the listing's
// row at `index` (nothing is fetched). Saving needs the edit right granted ("0"); with any other
// the form can be read and typed in but has no save bar, and Enter and Ctrl+S do nothing.
// Closes with true once saved.
class UpdateFormulaActivity : public GeneralFormulaForm
{
    Q_OBJECT
public:
    UpdateFormulaActivity(const QString &formulaId, const QList<GetHomeArrData> &rows, int index,
                          const QString &editPermission, QWidget *parent = nullptr);
};

} // namespace formula
