#pragma once

#include <QString>
#include <QStringList>

// The weight and cost-per-unit (DCV) arithmetic of an item, over the texts of its fields.
// A text is read with core::NumberText::parse; an empty or unreadable input makes the figure that
// reads it 0. The order of the operations is part of each formula (IEEE doubles).
namespace items::ItemArithmetic {

// Denier is grams per 9000 m; the figures are per metre of fabric.
inline constexpr double DenierLength = 9000000.0;

// The decimals of each figure: as the form shows it, and as the save sends it.
namespace Decimals {
inline constexpr int RowShown = 4;        // weft row Amount and Warp Weight cells
inline constexpr int WarpWeightShown = 7; // Weight
inline constexpr int WarpAmountShown = 9; // Warp Amount
inline constexpr int WarpingAmountShown = 8;
inline constexpr int JobChargesShown = 2;
inline constexpr int FinalDcvShown = 8;
inline constexpr int Sent = 8;           // dcv, weight, final_dcv and the weft rows' dcv, weight
inline constexpr int JobChargesSent = 2; // job_charges
// The roundings inside the final DCV.
inline constexpr int WarpWeightInWarpingAmount = 7;
inline constexpr int WarpDcvInFinal = 9;
inline constexpr int WeftDcvInFinal = 8;
inline constexpr int JobChargesInFinal = 2;
inline constexpr int WarpingAmountInFinal = 8;
} // namespace Decimals

// (((pick × denier) × width) ÷ 9000000) × shortage; 0 when any of the four is not a number.
double rowWeight(const QString &pick, const QString &denier, const QString &width, const QString &shortage);

// rowWeight × rate, multiplied in the same order; 0 when any of the five is not a number.
double rowDcv(const QString &pick, const QString &denier, const QString &width, const QString &shortage,
              const QString &rate);

// ((ends × denier) ÷ 9000000) × shortage; 0 when any of the three is not a number.
double warpWeight(const QString &ends, const QString &denier, const QString &shortage);

// warpWeight × rate; 0 when any of the four is not a number.
double warpDcv(const QString &ends, const QString &denier, const QString &shortage, const QString &rate);

// round7(warp weight) × warping charges; 0 when the charges are not a number.
double warpingAmount(double warpWeight, const QString &warpingCharges);

// The sum of the pick cells in order; an empty or unreadable cell adds nothing.
double totalPick(const QStringList &picks);

// total pick × per-pick expense; 0 when the expense is not a number.
double jobCharges(double totalPick, const QString &perPickExpense);

// ((round9(warp DCV) + round8(weft DCV)) + round2(job charges)) + round8(warping amount);
// when `byCut` (a unit that works with cuts) the sum × cut, and 0 when the cut is not a number.
double finalDcv(double warpDcv, double weftDcv, double jobCharges, double warpingAmount, bool byCut,
                const QString &cut);

// A figure as the form shows it: fixed decimals, and "0.0" when every shown digit is zero.
QString shownFigure(double value, int decimals);

// The feeder of a row added after a row whose feeder is `last` ("1" when there is no row before):
// the text from its first digit 0-9 to its end, read as a whole number, plus one; the last text
// unchanged when that part is empty or not a whole number. "F3" -> "4", "2.5" -> "2.5", "" -> "".
QString nextFeeder(const QString &last);
inline QString firstFeeder()
{
    return QStringLiteral("1");
}

} // namespace items::ItemArithmetic
