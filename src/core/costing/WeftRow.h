#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// One weft yarn of a many-weft formula, as typed: its texts are kept untrimmed, as the service
// receives them in the weft rows JSON.
struct WeftRow
{
    QString pick;
    QString denier;
    QString width;
    QString weft_item_total;  // "WT %"
    QString weft_yarn_amount; // the yarn's rate
};

// The figures of the weft rows, worked out from their texts alone. A row text that does not
// read as a number makes the figure that reads it 0.
struct WeftFigures
{
    QList<double> weights; // calculateWEFTWTAmount: PICK × DENIER × WIDTH / 9000000 × WT %
    QList<double> costs;   // calculateWeftAmountCost: the weight × the rate
    double pickSum = 0.0;  // the picks of the rows that read, in row order
    double weightTotal = 0.0;
    double costTotal = 0.0;

    static WeftFigures of(const QList<WeftRow> &rows);
};

// The weft rows JSON, compact, keys in this order:
//   {"items":[{"pick","denier","width","weft_item_total","weft_yarn_amount","weft_yarn_amount_total"},...]}
// every value a string: the row texts as typed and, last, the row's cost (`amounts`, row i).
QString toJson(const QList<WeftRow> &rows, const QStringList &amounts);

} // namespace core
