/*
 * Works out the figures of a warping formula from the typed texts and writes its rows as JSON for
 * the service. calculate() is the one place for the arithmetic, and both toJson() forms run it
 * again on their inputs, so the weights sent always belong to the rows sent. Text that does not
 * read as a number makes the figures that depend on it 0 instead of stopping the calculation.
 */
#include "warping/WarpingFormulaChain.h"

#include "core/api/JsonReaders.h"
#include "core/api/OrderedJson.h"
#include "core/text/NumberText.h"

#include <QStringList>

#include <cmath>

namespace warping {

namespace {

using core::NumberText::toShortest;

// The result must be tested before the value is used, as a failed parse writes to it too.
bool read(const QString &text, double *value)
{
    bool ok = false;
    *value = core::NumberText::parse(text, &ok);
    return ok;
}

// One JSON object written in the order its members are added; numbers as the shortest text.
class Object
{
public:
    Object &text(const char *key, const QString &value)
    {
        start(key);
        core::appendJsonString(m_out, value);
        return *this;
    }
    Object &number(const char *key, double value)
    {
        start(key);
        m_out += toShortest(value);
        return *this;
    }
    QString done() const { return m_out.isEmpty() ? QStringLiteral("{}") : m_out + u'}'; }

private:
    void start(const char *key)
    {
        m_out += m_out.isEmpty() ? u'{' : u',';
        core::appendJsonString(m_out, QString::fromLatin1(key));
        m_out += u':';
    }
    QString m_out;
};

QString items(const QStringList &objects)
{
    return QStringLiteral("{\"items\":") + core::jsonList(objects) + u'}';
}

} // namespace

GetWarpingDetailItemsArrData GetWarpingDetailItemsArrData::fromMap(const QJsonObject &o)
{
    // The values are given by position, so their order must stay that of the struct's fields.
    auto t = [&o](const char *key) { return core::json::readText(o, QString::fromLatin1(key)); };
    return {t("warping_formulas_item_id"), t("srno"),    t("ends"), t("denier"),
            t("meter_production"),         t("quality"), t("col1"), t("col2")};
}

// A total weight of 0 makes firstHiddenValue infinite or NaN, and JSON has no number for either.
bool WarpingResult::sendable() const
{
    for (double v : {totalWeight, balanceWeight, sortGoods, firstHiddenValue, secondHiddenValue, finalDenier}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Example: ends 4500, denier 20 and meter 1000 give a hidden weight of 0.01 and a row weight of
// 10. With weight 12 and real 1.5 the balance is 2, sortGoods 0.5, firstHiddenValue 5,
// secondHiddenValue 1 and finalDenier 21.
WarpingResult calculate(const WarpingInputs &in)
{
    WarpingResult r;
    double denier = 0;
    const bool hasDenier = read(in.denier, &denier);
    for (const BeamRow &row : in.rows) {
        double ends = 0, meter = 0;
        const double hidden = read(row.ends, &ends) && hasDenier ? ends * denier / 9000000 : 0;
        const double weight = read(row.meter, &meter) ? meter * hidden : 0;
        r.rowHiddenWeights.append(hidden);
        r.rowWeights.append(weight);
        r.totalWeight += weight;
    }
    double weight = 0, real = 0;
    r.balanceWeight = read(in.weight, &weight) ? weight - r.totalWeight : 0;
    r.sortGoods = read(in.real, &real) ? r.balanceWeight - real : 0;
    r.firstHiddenValue = r.sortGoods / (r.totalWeight / 100);
    r.secondHiddenValue = hasDenier ? denier * (r.firstHiddenValue / 100) : 0;
    r.finalDenier = hasDenier ? denier + r.secondHiddenValue : 0;
    return r;
}

// On the create screen the text "Infinity" is shown as "0.0"; the edit screen shows it as it is.
QString shownText(double value, bool edit)
{
    const QString t = core::NumberText::toFixed(value, 8);
    return !edit && t == QLatin1String("Infinity") ? QStringLiteral("0.0") : t;
}

namespace {

// The object is taken and returned by value, so members already in it, such as "id", stay in front
// and the caller must keep the result.
Object rowObject(Object o, const BeamRow &row, const QString &denier, double weight, double total)
{
    return o.text("srno", row.srno)
        .text("ends", row.ends)
        .text("denier", denier)
        .text("meter_production", row.meter)
        .text("quality", row.quality)
        .number("col1", weight)
        .number("col2", total);
}

} // namespace

QString toJson(const WarpingInputs &in)
{
    const WarpingResult r = calculate(in);
    QStringList objects;
    for (int i = 0; i < in.rows.size(); ++i)
        objects.append(rowObject(Object(), in.rows.at(i), in.denier, r.rowWeights.at(i), r.totalWeight).done());
    return items(objects);
}

// Rows are matched to stored items by place and not by id. With 3 stored and 2 in the table, the
// third goes out with its stored texts, the current denier and isDeleted "1". With 1 stored and 2
// in the table, the second goes out with an empty id, as a new item.
QString toJson(const WarpingInputs &in, const QList<GetWarpingDetailItemsArrData> &stored)
{
    const WarpingResult r = calculate(in);
    const int count = int(in.rows.size());
    QStringList objects;
    for (int j = 0; j < stored.size(); ++j) {
        const GetWarpingDetailItemsArrData &s = stored.at(j);
        Object o;
        o.text("id", s.id);
        if (j < count) {
            o = rowObject(o, in.rows.at(j), in.denier, r.rowWeights.at(j), r.totalWeight);
            o.text("isDeleted", QStringLiteral("0"));
        } else {
            o.text("srno", s.srno)
                .text("ends", s.ends)
                .text("denier", in.denier)
                .text("meter_production", s.meter)
                .text("quality", s.quality)
                .text("col1", s.col1)
                .text("col2", s.col2)
                .text("isDeleted", QStringLiteral("1"));
        }
        objects.append(o.done());
    }
    for (int i = int(stored.size()); i < count; ++i) {
        Object o;
        o.text("id", QString());
        o = rowObject(o, in.rows.at(i), in.denier, r.rowWeights.at(i), r.totalWeight);
        o.text("isDeleted", QStringLiteral("0"));
        objects.append(o.done());
    }
    return items(objects);
}

} // namespace warping
