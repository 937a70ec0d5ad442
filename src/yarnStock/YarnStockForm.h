#pragma once

#include "core/api/SaveGate.h"
#include "yarnStock/YarnStockModels.h"
#include "core/ui/fields/ChoiceField.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QWidget>
#include <functional>

class QPushButton;

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace yarnStock {

// Which yarn stock form: a new entry or the edit of one.
enum class StockFormKind { Add, Edit };

// The yarn stock entry form: stock in or out, the date and time, the quantity ("Box (KG)"), the
// party, the yarn quality, the lot and the rate. The add and edit forms are this one class with
// a table of what differs. Every save (the buttons, Enter, Ctrl+Shift+S, and Ctrl+S on the add
// form) passes through one save gate that every end of the request releases, so one request is
// in flight at a time and a failed one can be tried again. A lone "." is no amount and no rate.
// The time sent carries the seconds of a picked time, on the edit form the entry's own until a
// time is picked, otherwise those of the clock at the save.
class YarnStockForm : public QWidget
{
    Q_OBJECT
public:
    struct Start
    {
        StockFormKind kind = StockFormKind::Add;
        GetAllYarnStocksArrData row; // the entry edited
        QString entryDate;           // "yyyy-MM-dd"
        QString entryTime;           // "yyyy-MM-dd HH:mm:ss", or "hh:mm AM"
        // The edit's details screen, told after a save with the entry's row as saved.
        std::function<void(const GetAllYarnStocksArrData &)> backToYarnScreen;
    };

    explicit YarnStockForm(Start start, QWidget *parent = nullptr);

    // The buttons, Enter and Ctrl+Shift+S.
    void save();
    // Ctrl+S of the add form, through its guard.
    void saveYarnStock();
    void changeToStockIn() { changeEntryType(QStringLiteral("1")); }
    void changeToStockOut() { changeEntryType(QStringLiteral("2")); }
    // The date and time the entry would be sent with, at the clock's `now`.
    QString dateTimeToSend(const QTime &now) const;
    QString entryType() const { return m_entryType; }

    // What the pickers hand back.
    void backToSetPartyName(const QString &name, const QString &partyId, const QString &partyType);
    void backToDailyCosting(const QString &itemName, const QString &itemId);
    void backToChooseLotNumber(const QString &name, const QString &lotId);

private:
    void setEntryType(const QString &type);
    // A tap on a toggle or its key: on the add form one at a time under the screen's guard.
    void changeEntryType(const QString &type);
    void setDate(const QDate &date);
    void setTime(const QTime &time, bool ownSeconds);
    void pickDate();
    void pickTime();
    void openLotPicker();
    bool validate();
    bool refused(const QString &typed) const;

    Start m_start;
    bool m_edit;
    QDateTime m_opened;
    QString m_entryType = QStringLiteral("1");
    QDate m_date;
    QTime m_time;
    bool m_ownSeconds = false;

    QPushButton *m_stockIn;
    QPushButton *m_stockOut;
    QPushButton *m_dateButton;
    QPushButton *m_timeButton;
    core::ui::ErrorField *m_amount;
    core::ui::ChoiceField *m_party;
    core::ui::ChoiceField *m_quality;
    core::ui::ChoiceField *m_lot;
    core::ui::ErrorField *m_rate;
    QPushButton *m_save;
    QPushButton *m_saveAndNew = nullptr;
    core::SaveGate m_gate;
};

// The two forms by the names their openers know them by.
YarnStockForm *addYarnStockForm();
// The edit form of entry `index` of `rows` (its id is the row's), starting from `entryDate` and
// `entryTime`.
YarnStockForm *EditYarnStockActivity(const QList<GetAllYarnStocksArrData> &rows, int index, const QString &entryDate,
                                     const QString &entryTime,
                                     std::function<void(const GetAllYarnStocksArrData &)> backToYarnScreen);

} // namespace yarnStock
