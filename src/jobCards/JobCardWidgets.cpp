/*
 * Builds the day field, the Border Heater choice and the feeder row cell from the shared field
 * widgets. The day field keeps its own date and opens the calendar on it. The Border Heater field
 * leaves its choice and error state in the inner ChoiceField and adds the Yes/No menu, whose
 * actions go through choose(). The row cell passes on the signals of its button, so acting on a
 * tap is left to the owner.
 */
#include "jobCards/JobCardWidgets.h"
#include "core/ui/theme/Theme.h"

#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/pages/TopBar.h"
#include "core/ui/fields/PickerCell.h"
#include "core/ui/buttons/SingleTap.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace jobCards::ui {

DayField::DayField(const QString &name, QWidget *parent)
    : QPushButton(parent)
    , m_centre(QDate::currentDate())
{
    setObjectName(name);
    setIcon(core::ui::icon(QStringLiteral("calendar_today"), core::ui::colour(core::ui::Colour::Icon)));
    // Places the icon to the right of the text.
    setLayoutDirection(Qt::RightToLeft);
    setToolTip(QStringLiteral("Choose date"));
    core::ui::setFieldButtonLook(this);
    setDay(m_centre);
    connect(this, &QPushButton::clicked, this, &DayField::open);
}

void DayField::setDay(const QDate &day)
{
    // Does not emit picked(), so setting a day from code is silent; the signal comes from a choice
    // in the calendar alone.
    m_day = day;
    setText(QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("dd-MM-yyyy")));
}

void DayField::open()
{
    // Takes the focus from a text field still being typed in before the calendar covers it.
    if (QWidget *focused = window()->focusWidget())
        focused->clearFocus();
    core::ui::DatePickerDialog::openAround(this, m_day, m_centre, [this](const QDate &d) {
        // The day is stored before the signal goes out, so a listener that calls day() already
        // gets the new one.
        setDay(d);
        Q_EMIT picked(d);
    });
}

BorderHeaterField::BorderHeaterField(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_field = new core::ui::ChoiceField(QStringLiteral("borderHeater"), QStringLiteral("Border Heater"),
                                        QStringLiteral("Select"), QStringLiteral("Please select Yes or No"), this);
    column->addWidget(m_field);
    m_list = new QMenu(this);
    m_list->setObjectName(QStringLiteral("borderHeaterList"));
    QAction *yes = m_list->addAction(QStringLiteral("Yes"));
    yes->setObjectName(QStringLiteral("borderHeaterYes"));
    m_list->addSeparator();
    QAction *no = m_list->addAction(QStringLiteral("No"));
    no->setObjectName(QStringLiteral("borderHeaterNo"));
    // The actions pass the value to send; choose() turns it back into the label.
    connect(yes, &QAction::triggered, this, [this] { choose(QStringLiteral("1")); });
    connect(no, &QAction::triggered, this, [this] { choose(QStringLiteral("0")); });
    connect(m_field, &core::ui::ChoiceField::opened, this, [this] {
        // Asking for the list while it is open closes it, so the same tap works as a toggle.
        if (m_list->isVisible()) {
            m_list->close();
            return;
        }
        QWidget *box = m_field->field()->edit();
        // Measured at each opening, because the width of the box can change with the layout.
        m_list->setMinimumWidth(box->width());
        m_list->popup(box->mapToGlobal(QPoint(0, box->height())));
    });
    connect(m_field, &core::ui::ChoiceField::changed, m_list, &QMenu::close);
}

QString BorderHeaterField::text() const
{
    return m_field->chosenName();
}

QString BorderHeaterField::value() const
{
    return m_field->chosenId();
}

void BorderHeaterField::choose(const QString &value)
{
    if (value == QLatin1String("1") || value == QLatin1String("0")) {
        m_field->setChoice(value == QLatin1String("1") ? QStringLiteral("Yes") : QStringLiteral("No"), value);
        // A valid choice takes the error mark away; emptying the choice, in the branch below, does
        // not call setError().
        m_field->setError(false);
    } else {
        m_field->setChoice(QString(), QString());
    }
    m_list->close();
}

void BorderHeaterField::setError(bool on)
{
    m_field->setError(on);
}

bool BorderHeaterField::errorShown() const
{
    // Reads the mark from the field itself, so there is no second flag to keep in step.
    return m_field->field()->iconShown();
}

RowCell::RowCell(const QString &name, const QString &value, QWidget *parent)
    : QWidget(parent)
{
    // For the name "feeder0" the cell is "feeder0Cell", its button "feeder0" and the clear icon
    // "feeder0Clear".
    setObjectName(name + QStringLiteral("Cell"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_button = new core::ui::PickerCell(QStringLiteral("Select"), this);
    m_button->setObjectName(name);
    m_button->clearButton()->setObjectName(name + QStringLiteral("Clear"));
    // The class has no setter for the value, so an owner that wants another one shown makes a new
    // cell.
    m_button->showChoice(value);
    row->addWidget(m_button, 1);
    core::ui::passOn(m_button, &QPushButton::clicked, this, &RowCell::opened);
    core::ui::passOn(m_button, &core::ui::PickerCell::cleared, this, &RowCell::cleared);
}

} // namespace jobCards::ui
