/*
 * Supplies the filter functions behind the named form formatters, whose constructors hand one to
 * the InputFormatter base. Most come from a row of kRules: compiled() turns the rows into regular
 * expressions once, and byRule() wraps a row in a function that answers with the proposed value or
 * the old one. Two decimal checks are plain predicates instead, and one formatter takes its
 * pattern from the caller. The hour formatter is the exception, since it may rewrite the text and
 * move the caret. Rules are asked after every keystroke, so they must accept half-typed texts such
 * as "12." as well as finished ones.
 */
#include "core/text/InputFormatters.h"

#include "core/text/EcmaRegExp.h"

#include <array>
#include <memory>

namespace core {

namespace {

// Most rules are a text test made of the same few steps; a row of this table says which.
// Steps run in the order of the members; the first that decides ends the test.
struct TextRule
{
    bool emptyAccepted = false;   // an empty text passes before any other step
    QStringView acceptedAtOnce{}; // this exact text passes before any other step
    bool noDoubleDot = false;     // a text holding ".." fails
    int maxLength = -1;           // a longer text fails
    std::array<QStringView, 2> refusedPrefixes{};
    std::array<QStringView, 3> refusedSubstrings{};
    QStringView pattern{};                        // must match
    std::array<QStringView, 2> refusedPatterns{}; // must not match
};

// The values index both kRules and the compiled table, so RuleCount has to stay last: it is the
// size of both and names no row.
enum Rule {
    BoxAmount,
    LettersDigitsOneDot,
    LotNumber,
    YarnRate,
    BookEntryAmount,
    ExpenseAmount,
    DigitsOnly,
    SevenTwo,
    SevenEight,
    TenDigits,
    SaleRate,
    Percentage,
    PinCode,
    MeterAndRpm,
    MobileNoLeadingZero,
    MobileTenDigits,
    MobileNotAllZeros,
    Name,
    AlphaSpace25,
    AlphaSpace50,
    Email,
    AlphaNumeric25,
    Search,
    SearchWithDot,
    SearchWhiteSpace,
    Number10WhiteSpace,
    Role,
    Custom,
    Description,
    RuleCount
};

const std::array<TextRule, RuleCount> kRules = [] {
    std::array<TextRule, RuleCount> r{};
    r[BoxAmount] = {.noDoubleDot = true, .pattern = u"^\\d{0,10}(\\.\\d{0,2})?$"};
    r[LettersDigitsOneDot] = {.emptyAccepted = true, .pattern = u"^[a-zA-Z0-9]*\\.?[a-zA-Z0-9]*$"};
    r[LotNumber] = {.noDoubleDot = true, .pattern = u"^[a-zA-Z0-9]{0,20}(\\.\\d{0,2})?$"};
    r[YarnRate] = {.noDoubleDot = true, .pattern = u"^\\d{0,8}(\\.\\d{0,2})?$"};
    r[BookEntryAmount] = {.pattern = u"^\\d*\\.?\\d{0,2}$"};
    // The lookahead refuses a zero followed by a digit, so "05" fails and "0.5" passes. The
    // pattern needs a whole digit, so the empty text gets through only by emptyAccepted.
    r[ExpenseAmount] = {.emptyAccepted = true, .noDoubleDot = true, .pattern = u"^(?!0\\d)\\d{1,8}(\\.\\d{0,2})?$"};
    r[DigitsOnly] = {.pattern = u"^[0-9]*$"};
    r[SevenTwo] = {.emptyAccepted = true, .noDoubleDot = true, .pattern = u"^(?!0{1,10}$)(\\d{0,7}(\\.\\d{0,2})?)$"};
    r[SevenEight] = {.acceptedAtOnce = u"0.", .pattern = u"^(?!0{1,10}$)(\\d{0,7}(\\.\\d{0,8})?)$"};
    r[TenDigits] = {.noDoubleDot = true, .pattern = u"^\\d{0,10}$"};
    r[SaleRate] = {.noDoubleDot = true, .pattern = u"^\\d{0,7}(\\.\\d{0,2})?$"};
    r[Percentage] = {.acceptedAtOnce = u"0.", .pattern = u"^(?!0\\d|0+$)(\\d{0,3}(\\.\\d{0,2})?|\\.\\d{0,2})$"};
    r[PinCode] = {.noDoubleDot = true, .pattern = u"^\\d{0,6}$"};
    // The lookahead is tied to the end of the text: it refuses "0", "0.", "0.0" and "0.00" but
    // lets "0.5" and "10" through.
    r[MeterAndRpm] = {.noDoubleDot = true, .pattern = u"^(?!0(\\.0{0,2})?$)\\d{0,10}(\\.\\d{0,2})?$"};
    // The empty alternative lets the user clear the field, as the other one needs a first digit
    // from 1 to 9.
    r[MobileNoLeadingZero] = {.pattern = u"^$|^[1-9]\\d{0,9}$"};
    r[MobileTenDigits] = {.pattern = u"^\\d{0,10}$"};
    // Zeros are refused only at the tenth: nine of them still pass, because more digits may follow
    // in an edit.
    r[MobileNotAllZeros] = {.pattern = u"^\\d{0,10}$", .refusedPatterns = {u"^0000000000$"}};
    r[Name] = {.pattern = u"^[a-zA-Z ]*$"};
    r[AlphaSpace25] = {.pattern = u"^[a-zA-Z ]{0,25}$"};
    r[AlphaSpace50] = {.pattern = u"^[a-zA-Z ]{0,50}$"};
    // This judges an address while it is being typed, so "ab" and "ab@" pass. Only beginnings and
    // sequences that further typing at the end could not mend are refused.
    r[Email] = {.refusedPrefixes = {u"@", u"."},
                .refusedSubstrings = {u"..", u"@@", u"@."},
                .pattern = u"^[a-zA-Z0-9._@]{0,100}$"};
    r[AlphaNumeric25] = {.maxLength = 25, .pattern = u"^[a-zA-Z0-9 ]*$"};
    r[Search] = {.pattern = u"^[a-zA-Z0-9 ]{0,50}$"};
    r[SearchWithDot] = {.pattern = u"^[a-zA-Z0-9. ]{0,50}$"};
    r[SearchWhiteSpace] = {.pattern = u"^[a-zA-Z0-9\\s]{0,50}$"};
    r[Number10WhiteSpace] = {.pattern = u"^[a-zA-Z0-9\\s]{0,10}$"};
    r[Role] = {.pattern = u"^[a-zA-Z0-9 ]{0,25}$"};
    // A text of only dashes and underscores, or only zeros, is refused, which also stops "-" or
    // "0" as the first character typed. "a-" and "10" pass, and so does the empty text, since both
    // refusals need at least one character.
    r[Custom] = {.pattern = u"^[a-zA-Z0-9 _-]{0,50}$", .refusedPatterns = {u"^[-_]+$", u"^0+$"}};
    // The dot does not match line breaks in ECMAScript, so a text holding one is refused whatever
    // its length.
    r[Description] = {.pattern = u"^.{0,5000}$"};
    return r;
}();

struct CompiledRule
{
    // Points into kRules, which lives as long as the program; compiled() sets it before handing
    // out the entry.
    const TextRule *rule = nullptr;
    EcmaRegExp pattern;
    // Slots without a refusal pattern stay default-constructed and therefore invalid, which is how
    // accepts() knows to skip them.
    std::array<EcmaRegExp, 2> refused;

