#pragma once

#include <QDate>
#include <QPushButton>
#include <QString>

namespace core::ui {

// The date row: a calendar icon, the date as "dd/MM/yyyy" and a drop-down arrow ("dateRow").
// A tap opens the calendar 36,500 days either side of `centre`, at the shown date.
class DateRow : public QPushButton
{
    Q_OBJECT
public:
    explicit DateRow(QWidget *parent = nullptr);
    // The chosen date ("" for none: today is shown).
    void setDate(const QString &serviceDate);
    const QString &date() const { return m_date; }

Q_SIGNALS:
    void picked(const QString &serviceDate);

private:
    void open();

    QString m_date;
    QDate m_centre;
};

} // namespace core::ui
