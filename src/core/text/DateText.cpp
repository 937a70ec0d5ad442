#include "core/text/DateText.h"

#include <QLocale>

namespace core::DateText {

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
    const QDate d = readServiceDate(text);
    return d.isValid() ? toDisplayText(d) : placeholder;
}

} // namespace core::DateText
