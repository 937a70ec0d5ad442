#pragma once

#include <QDate>
#include <QPushButton>
#include <QString>
#include "core/ui/fields/ChoiceField.h"
#include <QWidget>

class QMenu;

namespace core::ui {
class PickerCell;
} // namespace core::ui

// The small controls of the job card screens: the day field, the Border Heater drop-down and a
// cell of a feeder row.
namespace jobCards::ui {

// A day shown as "dd-MM-yyyy" beside a calendar icon ("<name>"); a tap opens the calendar over
// the 36,500 days either side of the moment it was made, at the shown day.
class DayField : public QPushButton
{
    Q_OBJECT
public:
    explicit DayField(const QString &name, QWidget *parent = nullptr);
    const QDate &day() const { return m_day; }
    void setDay(const QDate &day);

Q_SIGNALS:
    void picked(const QDate &day);

private:
    void open();
    QDate m_day;
    QDate m_centre;
};

// "Border Heater": "Yes", "No" or the placeholder "Select"; a tap opens the Yes/No list
// ("borderHeaterYes", "borderHeaterNo") under the field, the clear icon empties the choice.
// value() is "1" for Yes, "0" for No and "" for none.
class BorderHeaterField : public QWidget
{
    Q_OBJECT
public:
    explicit BorderHeaterField(QWidget *parent = nullptr);
    QString text() const;
    QString value() const;
    void choose(const QString &value); // "1", "0" or "" for none
    void setError(bool on);
    bool errorShown() const;
    QMenu *list() const { return m_list; }

private:
    core::ui::ChoiceField *m_field;
    QMenu *m_list;
};

// One cell of a feeder row ("<name>"), a core::ui::PickerCell: the chosen name or "Select" in a
// lighter colour, with a drop-down arrow while empty and a clear icon ("<name>Clear") once filled.
class RowCell : public QWidget
{
    Q_OBJECT
public:
    RowCell(const QString &name, const QString &value, QWidget *parent = nullptr);

Q_SIGNALS:
    void opened();
    void cleared();

private:
    core::ui::PickerCell *m_button;
};

} // namespace jobCards::ui
