#pragma once

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace labour {

// "Select Month and Year": a year row (back and forward without bounds) over the twelve months,
// three to a row, the month of the opening date marked whatever year is shown. A month closes
// the dialog with the first day of that month in the shown year and hands it on; "Cancel" closes
// with nothing. Object names: "pickerYear", "previousYear", "nextYear", "month_<1..12>", "cancel".
class MonthYearPicker : public QWidget
{
    Q_OBJECT
public:
    using Picked = std::function<void(const QDate &month)>;

    MonthYearPicker(const QDate &selected, Picked onPicked, QWidget *parent = nullptr);
    static MonthYearPicker *open(QWidget *context, const QDate &selected, Picked onPicked);

    int year() const { return m_year; }
    void stepYear(int by);
    void pickMonth(int month);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitRows();

    int m_year;
    int m_month;
    Picked m_onPicked;
    QLabel *m_yearText;
    QList<QPushButton *> m_cells;
    QPointer<QWidget> m_window;
};

// The year chips of a payment history: "All Time", this year and the five before it. A tapped
// chip is marked and reported (also when it was marked already). Chips: "chip_<text>".
class YearSelector : public QWidget
{
    Q_OBJECT
public:
    YearSelector(std::function<void(const QString &)> onYearSelected, const QString &defaultOption,
                 QWidget *parent = nullptr);

    const QStringList &yearOptions() const { return m_options; }
    QString selectedOption() const { return m_selected; }
    void select(const QString &option);

private:
    void restyle();

    std::function<void(const QString &)> m_onYearSelected;
    QStringList m_options;
    QString m_selected;
    QList<QPushButton *> m_chips;
};

} // namespace labour
