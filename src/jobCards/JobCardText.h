#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The pure rules of the job card screens: how dates, times and the border heater are shown,
// the texts sent for a date and time, the stored default row count and the rows' JSON.
namespace jobCards::text {

// A job date as "dd-MM-yyyy"; a text that does not read as a date is shown as it is.
QString showDate(const QString &serviceText);
// A start or end date-time as "dd-MM-yyyy", two blanks, "HH:mm"; a text that does not read as
// a date-time is shown as it is.
QString showDateTime(const QString &serviceText);

// The listing's reading: "Yes" for "1", else "No".
QString listingBorderHeater(const QString &value);
// The details' reading: "No" for "0", else "Yes" (the empty text included).
QString detailsBorderHeater(const QString &value);

// A duration of whole seconds as "HH:mm:ss", each part at least two digits (hours may exceed 23).
QString formatDurationForApi(int seconds);
// A time of day on a 12-hour clock: "09:05 AM", "12:00 PM", "12:10 AM".
QString twelveHour(const QTime &time);

// "job_date" of a new job card: a picked day ("yyyy-MM-dd") with the time of `now`; with no day
// picked, the moment the form opened.
QString jobDateToSend(const QString &pickedDay, const QDateTime &opened, const QDateTime &now);

// The most rows a stored default row count makes.
inline constexpr int kMaxStoredRows = 50;
// The stored default row count: a whole decimal number of zero or more, at most kMaxStoredRows;
// anything else is 0.
int storedRowCount(const QString &stored);

// One feeder row of a standalone job card: the name shown and the master id sent, per column.
struct FeederRow
{
    QString feederName, feederId;
    QString colourName, colourId;
    QString shadeName, shadeId;
    bool complete() const { return !feederId.isEmpty() && !colourId.isEmpty() && !shadeId.isEmpty(); }
};

// "json_data": {"job_card":[{"feeder":..,"color":..,"shade":..}, ...]} of the complete rows, in
// order, as compact JSON.
QString rowsJson(const QList<FeederRow> &rows);

} // namespace jobCards::text
