#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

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

} // namespace core::DateText
