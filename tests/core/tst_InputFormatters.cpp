/*
 * Feeds edits to the text input filters, each edit an old and a proposed TextEditValue (a text
 * with its selection base and extent), and compares what comes back. The first table judges whole
 * texts by filter name and expects either the proposed value or the old one unchanged. The later
 * tables cover filters that rewrite or cut a text and so have to move the caret with it. The last
 * part of the path is how several filters combine: formatChain hands each result to the next
 * filter, while judgeEdit also copes with a stored text that already breaks the rules.
 */
#include "core/text/InputFormatters.h"

#include <QtTest>

using namespace core;

// Lets QTest columns and QFETCH carry the type through QVariant. It has to stand at global scope,
// before the tables that use it.
Q_DECLARE_METATYPE(core::TextEditValue)

namespace QTest {
// QCOMPARE picks up this specialization to print a mismatch as text, base and extent; without it a
// failure would not show the values.
template <>
char *toString(const core::TextEditValue &v)
{
    // QTest frees the returned text with delete[], which matches the allocation by qstrdup. The
    // cut to 40 characters keeps the rows with thousands of characters readable in a failure.
    return qstrdup(
        qPrintable(QStringLiteral("\"%1\" [%2, %3]").arg(v.text.left(40)).arg(v.selectionBase).arg(v.selectionExtent)));
}
} // namespace QTest

namespace {

using SD = SingleDotFormatter::Variant;
using SG = SingleDigitFormatter::Variant;
using MN = MobileNumberFormatter::Variant;
using AW = AlphanumericWithSpaceFormatter::Variant;
using AN = AlphanumWithSpaceFormatter::Variant;

// The filters by the names the tables use.
InputFormatter formatterNamed(const QString &name)
{
    // The table holds makers instead of filters, so a lookup builds a fresh filter for its row.
    // The makers return a plain InputFormatter by value, so a filter's rule has to survive that
    // conversion.
    static const QHash<QString, std::function<InputFormatter()>> makers{
        {"SingleDot/TenDigitsTwoDecimals", [] { return SingleDotFormatter(SD::TenDigitsTwoDecimals); }},
        {"SingleDot/TenCharactersTwoDecimals", [] { return SingleDotFormatter(SD::TenCharactersTwoDecimals); }},
        {"SingleDot/LettersDigitsOneDot", [] { return SingleDotFormatter(SD::LettersDigitsOneDot); }},
        {"SingleDot/TwentyLettersDigitsTwoDecimals",
         [] { return SingleDotFormatter(SD::TwentyLettersDigitsTwoDecimals); }},
        {"RateSingleDot", [] { return RateSingleDotFormatter(); }},
        {"SingleDotInput", [] { return SingleDotInputFormatter(); }},
        {"SingleDotInput/cash", [] { return SingleDotInputFormatter(QStringLiteral("^\\d{0,10}(\\.\\d{0,2})?$")); }},
        {"SingleDigit/EightDigitsNoLeadingZero", [] { return SingleDigitFormatter(SG::EightDigitsNoLeadingZero); }},
        {"SingleDigit/DigitsOnly", [] { return SingleDigitFormatter(SG::DigitsOnly); }},
        {"SingleDigit/SevenDigitsTwoDecimals", [] { return SingleDigitFormatter(SG::SevenDigitsTwoDecimals); }},
        {"SingleDigit/SevenDigitsEightDecimals", [] { return SingleDigitFormatter(SG::SevenDigitsEightDecimals); }},
        {"SingleDigit/TenDigits", [] { return SingleDigitFormatter(SG::TenDigits); }},
        {"RateSingleDigit", [] { return RateSingleDigitFormatter(); }},
        {"ThreeDigit", [] { return ThreeDigitFormatter(); }},
        {"SixDigit", [] { return SixDigitFormatter(); }},
        {"MeterAndRpm", [] { return MeterAndRpmSingleDotFormatter(); }},
        {"DecimalTextInput", [] { return DecimalTextInputFormatter(); }},
        {"Mobile/NoLeadingZero", [] { return MobileNumberFormatter(MN::NoLeadingZero); }},
        {"Mobile/TenDigits", [] { return MobileNumberFormatter(MN::TenDigits); }},
        {"Mobile/TenDigitsNotAllZeros", [] { return MobileNumberFormatter(MN::TenDigitsNotAllZeros); }},
        {"Name", [] { return NameFormatter(); }},
        {"AlphaSpace", [] { return AlphaSpaceFormatter(); }},
        {"OnlyAlphabet", [] { return OnlyAlphabetFormatter(); }},
        {"Email", [] { return EmailFormatter(); }},
        {"AlphaNumeric", [] { return AlphaNumericFormatter(); }},
        {"Search/LettersDigitsSpaces", [] { return AlphanumericWithSpaceFormatter(AW::LettersDigitsSpaces); }},
        {"Search/LettersDigitsSpacesDots", [] { return AlphanumericWithSpaceFormatter(AW::LettersDigitsSpacesDots); }},
        {"Search/LettersDigitsWhiteSpace", [] { return AlphanumericWithSpaceFormatter(AW::LettersDigitsWhiteSpace); }},
        {"AlphanumWithSpace/TenLettersDigitsWhiteSpace",
         [] { return AlphanumWithSpaceFormatter(AN::TenLettersDigitsWhiteSpace); }},
        {"AlphanumWithSpace/TwentyFiveLettersDigitsSpaces",
         [] { return AlphanumWithSpaceFormatter(AN::TwentyFiveLettersDigitsSpaces); }},
        {"Custom", [] { return CustomFormatter(); }},
        {"CustomTextInput", [] { return CustomTextInputFormatter(); }},
        {"CustomText", [] { return CustomTextFormatter(); }},
    };
    const auto maker = makers.value(name);
    // An unknown name yields an empty std::function. Stopping here turns a misspelt name in a row
    // into a clear message instead of a call on an empty function.
    if (!maker)
        qFatal("no formatter named %s", qPrintable(name));
    return maker();
}

// One character outside the basic plane: it takes two UTF-16 units in a QString, which the length
// limits count as two.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

} // namespace

