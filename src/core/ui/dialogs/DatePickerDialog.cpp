/*
 * Lets the user choose one day and hands it to a callback. open() builds the card and shows it;
 * openAround() does the same with a range worked out from a centre day. The buttons, a day's
 * activation and the save intent lead to confirm(), cancel() or reset(), which share m_done so
 * that only the first one to finish takes effect. The callbacks run after the card has been told
 * to close.
 */
#include "core/ui/dialogs/DatePickerDialog.h"
#include "core/ui/dialogs/DialogCard.h"

#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/BoldFont.h"
#include "core/ui/theme/CalendarLook.h"
#include "core/ui/dialogs/SafeDialog.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace core::ui {

DatePickerDialog::Texts DatePickerDialog::doneCancel(const QString &heading)
{
    Texts texts;
    texts.done = QStringLiteral("Done");
    texts.cancel = QStringLiteral("Cancel");
    texts.heading = heading;
    return texts;
}

DatePickerDialog::DatePickerDialog(const QDate &initial, const QDate &first, const QDate &last, Picked onPicked,
                                   const Texts &texts, QWidget *parent)
    : QWidget(parent)
    , m_calendar(new QCalendarWidget(this))
    , m_onPicked(std::move(onPicked))
{
    setObjectName(QStringLiteral("datePicker"));
    setDialogKind(this, DialogKind::Picker);
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_calendar->setDateRange(first, last);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // An invalid initial day falls back to today. QCalendarWidget holds the selection within the
    // range set above, so a day outside it becomes the nearest bound.
    m_calendar->setSelectedDate(initial.isValid() ? initial : QDate::currentDate());
    ui::dressCalendar(m_calendar);
    if (!texts.heading.isEmpty()) {
        auto *heading = new QLabel(texts.heading, this);
        heading->setObjectName(QStringLiteral("selectedDateTitle"));
        auto *day = new QLabel(this);
        day->setObjectName(QStringLiteral("selectedDate"));
        ui::setBoldFont(day, 1.6);
        const auto show = [day, calendar = m_calendar, format = texts.dayFormat] {
            day->setText(QLocale(QLocale::English, QLocale::UnitedStates).toString(calendar->selectedDate(), format));
        };
        // The calendar already has its day and the signal is not connected yet, so the label needs
        // this first fill.
        show();
        connect(m_calendar, &QCalendarWidget::selectionChanged, day, show);
        column->addWidget(heading);
        column->addWidget(day);
    }
    column->addWidget(m_calendar);

    auto *buttons = new QHBoxLayout;
    // Kept so that setReset() can add its button to the row later.
    m_buttons = buttons;
    buttons->addStretch(1);
    auto *cancelButton = ui::kindButton(ui::ButtonKind::Text, texts.cancel, QStringLiteral("dateCancel"), this);
    auto *okButton = ui::kindButton(ui::ButtonKind::Text, texts.done, QStringLiteral("dateOk"), this);
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    column->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &DatePickerDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &DatePickerDialog::cancel);
    connect(m_calendar, &QCalendarWidget::activated, this, &DatePickerDialog::confirm);
    bindIntent(this, Intent::SaveIntent, [this] { confirm(); });
}

DatePickerDialog *DatePickerDialog::open(QWidget *context, const QDate &initial, const QDate &first, const QDate &last,
                                         Picked onPicked, const Texts &texts)
{
    auto *dialog = new DatePickerDialog(initial, first, last, std::move(onPicked), texts);
    showSafeDialog(context, dialog, false);
    return dialog;
}

DatePickerDialog *DatePickerDialog::openAround(QWidget *context, const QDate &initial, const QDate &centre,
                                               Picked onPicked, const Texts &texts)
{
    // With a centre of 1 January 2024 the last day offered is 8 December 2123, as 36500 days leave
    // out the leap days. The QPointer turns null when the context is destroyed, and the picked day
    // is then dropped.
    return open(
        context, initial, centre.addDays(-kSpanDays), centre.addDays(kSpanDays),
        [context = QPointer<QWidget>(context), onPicked = std::move(onPicked)](const QDate &d) {
            if (context)
                onPicked(d);
        },
        texts);
}

void DatePickerDialog::confirm()
{
    if (m_done)
        return;
    // Runs before m_done is set, so a refused day leaves the card usable and the user can confirm
    // another. An invalid selection skips the check; the card then closes without calling
    // onPicked.
    if (m_accept && m_calendar->selectedDate().isValid() && !m_accept(m_calendar->selectedDate()))
        return;
    m_done = true;
    // Close first: what the caller does with the date may open another dialog over this one.
    const QDate picked = m_calendar->selectedDate();
    // Moved to a local, like the date, so that nothing after the close reads a member of the
    // dialog.
    Picked onPicked = std::move(m_onPicked);
    if (auto *nav = Navigator::of(this))
        nav->close(this, true);
    if (onPicked && picked.isValid())
        onPicked(picked);
}

void DatePickerDialog::setReset(std::function<void()> onReset)
{
    m_onReset = std::move(onReset);
    // A second call only replaces the callback; the button already there runs the new one.
    if (findChild<QPushButton *>(QStringLiteral("dateReset")))
        return;
    auto *resetButton =
        ui::kindButton(ui::ButtonKind::Text, QStringLiteral("RESET"), QStringLiteral("dateReset"), this);
    // Index 0 is ahead of the stretch, so RESET stands at the left while the other buttons stay at
    // the right.
    m_buttons->insertWidget(0, resetButton);
    connect(resetButton, &QPushButton::clicked, this, &DatePickerDialog::reset);
}

// Closes with no value, unlike confirm(), which closes with true; the accept check and onPicked
// are not involved.
void DatePickerDialog::reset()
{
    if (m_done)
        return;
    m_done = true;
    std::function<void()> onReset = std::move(m_onReset);
    if (auto *nav = Navigator::of(this))
        nav->close(this);
    if (onReset)
        onReset();
}

void DatePickerDialog::cancel()
{
    if (m_done)
        return;
    m_done = true;
    if (auto *nav = Navigator::of(this))
        nav->close(this);
}

} // namespace core::ui