    bool accepts(const QString &text) const
    {
        const TextRule &r = *rule;
        if (r.emptyAccepted && text.isEmpty())
            return true;
        // An unset view compares equal to an empty text. Without the null check, the empty text
        // would pass here in every rule that leaves this member unset.
        if (!r.acceptedAtOnce.isNull() && text == r.acceptedAtOnce)
            return true;
        if (r.noDoubleDot && text.contains(u".."))
            return false;
        if (r.maxLength >= 0 && text.size() > r.maxLength)
            return false;
        // Every text starts with an empty prefix, so an unset slot must be skipped or it would
        // refuse everything. The same holds for the substrings below.
        for (QStringView prefix : r.refusedPrefixes) {
            if (!prefix.isNull() && text.startsWith(prefix))
                return false;
        }
        for (QStringView part : r.refusedSubstrings) {
            if (!part.isNull() && text.contains(part))
                return false;
        }
        if (!pattern.test(text))
            return false;
        for (const EcmaRegExp &re : refused) {
            if (re.isValid() && re.test(text))
                return false;
        }
        return true;
    }
};

// The table is built on the first call and kept until the program ends, so callers may hold on to
// the reference. The index is not checked: id must be below RuleCount.
const CompiledRule &compiled(Rule id)
{
    static const std::array<CompiledRule, RuleCount> table = [] {
        std::array<CompiledRule, RuleCount> t;
        for (int i = 0; i < RuleCount; ++i) {
            const TextRule &r = kRules[i];
            t[i].rule = &r;
            t[i].pattern = EcmaRegExp(r.pattern.toString());
            for (size_t k = 0; k < r.refusedPatterns.size(); ++k) {
                if (!r.refusedPatterns[k].isNull())
                    t[i].refused[k] = EcmaRegExp(r.refusedPatterns[k].toString());
            }
        }
        return t;
    }();
    return table[id];
}

// The function captures only a pointer to the shared entry, so copying a formatter never compiles
// a pattern again. A refused edit returns the whole old value, its selection included.
InputFormatter::Function byRule(Rule id)
{
    const CompiledRule *rule = &compiled(id);
    return [rule](const TextEditValue &oldValue, const TextEditValue &newValue) {
        return rule->accepts(newValue.text) ? newValue : oldValue;
    };
}

InputFormatter::Function byPredicate(bool (*accepts)(const QString &))
{
    return [accepts](const TextEditValue &oldValue, const TextEditValue &newValue) {
        return accepts(newValue.text) ? newValue : oldValue;
    };
}

bool digitsAndOnePoint(const QString &text)
{
    static const EcmaRegExp re(QStringLiteral("^\\d*\\.?\\d*$"));
    return re.test(text);
}

// Item and shortage values: at most ten characters, two decimals.
bool acceptsTenCharacterDecimal(const QString &text)
{
    if (text.isEmpty())
        return true;
    // A leading point is refused, so a fraction has to be typed as "0.5".
    if (text.startsWith(u'.'))
        return false;
    // The point counts towards the ten: "1234567.89" just fits.
    if (text.size() > 10)
        return false;
    if (text.count(u'.') > 1)
        return false;
    if (!digitsAndOnePoint(text))
        return false;
    // For "12.345" the point is at 2 and 6 - 2 - 1 = 3 decimals follow, so it is refused. Without
    // a point the index is -1 and the test is skipped.
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && text.size() - point - 1 > 2)
        return false;
    return true;
}

// Calculator inputs: five whole digits, two decimals, eight characters.
bool acceptsCalculatorDecimal(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (!digitsAndOnePoint(text))
        return false;
    const qsizetype first = text.indexOf(u'.');
    if (first != text.lastIndexOf(u'.'))
        return false;
    // "12345.67" is the longest text to pass: five whole digits, the point and two decimals. ".5"
    // has no whole digits and passes too.
    const qsizetype whole = first < 0 ? text.size() : first;
    if (whole > 5)
        return false;
    if (first >= 0 && text.size() - first - 1 > 2)
        return false;
    if (text.size() > 8)
        return false;
    return true;
}

// The rule of each variant of a formatter, in the order of its variants. SingleDotFormatter's
// TenCharactersTwoDecimals has a test of its own (singleDot), not a rule.
constexpr Rule kSingleDotRules[] = {BoxAmount, RuleCount, LettersDigitsOneDot, LotNumber};
constexpr Rule kSingleDigitRules[] = {ExpenseAmount, DigitsOnly, SevenTwo, SevenEight, TenDigits};
constexpr Rule kMobileRules[] = {MobileNoLeadingZero, MobileTenDigits, MobileNotAllZeros};
constexpr Rule kAlphanumericRules[] = {Search, SearchWithDot, SearchWhiteSpace};
constexpr Rule kAlphanumRules[] = {Number10WhiteSpace, Role};
// Only lengths are compared, so entries in the wrong order still compile. A new variant needs its
// rule at the same position, and one added at the end must also be named here.
static_assert(std::size(kSingleDotRules) == size_t(SingleDotFormatter::Variant::TwentyLettersDigitsTwoDecimals) + 1 &&
                  std::size(kSingleDigitRules) == size_t(SingleDigitFormatter::Variant::TenDigits) + 1 &&
                  std::size(kMobileRules) == size_t(MobileNumberFormatter::Variant::TenDigitsNotAllZeros) + 1 &&
                  std::size(kAlphanumericRules) ==
                      size_t(AlphanumericWithSpaceFormatter::Variant::LettersDigitsWhiteSpace) + 1 &&
                  std::size(kAlphanumRules) ==
                      size_t(AlphanumWithSpaceFormatter::Variant::TwentyFiveLettersDigitsSpaces) + 1,
              "one rule per variant");

// The variant with its own test must be picked out first: its table slot holds RuleCount, which
// would index past the compiled rules.
InputFormatter::Function singleDot(SingleDotFormatter::Variant v)
{
    if (v == SingleDotFormatter::Variant::TenCharactersTwoDecimals)
        return byPredicate(acceptsTenCharacterDecimal);
    return byRule(kSingleDotRules[int(v)]);
}

} // namespace

