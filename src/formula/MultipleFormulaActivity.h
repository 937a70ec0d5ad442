#pragma once

#include "formula/MultipleFormulaForm.h"

namespace formula {

// A new multiple-yarn formula, sent with createFormulaMultiple; closes with true once saved.
class MultipleFormulaActivity : public MultipleFormulaForm
{
    Q_OBJECT
public:
    explicit MultipleFormulaActivity(QWidget *parent = nullptr);
};

} // namespace formula
