#pragma once

#include "core/ui/pages/FormulaScreen.h"
#include "rapier/RapierCostChain.h"

#include <QString>

namespace rapier {

// What tells the rapier formula's create screen from its edit screen.
struct RapierFormulaVariant : core::ui::FormulaVariant
{
    int perDayDecimals;
    int warpingAmountDecimals;
    int subTotalDecimals;
    int sareeRateDecimals;
    int startRows; // weft rows when the screen opens

    static const RapierFormulaVariant &create();
    static const RapierFormulaVariant &update();
};

// The rapier formula form shared by the create and edit screens: loom, warp and charge inputs,
// the weft rows, every quantity of the rapier chain worked out afresh as the user types, the
// field errors and the save (button, Enter and Ctrl+S pass one gate held until the request
// ends). A save checks every weft row and field, and never sends a quantity that is not finite:
// the input behind it shows its error (the weft rows their message). A trailing point typed in
// a weft row, or left in the last row or the first rate at a save, brings a short message.
//
// The edit screen loads the formula with getRaiperDetails and saves only with the edit right
// granted.
class RapierFormulaForm : public core::ui::FormulaScreen
{
    Q_OBJECT
public:
    ~RapierFormulaForm() override;

    const RapierFormulaVariant &variant() const { return m_variant; }
    RapierInputs inputs() const;

    void refresh() override;
    void sendDataToServer() override;

protected:
    RapierFormulaForm(const RapierFormulaVariant &variant, QString rapierId, const core::Permissions &rights,
                      QWidget *parent);
    void callGetRapierDetailsApiFunction();

private:
    const RapierFormulaVariant &m_variant;
    const QString m_rapierId;
};

} // namespace rapier