// The rule travels in the function held by the base, so a formatter copied into a chain as a plain
// InputFormatter still applies it.
SingleDotFormatter::SingleDotFormatter(Variant variant)
    : InputFormatter(singleDot(variant))
{}
RateSingleDotFormatter::RateSingleDotFormatter()
    : InputFormatter(byRule(YarnRate))
{}
SingleDotInputFormatter::SingleDotInputFormatter()
    : InputFormatter(byRule(BookEntryAmount))
{}

// The expression is compiled once and shared by all copies of the function. It is searched for
// anywhere in the text, so a pattern meant to cover the whole text needs its own ^ and $.
SingleDotInputFormatter::SingleDotInputFormatter(const QString &ecmaPattern)
    : InputFormatter([regex = std::make_shared<const EcmaRegExp>(ecmaPattern)](const TextEditValue &oldValue,
                                                                               const TextEditValue &newValue) {
        return regex->test(newValue.text) ? newValue : oldValue;
    })
{}

SingleDigitFormatter::SingleDigitFormatter(Variant variant)
    : InputFormatter(byRule(kSingleDigitRules[int(variant)]))
{}

RateSingleDigitFormatter::RateSingleDigitFormatter()
    : InputFormatter(byRule(SaleRate))
{}
ThreeDigitFormatter::ThreeDigitFormatter()
    : InputFormatter(byRule(Percentage))
{}
SixDigitFormatter::SixDigitFormatter()
    : InputFormatter(byRule(PinCode))
{}
MeterAndRpmSingleDotFormatter::MeterAndRpmSingleDotFormatter()
    : InputFormatter(byRule(MeterAndRpm))
{}

