/*
 * Works out weights, costs and totals from the typed weft rows, and writes those rows as JSON.
 * Each row adds one weight and one cost, even when they are 0, so index i of both lists belongs to
 * row i. The JSON pairs its amounts with the rows by the same index.
 */
#include "core/costing/WeftRow.h"

#include "core/api/OrderedJson.h"
#include "core/text/NumberText.h"

namespace core {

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
        // A readable pick counts here even when another text of its row makes the weight 0.
        if (pickOk)
            f.pickSum += pick;
        // Pick 40, denier 150, width 60 and share 2 give 360000 / 9000000 * 2 = 0.08; at a rate of
        // 200 the cost is 16.
        const double weight = pickOk && denierOk && widthOk && shareOk ? pick * denier * width / 9000000 * share : 0.0;
        const double cost = rateOk ? weight * rate : 0.0;
        f.weights.append(weight);
        f.costs.append(cost);
        f.weightTotal += weight;
        f.costTotal += cost;
    }
    return f;
}

QString toJson(const QList<WeftRow> &rows, const QStringList &amounts)
{
    QStringList items;
    for (int i = 0; i < rows.size(); ++i) {
        const WeftRow &r = rows.at(i);
        // value(i) gives an empty string past the end of `amounts`, so a shorter list leaves the
        // last costs blank.
        items.append(core::JsonRow()
                         .add(QLatin1String("pick"), r.pick)
                         .add(QLatin1String("denier"), r.denier)
                         .add(QLatin1String("width"), r.width)
                         .add(QLatin1String("weft_item_total"), r.weft_item_total)
                         .add(QLatin1String("weft_yarn_amount"), r.weft_yarn_amount)
                         .add(QLatin1String("weft_yarn_amount_total"), amounts.value(i))
                         .text());
    }
    return QLatin1String("{\"items\":") + core::jsonList(items) + u'}';
}

} // namespace core
