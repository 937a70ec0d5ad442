#include "warpingCosting/CostingChain.h"

#include "core/text/NumberText.h"

#include <cmath>
#include <initializer_list>

namespace warpingCosting::CostingChain {

namespace {

constexpr double kGst = 0.12;

// All of `texts` read; false when one does not.
bool readAll(std::initializer_list<std::pair<const QString *, double *>> texts)
{
    for (const auto &[text, value] : texts)
        if (!read(*text, value))
            return false;
    return true;
}

} // namespace

bool read(const QString &text, double *value)
{
    bool ok = false;
    *value = core::NumberText::parse(text, &ok);
    return ok;
}

CostingFigures work(const CostingInputs &in)
{
    CostingFigures f;
    double tar, meter, denier, jobCharge, tempa, split, mother, sale;
    auto weight = [&] {
        return readAll({{&in.tar, &tar}, {&in.meter, &meter}, {&in.denier, &denier}}) ? tar * meter * denier / 9000000
                                                                                      : 0.0;
    };
    auto jcm = [&] { return readAll({{&in.jobCharge, &jobCharge}, {&in.meter, &meter}}) ? jobCharge * meter : 0.0; };
    auto tbk = [&] { return read(in.tempaBhadu, &tempa) ? tempa / weight() : 0.0; };
    auto jck = [&] { return jcm() / weight() + tbk(); };
    auto myg = [&] { return read(in.motherYarnRate, &mother) ? mother * kGst : 0.0; };
    auto total = [&] {
        return readAll({{&in.motherYarnRate, &mother}, {&in.splitMajuri, &split}}) ? mother + split + jck() : 0.0;
    };
    auto srg = [&] { return read(in.saleRate, &sale) ? sale * kGst : 0.0; };
    f.weight = weight();
    f.tempaBhaduPerKg = tbk();
    f.jobChargePerMeter = jcm();
    f.jobChargePerKg = jck();
    f.motherYarnGst = myg();
    f.total = total();
    f.saleGst = srg();
    f.gstPayable = f.saleGst - f.motherYarnGst;
    f.padtarAfterGst = f.total + f.gstPayable;
    f.netProfit = read(in.saleRate, &sale) ? sale - f.padtarAfterGst : 0.0;
    return f;
}

QString sent(double value)
{
    return core::NumberText::toFixed(value, 2);
}

QString shown(double value, Display display)
{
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
