/*
 * Works out a warping costing from typed texts and prepares the figures for display and for
 * sending. work() reads the inputs through read() and builds each figure on the ones before it,
 * without guarding the divisions by the weight. A weight of 0 therefore gives infinity or NaN,
 * which shown() hides for display and causes() traces back to input names. No state is kept
 * between calls.
 */
#include "warpingCosting/CostingChain.h"

#include "core/text/NumberText.h"

#include <cmath>

namespace warpingCosting::CostingChain {

namespace {

constexpr double kGst = 0.12;

// One input read as a number.
struct Number
{
    double value = 0;
    bool ok = false;
};

Number number(const QString &text)
{
    Number n;
    n.ok = read(text, &n.value);
    return n;
}

} // namespace

// The target is written even when the text does not read, so callers go by the returned flag.
bool read(const QString &text, double *value)
{
    bool ok = false;
    *value = core::NumberText::parse(text, &ok);
    return ok;
}

// The order of the steps is fixed, since later ones read fields set earlier.
CostingFigures work(const CostingInputs &in)
{
    // Each input is read once; a step that reads one that is not a number is 0.
    const Number tar = number(in.tar), meter = number(in.meter), denier = number(in.denier),
                 jobCharge = number(in.jobCharge), tempa = number(in.tempaBhadu), split = number(in.splitMajuri),
                 mother = number(in.motherYarnRate), sale = number(in.saleRate);
    CostingFigures f;
    // Tar 1000, meter 9000 and denier 50 give 450000000 / 9000000 = 50 kg. Tempa bhadu 500 then
    // adds 10 per kg, and a job charge of 0.02 gives 180, or 3.6 per kg, so jobChargePerKg is
    // 13.6.
    f.weight = tar.ok && meter.ok && denier.ok ? tar.value * meter.value * denier.value / 9000000 : 0.0;
    f.tempaBhaduPerKg = tempa.ok ? tempa.value / f.weight : 0.0;
    f.jobChargePerMeter = jobCharge.ok && meter.ok ? jobCharge.value * meter.value : 0.0;
    f.jobChargePerKg = f.jobChargePerMeter / f.weight + f.tempaBhaduPerKg;
    f.motherYarnGst = mother.ok ? mother.value * kGst : 0.0;
    f.total = mother.ok && split.ok ? mother.value + split.value + f.jobChargePerKg : 0.0;
    f.saleGst = sale.ok ? sale.value * kGst : 0.0;
    f.gstPayable = f.saleGst - f.motherYarnGst;
    // With the 13.6 from above, mother yarn 200, split 10 and sale 300, the total is 223.6, the
    // GST payable 36 - 24 = 12, the padtar 235.6 and the net profit 64.4.
    f.padtarAfterGst = f.total + f.gstPayable;
    f.netProfit = sale.ok ? sale.value - f.padtarAfterGst : 0.0;
    return f;
}

QString sent(double value)
{
    return core::NumberText::toFixed(value, 2);
}

QString shown(double value, Display display)
{
    // With weight 0, a tempa bhadu of 500 gives infinity and one of 0 gives NaN, so both cases
    // occur from plain typed numbers.
    if (value == INFINITY || (std::isnan(value) && display == Display::Other))
        return QStringLiteral("0.0");
    return sent(value);
}

QStringList causes(const CostingInputs &in, const CostingFigures &f)
{
    bool finite = true;
    for (double v : {f.weight, f.tempaBhaduPerKg, f.jobChargePerMeter, f.jobChargePerKg, f.motherYarnGst, f.total,
                     f.saleGst, f.gstPayable, f.padtarAfterGst, f.netProfit})
        finite = finite && std::isfinite(v);
    if (finite)
        return {};
    QStringList fields;
    double v = 0;
    // A text that does not read and a typed 0 both bring the weight to 0, so both name their
    // field: a denier of "0" with good tar and meter gives just "denier".
    const std::pair<const char *, const QString *> warp[]{
        {"tar", &in.tar}, {"meter", &in.meter}, {"denier", &in.denier}};
    for (const auto &[key, text] : warp)
        if (!read(*text, &v) || v == 0)
            fields << QString::fromLatin1(key);
    // Typed values too large for a double: the warp itself.
    if (fields.isEmpty())
        fields << QStringLiteral("tar") << QStringLiteral("meter") << QStringLiteral("denier");
    return fields;
}

} // namespace warpingCosting::CostingChain
