#pragma once

#include <QDate>
#include <QPushButton>
#include <QString>

namespace core::ui {

// The date row: a calendar icon, the date as "dd/MM/yyyy" and a drop-down arrow ("dateRow").
// A tap opens the calendar at the shown date, 36,500 days either side of its centre: the day the
// row was made, then the day picked last, or always the day the row was made with a fixed centre.
class DateRow : public QPushButton
{
    Q_OBJECT
public:
    explicit DateRow(QWidget *parent = nullptr);
    // The chosen date ("" for none: today is shown).
    void setDate(const QString &serviceDate);
    const QString &date() const { return m_date; }
    // The calendar keeps the range of the day the row was made.
    void setCentreFixed(bool fixed) { m_centreFixed = fixed; }

Q_SIGNALS:
    void picked(const QString &serviceDate);

private:
    void open();

    QString m_date;
    QDate m_centre;
    bool m_centreFixed = false;
};

} // namespace core::ui
