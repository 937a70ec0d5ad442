#pragma once

#include <QString>

// The number reader and the number texts every figure of the client goes through.
namespace core::NumberText {

// Reads a decimal text the way the service and the forms write numbers ("12", "-3.5", ".5",
// "1e3", surrounding blanks allowed), and the words "Infinity" and "NaN" after an optional sign.
// Yields false in *ok (when given) and 0 for anything else, including the empty text and other
// spellings of the words ("inf", "nan", "infinity").
double parse(const QString &text, bool *ok = nullptr);

// The value read by parse, or `fallback` when the text is not a number.
double parseOr(const QString &text, double fallback = 0.0);

// Fixed decimals, halves rounded away from zero on the exact binary value of `value`:
// 0.125 -> "0.13" (exact half), 1.005 -> "1.00" (binary value is below the half), 2.5 -> "3" at 0.
// A negative value keeps its sign when it rounds to zero (-0.001 -> "-0.00"); magnitudes from 1e21
// on are written as toShortest. Not finite values give "NaN", "Infinity" or "-Infinity".
QString toFixed(double value, int decimals);

// toFixed for a figure that is only shown, never sent: one that rounds to zero is written without
// a minus sign (-0.4 at 0 decimals -> "0", -0.001 at 2 -> "0.00"); every other value as toFixed.
QString toShownFixed(double value, int decimals);

// The shortest text that reads back as the same double, in the ECMAScript form, with ".0" on
// whole numbers written without an exponent: 60 -> "60.0", 0.1 -> "0.1", 1.5e-7 -> "1.5e-7",
// 1e21 -> "1e+21", -0.0 -> "-0.0".
QString toShortest(double value);

// The ECMAScript Number::toString text: toShortest without ".0" on whole numbers, and zero of
// either sign as "0": 8 -> "8", 1e20 -> "100000000000000000000", 0.5 -> "0.5", 1e21 -> "1e+21".
QString toEcmaString(double value);

// Rounds to `decimals` places, halves away from zero on the exact binary value (as toFixed).
double roundTo(double value, int decimals);

// Rounded to `decimals` places (as toFixed), then written as toShortest: at 10 decimals
// 0.1 + 0.2 -> "0.3", 12 -> "12.0", 1/3 -> "0.3333333333". Not finite values as toFixed.
QString formatDouble(double value, int decimals);

} // namespace core::NumberText
