/*
 * Works out each weft row's weight and cost from its texts and sums them, keeping both lists
 * parallel to the rows.
 */
#include "formula/WeftRow.h"

#include "core/text/NumberText.h"

namespace formula {

WeftFigures WeftFigures::of(const QList<WeftRow> &rows)
{
    WeftFigures f;
    for (const WeftRow &row : rows) {
        bool pickOk = false, denierOk = false, widthOk = false, shareOk = false, rateOk = false;
        const double pick = core::NumberText::parse(row.pick, &pickOk);
        const double denier = core::NumberText::parse(row.denier, &denierOk);
        const double width = core::NumberText::parse(row.width, &widthOk);
        const double share = core::NumberText::parse(row.weft_item_total, &shareOk);
        const double rate = core::NumberText::parse(row.weft_yarn_amount, &rateOk);
        // A readable pick counts in the sum even when the row's other cells do not read and its
        // weight is 0.
        if (pickOk)
            f.pickSum += pick;
        // Pick 50, denier 150, width 60 and share 100 give 450000 / 9000000 * 100 = 5.
        const double weight = pickOk && denierOk && widthOk && shareOk ? pick * denier * width / 9000000 * share : 0.0;
        const double cost = rateOk ? weight * rate : 0.0;
        f.weights.append(weight);
        f.costs.append(cost);
        f.weightTotal += weight;
        f.costTotal += cost;
    }
    return f;
}

} // namespace formula
