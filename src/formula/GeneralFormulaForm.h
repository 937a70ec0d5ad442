#pragma once

#include "core/ui/FormulaScreen.h"
#include "formula/GeneralFormulaInputs.h"
#include "formula/GeneralFormulaResult.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace core {
class LoaderOverlay;
}

namespace formula {

struct GetHomeArrData;

// What tells the general formula's create screen from its edit screen.
struct GeneralFormulaVariant
{
    bool edit;                // the edit screen: labels, messages and the save differ
    const char *screen;       // its row in the keyboard tables
    const char *saveAction;   // the guarded save's action
    const char *title;
    const char *saveLabel;
    const char *weftPickHint;
    bool efficiencyPointCheck; // typing a trailing point in the efficiency marks it
    bool showsWeftWeight;      // the weft weight has a row of its own
    bool descriptionOneLine;   // the description refuses line breaks
    bool ownLoader;            // the screen shows its own loader, not the shared one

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
class GeneralFormulaForm : public core::FormulaScreen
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
    GeneralFormulaForm(const GeneralFormulaVariant &variant, QString formulaId, QString editPermission,
                       QWidget *parent);
    // Puts a stored formula's texts into the fields (they are not filtered and mark nothing).
    void fill(const GetHomeArrData &row);

private:
    void buildForm(QVBoxLayout *column);
    QWidget *inputCell(const char *key);
    QWidget *weftPickCell();
    QWidget *descriptionCell();

    const GeneralFormulaVariant &m_variant;
    const QString m_formulaId;

    QLineEdit *m_weftPick = nullptr;
    core::parts::DescriptionCell *m_description = nullptr;
    core::LoaderOverlay *m_loader = nullptr;
};

} // namespace formula
