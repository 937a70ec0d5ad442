#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>

class QLabel;

namespace shell {

// What the filter dialog calls on its opener: the start and end dates ("yyyy-MM-dd" or empty).
// Two empty texts clear the home filter.
using HomeFilterDialogInterface = std::function<void(const QString &startDate, const QString &endDate)>;

// The home date filter: the start and end dates, each chosen in a calendar, "Reset" and "SAVE"
// (also Ctrl+R and Ctrl+S, through the dialog's guard), Enter to save, and a close icon that
// leaves the filter as it was. Object names: "HomeFilterDialog", "closeFilter", "startDateField",
// "startDateText", "endDateField", "endDateText", "resetButton", "saveButton".
class HomeFilterDialog : public QWidget
{
    Q_OBJECT
public:
    HomeFilterDialog(HomeFilterDialogInterface opener, const QString &date, const QString &endDate,
                     QWidget *parent = nullptr);

    const QString &startDate() const { return m_startDate; }
    const QString &endDate() const { return m_endDate; }

    // Hand the chosen dates back and close; refused while a save or reset is under way.
    void saveFilter();
    // Hand back two empty dates and close; refused the same way.
    void resetFilter();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *dateField(const QString &label, const QString &name, QLabel **text);
    void refreshFields();
    // The calendar of `date` (the start or the end): 36,500 days either side of the dialog's creation.
    void openCalendar(QString *date);
    void finish(const QString &action, const char *blockedLine, const QString &start, const QString &end);
    void closeDialog();

    HomeFilterDialogInterface m_opener;
    QString m_startDate;
    QString m_endDate;
    const QDateTime m_createdAt;
    QLabel *m_startText = nullptr;
    QLabel *m_endText = nullptr;
    QWidget *m_startField = nullptr;
    QWidget *m_endField = nullptr;
    std::function<void()> m_startTaps; // a tap on the start field, counted
    std::function<void()> m_endTaps;
    bool m_closed = false;
};

} // namespace shell
