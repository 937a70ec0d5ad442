#pragma once

#include "core/text/NumberText.h"

#include <QString>
#include <cmath>
#include <initializer_list>

// The steps of the costing chains: field texts read as numbers, and step values that carry the
// input field that makes them not finite.
namespace core::chain {

// One field text, read as a number.
struct Reading
{
    QString key;
    double value = 0.0;
    bool ok = false;
};

inline Reading read(const QString &key, const QString &text)
{
    Reading r;
    r.key = key;
    r.value = core::NumberText::parse(text, &r.ok);
    return r;
}

inline Reading read(const char *key, const QString &text)
{
    return read(QString::fromLatin1(key), text);
}

// A step's value and, when it is not finite, the input field that makes it so.
struct Term
{
    double value = 0.0;
    QString cause;
};

// The field behind an overflow of products and sums: the input of largest magnitude.
inline QString largest(std::initializer_list<const Reading *> readings)
{
    const Reading *top = *readings.begin();
    for (const Reading *r : readings) {
        if (std::fabs(r->value) > std::fabs(top->value))
            top = r;
    }
    return top->key;
}

// A step's term: no cause while finite; an operand that is already not finite hands its cause
// on; otherwise the step itself made it so, and `own` names the field.
inline Term term(double value, std::initializer_list<const Term *> operands, const QString &own)
{
    if (std::isfinite(value))
        return {value, {}};
    for (const Term *operand : operands) {
        if (!std::isfinite(operand->value))
            return {value, operand->cause};
    }
    return {value, own};
}

} // namespace core::chain
