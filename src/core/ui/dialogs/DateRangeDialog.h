#pragma once

#include <QDate>
#include <QWidget>

#include <functional>

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace core::ui {

// A range of days in a pop-up card. The title reads "Select Start Date" or "Select End Date"
// for the active end; the boxes "Start Date" and "End Date" show both days ("dd/MM/yyyy"), and
// a tap on one makes it active (accent border); the month calendar shows the active day.
// A day picked for the start moves the end to the next day when the end would lie before it;
// a day picked for the end before the start is refused with the alert "Invalid Date
// Selection". "Apply", or the main Enter key, closes the card and hands the range to `onApplied`;
// "Cancel", the close icon or Escape change nothing.
//   core::ui::DateRangeDialog::open(this, start, end, [this](QDate from, QDate to) { ... });
// Without a start the range starts today and ends 7 days later.
// Object names: "dateRangeDialog", "rangeTitle", "rangeClose", "rangeStart", "rangeEnd",
// "rangeCalendar", "rangeCancel", "rangeApply"; the alert: "rangeAlert", "rangeAlertOk".
class DateRangeDialog : public QWidget
{
    Q_OBJECT
public:
    using Applied = std::function<void(const QDate &start, const QDate &end)>;

    static inline const QDate firstDay{2015, 1, 1};
    static inline const QDate lastDay{2100, 1, 1};

    DateRangeDialog(const QDate &start, const QDate &end, Applied onApplied, QWidget *parent = nullptr,
                    const QDate &first = firstDay, const QDate &last = lastDay);

    static DateRangeDialog *open(QWidget *context, const QDate &start, const QDate &end, Applied onApplied,
                                 const QDate &first = firstDay, const QDate &last = lastDay);

    QDate start() const { return m_start; }
    QDate end() const { return m_end; }
    bool editingEnd() const { return m_editingEnd; }
    QCalendarWidget *calendar() const { return m_calendar; }

    void setEditingEnd(bool end);
    // What a click on `day` in the calendar does.
    void pick(const QDate &day);
    void apply();
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void close(const QVariant &value);

    QDate m_start;
    QDate m_end;
    bool m_editingEnd = false;
    bool m_closed = false;
    Applied m_onApplied;
    QLabel *m_title;
    QPushButton *m_startBox;
    QPushButton *m_endBox;
    QCalendarWidget *m_calendar;
    QPushButton *m_apply;
};

} // namespace core::ui
