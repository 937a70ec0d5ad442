#pragma once

#include <QString>
#include <QStringList>

// The arithmetic of a warping costing: from the warp (tar, metres, denier) the weight in
// kilograms, the charges spread over it, GST at a fixed 12 % on both rates, the padtar and the net
// profit. Pure: the form hands in its texts and shows or sends what comes back.
namespace warpingCosting {

// The eight inputs as typed.
struct CostingInputs
{
    QString tar;
    QString meter;
    QString denier;
    QString jobCharge;
    QString tempaBhadu;
    QString splitMajuri;
    QString motherYarnRate;
    QString saleRate;
};

// The ten figures, each 0 when a text it reads is not a number.
struct CostingFigures
{
    double weight = 0;            // W = Tar x Meter x Denier / 9000000
    double tempaBhaduPerKg = 0;   // TBK = Tempa Bhadu / W
    double jobChargePerMeter = 0; // JCM = Job Charge x Meter
    double jobChargePerKg = 0;    // JCK = JCM / W + TBK
    double motherYarnGst = 0;     // MYG = Mother Yarn Rate x 0.12
    double total = 0;             // T = Mother Yarn Rate + Split Majuri + JCK
    double saleGst = 0;           // SRG = Sale Rate x 0.12
    double gstPayable = 0;        // G = SRG - MYG
    double padtarAfterGst = 0;    // P = T + G
    double netProfit = 0;         // N = Sale Rate - P
};

namespace CostingChain {

// A typed or stored number, as the decimal reader takes it: digits with an optional point and
// digits, or a point and digits, blanks around allowed, a sign or exponent, and the words
// "Infinity" and "NaN". False for "", ".", other letters.
bool read(const QString &text, double *value);

CostingFigures work(const CostingInputs &in);

// Two decimals, halves away from zero: what the service receives.
QString sent(double value);

// What a display shows. The weight and the per-metre and per-kilogram freight show "0.0" for
// plus infinity; the other figures also show "0.0" for NaN.
enum class Display { Weight, TempaBhaduPerKg, JobChargePerMeter, Other };
QString shown(double value, Display display);

// Figures that are not finite are never sent: the inputs whose value makes the weight 0
// ("tar", "meter", "denier"), empty when every figure is finite.
QStringList causes(const CostingInputs &in, const CostingFigures &figures);

} // namespace CostingChain

} // namespace warpingCosting
