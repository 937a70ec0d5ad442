/*
 * Keeps a date as service text and shows it on a button in display form. A click opens the
 * calendar, and a pick is stored, shown and then announced, so date() already gives the new value
 * when picked() is heard. Setting a date from code sends no signal and leaves the calendar's
 * centre alone.
 */
#include "core/ui/fields/DateRow.h"

#include "core/text/DateText.h"
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/buttons/DropDownArrow.h"
#include "core/ui/theme/FieldLook.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/theme/Theme.h"

namespace core::ui {

namespace {
const QString kShownDate = QStringLiteral("dd/MM/yyyy");
} // namespace

DateRow::DateRow(QWidget *parent)
    : QPushButton(parent)
    , m_centre(QDate::currentDate())
{
    setObjectName(QStringLiteral("dateRow"));
    setIcon(core::ui::icon(QStringLiteral("calendar_today"), core::ui::colour(core::ui::Colour::Icon)));
    setToolTip(QStringLiteral("Choose date"));
    core::ui::setFieldButtonLook(this);
    core::ui::showDropDownArrow(this);
    setDate(QString());
    connect(this, &QPushButton::clicked, this, &DateRow::open);
}

void DateRow::setDate(const QString &serviceDate)
{
    m_date = serviceDate;
    // Empty text shows today while date() stays empty; text that yields no valid date shows the
    // placeholder.
    const QDate shown = serviceDate.isEmpty() ? QDate::currentDate() : core::DateText::readServiceDate(serviceDate);
    const QString text =
        shown.isValid() ? core::DateText::toDisplayText(shown, kShownDate) : core::DateText::placeholder();
    setText(text);
}

void DateRow::open()
{
    const QDate chosen = core::DateText::readServiceDate(m_date);
    const QDate initial = chosen.isValid() ? chosen : QDate::currentDate();
    core::ui::DatePickerDialog::openAround(this, initial, m_centre, [this](const QDate &d) {
        // The centre moves only on a pick, so the new range applies from the next opening.
        if (!m_centreFixed)
            m_centre = d;
        setDate(core::DateText::toServiceText(d));
        Q_EMIT picked(m_date);
    });
}

} // namespace core::ui
