#pragma once

#include "books/BookModels.h"
#include "core/api/SaveGate.h"
#include "core/ui/fields/ChoiceField.h"

#include <QDate>
#include <QEvent>
#include <QTime>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace core::ui {
class ErrorField;
} // namespace core::ui

namespace books {

// Which entry form: a new entry of a book or the edit of one.
enum class EntryFormKind { New, Edit };

// The entry form of a book: cash in or out, the date and time, the amount with its unit, the
// party, the remark (typed, a suggestion chip or speech), the category and the payment mode.
// Every save of the form (Save, "Save & Create New", Enter) passes through one save gate that
// every end of the request releases, so one save is in flight at a time. A lone "." is no
// amount. The time sent keeps its seconds: the entry's own until a time is picked, then the
// picked one.
class BookEntryForm : public QWidget
{
    Q_OBJECT
public:
    struct Start
    {
        EntryFormKind kind = EntryFormKind::New;
        QString bookMasterId;
        std::function<void()> backToRefreshPage; // the new entry's list, told on the back arrow
        std::function<void()> saved;             // the edit's details screen, closed after a save
        GetBookingDataArrData row;               // the entry edited
        QString timeText;                        // the entry's time as the list shows it
        QString unitName;
        QString unitId;
    };

    explicit BookEntryForm(Start start, QWidget *parent = nullptr);
    ~BookEntryForm() override;

    // Save or Enter ("save": the form closes on success); "Save & Create New" (createNew).
    void save(bool createNew = false);
    // The date and time the entry is sent with.
    QString dateTimeToSend() const;
    bool listening() const { return m_listening; }
    QStringList suggestions() const { return m_suggestions; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // Values the pickers hand back.
    void backToSetPartyName(const QString &name, const QString &partyId, const QString &partyType);
    void addBackTheValue(const QString &name, const QString &categoryId);
    void selectPaymentModeFromListing(const QString &name, const QString &paymentModeId);
    void backToCashInForAmountUnit(const QString &name, const QString &unitId);

private:
    void buildBody(QVBoxLayout *body);
    void setEntryType(const QString &type);
    void setTime(const QTime &time, bool picked);
    void setDate(const QDate &date);
    void pickDate();
    void pickTime();
    void toggleListening();
    void callGetBookmarksRemarksApiFunction();
    void callGetDefaultPaymentModel();
    void showSuggestions();
    void clearForNextEntry();
    bool amountRefused(const QString &amount) const;

    Start m_start;
    bool m_edit;
    QString m_entryType = QStringLiteral("1");
    QDateTime m_opened;
    QDate m_date;  // invalid: the date shown is today's
    QTime m_time;  // the time sent, with its seconds
    QTime m_wheel; // where the time picker starts
    QString m_partyType;
    QString m_paymentModeId = QStringLiteral("1");
    QStringList m_suggestions;
    bool m_suggestionsShown = false;
    bool m_listening = false;

    QPushButton *m_cashIn;
    QPushButton *m_cashOut;
    QPushButton *m_dateButton;
    QPushButton *m_timeButton;
    QPushButton *m_unit;
    core::ui::ErrorField *m_amount;
    core::ui::ChoiceField *m_party;
    QLineEdit *m_remarks;
    QLabel *m_remarksCount;
    QToolButton *m_mic;
    QWidget *m_chips;
    core::ui::ChoiceField *m_category;
    core::ui::ChoiceField *m_paymentMode;
    QPushButton *m_save;
    QPushButton *m_saveAndNew = nullptr;
    QString m_unitId;
    core::SaveGate m_gate;
};

// The two forms by the names their openers know them by.
BookEntryForm *CashInActivity(const QString &bookMasterId, std::function<void()> backToRefreshPage);
// The edit form of entry `index` of `rows`, which also brings the entry's amount unit.
BookEntryForm *EditBookingEntryActivity(const QList<GetBookingDataArrData> &rows, int index, const QString &timeText,
                                        const QString &bookMasterId, std::function<void()> saved);

} // namespace books
