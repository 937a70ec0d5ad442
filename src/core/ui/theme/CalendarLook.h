#pragma once

class QCalendarWidget;
class QDate;

namespace core::ui {

// Dresses `calendar` as the kit's calendar (property "calendar", which the style sheet reads): its
// navigation bar on the surface with the theme's chevrons for the months and the month and year in
// ink, the weekday names in the hint colour, every day in ink (the weekend too), the days outside
// the calendar's range and its month greyed, the chosen day filled in the action colour. The month
// arrows are named ("Previous month", "Next month").
void dressCalendar(QCalendarWidget *calendar);

// Shades the days from `start` to `end` on `calendar` in the theme's chosen ground (the range a
// range picker is choosing); an empty or invalid range shades none.
void shadeCalendarRange(QCalendarWidget *calendar, const QDate &start, const QDate &end);

} // namespace core::ui
