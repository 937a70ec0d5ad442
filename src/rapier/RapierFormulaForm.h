#pragma once

#include "core/ui/FormulaScreen.h"
#include "rapier/RapierCostChain.h"

#include <QString>

namespace rapier {

struct GetRapierDetailsResponseModel;

// What tells the rapier formula's create screen from its edit screen.
struct RapierFormulaVariant
{
    bool edit;
    const char *screen;     // its row in the keyboard tables
    const char *saveAction; // the guarded save's action
    const char *title;
    const char *saveLabel;
    const char *endLabel;    // the warp ends field
    const char *denierLabel; // the warp denier field
    const char *warpAmountLabel;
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
// The edit screen loads the formula with getRaiperDetails and saves only with the edit
// permission "0".
class RapierFormulaForm : public core::FormulaScreen
{
    Q_OBJECT
public:
    ~RapierFormulaForm() override;

    const RapierFormulaVariant &variant() const { return m_variant; }
    RapierInputs inputs() const;

    void refresh() override;
    void sendDataToServer() override;

protected:
    RapierFormulaForm(const RapierFormulaVariant &variant, QString rapierId, QString editPermission, QWidget *parent);
    void callGetRapierDetailsApiFunction();

private:
    QWidget *input(const char *key);
    void onGetRapierDetailsSuccess(const GetRapierDetailsResponseModel &m);
    void notify(const QString &text);

    const RapierFormulaVariant &m_variant;
    const QString m_rapierId;
    core::WeftRowsEditor *m_weft = nullptr;
    core::parts::DescriptionCell *m_description = nullptr;
};

} // namespace rapier
