/*
 * Checks EcmaRegExp against tables of patterns and texts, then the Util form checks against tables
 * of accepted and refused input. Qt Test runs a slot ending in _data first, then calls the slot of
 * the same name once per row, with the values fetched by column name. The pattern tables fix what
 * a match means: UTF-16 units, ASCII digits and a strict end of text. The validator tables go over
 * the same edges, such as trailing newlines, foreign digits and lengths at a limit. Rows change no
 * shared state, so their order does not matter.
 */
#include "core/text/EcmaRegExp.h"
#include "core/text/Util.h"

#include <QtTest>

using namespace core;

namespace {

// Spells a text by its code units, so a row can hold a lone surrogate, a NUL or an invisible
// character. Nothing pairs or checks the units: units({0xD800}) is a text of length one.
QString units(std::initializer_list<char16_t> codeUnits)
{
    QString s;
    for (char16_t u : codeUnits)
        s += QChar(u);
    return s;
}

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two code units

} // namespace

class tst_Validators : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row is matched the way an ECMAScript engine matches it; the comment says what PCRE2
    // (QRegularExpression as is) would answer instead where the two differ.
    void ecmaSemantics_data()
    {
        // The column names and types are a contract with QFETCH in ecmaSemantics(): a mismatch
        // there shows up when the test runs, not when it compiles. Values are streamed in column
        // order, and a plain literal is stored as a QString.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");

        // \s is the ECMAScript white-space set (PCRE2: ASCII white space only).
        const char16_t spaces[] = {0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x00A0, 0x1680, 0x2000,
                                   0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF};
        // One unit gives four rows: the escape alone, the escape beside a literal in a class, and
        // the negation of both. A unit known to the translation outside classes but not inside
        // them, or the reverse, thus fails under its own tag.
        for (char16_t u : spaces) {
            QTest::addRow("\\s U+%04X", unsigned(u)) << "^\\s$" << units({u}) << true;
            QTest::addRow("[\\s] U+%04X", unsigned(u)) << "^[a\\s]$" << units({u}) << true;
            QTest::addRow("\\S U+%04X", unsigned(u)) << "^\\S$" << units({u}) << false;
            QTest::addRow("[^\\s] U+%04X", unsigned(u)) << "^[^\\s]$" << units({u}) << false;
        }
        const char16_t notSpaces[] = {0x0085, 0x180E, 0x200B, 0x2060, u'a'};
        for (char16_t u : notSpaces) {
            QTest::addRow("\\s not U+%04X", unsigned(u)) << "^\\s$" << units({u}) << false;
            QTest::addRow("\\S U+%04X", unsigned(u)) << "^\\S$" << units({u}) << true;
        }

        // \d and \w are ASCII only.
        QTest::newRow("\\d ascii") << "^\\d$"
                                   << "7" << true;
        QTest::newRow("\\d arabic-indic") << "^\\d$" << units({0x0663}) << false;
        QTest::newRow("\\d fullwidth") << "^\\d$" << units({0xFF13}) << false;
        QTest::newRow("\\D arabic-indic") << "^\\D$" << units({0x0663}) << true;
        QTest::newRow("\\w underscore") << "^\\w$"
                                        << "_" << true;
        QTest::newRow("\\w accented") << "^\\w$" << QString::fromUtf8("é") << false;
        QTest::newRow("[\\w] accented") << "^[\\w]$" << QString::fromUtf8("é") << false;
        QTest::newRow("\\W accented") << "^\\W$" << QString::fromUtf8("é") << true;
        QTest::newRow("\\b ascii word") << "a\\b"
                                        << "a b" << true;
        // A boundary needs a word character on one side and none on the other. é is no word
        // character here, so there is one after the a; with a Unicode \w both sides would be word
        // characters and the answer would be false.
        QTest::newRow("\\b before accented") << "a\\b" << QString::fromUtf8("aé") << true;

        // . excludes the four line terminators and nothing else (PCRE2: only \n).
        QTest::newRow(". newline") << "^.$"
                                   << "\n"
                                   << false;
        QTest::newRow(". return") << "^.$"
                                  << "\r" << false;
        QTest::newRow(". U+2028") << "^.$" << units({0x2028}) << false;
        QTest::newRow(". U+2029") << "^.$" << units({0x2029}) << false;
        QTest::newRow(". U+0085") << "^.$" << units({0x0085}) << true;
        QTest::newRow(". tab") << "^.$"
                               << "\t" << true;
        QTest::newRow("[.] is a dot") << "^[.]$"
                                      << "x" << false;

        // $ is the very end (PCRE2: also before a final line break).
        QTest::newRow("$ before final newline") << "^a$"
                                                << "a\n"
                                                << false;
        // Traced: the lookahead finds 0 but no end, because the newline follows, so it lets the
        // match go on; \d takes the 0 and the last $ fails on the newline. If just the first $
        // were made strict, the last would hold before the newline and the answer would be true.
        QTest::newRow("$ in lookahead") << "^(?!0$)\\d$"
                                        << "0\n"
                                        << false;
        QTest::newRow("^ not after newline") << "^b"
                                             << "a\nb" << false;

        // UTF-16 code units: a character outside the BMP is two (PCRE2 in UTF mode: one).
        QTest::newRow("emoji is two units") << "^.{2}$" << kEmoji << true;
        QTest::newRow("emoji not one unit") << "^.$" << kEmoji << false;
        QTest::newRow("negated class per unit") << "^[^a]{2}$" << kEmoji << true;
        // PCRE2 in UTF mode by default refuses a subject with an unpaired surrogate, so this text
        // has to be matched as plain units.
        QTest::newRow("lone high surrogate") << "^.$" << units({0xD800}) << true;
        QTest::newRow("lone low surrogate") << "^[^x]$" << units({0xDC00}) << true;
        QTest::newRow("surrogate not a letter") << "^[a-z]$" << units({0xD800}) << false;

        // Escapes that mean something else, or nothing, in PCRE2.
        QTest::newRow("\\v is VT") << "^\\v$" << units({0x000B}) << true;
        QTest::newRow("\\v not newline") << "^\\v$"
                                         << "\n"
                                         << false;
        // Without the unicode flag, an escape that has no meaning in ECMAScript stands for the
        // letter itself. PCRE2 reads \h as horizontal white space, which is why the tab in the
        // next row has to fail.
        QTest::newRow("identity \\h") << "^\\h$"
                                      << "h" << true;
        QTest::newRow("identity \\h not tab") << "^\\h$"
                                              << "\t" << false;
        QTest::newRow("identity \\e") << "^\\e$"
                                      << "e" << true;
        QTest::newRow("\\u escape") << "^\\u00e9$" << QString::fromUtf8("é") << true;
        QTest::newRow("\\u without hex") << "^\\u$"
                                         << "u" << true;
        QTest::newRow("\\x escape") << "^\\x41$"
                                    << "A" << true;
        QTest::newRow("[\\b] backspace") << "^[\\b]$" << units({0x0008}) << true;
        // The text comes from units() because a literal passed as a C string would end at the NUL
        // and arrive empty.
        QTest::newRow("\\0") << "^\\0$" << units({0x0000}) << true;
        // A control escape takes the letter's code modulo 32: J is 74, and 74 - 64 = 10, the
        // newline.
        QTest::newRow("\\cJ") << "^\\cJ$"
                              << "\n"
                              << true;
        QTest::newRow("escaped quote") << "^\\\"$"
                                       << "\"" << true;
        QTest::newRow("backreference") << "^(a|b)\\1$"
                                       << "bb" << true;
        QTest::newRow("backreference differs") << "^(a|b)\\1$"
                                               << "ab" << false;

        // Classes.
        QTest::newRow("empty class") << "^[]$"
                                     << "" << false;
        // PCRE2 takes a ] right after [ as a member of the class, so there the class would run on
        // through the rest of the pattern without closing.
        QTest::newRow("empty class in alternation") << "^(?:[]|a)$"
                                                    << "a" << true;
        QTest::newRow("any unit class") << "^[^]$"
                                        << "\n"
                                        << true;
        QTest::newRow("bracket inside class") << "^[[\\]]+$"
                                              << "[]" << true;
        QTest::newRow("posix-looking class") << "^[[:a]+$"
                                             << ":a[" << true;
        QTest::newRow("escaped dash") << "^[a\\-z]+$"
                                      << "-az" << true;
        QTest::newRow("escaped dash not range") << "^[a\\-z]$"
                                                << "b" << false;

        // Matching is case-sensitive and test() searches anywhere.
        QTest::newRow("case sensitive") << "^abc$"
                                        << "ABC" << false;
        QTest::newRow("unanchored search") << "b"
                                           << "abc" << true;
        QTest::newRow("alternation with anchors") << "^$|^[1-9]\\d{0,9}$"
                                                  << "" << true;
    }
    void ecmaSemantics()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        const EcmaRegExp re(pattern);
        // Validity is checked first because test() answers false for an invalid pattern, and the
        // rows that expect false would then pass without a match being tried. The message prints
        // the translated pattern to show where the translation went wrong.
        QVERIFY2(re.isValid(), qPrintable(re.translatedPattern()));
        QCOMPARE(re.test(text), matches);
    }

    void unsupportedPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("\\S in class") << "[\\S]";
        QTest::newRow("\\D in class") << "[^\\D]";
        QTest::newRow("\\W in class") << "[\\W]";
        QTest::newRow("trailing backslash") << "a\\";
        QTest::newRow("open class") << "[a";
        QTest::newRow("legacy octal") << "\\01";
        QTest::newRow("surrogate escape") << "\\uD83D";
        QTest::newRow("unbalanced group") << "(a";
    }
    void unsupportedPatterns()
    {
        QFETCH(QString, pattern);
        const EcmaRegExp re(pattern);
        QVERIFY(!re.isValid());
        // An invalid object answers false for the null text and for a plain one alike, so a check
        // that returns test() directly refuses its input when the pattern fails.
        QVERIFY(!re.test(QString()));
        QVERIFY(!re.test(QStringLiteral("a")));
    }

    void matchRanges()
    {
        const EcmaRegExp denied(QStringLiteral("[^\\w\\s]"));
        using Ranges = QList<std::pair<qsizetype, qsizetype>>;
        // Pairs are start and length in UTF-16 units: the dash is at 1 and the ! at 5, while \s
        // rules out the space at 3.
        QCOMPARE(denied.matchRanges(QStringLiteral("a-b c!")), (Ranges{{1, 1}, {5, 1}}));
        // U+00A0 is white space, so it is not among the matches; the emoji's two units are.
        QCOMPARE(denied.matchRanges(QString::fromUtf16(u"a\u00A0") + kEmoji), (Ranges{{2, 1}, {3, 1}}));
        // x* finds nothing but empty matches in ab: at 0, at 1 and at the end, 2. The search has
        // to step on after an empty match, or it would stay at 0 for ever.
        const EcmaRegExp empty(QStringLiteral("x*"));
        QCOMPARE(empty.matchRanges(QStringLiteral("ab")), (Ranges{{0, 0}, {1, 0}, {2, 0}}));
    }

    void validators_data()
    {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");

        // Names the check as text, so the tag and the lookup in validators() share one spelling. A
        // new check needs an entry in that table as well as its rows.
        auto row = [](const char *check, const char *tag, const QString &text, bool valid) {
            QTest::addRow("%s: %s", check, tag) << QString::fromLatin1(check) << text << valid;
        };

        row("isMobileValid", "ten digits", "9876543210", true);
        row("isMobileValid", "thirteen digits", "9198765432101", true);
        row("isMobileValid", "nine digits", "987654321", false);
        row("isMobileValid", "fourteen digits", "91987654321012", false);
        // The length is right, but a number made of zeros alone is refused. The next row shows
        // that one other digit, even the last, makes it acceptable.
        row("isMobileValid", "ten zeros", "0000000000", false);
        row("isMobileValid", "nine zeros and a one", "0000000001", true);
        row("isMobileValid", "plus sign", "+919876543210", false);
        row("isMobileValid", "space", "98765 43210", false);
        row("isMobileValid", "trailing newline", "9876543210\n", false);
        row("isMobileValid", "arabic-indic digits", QString(10, QChar(0x0663)), false);
        row("isMobileValid", "empty", "", false);

        row("isFullNameValid", "letters digits _ -", "Cotton_40s-2 Twill", true);
        row("isFullNameValid", "single space", " ", true);
        row("isFullNameValid", "fifty", QString(50, u'a'), true);
        row("isFullNameValid", "fifty-one", QString(51, u'a'), false);
        row("isFullNameValid", "accented", QString::fromUtf8("José"), false);
        row("isFullNameValid", "other script", QString::fromUtf8("कपड़ा"), false);
        row("isFullNameValid", "tab", "a\tb", false);
        // EcmaRegExp's \s matches both the tab and U+00A0, so a pattern that wrote \s for the
        // space would accept this row and the tab above.
        row("isFullNameValid", "no-break space", QString::fromUtf16(u"a\u00A0b"), false);
        row("isFullNameValid", "dot", "A.B", false);
        row("isFullNameValid", "trailing newline", "Name\n", false);
        row("isFullNameValid", "empty", "", false);

        row("isLastNameValid", "letters and spaces", "De Souza", true);
        row("isLastNameValid", "single space", " ", true);
        row("isLastNameValid", "twenty-five", QString(25, u'z'), true);
        row("isLastNameValid", "twenty-six", QString(26, u'z'), false);
        row("isLastNameValid", "digit", "Shah2", false);
        row("isLastNameValid", "underscore", "Sh_ah", false);
        row("isLastNameValid", "hyphen", "Shah-Mehta", false);
        row("isLastNameValid", "accented", QString::fromUtf8("Müller"), false);
        row("isLastNameValid", "empty", "", false);

        row("isOTPValid", "four digits", "4821", true);
        row("isOTPValid", "four zeros", "0000", true);
        row("isOTPValid", "five digits", "48210", false);
        row("isOTPValid", "three digits", "482", false);
        row("isOTPValid", "letter", "48a1", false);
        // Four units long, so a test of the length alone would let it through.
        row("isOTPValid", "three digits and newline", "482\n", false);
        row("isOTPValid", "arabic-indic digits", QString(4, QChar(0x0661)), false);
        row("isOTPValid", "empty", "", false);

        row("isPinCodeValid", "six digits", "395007", true);
        row("isPinCodeValid", "five digits", "39500", false);
        row("isPinCodeValid", "seven digits", "3950071", false);
        row("isPinCodeValid", "trailing newline", "395007\n", false);
        row("isPinCodeValid", "fullwidth digits", QString(6, QChar(0xFF11)), false);
        row("isPinCodeValid", "empty", "", false);

        row("validateCustomEmail", "plain", "sales@weaves.in", true);
        row("validateCustomEmail", "local dots only", "...@weaves.in", true);
        row("validateCustomEmail", "local underscores only", "__@weaves.in", true);
        row("validateCustomEmail", "hyphen in local part", "a-b@weaves.in", false);
        row("validateCustomEmail", "hyphen in domain", "a@my-weaves.in", false);
        row("validateCustomEmail", "two-level domain", "a@weaves.co.in", false);
        row("validateCustomEmail", "one-letter top level", "a@weaves.i", false);
        // The limit is 100 for the whole address: 90 letters plus the 10 characters of @weaves.in
        // make 100, and 91 make 101.
        row("validateCustomEmail", "hundred", QString(90, u'a') + "@weaves.in", true);
        row("validateCustomEmail", "hundred and one", QString(91, u'a') + "@weaves.in", false);
        row("validateCustomEmail", "trailing newline", "a@weaves.in\n", false);
        row("validateCustomEmail", "empty", "", false);

        row("isEmailValid", "plain", "sales@weaves.in", true);
        row("isEmailValid", "two-level domain", "sales@weaves.co.in", true);
        row("isEmailValid", "hyphenated domain", "first.last@my-weaves.com", true);
        row("isEmailValid", "bracketed address", "a@[192.168.0.1]", true);
        row("isEmailValid", "quoted local part", "\"raj kumar\"@weaves.in", true);
        row("isEmailValid", "non-ascii local part", QString::fromUtf8("josé@weaves.in"), true);
        row("isEmailValid", "two dots in a row", "a..b@weaves.in", false);
        row("isEmailValid", "leading dot", ".a@weaves.in", false);
        row("isEmailValid", "trailing dot", "a.@weaves.in", false);
        row("isEmailValid", "domain without dot", "a@localhost", false);
        row("isEmailValid", "one-letter top level", "a@weaves.i", false);
        row("isEmailValid", "space in local part", "a b@weaves.in", false);
        row("isEmailValid", "no-break space in local part", QString::fromUtf16(u"a\u00A0b@weaves.in"), false);
        row("isEmailValid", "ideographic space in local part", QString::fromUtf16(u"a\u3000b@weaves.in"), false);
        row("isEmailValid", "newline in quotes", "\"a\nb\"@weaves.in", false);
        row("isEmailValid", "line separator in quotes", QString::fromUtf16(u"\"a\u2028b\"@weaves.in"), false);
        row("isEmailValid", "trailing newline", "a@weaves.in\n", false);
        row("isEmailValid", "empty", "", false);
    }
    void validators()
    {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        static const QHash<QString, bool (*)(const QString &)> checks{
            {"isMobileValid", &Util::isMobileValid},     {"isFullNameValid", &Util::isFullNameValid},
            {"isLastNameValid", &Util::isLastNameValid}, {"isOTPValid", &Util::isOTPValid},
            {"isPinCodeValid", &Util::isPinCodeValid},   {"validateCustomEmail", &Util::validateCustomEmail},
            {"isEmailValid", &Util::isEmailValid},
        };
        // value() gives a null pointer for an unknown name, so the name is verified before the
        // call; a misspelled one in a row fails here.
        QVERIFY(checks.contains(check));
        QCOMPARE(checks.value(check)(text), valid);
    }
};

// No application object is created, since the checks work on plain strings. The include below
// brings in the meta-object code that a Q_OBJECT class defined in a source file needs.
QTEST_APPLESS_MAIN(tst_Validators)
#include "tst_Validators.moc"
