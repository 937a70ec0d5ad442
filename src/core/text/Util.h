#pragma once

#include <QString>

namespace core {

// The checks forms run on their fields when the user submits. Each takes the text as typed
// (nothing is trimmed) and answers whether it is acceptable; lengths are UTF-16 code units.
class Util
{
public:
    Util() = delete;

    // 10 to 13 ASCII digits, not all zeros.
    static bool isMobileValid(const QString &text);
    // 1 to 50 characters of ASCII letters, digits, space, "_" and "-" (names of people,
    // companies and formulas).
    static bool isFullNameValid(const QString &text);
    // 1 to 25 ASCII letters and spaces.
    static bool isLastNameValid(const QString &text);
    // Exactly four ASCII digits.
    static bool isOTPValid(const QString &text);
    // Exactly six ASCII digits.
    static bool isPinCodeValid(const QString &text);
    // The company profile's strict address: up to 100 characters, a local part of letters,
    // digits, "." and "_", and a domain of one label and a top-level part of 2+ letters.
    static bool validateCustomEmail(const QString &text);
    // The general address rule: dotted or quoted local part, then a dotted domain ending in
    // two or more letters, or four dotted numbers in square brackets.
    static bool isEmailValid(const QString &text);
};

} // namespace core
