#pragma once

#include "core/text/NumberText.h"

#include <QList>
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

// The construction charges of a formula with weft rows: the pick raised by the share of the
// machine's RPM that the loom does not run at, then charged. A step that is not finite lays it
// at the machine RPM's door, the charges at the pick charges'.
struct Construction
{
    Term rpmDifference;
    Term rpmPercent;
    Term pickAdjustment;
    Term adjustedPick;
    Term charges;
};

inline Construction construction(const Reading &machineRpm, const Reading &runningRpm, double pick,
                                 const Reading &pickCharges)
{
    Construction c;
    c.rpmDifference =
        term(machineRpm.ok && runningRpm.ok ? machineRpm.value - runningRpm.value : 0.0, {}, machineRpm.key);
    c.rpmPercent =
        term(machineRpm.ok ? c.rpmDifference.value / machineRpm.value * 100 : 0.0, {&c.rpmDifference}, machineRpm.key);
    c.pickAdjustment = term(pick * c.rpmPercent.value / 100, {&c.rpmPercent}, machineRpm.key);
    c.adjustedPick = term(pick + c.pickAdjustment.value, {&c.pickAdjustment}, machineRpm.key);
    c.charges =
        term(pickCharges.ok ? c.adjustedPick.value * pickCharges.value : 0.0, {&c.adjustedPick}, pickCharges.key);
    return c;
}

// `in` with the texts of its number fields (Inputs::fields()) trimmed; anything else it holds, as
// the weft rows, stays as typed.
template <class Inputs>
Inputs trimmedNumbers(const Inputs &in)
{
    Inputs t = in;
    for (const typename Inputs::Field &f : Inputs::fields())
        t.*f.text = (in.*f.text).trimmed();
    return t;
}

// The number fields that the formulas with weft rows share, in the order of their forms, as the
// fields of `Inputs` (whose members bear the fields' request keys).
template <class Inputs>
QList<typename Inputs::Field> sharedNumberFields()
{
    using I = Inputs;
    return {
        {QStringLiteral("machine_rpm"), &I::machine_rpm},
        {QStringLiteral("running_rpm"), &I::running_rpm},
        {QStringLiteral("efficiency"), &I::efficiency},
        {QStringLiteral("warp_wt_end"), &I::warp_wt_end},
        {QStringLiteral("warp_wt_denier"), &I::warp_wt_denier},
        {QStringLiteral("warp_wastage"), &I::warp_wastage},
        {QStringLiteral("warp_yarn_rate"), &I::warp_yarn_rate},
        {QStringLiteral("warping_charges"), &I::warping_charges},
        {QStringLiteral("pick_charges_in_percent"), &I::pick_charges_in_percent},
        {QStringLiteral("expected_profit"), &I::expected_profit},
    };
}

} // namespace core::chain