class tst_InputFormatters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Whole proposed texts, typed or pasted into a field that held `old`.
    void acceptsOrRefuses_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<bool>("accepted");

        // The arguments run text, then old, while the columns run old, then proposed; the lambda
        // swaps them. The label shows at most 20 characters of the text.
        auto ok = [](const char *f, const QString &text, const QString &old = QString()) {
            QTest::addRow("%s accepts \"%s\"", f, qPrintable(text.left(20))) << QString(f) << old << text << true;
        };
        // The expected result of a refusal is the old value, which is empty unless a row passes
        // one.
        auto no = [](const char *f, const QString &text, const QString &old = QString()) {
            QTest::addRow("%s refuses \"%s\"", f, qPrintable(text.left(20))) << QString(f) << old << text << false;
        };

        // Ten digits before the point and two after it. Texts on the way to a number, such as
        // "12." and ".", have to pass, or the next digit could not be typed.
        const char *f = "SingleDot/TenDigitsTwoDecimals";
        ok(f, "");
        ok(f, "1234567890");
        ok(f, "12.34", "12.3");
        ok(f, "12.");
        ok(f, ".");
        no(f, "12345678901");
        no(f, "12.345");
        no(f, "1..");
        no(f, "1.2.3");
        no(f, "1a");
        // An Arabic-Indic digit: being a digit in Unicode is not enough, the rule wants 0 to 9.
        no(f, QString(1, QChar(0x0661)));

        f = "RateSingleDot";
        ok(f, "12345678");
        ok(f, "12345678.99");
        no(f, "123456789");
        no(f, "1..");
        no(f, "1.999");

        // The limit counts characters, the point included: "1234567.89" is ten and passes,
        // "12345678.90" is eleven and fails although it has ten digits. A digit has to come before
        // the point, so ".5" fails.
        f = "SingleDot/TenCharactersTwoDecimals";
        ok(f, "");
        ok(f, "1234567.89");
        ok(f, "1234567890");
        ok(f, "12.");
        no(f, "12345678.90");
        no(f, "12345678901");
        no(f, ".5");
        no(f, "1.234");
        no(f, "1.2.3");
        no(f, "12a");
        no(f, "1 2");

        // The point may stand anywhere, first and last included, but once. The row of 80 letters
        // shows that this filter sets no short length limit.
        f = "SingleDot/LettersDigitsOneDot";
        ok(f, "");
        ok(f, "Kg");
        ok(f, "k.g");
        ok(f, ".kg");
        ok(f, "kg.");
        ok(f, QString(80, u'm'));
        no(f, "k.g.");
        no(f, "k..g");
        no(f, "k g");
        no(f, "k-g");

        // Letters are allowed before the point alone: "A1.25" passes and "A1.2a" fails.
        f = "SingleDot/TwentyLettersDigitsTwoDecimals";
        ok(f, "");
        ok(f, "LOT20A");
        ok(f, QString(20, u'A'));
        ok(f, "A1.25");
        ok(f, "A1.");
        no(f, QString(21, u'A'));
        no(f, "A1.2a");
        no(f, "A1..");
        no(f, "A1.234");
        no(f, "A-1");

        // Without a pattern of its own the filter takes long whole parts and two decimals; signs
        // and commas are refused.
        f = "SingleDotInput";
        ok(f, "");
        ok(f, "123456789012345");
        ok(f, "1.25");
        ok(f, ".5");
        ok(f, ".");
        no(f, "1.255");
        no(f, "1.2.3");
        no(f, "1,5");
        no(f, "-1");

        // The same filter with a pattern passed in. The ten counts whole digits, so
        // "1234567890.12" passes with thirteen characters.
        f = "SingleDotInput/cash";
        ok(f, "1234567890.12");
        ok(f, "12.");
        no(f, "12345678901");
        no(f, "1.123");

        // A zero may stand alone or before a point, but not before another digit: "0" and "0.5"
        // pass, "05" and "00" fail. A whole digit is required, so "." and ".5" fail too.
        f = "SingleDigit/EightDigitsNoLeadingZero";
        ok(f, "");
        ok(f, "0");
        ok(f, "0.5");
        ok(f, "12345678");
        ok(f, "12345678.99");
        ok(f, "10");
        no(f, "05");
        no(f, "00");
        no(f, "123456789");
        no(f, "1.234");
        no(f, ".");
        no(f, ".5");
        no(f, "1..");

        // Leading zeros and twenty digits pass, so the text is treated as a string of digits and
        // not as a number that could overflow.
        f = "SingleDigit/DigitsOnly";
        ok(f, "");
        ok(f, "0");
        ok(f, "01234567890123456789");
        no(f, "12.5");
        no(f, "12 34");
        no(f, "+91");
        // Full-width digits, which look like digits but are not 0 to 9.
        no(f, QString(2, QChar(0xFF11)));

        // A text of zeros without a point is refused, yet "01", "0." and "0.5" pass. A lone "0"
        // typed into an empty field therefore does not stay.
        f = "SingleDigit/SevenDigitsTwoDecimals";
        ok(f, "");
        ok(f, ".");
        ok(f, ".5");
        ok(f, "0.");
        ok(f, "0.5");
        ok(f, "01");
        ok(f, "1234567");
        ok(f, "1234567.12");
        ok(f, "10");
        no(f, "0");
        no(f, "00");
        no(f, "0000000");
        no(f, "12345678");
        no(f, "1.234");
        no(f, "1..");
        no(f, "1.2.");

        // The same treatment of zeros with room for eight decimals: "0.12345678" passes and a
        // ninth decimal is refused. Zeros before a point may repeat, as in "00.5".
        f = "SingleDigit/SevenDigitsEightDecimals";
        ok(f, "");
        ok(f, "0.");
        ok(f, ".");
        ok(f, "0.12345678");
        ok(f, "00.5");
        ok(f, "01");
        ok(f, "1234567.5");
        no(f, "0");
        no(f, "000");
        no(f, "0.123456789");
        no(f, "12345678");
        no(f, "1.2.3");
        no(f, "1..");

        f = "SingleDigit/TenDigits";
        ok(f, "");
        ok(f, "0");
        ok(f, "1234567890");
        no(f, "12345678901");
        no(f, "1.5");
        no(f, ".");
        no(f, "1 2");

        f = "RateSingleDigit";
        ok(f, "");
        ok(f, "1234567.89");
        ok(f, "0.5");
        ok(f, ".");
        no(f, "12345678");
        no(f, "1.234");
        no(f, "1..");

        // Stricter on zeros than the seven-digit rules: "05" fails here where "01" passes there,
        // and "0" needs its point at once. The three digits are counted before the point, so
        // "999.99" passes.
        f = "ThreeDigit";
        ok(f, "");
        ok(f, "0.");
        ok(f, "0.5");
        ok(f, "0.0");
        ok(f, ".25");
        ok(f, ".");
        ok(f, "100.5");
        ok(f, "999.99");
        no(f, "0");
        no(f, "00");
        no(f, "05");
        no(f, "1000");
        no(f, "1.234");
        no(f, ".123");
        no(f, "1..");

        f = "SixDigit";
        ok(f, "");
        ok(f, "395007");
        no(f, "3950071");
        no(f, "39a");
        no(f, "3.5");

        // Zero is refused however it is written, with or without decimals, while "0.01" and a lone
        // point pass. "0.01" arrives as a whole text here; "0", "0." and "0.0" on the way to it
        // are refused.
        f = "MeterAndRpm";
        ok(f, "");
        ok(f, "0.01");
        ok(f, "10");
        ok(f, ".5");
        ok(f, ".");
        ok(f, "1234567890.12");
        no(f, "0");
        no(f, "0.");
        no(f, "0.0");
        no(f, "0.00");
        no(f, "12345678901");
        no(f, "1.234");
        no(f, "1..");

        // Five whole digits and two decimals: "12345.67" passes, a sixth whole digit fails.
        f = "DecimalTextInput";
        ok(f, "");
        ok(f, "12345.67");
        ok(f, "12345");
        ok(f, ".");
        ok(f, "0.5");
        ok(f, ".25");
        no(f, "123456");
        no(f, "1.234");
        no(f, "1.2.3");
        no(f, "1..");
        no(f, "a");
        no(f, "-1");

        // The first digit may not be zero; the field may hold fewer than ten digits because it is
        // judged while being typed.
        f = "Mobile/NoLeadingZero";
        ok(f, "");
        ok(f, "9");
        ok(f, "9876543210");
        no(f, "0");
        no(f, "09876");
        no(f, "98765432101");
        no(f, "98 76");
        no(f, "+9");

        f = "Mobile/TenDigits";
        ok(f, "");
        ok(f, "0");
        ok(f, "0000000000");
        ok(f, "0123456789");
        no(f, "01234567890");
        no(f, "9a");

        // Nine zeros pass because a tenth digit can still differ, as in "0000000001". The refusal
        // comes when the tenth zero completes the number.
        f = "Mobile/TenDigitsNotAllZeros";
        ok(f, "");
        ok(f, "000000000");
        ok(f, "0000000001");
        no(f, "0000000000");
        no(f, "12345678901");

        // Letters here are A to Z in both cases: an accented letter, a hyphen or a tab refuses the
        // whole text. The row of 120 letters passes, unlike in the two groups below, which stop at
        // 25 and 50.
        f = "Name";
        ok(f, "");
        ok(f, "Ravi Kumar");
        ok(f, QString(120, u'a'));
        no(f, "Ravi1");
        no(f, QString::fromUtf8("José"));
        no(f, "Ravi-K");
        no(f, "a\tb");

        f = "AlphaSpace";
        ok(f, "");
        ok(f, QString(25, u'a'));
        no(f, QString(26, u'a'));
        no(f, "A1");
        no(f, "A_B");

        f = "OnlyAlphabet";
        ok(f, "");
        ok(f, "New Surat");
        ok(f, QString(50, u'a'));
        no(f, QString(51, u'a'));
        no(f, "Surat 2");
        no(f, "St. Ives");

        // Half-typed addresses have to pass, so "a" is accepted and even "a@b@c" is. What is
        // refused is a point or an @ at the start or directly after another one, a character
        // outside the set, and a text over 100 characters.
        f = "Email";
        ok(f, "");
        ok(f, "a");
        ok(f, "ravi@weaves.in");
        ok(f, "ra.vi_k@we.aves.in");
        ok(f, "a@b@c");
        ok(f, QString(100, u'a'));
        no(f, ".a");
        no(f, "@a");
        no(f, "a..b");
        no(f, "a@@b");
        no(f, "a@.b");
        no(f, "a b");
        no(f, "a-b@c.in");
        no(f, QString(101, u'a'));

        f = "AlphaNumeric";
        ok(f, "");
        ok(f, "Warp 40s");
        ok(f, QString(25, u'w'));
        no(f, QString(26, u'w'));
        no(f, "W-1");
        no(f, "W.1");

        // The blank is the ordinary space alone: a tab and a no-break space are refused. The next
        // two groups change that set, first adding points, then widening the white space.
        f = "Search/LettersDigitsSpaces";
        ok(f, "");
        ok(f, "Item 12");
        ok(f, QString(50, u'x'));
        no(f, QString(51, u'x'));
        no(f, "a.b");
        no(f, "a\tb");
        no(f, QString::fromUtf8("é"));
        no(f, QString::fromUtf16(u"a\u00A0b"));

        f = "Search/LettersDigitsSpacesDots";
        ok(f, "0.5 mm");
        ok(f, QString(50, u'.'));
        no(f, "a-b");
        no(f, QString(51, u'.'));

        // White space in the wide sense: tab, line feed, no-break and ideographic space pass.
        // U+FEFF passes as well although Unicode does not class it as white space, and the zero
        // width space U+200B is refused.
        f = "Search/LettersDigitsWhiteSpace";
        ok(f, "a\tb");
        ok(f, "a\nb");
        ok(f, QString::fromUtf16(u"a\u00A0b"));
        ok(f, QString::fromUtf16(u"a\u3000b"));
        ok(f, QString::fromUtf16(u"a\uFEFFb"));
        no(f, QString::fromUtf16(u"a\u200Bb"));
        no(f, "a.b");
        no(f, QString(51, u' '));

        // The wide white space set again, with ten characters at most; even the line separator
        // U+2028 counts as white space. The group below takes ordinary spaces only.
        f = "AlphanumWithSpace/TenLettersDigitsWhiteSpace";
        ok(f, "");
        ok(f, "M 12");
        ok(f, QString(10, u'm'));
        ok(f, QString::fromUtf16(u"M\u2028"));
        no(f, QString(11, u'm'));
        no(f, "M-12");
        no(f, "M.1");

        f = "AlphanumWithSpace/TwentyFiveLettersDigitsSpaces";
        ok(f, "");
        ok(f, "Floor Manager 2");
        ok(f, QString(25, u'r'));
        no(f, QString(26, u'r'));
        no(f, "a\tb");
        no(f, "a_b");

        // Both filters face the same rows. A text made up wholly of hyphens and underscores, or
        // wholly of zeros, is refused; one other character is enough to let it pass, as in "0-1"
        // and "00a".
        for (const char *name : {"Custom", "CustomTextInput"}) {
            ok(name, "");
            ok(name, "Formula_1");
            ok(name, "0-1");
            ok(name, "a_b");
            ok(name, "00a");
            ok(name, "Plain 40 s");
            ok(name, QString(50, u'z'));
            no(name, "-");
            no(name, "---");
            no(name, "_-_");
            no(name, "0");
            no(name, "000");
            no(name, QString(51, u'z'));
            no(name, "a.b");
            no(name, QString::fromUtf8("é"));
        }

        // Nearly free text: line breaks are refused, the Unicode line and paragraph separators
        // among them. The limit is 5000 UTF-16 units, so 4998 letters and the emoji make exactly
        // 5000 and pass, while 4999 letters and the emoji make 5001 and fail.
        f = "CustomText";
        ok(f, "");
        ok(f, QString::fromUtf8("Any text, ü ✓ ") + kEmoji);
        ok(f, QString(5000, u'd'));
        ok(f, QString(4998, u'd') + kEmoji);
        no(f, "line\nbreak");
        no(f, "\n");
        no(f, "a\rb");
        no(f, QString::fromUtf16(u"a\u2028b"));
        no(f, QString::fromUtf16(u"a\u2029b"));
        no(f, QString(5001, u'd'));
        no(f, QString(4999, u'd') + kEmoji);
    }
    // Both carets stand at the end, and the comparison covers the selection too. A filter that
    // trimmed or changed a text it accepts would fail here.
    void acceptsOrRefuses()
    {
        QFETCH(QString, formatter);
        QFETCH(QString, old);
        QFETCH(QString, proposed);
        QFETCH(bool, accepted);
        const TextEditValue oldValue = TextEditValue::atEnd(old);
        const TextEditValue newValue = TextEditValue::atEnd(proposed);
        const TextEditValue result = formatterNamed(formatter).formatEditUpdate(oldValue, newValue);
        QCOMPARE(result, accepted ? newValue : oldValue);
    }

    // A refusal hands back the old value whole, selection included.
    void refusalKeepsOldSelection()
    {
        // The selection runs backwards, base 3 and extent 1, so a result that sorted the ends or
        // collapsed them would not match.
        const TextEditValue oldValue{QStringLiteral("1234"), 3, 1};
        const TextEditValue newValue = TextEditValue::collapsed(QStringLiteral("1x4"), 2);
        QCOMPARE(SingleDigitFormatter(SG::TenDigits).formatEditUpdate(oldValue, newValue), oldValue);
        // The accepted counterpart: the caret stays at 2, inside the text, and is not moved to the
        // end.
        const TextEditValue fine = TextEditValue::collapsed(QStringLiteral("154"), 2);
        QCOMPARE(SingleDigitFormatter(SG::TenDigits).formatEditUpdate(oldValue, fine), fine);
    }

    // This filter rewrites instead of just accepting or refusing, so the rows give text and caret
    // for both sides. Typing and deleting can propose the same text and still end differently,
    // which is why the old text matters.
    void hourFormatter_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<int>("oldCaret");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("newCaret");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");

        QTest::newRow("first digit") << "" << 0 << "1" << 1 << "1" << 1;
        QTest::newRow("second digit") << "1" << 1 << "12" << 2 << "12" << 2;
        // The point goes in before the third digit, so the caret moves from 3 to 4 to stay behind
        // the typed digit.
        QTest::newRow("third digit puts the point in") << "12" << 2 << "123" << 3 << "12.3" << 4;
        QTest::newRow("fourth digit") << "12.3" << 4 << "12.34" << 5 << "12.34" << 5;
        QTest::newRow("sixth character refused") << "12.34" << 5 << "12.345" << 6 << "12.34" << 5;
        // A point without a digit before it gets a zero in front, and the caret moves past both.
        QTest::newRow("point first") << "" << 0 << "." << 1 << "0." << 2;
        QTest::newRow("point after one digit") << "1" << 1 << "1." << 2 << "1." << 2;
        QTest::newRow("digit after point") << "1." << 2 << "1.5" << 3 << "1.5" << 3;
        QTest::newRow("second point dropped") << "1.5" << 3 << "1.5." << 4 << "1.5" << 3;
        // Deleting the digit after the point takes the point with it. Otherwise a bare "12." would
        // remain and need a second backspace.
        QTest::newRow("delete digit after point") << "12.3" << 4 << "12." << 3 << "12" << 2;
        QTest::newRow("delete to single point") << "1.5" << 3 << "1." << 2 << "1" << 1;
        QTest::newRow("delete last digit") << "1" << 1 << "" << 0 << "" << 0;
        QTest::newRow("delete selection") << "12.34" << 5 << "" << 0 << "" << 0;
        // The same "123" that gains a point when typed stays as it is when it comes from deleting
        // the point; putting it back would make the point impossible to delete.
        QTest::newRow("delete the point") << "12.3" << 3 << "123" << 2 << "123" << 2;
        QTest::newRow("letter at end") << "12" << 2 << "12a" << 3 << "12" << 2;
        // The letter is dropped, but the caret stays at 2 as proposed, now at the end of "12".
        QTest::newRow("letter in the middle") << "12" << 1 << "1a2" << 2 << "12" << 2;
        QTest::newRow("letter into empty") << "" << 0 << "a" << 1 << "" << 0;
        // Six characters are refused outright, not cut to five. The row of four digits below shows
        // that a paste of that length gets no point put in.
        QTest::newRow("paste six characters") << "" << 0 << "123.45" << 6 << "" << 0;
        QTest::newRow("paste four digits") << "" << 0 << "1234" << 4 << "1234" << 4;
        QTest::newRow("paste leading point") << "" << 0 << ".5" << 2 << "0.5" << 3;
        QTest::newRow("paste with two points") << "" << 0 << "1.2.3" << 5 << "1.2" << 3;
        // Five characters pass the length check, the letters go and leave "130", and the third
        // digit then brings in the point: "13.0" with the caret at 4.
        QTest::newRow("paste with letters") << "" << 0 << "1h30m" << 5 << "13.0" << 4;
        // With a point already there, a third digit before it would need the point moved; the edit
        // is refused and the old caret at 2 comes back.
        QTest::newRow("three hour digits refused") << "12.3" << 2 << "125.3" << 3 << "12.3" << 2;
        QTest::newRow("fourth digit after three") << "123" << 3 << "1234" << 4 << "1234" << 4;
        QTest::newRow("three digits without a point") << "12.3" << 3 << "12.3" << 3 << "12.3" << 3;
    }
    void hourFormatter()
    {
        QFETCH(QString, oldText);
        QFETCH(int, oldCaret);
        QFETCH(QString, newText);
        QFETCH(int, newCaret);
        QFETCH(QString, text);
        QFETCH(int, caret);
        const TextEditValue result = SingleDotHourFormatter().formatEditUpdate(
            TextEditValue::collapsed(oldText, oldCaret), TextEditValue::collapsed(newText, newCaret));
        QCOMPARE(result.text, text);
        QCOMPARE(result.selectionBase, caret);
        // Base and extent are checked against one caret, so the result has to be a collapsed
        // selection.
        QCOMPARE(result.selectionExtent, caret);
    }

    void lengthLimit_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<TextEditValue>("oldValue");
        QTest::addColumn<TextEditValue>("newValue");
        QTest::addColumn<TextEditValue>("result");

        // A short name for the static function that builds a value with a caret at the given
        // position.
        const auto at = &TextEditValue::collapsed;
        QTest::newRow("within") << 8 << at("1234567", 7) << at("12345678", 8) << at("12345678", 8);
        // The field is full and nothing is selected, so the typed 9 is refused whole. Cutting at
        // eight instead would keep the 9 and push the last digit out.
        QTest::newRow("typing into a full field") << 8 << at("12345678", 4) << at("123495678", 5) << at("12345678", 4);
        QTest::newRow("long paste is cut") << 8 << at("", 0) << at("1234567890", 10) << at("12345678", 8);
        // There is room for two more characters, so the text is cut at six from the end: the
        // pasted part stays and the old "56" is lost.
        QTest::newRow("paste in the middle is cut") << 6 << at("1256", 2) << at("12abcd56", 6) << at("12abcd", 6);
        // A full field with a selection is not treated as full, since the selected text makes
        // room; the new text is cut to four instead of refused.
        QTest::newRow("over a selection of a full field")
            << 4 << TextEditValue{"abcd", 0, 4} << at("wxyz1", 5) << at("wxyz", 4);
        // A cut at three would leave half of the emoji, so the cut moves back to two. In the next
        // row the pair fits exactly: one unit and two make three.
        QTest::newRow("surrogate pair not split") << 3 << at("", 0) << at("ab" + kEmoji, 4) << at("ab", 2);
        QTest::newRow("surrogate pair counts two") << 3 << at("", 0) << at("a" + kEmoji, 3) << at("a" + kEmoji, 3);
        // A negative limit switches the filter off.
        QTest::newRow("no limit") << -1 << at("", 0) << at(QString(40000, u'1'), 40000)
                                  << at(QString(40000, u'1'), 40000);
        // A stored text longer than the limit is never cut by an edit of it.
        QTest::newRow("over-long: deleting keeps the rest")
            << 10 << at("1234567890.12", 13) << at("1234567890.1", 12) << at("1234567890.1", 12);
        // The text stays at six characters over a limit of four. An edit that does not lengthen an
        // over-long text passes whole.
        QTest::newRow("over-long: replacing one character")
            << 4 << TextEditValue{"abcdef", 2, 3} << at("abXdef", 3) << at("abXdef", 3);
        QTest::newRow("over-long: typing refused") << 4 << at("abcdef", 6) << at("abcdefg", 7) << at("abcdef", 6);
        // The old length takes the limit's place when it is greater: "XYZbcdef" has eight
        // characters and is cut to six, the length before the edit, not to four.
        QTest::newRow("over-long: paste cut to its own length")
            << 4 << TextEditValue{"abcdef", 0, 1} << at("XYZbcdef", 3) << at("XYZbcd", 3);
    }

    void lengthLimit()
    {
        QFETCH(int, maxLength);
        QFETCH(TextEditValue, oldValue);
        QFETCH(TextEditValue, newValue);
        QFETCH(TextEditValue, result);
        QCOMPARE(InputFormatter::lengthLimit(maxLength).formatEditUpdate(oldValue, newValue), result);
    }

    // A text that already breaks the chain (a stored value) can lose characters; anything else
    // is judged by the chain.
    void judgeEdit_data()
    {
        // The expected results follow from two questions: does the old text pass the chain, and
        // does the edit only take characters away? The chain itself stands in the test below.
        QTest::addColumn<TextEditValue>("oldValue");
        QTest::addColumn<TextEditValue>("newValue");
        QTest::addColumn<TextEditValue>("result");

        const auto at = &TextEditValue::collapsed;
        QTest::newRow("broken: backspace") << at("5,000.00", 8) << at("5,000.0", 7) << at("5,000.0", 7);
        QTest::newRow("broken: the separator deleted") << at("5,000.00", 2) << at("5000.00", 1) << at("5000.00", 1);
        // What remains, ".00", has no whole digit and would not match the pattern; it is kept
        // because the edit only removes characters from a broken text.
        QTest::newRow("broken: a cut selection") << TextEditValue{"5,000.00", 0, 5} << at(".00", 0) << at(".00", 0);
        // With the comma set aside the text reads "5000.001", which has a third decimal, so the
        // refusal comes from the typed digit and not from the comma.
        QTest::newRow("broken: typing refused") << at("5,000.00", 8) << at("5,000.001", 9) << at("5,000.00", 8);
        // The stored "," stands aside: the typed change is judged where it is made.
        QTest::newRow("broken: replacing a figure")
            << TextEditValue{"5,000.00", 0, 1} << at("6,000.00", 1) << at("6,000.00", 1);
        // Without the comma this is "51000.00", which the pattern and the limit of ten both
        // accept; the comma then stays in its place in the result.
        QTest::newRow("broken: a figure typed among them")
            << at("5,000.00", 1) << at("51,000.00", 2) << at("51,000.00", 2);
        // Leaving the comma out gives "5.000.00", with two points.
        QTest::newRow("broken: a second point refused") << at("5,000.00", 1) << at("5.,000.00", 2) << at("5,000.00", 1);
        QTest::newRow("broken: a letter refused") << at("5,000.00", 8) << at("5,000.00a", 9) << at("5,000.00", 8);
        QTest::newRow("broken: select all and type") << TextEditValue{"5,000.00", 0, 8} << at("6", 1) << at("6", 1);
        // Twelve characters are still over the limit of ten, yet the deletion stands. Otherwise an
        // over-long text could not be shortened one character at a time.
        QTest::newRow("broken by length: deleting")
            << at("1234567890123", 13) << at("123456789012", 12) << at("123456789012", 12);
        QTest::newRow("broken by length: typing refused")
            << at("1234567890123", 13) << at("12345678901234", 14) << at("1234567890123", 13);
        // A text the chain lets through keeps every refusal of the chain, deletions too.
        QTest::newRow("sound: a deletion the rule refuses") << at("100", 1) << at("00", 0) << at("100", 1);
        QTest::newRow("sound: a deletion") << at("100", 3) << at("10", 2) << at("10", 2);
        QTest::newRow("sound: typing past the limit")
            << at("1234567890", 10) << at("12345678901", 11) << at("1234567890", 10);
    }
    // Calls judgeEdit where the chain test below calls formatChain, since the rows start from old
    // texts the filters would not let through.
    void judgeEdit()
    {
        QFETCH(TextEditValue, oldValue);
        QFETCH(TextEditValue, newValue);
        QFETCH(TextEditValue, result);
        // Whole digits without a leading zero, two decimals, ten characters.
        const QList<InputFormatter> chain{
            SingleDotInputFormatter(QStringLiteral("^(?!00+$)(?:0|[1-9]\\d*)(?:\\.\\d{0,2})?$")),
            InputFormatter::lengthLimit(10)};
        QCOMPARE(InputFormatter::judgeEdit(chain, oldValue, newValue), result);
    }

    // A stored name with characters the rule never lets be typed: what is typed after or among
    // them is judged on its own in its place, within the rule's length.
    void judgeEditAroundStoredCharacters_data()
    {
        // The rule here is letters and blanks, 25 characters at most. The ë, the hyphen and the
        // apostrophe in the old texts break it, so each of those names is already broken before
        // the edit.
        QTest::addColumn<TextEditValue>("oldValue");
        QTest::addColumn<TextEditValue>("newValue");
        QTest::addColumn<TextEditValue>("result");

        const auto at = &TextEditValue::collapsed;
        QTest::newRow("a letter after") << at("Zoë-Anne", 8) << at("Zoë-Annex", 9) << at("Zoë-Annex", 9);
        QTest::newRow("a blank and a letter pasted")
            << at("Zoë-Anne", 8) << at("Zoë-Anne M", 10) << at("Zoë-Anne M", 10);
        QTest::newRow("a letter among them")
            << at("D'Souza Mistry", 1) << at("Dx'Souza Mistry", 2) << at("Dx'Souza Mistry", 2);
        // Replacing the one offending character leaves a text that passes the rule as a whole.
        QTest::newRow("a letter in place of the apostrophe")
            << TextEditValue{"D'Souza", 1, 2} << at("DxSouza", 2) << at("DxSouza", 2);
        QTest::newRow("a figure refused") << at("Zoë-Anne", 8) << at("Zoë-Anne1", 9) << at("Zoë-Anne", 8);
        // The hyphen already stored gives no licence for another: a new character has to pass the
        // rule itself.
        QTest::newRow("a refused character typed") << at("Zoë-Anne", 8) << at("Zoë-Anne-", 9) << at("Zoë-Anne", 8);
        // A paste is judged as a whole; the blank and the b are not kept when the 2 fails.
        QTest::newRow("a paste with a figure refused")
            << at("Zoë-Anne", 8) << at("Zoë-Anne b2", 11) << at("Zoë-Anne", 8);
        QTest::newRow("the 25th character") << at("D'Souza Mistry abcdefghi", 24) << at("D'Souza Mistry abcdefghij", 25)
                                            << at("D'Souza Mistry abcdefghij", 25);
        // The stored apostrophe counts towards the length. Without it the proposed text would have
        // 25 characters and pass, so setting stored characters aside must not make room for more.
        QTest::newRow("past 25 refused") << at("D'Souza Mistry abcdefghij", 25) << at("D'Souza Mistry abcdefghijk", 26)
                                         << at("D'Souza Mistry abcdefghij", 25);
        QTest::newRow("backspace") << at("Zoë-Anne", 8) << at("Zoë-Ann", 7) << at("Zoë-Ann", 7);
    }
    void judgeEditAroundStoredCharacters()
    {
        QFETCH(TextEditValue, oldValue);
        QFETCH(TextEditValue, newValue);
        QFETCH(TextEditValue, result);
        const QList<InputFormatter> chain{AlphaSpaceFormatter(), InputFormatter::oneLine()};
        QCOMPARE(InputFormatter::judgeEdit(chain, oldValue, newValue), result);
    }

    // Unlike the filters that refuse an edit, these two remove single characters: deny drops what
    // matches the pattern, allow drops what does not. The caret moves back by the number of
    // characters removed before it.
    void allowAndDeny_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<TextEditValue>("newValue");
        QTest::addColumn<TextEditValue>("result");

        const auto at = &TextEditValue::collapsed;
        // The hyphen and the exclamation mark both stand before the caret, so 6 becomes 4. In the
        // next row the removal is behind the caret, which stays at 1.
        QTest::newRow("deny signs") << false << "[^\\w\\s]" << at("a-b c!", 6) << at("ab c", 4);
        QTest::newRow("deny keeps caret before removal") << false << "[^\\w\\s]" << at("a-b", 1) << at("ab", 1);
        QTest::newRow("deny keeps every white space")
            << false << "[^\\w\\s]" << at(QString::fromUtf16(u"a\u00A0b\u3000"), 4)
            << at(QString::fromUtf16(u"a\u00A0b\u3000"), 4);
        // Together with the row above this fixes what the classes mean: \s covers Unicode spaces
        // such as the no-break space, while \w stays with ASCII, so the é is removed.
        QTest::newRow("deny drops non-ascii letters")
            << false << "[^\\w\\s]" << at(QString::fromUtf8("Café 1"), 6) << at("Caf 1", 5);
        QTest::newRow("allow letters and digits") << true << "[A-Za-z0-9]" << at("24ab-1 2", 8) << at("24ab12", 6);
        // Both ends are mapped on their own: one kept character stands before 1 and three stand
        // before 5, giving 1 and 3.
        QTest::newRow("allow maps a selection")
            << true << "[A-Za-z0-9]" << TextEditValue{"a-b-c", 1, 5} << TextEditValue{"abc", 1, 3};
        QTest::newRow("allow nothing left") << true << "[0-9]" << at("abc", 3) << at("", 0);
    }
    void allowAndDeny()
    {
        QFETCH(bool, allow);
        QFETCH(QString, pattern);
        QFETCH(TextEditValue, newValue);
        QFETCH(TextEditValue, result);
        const InputFormatter f = allow ? InputFormatter::allow(pattern) : InputFormatter::deny(pattern);
        // The old value is empty because the expected results depend on the proposed value alone.
        QCOMPARE(f.formatEditUpdate(TextEditValue(), newValue), result);
    }

    // A one-line field's line breaks and tabs: one blank each, the selection moving along.
    void oneLine_data()
    {
        QTest::addColumn<TextEditValue>("newValue");
        QTest::addColumn<TextEditValue>("result");
        const auto at = &TextEditValue::collapsed;
        QTest::newRow("line break and tab") << at("Line one\nLine two\tcol2", 22) << at("Line one Line two col2", 22);
        // CR LF shrinks by one character, so the caret at 4 becomes 3. Replacing character by
        // character would leave two blanks.
        QTest::newRow("CR LF is one break") << at("a\r\nb", 4) << at("a b", 3);
        // The caret stood inside the pair that becomes one blank; it ends behind that blank, not
        // in front of it.
        QTest::newRow("caret between CR and LF") << at("a\r\nb", 2) << at("a b", 2);
        QTest::newRow("CR alone") << at("a\rb", 3) << at("a b", 3);
        // Joining applies to CR LF alone: two line feeds stay two blanks, so the text keeps its
        // length and the caret needs no change.
        QTest::newRow("two breaks, two blanks") << at("a\n\nb", 0) << at("a  b", 0);
        QTest::newRow("vertical tab and form feed") << at("a\vb\fc", 5) << at("a b c", 5);
        QTest::newRow("next line, line and paragraph separators")
            << at(QString::fromUtf16(u"a\u0085b\u2028c\u2029"), 6) << at("a b c ", 6);
        QTest::newRow("selection over CR LF") << TextEditValue{"ab\r\ncd", 1, 6} << TextEditValue{"ab cd", 1, 5};
        // A no-break space is not a line break or a tab, so it is left as it is and not turned
        // into an ordinary blank.
        QTest::newRow("nothing to change")
            << at(QString::fromUtf16(u"a b\u00A0c"), 3) << at(QString::fromUtf16(u"a b\u00A0c"), 3);
        QTest::newRow("empty") << at("", 0) << at("", 0);
    }
    void oneLine()
    {
        QFETCH(TextEditValue, newValue);
        QFETCH(TextEditValue, result);
        QCOMPARE(InputFormatter::oneLine().formatEditUpdate(TextEditValue(), newValue), result);
    }

    // Filters of one field run in order, each on the result of the one before.
    void chain_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("text");
        QTest::newRow("both accept") << "1234"
                                     << "12345"
                                     << "12345";
        // Nine digits pass the ten-digit rule, then the limit finds the old text already full at
        // eight and refuses.
        QTest::newRow("limit refuses typing into a full field") << "12345678"
                                                                << "123456789"
                                                                << "12345678";
        // The same limit cuts here, because the old text is empty and the ten digits arrive as one
        // paste.
        QTest::newRow("limit cuts what the rule let through") << ""
                                                              << "1234567890"
                                                              << "12345678";
        QTest::newRow("rule refuses before the limit") << "12"
                                                       << "12.5"
                                                       << "12";
        // This row depends on the order. The rule refuses eleven digits and passes the empty old
        // text on; with the limit first, the paste would be cut to eight digits and then accepted.
        QTest::newRow("rule refuses a long text") << ""
                                                  << "12345678901"
                                                  << "";
    }
    void chain()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, text);
        // The rule allows ten digits and the limit eight, so texts of nine and ten digits get past
        // the first filter and reach the second.
        const QList<InputFormatter> chain{SingleDigitFormatter(SG::TenDigits), InputFormatter::lengthLimit(8)};
        const TextEditValue result =
            InputFormatter::formatChain(chain, TextEditValue::atEnd(oldText), TextEditValue::atEnd(newText));
        QCOMPARE(result.text, text);
    }
};

// The filters work on values alone, so the tests run without an application object.
QTEST_APPLESS_MAIN(tst_InputFormatters)
#include "tst_InputFormatters.moc"