DecimalTextInputFormatter::DecimalTextInputFormatter()
    : InputFormatter(byPredicate(acceptsCalculatorDecimal))
{}

SingleDotHourFormatter::SingleDotHourFormatter()
    : InputFormatter(&SingleDotHourFormatter::format)
{}

// Cleans the proposed text, completes it to hours and minutes, checks the shape and then places
// the caret. Typing 3 after "12" gives "123", which becomes "12.3" with the caret moved from 3 to
// 4. The result always has a collapsed selection unless the old value is returned.
TextEditValue SingleDotHourFormatter::format(const TextEditValue &oldValue, const TextEditValue &newValue)
{
    const QString &oldText = oldValue.text;
    const QString &newText = newValue.text;
    const qsizetype oldLength = oldText.size();
    const qsizetype newLength = newText.size();

    QString s;
    s.reserve(newLength);
    for (QChar c : newText) {
        if ((c >= u'0' && c <= u'9') || c == u'.')
            s += c;
    }
    // Counted after other characters are dropped but before a second point is cut off: "1.2.3"
    // goes on, while "1.2.34" is refused.
    if (s.size() > 5)
        return oldValue;

    // "1.2.3" keeps the hours and the minutes, nothing after a second point.
    if (s.count(u'.') > 1) {
        const qsizetype first = s.indexOf(u'.');
        const qsizetype second = s.indexOf(u'.', first + 1);
        s = s.left(first) + u'.' + QStringView(s).mid(first + 1, second - first - 1);
    }

    // Deleting the last digit of "12.3" leaves "12.", and the point goes with it. This must come
    // before the zero is prepended: a lone "." left by a deletion becomes empty here instead of
    // turning into "0.".
    if (newLength < oldLength) {
        if (s.isEmpty())
            return TextEditValue::collapsed(QString(), 0);
        if (s.endsWith(u'.'))
            s.chop(1);
    }

    if (s.startsWith(u'.'))
        s.prepend(u'0');

    // Only a growing text gets the point. Otherwise deleting the point of "12.3" would put it
    // straight back.
    if (s.size() == 3 && !s.contains(u'.') && oldLength < newLength)
        s = s.left(2) + u'.' + s.at(2);

    static const EcmaRegExp hours(QStringLiteral("^\\d{0,2}\\.?\\d{0,2}$"));
    if (!hours.test(s))
        return oldValue;

    qsizetype caret = newValue.selectionBase;
    if (newText.startsWith(u'.') && s.startsWith(u"0."))
        caret += 1;
    if (s.size() == 4 && oldLength == 3 && !oldText.contains(u'.') && s.contains(u'.'))
        caret += 1;
    // A caret behind a point that the old text did not have moves on by one; where the old text
    // had one already, the difference is zero.
    const qsizetype point = s.indexOf(u'.');
    if (point >= 0 && caret > point)
        caret += s.count(u'.') - oldText.count(u'.');
    // Dropped characters can leave the caret past the end: "12a" becomes "12" and caret 3 is
    // brought back to 2.
    caret = qBound(qsizetype(0), caret, s.size());
    return TextEditValue::collapsed(s, int(caret));
}

