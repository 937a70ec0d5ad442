#pragma once

#include "core/ui/pages/FormulaScreen.h"
#include "formula/GeneralFormulaInputs.h"
#include "formula/GeneralFormulaResult.h"

#include <QString>
#include <QWidget>

class QLineEdit;

namespace core::ui {
class LoaderOverlay;
} // namespace core::ui

namespace formula {

struct GetHomeArrData;

// What tells the general formula's create screen from its edit screen.
struct GeneralFormulaVariant : core::ui::FormulaVariant
{
    const char *weftPickHint;

    static const GeneralFormulaVariant &create();
    static const GeneralFormulaVariant &update();
};

// The general-machine formula form shared by the create and edit screens: the loom, warp,
// weft, rate and charge inputs, every figure of the costing chain worked out afresh as the
// user types, the field errors, and the save (button, Enter and Ctrl+S all pass one gate).
//
// The figures shown are worked out from the same texts the save takes, and the save sends
// exactly the texts shown. A formula whose figures are not all finite is never sent: the
// fields that make them so show their errors instead.
class GeneralFormulaForm : public core::ui::FormulaScreen
{
    Q_OBJECT
public:
    ~GeneralFormulaForm() override;

    const GeneralFormulaVariant &variant() const { return m_variant; }
    // The field texts as the save would take them (trimmed), and the figures worked out from them.
    GeneralFormulaInputs inputs() const;
    GeneralFormulaResult result() const;

    // Shows the state: figures, the weft pick, error icons and messages, the description count.
    void refresh() override;
    void sendDataToServer() override;

protected:
    GeneralFormulaForm(const GeneralFormulaVariant &variant, QString formulaId, const core::Permissions &rights,
                       QWidget *parent);
    // Puts a stored formula's texts into the fields (they are not filtered and mark nothing).
    void fill(const GetHomeArrData &row);

private:
    // The weft pick: a copy of the pick on machine.
    QWidget *pieceCell(const char *name) override;

    const GeneralFormulaVariant &m_variant;
    const QString m_formulaId;

    QLineEdit *m_weftPick = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
};

} // namespace formula
