#pragma once

#include "core/text/InputFormatter.h"

// The input filters that the forms put on their text fields, under the names the forms know
// them by. One name can stand for several rules, chosen by the field: such a class takes a
// Variant named after what the rule lets through. All lengths count UTF-16 code units; all
// patterns are ECMAScript patterns matched against the whole proposed text. A refused edit
// leaves the field's text, caret and selection as they were.
namespace core {

// Decimal amounts with one point; also the amount-unit and lot-number codes.
class SingleDotFormatter : public InputFormatter
{
public:
    enum class Variant {
        // No "..", ^\d{0,10}(\.\d{0,2})?$. Yarn stock add and edit: "Box (KG)".
        TenDigitsTwoDecimals,
        // Empty passes; no leading ".", at most 10 characters, one ".", digits, at most 2
        // decimals. Shortage dialog, item dialog (rate, warping charges, width, denier, pick,
        // feeder, ends).
        TenCharactersTwoDecimals,
        // Empty passes; letters and digits with at most one "." anywhere. Amount unit dialog.
        LettersDigitsOneDot,
        // No "..", ^[a-zA-Z0-9]{0,20}(\.\d{0,2})?$. Lot number dialog.
        TwentyLettersDigitsTwoDecimals,
    };
    explicit SingleDotFormatter(Variant variant);
};

// No "..", ^\d{0,8}(\.\d{0,2})?$. Yarn stock add and edit: "Rate".
class RateSingleDotFormatter : public InputFormatter
{
public:
    RateSingleDotFormatter();
};

// A decimal amount tested against one pattern. The default pattern is ^\d*\.?\d{0,2}$ (edit
// book entry: "Amount"); the new cash entry passes its own, ^\d{0,10}(\.\d{0,2})?$.
class SingleDotInputFormatter : public InputFormatter
{
public:
    SingleDotInputFormatter();
    explicit SingleDotInputFormatter(const QString &ecmaPattern);
};

class SingleDigitFormatter : public InputFormatter
{
public:
    enum class Variant {
        // Empty passes; no ".."; ^(?!0\d)\d{1,8}(\.\d{0,2})?$. Add and edit expense: "Amount".
        EightDigitsNoLeadingZero,
        // ^[0-9]*$. Sales party: "Mobile Number", "Landline".
        DigitsOnly,
        // Empty passes; no ".."; ^(?!0{1,10}$)(\d{0,7}(\.\d{0,2})?)$. Number fields (not the
        // percentages) of the general formula create and edit, multiple-yarn edit and rapier
        // edit screens; edit warping: real, weight, denier, meter, ends.
        SevenDigitsTwoDecimals,
        // "0." passes; else ^(?!0{1,10}$)(\d{0,7}(\.\d{0,8})?)$. The same fields of the
        // multiple-yarn and rapier create screens; create warping: weight, denier, meter, ends.
        SevenDigitsEightDecimals,
        // No ".."; ^\d{0,10}$. Serial number dialog; machine rows of the daily costing forms;
        // job card forms: "Pick", "Repeat".
        TenDigits,
    };
    explicit SingleDigitFormatter(Variant variant);
};

// No "..", ^\d{0,7}(\.\d{0,2})?$. New sale: "Rate" and each stock row's quantity.
class RateSingleDigitFormatter : public InputFormatter
{
public:
    RateSingleDigitFormatter();
};

// "0." passes; else ^(?!0\d|0+$)(\d{0,3}(\.\d{0,2})?|\.\d{0,2})$. Percentage fields of the six
// formula screens.
class ThreeDigitFormatter : public InputFormatter
{
public:
    ThreeDigitFormatter();
};

// No "..", ^\d{0,6}$. Vendor dialog and company profile: "Pin Code".
class SixDigitFormatter : public InputFormatter
{
public:
    SixDigitFormatter();
};

// No "..", ^(?!0(\.0{0,2})?$)\d{0,10}(\.\d{0,2})?$ (0, "0.", 0.0 and 0.00 refused). Efficiency
// create and edit: "RPM", "Meter"; beam stock forms: "Meter Production".
class MeterAndRpmSingleDotFormatter : public InputFormatter
{
public:
    MeterAndRpmSingleDotFormatter();
};

// Empty passes; digits with at most one ".", at most 5 before it, 2 after it, 8 in all.
// Ends, GSM, warping and pick production calculators.
class DecimalTextInputFormatter : public InputFormatter
{
public:
    DecimalTextInputFormatter();
};

// Hours and minutes as "hh.mm": keeps digits and the first point, puts the point in after
// two digits when a third is typed, "0" before a leading point, drops a trailing point left
// by a deletion, and places the caret itself. Efficiency create and edit: "Use Time",
// "Power Time".
class SingleDotHourFormatter : public InputFormatter
{
public:
    SingleDotHourFormatter();
    static TextEditValue format(const TextEditValue &oldValue, const TextEditValue &newValue);
};

class MobileNumberFormatter : public InputFormatter
{
public:
    enum class Variant {
        // ^$|^[1-9]\d{0,9}$. Login and sign-up: "Mobile".
        NoLeadingZero,
        // ^\d{0,10}$. Vendor dialog, labour form: "Mobile Number".
        TenDigits,
        // ^\d{0,10}$, not "0000000000". Team member add and edit: "Mobile Number".
        TenDigitsNotAllZeros,
    };
    explicit MobileNumberFormatter(Variant variant);
};

// ^[a-zA-Z ]*$. Sign-up: "First Name", "Last Name".
class NameFormatter : public InputFormatter
{
public:
    NameFormatter();
};

// ^[a-zA-Z ]{0,25}$. Team member add and edit: "First Name", "Last Name".
class AlphaSpaceFormatter : public InputFormatter
{
public:
    AlphaSpaceFormatter();
};

// ^[a-zA-Z ]{0,50}$. Vendor dialog: "City", "Contact Person Name"; company profile: "City",
// "Business Name".
class OnlyAlphabetFormatter : public InputFormatter
{
public:
    OnlyAlphabetFormatter();
};

// ^[a-zA-Z0-9._@]{0,100}$, without "..", "@@" or "@." and not starting with "@" or ".".
// Vendor dialog: "Email".
class EmailFormatter : public InputFormatter
{
public:
    EmailFormatter();
};

// At most 25 characters of ^[a-zA-Z0-9 ]*$. Warp/other dialog.
class AlphaNumericFormatter : public InputFormatter
{
public:
    AlphaNumericFormatter();
};

// The search boxes.
class AlphanumericWithSpaceFormatter : public InputFormatter
{
public:
    enum class Variant {
        // ^[a-zA-Z0-9 ]{0,50}$. The search boxes of the listings and pickers in general.
        LettersDigitsSpaces,
        // ^[a-zA-Z0-9. ]{0,50}$. Shortage list search.
        LettersDigitsSpacesDots,
        // ^[a-zA-Z0-9\s]{0,50}$ (any white space). Daily costing item list search.
        LettersDigitsWhiteSpace,
    };
    explicit AlphanumericWithSpaceFormatter(Variant variant);
};

class AlphanumWithSpaceFormatter : public InputFormatter
{
public:
    enum class Variant {
        // ^[a-zA-Z0-9\s]{0,10}$. Feeder number, machine number fields.
        TenLettersDigitsWhiteSpace,
        // ^[a-zA-Z0-9 ]{0,25}$. Role dialog: "Role".
        TwentyFiveLettersDigitsSpaces,
    };
    explicit AlphanumWithSpaceFormatter(Variant variant);
};

// ^[a-zA-Z0-9 _-]{0,50}$, not only "-" and "_", not only zeros. Formula screens: "Name".
class CustomFormatter : public InputFormatter
{
public:
    CustomFormatter();
};

// The same rule as CustomFormatter. Party dialog: "Party Name"; party, vendor, issue type and
// job work type pickers: "Search".
class CustomTextInputFormatter : public InputFormatter
{
public:
    CustomTextInputFormatter();
};

// ^.{0,5000}$: at most 5000 code units and no line break. Formula screens: "Description".
class CustomTextFormatter : public InputFormatter
{
public:
    CustomTextFormatter();
};

} // namespace core
