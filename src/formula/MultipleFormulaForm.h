#pragma once

#include "core/ui/pages/FormulaScreen.h"
#include "formula/MultipleFormulaChain.h"

#include <QString>

namespace formula {

// What tells the multiple-yarn formula's create screen from its edit screen.
struct MultipleFormulaVariant : core::ui::FormulaVariant
{
    static const MultipleFormulaVariant &create();
    static const MultipleFormulaVariant &update();
};

// The multiple-yarn formula form shared by the create and edit screens: the loom and warp
// inputs, the weft rows, the rates and charges, every figure of the chain worked out afresh as
// the user types, the field errors and the save (button, Enter and Ctrl+S pass one gate, held
// until the request ends).
//
// A save checks every weft row and every field, and never sends a figure that is not finite:
// the input behind it shows its error (the weft rows their message). The edit screen loads the
// stored formula with getMultipleFormulaDetails and saves only with the edit right granted.
class MultipleFormulaForm : public core::ui::FormulaScreen
{
    Q_OBJECT
public:
    ~MultipleFormulaForm() override;

    const MultipleFormulaVariant &variant() const { return m_variant; }
    MultipleFormulaInputs inputs() const;

    void refresh() override;
    void sendDataToServer() override;

protected:
    MultipleFormulaForm(const MultipleFormulaVariant &variant, QString formulaId, const core::Permissions &rights,
                        QWidget *parent);
    void callGetMultipleFormulaDetailsApiFunction();

private:
    const MultipleFormulaVariant &m_variant;
    const QString m_formulaId;
};

} // namespace formula
