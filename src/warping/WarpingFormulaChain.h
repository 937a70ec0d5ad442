#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The warping formula's arithmetic: from the texts of the beam rows and of the Weight, Denier and
// Real (In Hand) fields, each row's weight, the total, the balance weight, the sort goods, the two
// hidden percentages and the final denier; and the rows JSON ("jsonWeftData") of a save. Pure
// functions of the texts, worked out afresh at every use.
namespace warping {

// One beam row as typed.
struct BeamRow
{
    QString srno;
    QString ends;
    QString meter;
    QString quality;
};

// One stored beam row of a formula ("warpingItems" of getWarpingFormulaDetails).
struct GetWarpingDetailItemsArrData
{
    QString id; // "warping_formulas_item_id"
    QString srno, ends, denier, meter, quality;
    QString col1, col2; // the stored row weight and total weight
    static GetWarpingDetailItemsArrData fromMap(const QJsonObject &o);
};

struct WarpingInputs
{
    QList<BeamRow> rows;
    QString weight;
    QString denier;
    QString real; // Real (In Hand)
};

struct WarpingResult
{
    QList<double> rowHiddenWeights;
    QList<double> rowWeights;
    double totalWeight = 0;
    double balanceWeight = 0;
    double sortGoods = 0;
    double firstHiddenValue = 0;
    double secondHiddenValue = 0;
    double finalDenier = 0;

    // The six sent figures are all finite.
    bool sendable() const;
};

WarpingResult calculate(const WarpingInputs &in);

// A figure as shown: 8 decimals; on the create screen "Infinity" reads "0.0".
QString shownText(double value, bool edit);

// The rows JSON of a new formula: {"items":[{srno, ends, denier, meter_production, quality,
// col1, col2}, ...]}, texts as typed, weights as numbers.
QString toJson(const WarpingInputs &in);

// The rows JSON of an edited formula: every stored record (those still in the table with their
// current texts, those taken off with their stored texts and "isDeleted" "1"), then the rows
// added on the screen with an empty id.
QString toJson(const WarpingInputs &in, const QList<GetWarpingDetailItemsArrData> &stored);

} // namespace warping
