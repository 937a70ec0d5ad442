#pragma once

#include "core/ui/fields/ChoiceField.h"
#include "core/ui/pages/FormulaScreen.h"
#include "warping/WarpingModels.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

class QPushButton;

namespace warping {

class BeamRowsTable;

// What tells the warping formula's create screen from its edit screen.
struct WarpingFormulaVariant : core::ui::FormulaVariant
{
    const char *totalLabel; // the total row of the beam table

    static const WarpingFormulaVariant &create();
    static const WarpingFormulaVariant &update();
};

// The warping formula form of the create and edit screens: the order number (warping units,
// khata type "6"), the yarn, date, serial number, lot and party, Weight and Denier, the beam
// rows, the totals, Real (In Hand) and the description. Every change works the chain out anew.
//
// A save (button, Enter and Ctrl+S pass one gate held until the request ends) checks every beam
// row and field; a formula whose figures are not finite is never sent (the Denier or the rows
// show the error). The edit screen loads the formula with getWarpingFormulaDetails (offline or
// failed: the retry loads again), deletes a stored beam row after a confirmation and then drops
// that row alone, and saves only with the edit right granted.
class WarpingFormulaForm : public core::ui::FormulaScreen
{
    Q_OBJECT
public:
    ~WarpingFormulaForm() override;

    const WarpingFormulaVariant &variant() const { return m_variant; }
    WarpingInputs inputs() const;
    BeamRowsTable *rowsTable() const { return m_rows; }
    // The date the save sends: the chosen one, else the day the form opened.
    QString warpingDate() const;

    void refresh() override;
    void sendDataToServer() override;

    // The pickers' answers.
    void selectedOrderNumber(const QString &orderNo, const QString &orderId, const QString &pipeQty);
    void backToSetYarnName(const QString &name, const QString &yarnId, const QString &denier, const QString &lotId,
                           const QString &lotName);
    void backToSetSerialNumber(const QString &name, const QString &serialNumberId);
    void backToChooseLotNumber(const QString &name, const QString &lotId);
    void backToSetPartyName(const QString &name, const QString &partyId);

protected:
    // `args`: the stored formula, the rights it is saved under and its warping order.
    WarpingFormulaForm(const WarpingFormulaVariant &variant, const EditWarpingArgs &args, QWidget *parent);
    void callGetWarpingFormulaDetailsApiFunction();

private:
    // The date's button: the day chosen or stored, or the prompt to choose one.
    void showDate();
    QWidget *pieceCell(const char *name) override;
    QWidget *dateCell();
    QWidget *beamRowsCell();
    void onGetWarpingFormulaDetailsSuccess(const GetWarpingFormulaDetailsResponseModel &m);
    void openDate();
    void askDeleteRow(int index);
    void callApiForDeleteWarpingFormulaItem(const QString &rowId);
    std::function<void(bool)> saveBusy();

    const WarpingFormulaVariant &m_variant;
    const QString m_formulaId;
    const bool m_warpingUnit;
    core::ui::ChoiceField *m_order = nullptr;
    core::ui::ChoiceField *m_yarn = nullptr;
    core::ui::ChoiceField *m_serial = nullptr;
    core::ui::ChoiceField *m_lot = nullptr;
    core::ui::ChoiceField *m_party = nullptr;
    QPushButton *m_date = nullptr;
    QPointer<QPushButton> m_save;
    BeamRowsTable *m_rows = nullptr;
    QString m_orderId;
    QString m_dateText;       // "yyyy-MM-dd" once chosen, or the stored text as loaded
    QDate m_selectedDate;     // the day the form opened until one is chosen
    const QDateTime m_anchor; // the centre of the calendar's range
    QList<GetWarpingDetailItemsArrData> m_stored;
};

// A new warping formula, sent with createWarpingFormula; closes with true once saved.
class CreateWarpingActivity : public WarpingFormulaForm
{
    Q_OBJECT
public:
    explicit CreateWarpingActivity(QWidget *parent = nullptr);
};

// Changes the stored warping formula `args.formulaId` with updateWarpingFormula.
class EditWarpingActivity : public WarpingFormulaForm
{
    Q_OBJECT
public:
    explicit EditWarpingActivity(const EditWarpingArgs &args, QWidget *parent = nullptr);
};

} // namespace warping
