#pragma once

#include "core/api/Permissions.h"
#include "core/api/SaveGate.h"
#include "efficiency/EfficiencyConfirmations.h"
#include "efficiency/EfficiencyModels.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QLineEdit;
class QScrollArea;

namespace core::ui {
class ErrorField;
class LoaderOverlay;
class FigureBox;
} // namespace core::ui

namespace efficiency {

// The entry form ("CreateEfficiencyActivity") and the edit form ("EditEfficiencyActivity") of one
// efficiency entry are one form; where they differ:
//
// | what                    | create                                | edit                                   |
// |-------------------------|---------------------------------------|----------------------------------------|
// | title                   | "Create Efficiency"                   | "Edit Efficiency", delete icon (flag)  |
// | values at open          | empty; the listing's date             | getEfficiencyDetails, last row         |
// | buttons                 | "Save", "Save & Create New"           | "Update", only with edit flag "0"      |
// | their widths (window)   | a quarter, 55 %                       | 85 %                                   |
// | keys                    | Enter, Ctrl+S                         | Enter (edit flag "0")                  |
// | back arrow              | calls the listing back, closes true   | closes without a result                |
// | machine placeholder     | "Select machine number"               | "Select machine"                       |
// | meter and RPM messages  | valid / more than 2 digit             | valid / add meter / more than 2 digit  |
// | boxes show              | 8 decimals                            | 2 decimals                             |
// | efficiency, actual sent | 8 decimals                            | shortest exact text                    |
// | date picker range       | around the calendar day               | around the moment the form was made    |
//
// Both forms: every save passes one SaveGate released at the reply; a power time of 0 minutes is
// the power time's error (nothing not finite is ever sent); a higher time of 0 minutes counts as
// the power time; a save waits for the higher time of the shown day (fetched when the form opens,
// when a day is picked and after Save & Create New) and goes on once it came; a day whose higher
// time the service refused or failed counts with the power time, as "0"; the edit form that
// could not load its entry says so on Update and fetches it again.
//
// Object names: "dateRow", "dateText", "itemBox", "machineBox" (ErrorFields over read-only
// edits "item", "machine"), "useTimeBox", "powerTimeBox", "meterBox", "rpmBox" (edits "useTime",
// "powerTime", "meter", "rpm"), "remarks", "actual", "efficiency", "dayRadio", "nightRadio",
// "save", "saveAndCreateNew", "update", "delete", "back".
class EfficiencyForm : public QWidget, public efficiency::DeleteEfficiencyDialogInterface
{
    Q_OBJECT
public:
    enum class Kind { Create, Edit };
    enum class SaveMode { Save, SaveAndCreateNew };
    using CalledBack = std::function<void()>;

    EfficiencyForm(Kind kind, CalledBack listing, const QString &dateText, const QString &efficiencyId,
                   const core::Permissions &rights, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QString higherTime() const { return m_higher; }
    // The higher time the boxes and a save count with.
    QString referenceHigher() const;
    QString dateText() const { return m_dateText; }
    QString shift() const { return m_shift; }
    bool loaded() const { return m_loaded; }
    bool saving() const { return m_gate.busy(); }
    QString actualText() const;
    QString efficiencyText() const;
    // The texts the date row shows and the save sends now.
    QString shownDate() const;
    QString sentDate() const;
    // The retry of the no-internet dialog: an edit form without its entry asks for it again.
    Q_INVOKABLE void refresh();

    // Picker answers.
    void backToDailyCosting(const QString &name, const QString &id);
    void backFromMachineListing(const QString &name, const QString &id, int index);
    void pickDate(const QDate &day);
    void setShift(const QString &shift);
    // Save, Save & Create New, Enter, Ctrl+S and Update.
    void save(SaveMode mode = SaveMode::Save);
    // DeleteEfficiencyDialogInterface.
    void deleteRecord(const QString &efficiencyId) override;

private:
    bool canSave() const;
    bool checkFields();
    void callGetHigherEfficiency();
    void callGetEfficiencyDetailsApi();
    void sendSave(SaveMode mode);
    void prefill(const QList<GetEfficiencyArrData> &rows);
    void updateBoxes();
    void updateMessages();
    void updateDate();
    void openDatePicker();
    void openItemPicker();
    void openMachinePicker();
    void openDelete();
    void closeForm(const QVariant &value);
    void onSaved(SaveMode mode);
    EfficiencyValues currentValues() const;

    Kind m_kind;
    CalledBack m_listing;
    QString m_efficiencyId;
    core::Permissions m_rights;
    QDateTime m_made;
    QDate m_calendarDay;
    QString m_dateText;
    QString m_shift = QStringLiteral("Day");
    QString m_higher;
    bool m_higherKnown = false;
    // The service refused or failed the shown day's higher time: the power time is the reference,
    // as for a higher time of "0", until a later fetch answers.
    bool m_higherFailed = false;
    bool m_higherInFlight = false;
    quint64 m_higherSerial = 0;
    bool m_saveAfterHigher = false;
    SaveMode m_pendingMode = SaveMode::Save;
    bool m_loaded = false;
    QString m_itemName, m_itemId, m_machineName, m_machineId;
    core::SaveGate m_gate;

    QScrollArea *m_scroll = nullptr;
    QLabel *m_date = nullptr;
    core::ui::ErrorField *m_item = nullptr;
    core::ui::ErrorField *m_machine = nullptr;
    core::ui::ErrorField *m_use = nullptr;
    core::ui::ErrorField *m_power = nullptr;
    core::ui::ErrorField *m_meter = nullptr;
    core::ui::ErrorField *m_rpm = nullptr;
    QLineEdit *m_remarks = nullptr;
    core::ui::FigureBox *m_actual = nullptr;
    core::ui::FigureBox *m_efficiency = nullptr;
    QRadioButton *m_day = nullptr;
    QRadioButton *m_night = nullptr;
    core::ui::LoaderOverlay *m_loader = nullptr;
    // The bottom bar and its buttons with their shares of the window's width.
    QWidget *m_bottomBar = nullptr;
    QList<std::pair<QPushButton *, double>> m_barButtons;
    QPointer<QWidget> m_deleteDialog;
    bool m_pickerOpen = false;
};

// The entry form: the listing's callback and its date text ("" while it shows its first day).
class CreateEfficiencyActivity : public EfficiencyForm
{
    Q_OBJECT
public:
    CreateEfficiencyActivity(CalledBack listing, const QString &dateText, QWidget *parent = nullptr);
};

// The edit form: the entry's id, the listing's rights and its callback.
class EditEfficiencyActivity : public EfficiencyForm
{
    Q_OBJECT
public:
    EditEfficiencyActivity(const QString &efficiencyId, const core::Permissions &rights, CalledBack listing,
                           QWidget *parent = nullptr);
};

} // namespace efficiency
