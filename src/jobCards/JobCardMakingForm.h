#pragma once

#include "core/api/SaveGate.h"
#include "jobCards/JobCardModels.h"
#include "jobCards/JobCardText.h"
#include "core/ui/fields/ChoiceField.h"

#include <QDateTime>
#include <QWidget>

class QGridLayout;
class QPushButton;

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace jobCards {

namespace ui {
class BorderHeaterField;
class DayField;
} // namespace ui

// "Job Card": a new job card. The number comes from the service; the user picks the date, lot,
// design and machine, types pick and repeat and chooses the border heater. The item-wise form
// shows the chosen design's weft rows (only the reply for the design now chosen applies;
// clearing the design clears them); the standalone form holds feeder rows of a feeder, a colour
// and a shade each, starting from the stored default row count, sent as "json_data" when
// complete. SAVE checks every field at once and passes one save gate; a saved card closes the
// form with true.
class JobCardForm : public QWidget
{
    Q_OBJECT
public:
    JobCardForm(bool standalone, QWidget *parent = nullptr);

    void sendDataToServer();

    // The pickers' answers.
    void addItemsList(const QString &name, const QString &itemId);
    void backToChooseLotNumber(const QString &name, const QString &lotId);
    void backFromMachineListing(const QString &name, const QString &machineId);
    // A master's answer for feeder row `row` (column 0 feeder, 1 colour, 2 shade); a row that
    // is not there is ignored.
    enum class Column { Feeder, Colour, Shade };
    void setCell(Column column, int row, const QString &name, const QString &id);

    void addMoreFunction();
    void removeItem();
    const QList<text::FeederRow> &feederRows() const { return m_rows; }
    const QList<GetItemWeftDataForJobCardArrData> &weftRows() const { return m_weft; }

private:
    void clearFocusedField();
    void callGetJobCardNoApi();
    void callGetItemWeftData(const QString &itemId);
    void rebuildRows();
    void rebuildWeft();
    void showCells();
    void openCellPicker(Column column, int row);

    bool m_standalone;
    QDateTime m_opened;
    QString m_pickedDay; // "yyyy-MM-dd" once the user picked one
    core::ui::ErrorField *m_number;
    ui::DayField *m_date;
    core::ui::ChoiceField *m_lot;
    core::ui::ChoiceField *m_design;
    core::ui::ChoiceField *m_machine;
    core::ui::ErrorField *m_pick;
    ui::BorderHeaterField *m_borderHeater;
    core::ui::ErrorField *m_repeat;
    QWidget *m_table = nullptr;
    QGridLayout *m_tableGrid = nullptr;
    QPushButton *m_remove = nullptr;
    QList<text::FeederRow> m_rows;
    QList<GetItemWeftDataForJobCardArrData> m_weft;
    core::SaveGate m_gate;
};

class JobCardMakingForm : public JobCardForm
{
    Q_OBJECT
public:
    explicit JobCardMakingForm(QWidget *parent = nullptr)
        : JobCardForm(false, parent)
    {}
};

class JobCardMakingFormStandalone : public JobCardForm
{
    Q_OBJECT
public:
    explicit JobCardMakingFormStandalone(QWidget *parent = nullptr)
        : JobCardForm(true, parent)
    {}
};

} // namespace jobCards
