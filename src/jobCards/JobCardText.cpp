/*
 * Converts between the texts of the service and what the job card screens show or send. The
 * functions keep no state between calls; the current time is passed in by the caller, so a result
 * depends on the arguments alone. Input that cannot be read falls back to a fixed result instead
 * of an error.
 */
#include "jobCards/JobCardText.h"

#include "core/api/OrderedJson.h"
#include "core/text/DateText.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace jobCards::text {

QString showDate(const QString &serviceText)
{
    const auto at = core::DateText::parseDateTime(serviceText);
    // The fixed English locale keeps the digits the same whatever language the system is set to.
    return at ? QLocale(QLocale::English, QLocale::UnitedStates).toString(at->date(), QStringLiteral("dd-MM-yyyy"))
              : serviceText;
}

QString showDateTime(const QString &serviceText)
{
    const auto at = core::DateText::parseDateTime(serviceText);
    return at ? QLocale(QLocale::English, QLocale::UnitedStates).toString(*at, QStringLiteral("dd-MM-yyyy  HH:mm"))
              : serviceText;
}

QString listingBorderHeater(const QString &value)
{
    return value == QLatin1String("1") ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString detailsBorderHeater(const QString &value)
{
    // An empty or unknown value gives Yes here but No in listingBorderHeater(), so the two cannot
    // be merged.
    return value == QLatin1String("0") ? QStringLiteral("No") : QStringLiteral("Yes");
}

QString formatDurationForApi(int seconds)
{
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // 3725 seconds: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, giving "01:02:05".
    return two(seconds / 3600) + u':' + two(seconds / 60 % 60) + u':' + two(seconds % 60);
}

QString twelveHour(const QTime &time)
{
    // Hours 0 and 12 both leave 0 and are shown as 12; hour 13 becomes 1.
    const int h = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString jobDateToSend(const QString &pickedDay, const QDateTime &opened, const QDateTime &now)
{
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    if (pickedDay.isEmpty())
        return c.toString(opened, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Opened at 09:00 and sent at 09:20, a form with a picked day carries 09:20, one without
    // carries 09:00.
    return pickedDay + u' ' + c.toString(now.time(), QStringLiteral("HH:mm:ss"));
}

int storedRowCount(const QString &stored)
{
    // Turns away "", "-3" and "2.5", which therefore count as 0.
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    if (!whole.match(stored).hasMatch())
        return 0;
    // A count from the service builds that many rows of widgets: more than a form can hold is
    // taken as the most it holds (a long run of digits too).
    bool ok = false;
    const qlonglong n = stored.toLongLong(&ok);
    // The text is known to be digits, so a failed conversion means a number too large, hence the
    // maximum and not 0. "7" gives 7 and "120" gives 50.
    return ok ? int(std::min<qlonglong>(n, kMaxStoredRows)) : kMaxStoredRows;
}

QString rowsJson(const QList<FeederRow> &rows)
{
    QStringList list;
    for (const FeederRow &row : rows) {
        // The ids alone decide; the names are not sent.
        if (row.complete())
            list.append(core::JsonRow()
                            .add(QLatin1String("feeder"), row.feederId)
                            .add(QLatin1String("color"), row.colourId)
                            .add(QLatin1String("shade"), row.shadeId)
                            .text());
    }
    return QStringLiteral("{\"job_card\":") + core::jsonList(list) + u'}';
}

} // namespace jobCards::text
