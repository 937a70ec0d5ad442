#pragma once

#include "beamStock/BeamStockModels.h"
#include "core/api/SaveGate.h"
#include "core/ui/fields/ChoiceField.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QWidget>

class QPushButton;
class QRadioButton;

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace beamStock {

// The beam stock entry form: "Add Beam Stock" (CreateBeamStockListing) and "Edit Beam Stock"
// (UpdateBeamStockListing, filled from getBeamStockDetails). Date and time, serial number, meter
// production, quality and warp/other; on a plain unit the choice Stock/BP/BR/BL/Other (BL adds
// the beam load date, the machine and the item), on a warping unit (khata type "6") the order
// number and the status. SAVE / Update sends insertBeamStock with the entry record and closes
// the form with true once the service accepted it.
//
// The save button, Enter and the add form's Ctrl+S pass through one save gate, act only while
// the button shows, and every end of the request makes the form usable again: a failure opens
// the error screen, a refusal shows the service's message, and nothing typed is lost. The edit
// form is locked (fields read-only, no pickers, no date or time dialog) unless its entry belongs
// to no warping order and the listing's edit right allows it. The edit form's time wheels show
// the time at once while they turn; closing the dialog without "Done" shows the time kept again.
class BeamStockForm : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    // Add: `permission` is the listing's add right. Edit: the entry, its warping link and the
    // listing's edit right.
    BeamStockForm(Mode mode, const QString &permission, const QString &beamStockId = QString(),
                  const QString &warpingId = QString(), QWidget *parent = nullptr);

    bool locked() const { return m_locked; }
    bool saveShown() const;
    StockChoice choice() const { return m_choice; }
    QString shownTime() const;
    QString shownDate() const;
    // The record the save would send now.
    QString record() const;

    // SAVE / Update, Enter and Ctrl+S.
    void save();

    // The pickers' answers.
    void backToDailyCosting(const QString &itemName, const QString &itemId);
    void backToChooseWarpNumber(const QString &name, const QString &warpOtherId);
    void backFromMachineListing(const QString &machineName, const QString &machineId, int rowIndex);
    void selectedOrderNumber(const QString &orderNo, const QString &warpingOrderId, const QString &pipeQty);
    // The user picks a choice.
    void setChoice(StockChoice choice);
    void setWarpingStatus(const QString &statusId);
    void setEntryTime(const QTime &time);
    void setEntryDate(const QDate &date);
    void setBeamLoadDate(const QDate &date);

    static QString formatDuration(const QTime &time);

private:
    bool warping() const { return m_khataType == QLatin1String("6"); }
    void buildForm();
    void callGetBeamStockDetailsApi();
    void callGetSuggestions();
    void fill(const GetBeamStockDetailsResponseModel &reply);
    void initializeDateTime(const QString &text);
    void completeUnreadStockDate();
    void openDate();
    void openTime();
    void openBeamLoadDate();
    void openQuality();
    void openWarpOther();
    void openMachine();
    void openOrderNumber();
    void showDateTime();
    void showBeamLoadDate();
    void showChoice();
    void showLocks();
    bool validate();

    Mode m_mode;
    QString m_permission;
    QString m_beamStockId;
    QString m_khataType;
    QString m_updatePermission;
    bool m_locked = false;

    QDateTime m_openedAt;
    QDate m_entryDate;
    QString m_entryDateText;
    QTime m_entryTime;
    QString m_entryTimeText;
    // A stored "stock_date" that reads as no date-time: sent back as it came until a date or a
    // time is picked.
    QString m_storedStockDate;
    QDate m_beamLoadDay;
    QString m_beamLoadDate;
    StockChoice m_choice = StockChoice::Stock;
    // The stored entry's choice values, kept until the user picks a choice.
    std::optional<ChoiceFlags> m_storedFlags;
    QString m_warpingStatusId = QStringLiteral("1");
    QString m_warpingOrderId;

    QPushButton *m_date;
    QPushButton *m_time;
    core::ui::ChoiceField *m_order = nullptr;
    core::ui::ErrorField *m_serial;
    core::ui::ErrorField *m_meter;
    core::ui::ChoiceField *m_quality;
    core::ui::ChoiceField *m_warpOther;
    QWidget *m_statusRow = nullptr;
    QWidget *m_choiceBox = nullptr;
    QWidget *m_blSection = nullptr;
    QPushButton *m_beamLoadDateBox = nullptr;
    core::ui::ChoiceField *m_machine = nullptr;
    core::ui::ErrorField *m_item = nullptr;
    QList<QRadioButton *> m_choices;
    QList<QRadioButton *> m_statuses;
    QPushButton *m_save;
    core::SaveGate m_gate;
};

// The two forms by the names their openers know them by.
BeamStockForm *CreateBeamStockListing(const QString &addPermission);
// `row`: the listing's row of the entry it edits (its id and warping unit are read).
BeamStockForm *UpdateBeamStockListing(const GetAllBeamStockListingDetailsArrData &row, const QString &editPermission);

} // namespace beamStock
