/*
 * Judges single form fields: each check matches the whole text against an anchored pattern and
 * adds a length test where the pattern sets no limit. The patterns are function-local statics,
 * built on a check's first call and reused afterwards.
 */
#include "core/text/Util.h"

#include "core/text/EcmaRegExp.h"

namespace core {

namespace {

// Empty text fails here, which isLastNameValid relies on because its own pattern also matches
// nothing at all.
bool lengthWithin(const QString &text, qsizetype max)
{
    return !text.isEmpty() && text.size() <= max;
}

} // namespace

bool Util::isMobileValid(const QString &text)
{
    // "0000000000" passes the first pattern and is refused only by the second.
    static const EcmaRegExp digits(QStringLiteral("^[0-9]{10,13}$"));
    static const EcmaRegExp zeros(QStringLiteral("^0+$"));
    return digits.test(text) && !zeros.test(text);
}

bool Util::isFullNameValid(const QString &text)
{
    static const EcmaRegExp name(QStringLiteral("^[a-zA-Z0-9 _-]+$"));
    return lengthWithin(text, 50) && name.test(text);
}

bool Util::isLastNameValid(const QString &text)
{
    static const EcmaRegExp name(QStringLiteral("(^[a-zA-Z ]*$)"));
    return lengthWithin(text, 25) && name.test(text);
}

bool Util::isOTPValid(const QString &text)
{
    // The star accepts any number of digits, none included, so the size test alone demands four.
    static const EcmaRegExp digits(QStringLiteral("(^[0-9]*$)"));
    return text.size() == 4 && digits.test(text);
}

bool Util::isPinCodeValid(const QString &text)
{
    static const EcmaRegExp digits(QStringLiteral("^\\d{6}$"));
    return digits.test(text);
}

bool Util::validateCustomEmail(const QString &text)
{
    static const EcmaRegExp email(QStringLiteral("^[a-zA-Z0-9._]+@[a-zA-Z0-9]+\\.[a-zA-Z]{2,}$"));
    return lengthWithin(text, 100) && email.test(text);
}

bool Util::isEmailValid(const QString &text)
{
    static const EcmaRegExp email(QString::fromUtf16(
        uR"re(^(([^<>()[\]\\.,;:\s@\"]+(\.[^<>()[\]\\.,;:\s@\"]+)*)|(\".+\"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$)re"));
    return email.test(text);
}

} // namespace core
