/*
 * Colours a calendar's weekday header, days and month arrows from the theme, and marks single days
 * on the page shown. Dressing sets the standing formats once and connects to the page change; the
 * day marks are worked out anew at each page turn and each new range. The range lives in two
 * properties of the calendar itself, so shading may be asked for before or after dressing.
 */
#include "core/ui/theme/CalendarLook.h"

#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/LookProperty.h"
#include "core/ui/theme/Theme.h"

#include <QCalendarWidget>
#include <QDate>
#include <QTextCharFormat>
#include <QToolButton>

namespace core::ui {

namespace {

constexpr int kDaysShown = 6 * 7;

// The first day of the six weeks `calendar` shows for its current month.
QDate firstShownDay(const QCalendarWidget *calendar)
{
    // Counts back from the 1st to the week's first day. With weeks from Monday, a 1st on Wednesday
    // gives (3 - 1 + 7) % 7 = 2 days; the + 7 keeps the sum from going negative when weeks start
    // on Sunday (7).
    const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
    int lead = (first.dayOfWeek() - int(calendar->firstDayOfWeek()) + 7) % 7;
    if (lead == 0)
        lead = 7; // the calendar shows a whole week of the month before
    return first.addDays(-lead);
}

// Sets the formats of the days shown: out of the range greyed, the range shaded, today marked.
// (The days of the months before and after are greyed by the calendar itself.)
void markShownDays(QCalendarWidget *calendar)
{
    const QDate start = calendar->property("rangeStart").toDate();
    const QDate end = calendar->property("rangeEnd").toDate();
    // A null date clears the formats of all dates, so marks of the last page or range do not
    // linger.
    calendar->setDateTextFormat(QDate(), QTextCharFormat());
    const QDate from = firstShownDay(calendar);
    for (int i = 0; i < kDaysShown; ++i) {
        const QDate day = from.addDays(i);
        QTextCharFormat format;
        if (day < calendar->minimumDate() || day > calendar->maximumDate())
            format.setForeground(colour(Colour::Disabled));
        // Both ends are shaded: an equal start and end shade one day, a start after the end none.
        if (start.isValid() && end.isValid() && day >= start && day <= end)
            format.setBackground(colour(Colour::Chosen));
        if (day == QDate::currentDate()) {
            format.setFontWeight(QFont::Bold);
            format.setFontUnderline(true);
            // Today keeps the grey when it is out of range; bold and underline still mark it.
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                format.setForeground(colour(Colour::BandInk));
        }
        // A day with nothing special gets no format and falls back to its weekday's.
        if (format.propertyCount() > 0)
            calendar->setDateTextFormat(day, format);
    }
}

} // namespace

void dressCalendar(QCalendarWidget *calendar)
{
    setLookProperty(calendar, "calendar", true);
    if (auto *previous = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"))) {
        previous->setToolTip(QStringLiteral("Previous month"));
        setChevron(previous, Chevron::Back);
    }
    if (auto *next = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"))) {
        next->setToolTip(QStringLiteral("Next month"));
        setChevron(next, Chevron::Forward);
    }
    QTextCharFormat weekday;
    weekday.setForeground(colour(Colour::Hint));
    weekday.setBackground(colour(Colour::Surface));
    weekday.setFontWeight(QFont::Bold);
    calendar->setHeaderTextFormat(weekday);
    QTextCharFormat day;
    day.setForeground(colour(Colour::Ink));
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        calendar->setWeekdayTextFormat(Qt::DayOfWeek(d), day);
    // Only the 42 days of one page carry marks, so each page turn needs them set again.
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar, [calendar] { markShownDays(calendar); });
    markShownDays(calendar);
}

void shadeCalendarRange(QCalendarWidget *calendar, const QDate &start, const QDate &end)
{
    calendar->setProperty("rangeStart", start);
    calendar->setProperty("rangeEnd", end);
    markShownDays(calendar);
}

} // namespace core::ui
