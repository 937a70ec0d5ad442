#pragma once

#include <QDate>
#include <QString>

// The date texts of the client: dates travel to and from the service as "yyyy-MM-dd" (perhaps
// followed by a time) and are shown as "dd-MM-yyyy". Patterns are read and written in the en_US
// locale, whatever the system's.
namespace core::DateText {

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

} // namespace core::DateText
