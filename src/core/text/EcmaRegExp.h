#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <utility>

namespace core {

// A regular expression written in ECMAScript syntax and matched with ECMAScript semantics
// (case-sensitive, not multi-line, not in Unicode mode) on the UTF-16 code units of a text.
//
// QRegularExpression is PCRE2 in UTF mode, which differs in ways that matter to input rules:
// its `\s` lacks U+00A0, U+FEFF, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F and
// U+3000; its `.` matches U+2028, U+2029 and \r; its `$` also matches before a final line
// break; `\v` is a class and unknown letter escapes are errors; and it counts a character
// outside the Basic Multilingual Plane as one where ECMAScript sees two code units. The
// pattern is therefore rewritten into an equivalent PCRE2 pattern, and the subject is
// matched with every surrogate code unit standing in as U+FFFD, so that each code unit is
// one character and offsets stay those of the original text.
//
// Not supported (the pattern reports invalid): `\D`, `\S`, `\W` inside a character class,
// legacy octal escapes, and surrogate code units or characters outside the Basic
// Multilingual Plane written in the pattern itself.
class EcmaRegExp
{
public:
    EcmaRegExp() = default;
    explicit EcmaRegExp(const QString &ecmaPattern);

    bool isValid() const { return m_valid; }
    QString pattern() const { return m_pattern; }
    // The PCRE2 form the pattern was rewritten to.
    QString translatedPattern() const { return m_regex.pattern(); }

    // RegExp.prototype.test: true when the pattern matches anywhere in the text
    // (an anchored pattern therefore has to match all of it).
    bool test(const QString &text) const;

    // Every match as (offset, length) in UTF-16 code units, scanning left to right the way
    // String.prototype.replace with a global pattern does (an empty match moves on by one).
    QList<std::pair<qsizetype, qsizetype>> matchRanges(const QString &text) const;

    // The rewrite on its own; *ok tells whether the pattern could be translated.
    static QString translate(const QString &ecmaPattern, bool *ok = nullptr);

private:
    QString m_pattern;
    QRegularExpression m_regex;
    bool m_valid = false;
};

} // namespace core
