#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The date texts of the client: dates travel to and from the service as "yyyy-MM-dd" (perhaps
// followed by a time) and are shown as "dd-MM-yyyy". Patterns are read and written in the en_US
// locale, whatever the system's.
//
// Dates and times as the service writes them, read defensively: a text that does not read as a
// date never fails, it yields nothing (or the placeholder where a text is shown).
namespace core::DateText {

// Shown where a date or time from the service cannot be read.
QString placeholder();

// An ISO 8601 date-time ("2026-03-05 14:20:00", "2026-03-05T14:20:00Z", "2026-03-05", with or
// without milliseconds and a zone); a text without a zone is local time. Nothing for any other
// text, the empty one included.
std::optional<QDateTime> parseDateTime(const QString &text);

// How long ago `text` was, as of `now`: "Just now", "<n> seconds ago", "1 minute ago", ...,
// "2 years ago". Whole days count as weeks from 7, months from 30 and years from 365 on; a time
// in the future is "Just now". The empty text gives the empty text and a text that does not read
// as a date-time gives the placeholder.
QString timeAgoSinceDate(const QString &text, const QDateTime &now);
// The same as of the machine's current time.
QString timeAgoSinceDate(const QString &text);

inline constexpr const char *servicePattern = "yyyy-MM-dd";
inline constexpr const char *displayPattern = "dd-MM-yyyy";

// A "yyyy-MM-dd" date at the start of `text`, optionally followed by a time after a blank or
// "T" ("2024-03-05", "2024-03-05 10:20:00", "2024-03-05T10:20"); an invalid date otherwise.
QDate readServiceDate(const QString &text);

// `date` as "yyyy-MM-dd"; the empty text for an invalid date.
QString toServiceText(const QDate &date);

// `date` written with `pattern` ("dd-MM-yyyy" unless given); the empty text for an invalid date.
QString toDisplayText(const QDate &date, const QString &pattern = QString::fromLatin1(displayPattern));

// A service date text shown as "dd-MM-yyyy": `placeholder` when the text is empty or not a date.
QString showServiceDate(const QString &text, const QString &placeholder = QString());

// The date of the local reports: "N/A" for the empty text, the "yyyy-MM-dd" date (perhaps with a
// time) as "dd-MM-yyyy", and "Invalid Date" for any other text.
//   formatDate("2024-03-05 09:30:00") == "05-03-2024"
QString formatDate(const QString &text);

// "hh:mm a" of a date-time text in local time; empty when it does not read.
QString timeText(const QString &dateTime);
// A date or date-time text written in `format`; the placeholder when it does not read.
QString dateText(const QString &text, const QString &format);

} // namespace core::DateText
