/*
 * Runs ECMAScript patterns on QRegularExpression by rewriting them into PCRE2 syntax wherever the
 * two read the same characters differently. The constructor translates the pattern once and
 * compiles the result; test and matchRanges look at m_valid before they use it. Both match against
 * a copy of the text whose surrogates are replaced one for one, so positions found in the copy
 * hold for the caller's text. A construct that has no translation here makes the whole pattern
 * invalid.
 */
#include "core/text/EcmaRegExp.h"

namespace core {

namespace {

// ECMAScript WhiteSpace and LineTerminator: TAB VT FF SP NBSP ZWNBSP, the Zs category, LF CR
// LS PS. Written as the inside of a PCRE2 character class.
const QLatin1StringView kWhiteSpace("\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}"
                                    "\\x{205F}\\x{3000}\\x{FEFF}");
// Spelled out because \w and \d cover ASCII only in ECMAScript.
const QLatin1StringView kWord("A-Za-z0-9_");
const QLatin1StringView kDigit("0-9");

// Outside a class a set needs its own brackets; inside one the bare list is spliced in, so "[\d,]"
// becomes "[0-9,]".
QString bracketed(QLatin1StringView inside, bool negated = false)
{
    QString s = negated ? QStringLiteral("[^") : QStringLiteral("[");
    s += inside;
    s += u']';
    return s;
}

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A subject in which no code unit is a surrogate, so PCRE2 sees one character per code unit.
QString codeUnitSubject(const QString &text)
{
    // A text without surrogates is returned as it is. Otherwise an emoji made of a surrogate pair
    // becomes two replacement characters, and the length stays the same.
    qsizetype i = 0;
    while (i < text.size() && !text.at(i).isSurrogate())
        ++i;
    if (i == text.size())
        return text;
    QString copy = text;
    for (; i < copy.size(); ++i) {
        if (copy.at(i).isSurrogate())
            copy[i] = QChar(QChar::ReplacementCharacter);
    }
    return copy;
}

} // namespace

// Walks the pattern once, with `inClass` telling whether it is between brackets, where the same
// character can mean something else. "^\d+$" becomes "^[0-9]+\z".
QString EcmaRegExp::translate(const QString &p, bool *ok)
{
    QString out;
    out.reserve(p.size() * 2);
    bool inClass = false;
    bool good = true;
    const qsizetype n = p.size();

    // Only marks the failure: the loop condition then ends the scan, and whatever was written is
    // discarded at the return.
    auto fail = [&] { good = false; };

    for (qsizetype i = 0; i < n && good; ++i) {
        const QChar c = p.at(i);
        // codeUnitSubject leaves no surrogate in the subject, so one in the pattern could never
        // match.
        if (c.isSurrogate()) {
            fail();
            break;
        }
        if (c == u'\\') {
            // A backslash at the very end has nothing to escape.
            if (i + 1 >= n) {
                fail();
                break;
            }
            const QChar e = p.at(++i);
            switch (e.unicode()) {
            case u'd':
                out += inClass ? QString(kDigit) : bracketed(kDigit);
                break;
            case u'w':
                out += inClass ? QString(kWord) : bracketed(kWord);
                break;
            case u's':
                out += inClass ? QString(kWhiteSpace) : bracketed(kWhiteSpace);
                break;
            case u'D':
            case u'W':
            case u'S':
                // A negated set cannot be spliced into an open class as a list of members, so
                // "[\D,]" is refused.
                if (inClass) {
                    fail();
                    break;
                }
                out += bracketed(e == u'D' ? kDigit : e == u'W' ? kWord : kWhiteSpace, true);
                break;
            // Inside a class \b is the backspace character, outside it a word boundary.
            case u'b':
                out += inClass ? QStringLiteral("\\x{08}") : QStringLiteral("\\b");
                break;
            case u'B':
                out += inClass ? QStringLiteral("B") : QStringLiteral("\\B");
                break;
            case u'v':
                out += u"\\x{0B}";
                break;
            case u'f':
            case u'n':
            case u'r':
            case u't':
                out += u'\\';
                out += e;
                break;
            // \0 is the NUL character only when no digit follows; "\01" is refused.
            case u'0':
                if (i + 1 < n && isAsciiDigit(p.at(i + 1)))
                    fail();
                else
                    out += u"\\x{00}";
                break;
            case u'u':
                if (i + 4 < n && isHex(p.at(i + 1)) && isHex(p.at(i + 2)) && isHex(p.at(i + 3)) && isHex(p.at(i + 4))) {
                    const QString hex = p.mid(i + 1, 4);
                    if (QChar(char16_t(hex.toUInt(nullptr, 16))).isSurrogate())
                        fail();
                    out += u"\\x{" + hex + u'}';
                    i += 4;
                } else {
                    out += u'u';
                }
                break;
            case u'x':
                if (i + 2 < n && isHex(p.at(i + 1)) && isHex(p.at(i + 2))) {
                    out += u"\\x{" + p.mid(i + 1, 2) + u'}';
                    i += 2;
                } else {
                    out += u'x';
                }
                break;
            case u'c':
                if (i + 1 < n && isAsciiLetter(p.at(i + 1))) {
                    out += u"\\c";
                    out += p.at(++i);
                } else {
                    // A backslash that escapes nothing stands for itself, followed by "c".
                    out += u"\\\\c";
                }
                break;
            default:
                if (isAsciiDigit(e)) {
                    if (inClass) {
                        fail();
                        break;
                    }
                    // Takes the whole run of digits as one group number: "\12" becomes "\g{12}",
                    // which PCRE2 cannot read as an octal code. `i` ends on the last digit, as the
                    // loop steps on by itself.
                    qsizetype j = i;
                    while (j < n && isAsciiDigit(p.at(j)))
                        ++j;
                    out += u"\\g{" + p.mid(i, j - i) + u'}';
                    i = j - 1;
                } else if (e == u'k' && i + 1 < n && p.at(i + 1) == u'<') {
                    // Only the "\k" is written here; the "<name>" after it is copied by the
                    // following rounds as ordinary characters.
                    out += u"\\k";
                } else if (e.isLetterOrNumber() || e.isSurrogate()) {
                    if (e.isSurrogate())
                        fail();
                    // Identity escape of a letter: the letter itself.
                    out += e;
                } else {
                    // Punctuation keeps its backslash, which in PCRE2 makes it literal. Letters
                    // lose theirs above, since "\A" or "\Q" would mean something of its own there.
                    out += u'\\';
                    out += e;
                }
                break;
            }
            continue;
        }
        if (inClass) {
            if (c == u']')
                inClass = false;
            // Escaped so that PCRE2 does not take "[:" within a class for the start of a POSIX
            // class name.
            if (c == u'[')
                out += u"\\[";
            else
                out += c;
            continue;
        }
        switch (c.unicode()) {
        case u'[':
            // Handled before a class is opened, because PCRE2 takes a "]" right after "[" or "[^"
            // for a member and would read on for another "]".
            if (p.mid(i, 2) == u"[]") {
                out += u"(?!)"; // the empty class matches nothing
                ++i;
            } else if (p.mid(i, 3) == u"[^]") {
                out += u"[\\x{00}-\\x{FFFF}]"; // any code unit
                i += 2;
            } else {
                inClass = true;
                out += c;
                if (i + 1 < n && p.at(i + 1) == u'^')
                    out += p.at(++i);
            }
            break;
        case u'.':
            // The dot leaves out all four ECMAScript line terminators, not just the line feed.
            out += u"[^\\n\\r\\x{2028}\\x{2029}]";
            break;
        case u'$':
            // PCRE2's own "$" would also match before a line feed that ends the text.
            out += u"\\z";
            break;
        case u']':
            out += u"\\]";
            break;
        default:
            out += c;
            break;
        }
    }
    // The pattern ended within a class, as in "[abc".
    if (inClass)
        good = false;
    if (ok)
        *ok = good;
    return good ? out : QString();
}

EcmaRegExp::EcmaRegExp(const QString &ecmaPattern)
    : m_pattern(ecmaPattern)
{
    bool ok = false;
    const QString translated = translate(ecmaPattern, &ok);
    if (!ok)
        return;
    m_regex.setPattern(translated);
    // The second check: errors that translate copies through, such as an unclosed group, show up
    // only when the pattern is compiled.
    m_valid = m_regex.isValid();
}

bool EcmaRegExp::test(const QString &text) const
{
    if (!m_valid)
        return false;
    return m_regex.match(codeUnitSubject(text)).hasMatch();
}

QList<std::pair<qsizetype, qsizetype>> EcmaRegExp::matchRanges(const QString &text) const
{
    QList<std::pair<qsizetype, qsizetype>> ranges;
    if (!m_valid)
        return ranges;
    const QString subject = codeUnitSubject(text);
    qsizetype offset = 0;
    // The end itself is a valid offset, since an empty match can lie there.
    while (offset <= subject.size()) {
        // Matches from an offset in the full subject, not in a cut-off rest, so \b and lookbehinds
        // still see what comes before.
        const QRegularExpressionMatch m = m_regex.match(subject, offset);
        if (!m.hasMatch())
            break;
        const qsizetype start = m.capturedStart();
        const qsizetype length = m.capturedLength();
        ranges.append({start, length});
        // An empty match moves on by one, or the loop would find it forever: "x*" on "ab" gives
        // (0, 0), (1, 0) and (2, 0), then offset 3 ends it.
        offset = start + (length > 0 ? length : 1);
    }
    return ranges;
}

} // namespace core