MobileNumberFormatter::MobileNumberFormatter(Variant variant)
    : InputFormatter(byRule(kMobileRules[int(variant)]))
{}

NameFormatter::NameFormatter()
    : InputFormatter(byRule(Name))
{}
AlphaSpaceFormatter::AlphaSpaceFormatter()
    : InputFormatter(byRule(AlphaSpace25))
{}
OnlyAlphabetFormatter::OnlyAlphabetFormatter()
    : InputFormatter(byRule(AlphaSpace50))
{}
EmailFormatter::EmailFormatter()
    : InputFormatter(byRule(Email))
{}
AlphaNumericFormatter::AlphaNumericFormatter()
    : InputFormatter(byRule(AlphaNumeric25))
{}

AlphanumericWithSpaceFormatter::AlphanumericWithSpaceFormatter(Variant variant)
    : InputFormatter(byRule(kAlphanumericRules[int(variant)]))
{}

AlphanumWithSpaceFormatter::AlphanumWithSpaceFormatter(Variant variant)
    : InputFormatter(byRule(kAlphanumRules[int(variant)]))
{}

CustomFormatter::CustomFormatter()
    : InputFormatter(byRule(Custom))
{}
// Shares its row with CustomFormatter, so a change to that rule affects both.
CustomTextInputFormatter::CustomTextInputFormatter()
    : InputFormatter(byRule(Custom))
{}
CustomTextFormatter::CustomTextFormatter()
    : InputFormatter(byRule(Description))
{}

} // namespace core
