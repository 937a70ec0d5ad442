/*
 * Reads date texts and writes them out again for display, along two paths. parseDateTime reads a
 * full ISO date-time for the elapsed-time, timeText and dateText functions, while readServiceDate
 * takes just the ten date characters for showServiceDate and formatDate. Neither reader throws on
 * a bad text: the caller gets nullopt or an invalid QDate and picks its own substitute.
 */
#include "core/text/DateText.h"

#include <QLocale>

namespace core::DateText {

QString placeholder()
{
    return QStringLiteral("-");
}

std::optional<QDateTime> parseDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QDateTime d = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

namespace {

QString ago(qint64 count, const char *one, const char *many)
{
    // `many` brings its own leading blank, so 3 with " days ago" gives "3 days ago".
    return count == 1 ? QString::fromLatin1(one) : QString::number(count) + QLatin1String(many);
}

} // namespace

QString timeAgoSinceDate(const QString &text, const QDateTime &now)
{
    // Tested before parsing, so that a blank text gives "" and not the placeholder.
    if (text.trimmed().isEmpty())
        return QString();
    const auto then = parseDateTime(text);
    if (!then)
        return placeholder();

    // Whole units of the elapsed time, the fraction dropped; a time ahead of now is negative
    // throughout and so falls through to "Just now".
    const qint64 elapsedMs = then->msecsTo(now);
    const qint64 days = elapsedMs / (24 * 3600 * 1000LL);
    const qint64 hours = elapsedMs / (3600 * 1000LL);
    const qint64 minutes = elapsedMs / (60 * 1000LL);
    const qint64 seconds = elapsedMs / 1000;

    // Largest unit first, as each test asks only for one whole unit: 45 days give 45 / 365 = 0,
    // then 45 / 30 = 1, so "1 month ago"; 364 days give "12 months ago".
    if (days / 365 >= 1)
        return ago(days / 365, "1 year ago", " years ago");
    if (days / 30 >= 1)
        return ago(days / 30, "1 month ago", " months ago");
    if (days / 7 >= 1)
        return ago(days / 7, "1 week ago", " weeks ago");
    if (days >= 1)
        return ago(days, "1 day ago", " days ago");
    if (hours >= 1)
        return ago(hours, "1 hour ago", " hours ago");
    if (minutes >= 1)
        return ago(minutes, "1 minute ago", " minutes ago");
    // 2,999 ms count as 2 seconds and still read "Just now"; from 3 on no singular form is needed.
    if (seconds < 3)
        return QStringLiteral("Just now");
    return QString::number(seconds) + QLatin1String(" seconds ago");
}

QString timeAgoSinceDate(const QString &text)
{
    return timeAgoSinceDate(text, QDateTime::currentDateTime());
}

namespace {
const QLocale &locale()
{
    static const QLocale l(QLocale::English, QLocale::UnitedStates);
    return l;
}
} // namespace

QDate readServiceDate(const QString &text)
{
    const QString t = text.trimmed();
    // Exactly ten characters of date, then nothing or a time.
    if (t.size() < 10 || (t.size() > 10 && t.at(10) != u' ' && t.at(10) != u'T'))
        return {};
    // The time after the tenth character is dropped unread, so no zone can shift the day.
    return locale().toDate(t.left(10), QString::fromLatin1(servicePattern));
}

QString toServiceText(const QDate &date)
{
    return date.isValid() ? locale().toString(date, QString::fromLatin1(servicePattern)) : QString();
}

QString toDisplayText(const QDate &date, const QString &pattern)
{
    return date.isValid() ? locale().toString(date, pattern) : QString();
}

QString showServiceDate(const QString &text, const QString &placeholder)
{
    // The parameter hides the function placeholder() here.
    const QDate d = readServiceDate(text);
    return d.isValid() ? toDisplayText(d) : placeholder;
}

QString formatDate(const QString &text)
{
    // Not trimmed: a text of blanks gives "Invalid Date", not "N/A".
    if (text.isEmpty())
        return QStringLiteral("N/A");
    const QDate d = readServiceDate(text);
    return d.isValid() ? toDisplayText(d) : QStringLiteral("Invalid Date");
}

QString timeText(const QString &dateTime)
{
    const auto when = parseDateTime(dateTime);
    if (!when)
        return QString();
    // A text with a zone is converted first: "2026-03-05T14:20:00Z" reads "07:50 PM" on a machine
    // at UTC+05:30.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(when->toLocalTime(), QStringLiteral("hh:mm AP"));
}

QString dateText(const QString &text, const QString &format)
{
    const auto when = parseDateTime(text);
    if (!when)
        return placeholder();
    // Unlike timeText, keeps the zone of the text: 14:20Z is written as 14:20.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(*when, format);
}

} // namespace core::DateText
