/*
 * Works out picks, expenses per pick and serial numbers from the text fields of costing rows, and
 * writes a day's rows as JSON. The functions keep no state. Row totals add up to the day's pick
 * total, dayFigures() sets that against the expenses, and rowsJson() repeats the result in each
 * row. A product with an unreadable factor counts as 0, so half-filled rows can be summed at any
 * time.
 */
#include "dailyCosting/DailyCostingArithmetic.h"

#include "core/api/OrderedJson.h"
#include "core/text/NumberText.h"

#include <cmath>
#include <limits>

namespace dailyCosting::DailyCostingArithmetic {

namespace N = core::NumberText;

namespace {

// Keeps text that cannot be read apart from a real 0, which a plain double could not do.
std::optional<double> read(const QString &text)
{
    bool ok = false;
    const double v = N::parse(text, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// The net saree rounded to a whole number (halves away from zero).
double roundedNet(const CostingRow &row)
{
    // Rounds by way of the fixed text: saree 12.5 less wastage 2 is 10.5 and counts as 11.
    return N::parse(N::toFixed(netSaree(row), 0));
}

// Joins the ASCII digits wherever they stand: "A1-B2" gives "12".
QString digitsOnly(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

} // namespace

QString formatDouble(double value)
{
    return N::formatDouble(value, 11);
}

QString finiteText(double value)
{
    // An expense divided by a pick total of 0 is infinite or not a number, and neither has a form
    // in JSON.
    return std::isfinite(value) ? formatDouble(value) : QStringLiteral("0");
}

// Both fields are needed: with an unreadable wastage the net is 0, not the full saree.
double netSaree(const CostingRow &row)
{
    const auto saree = read(row.saree);
    const auto wastage = read(row.wastage);
    return saree && wastage ? *saree - *wastage : 0.0;
}

// Rapier example: saree 12, wastage 2, cut 6 and pick 50 give 10 × 6 × 50 = 3000. Otherwise the
// total is meter production times pick.
double rowTotalPick(const CostingRow &row, bool rapier)
{
    const auto pick = read(row.pick);
    if (!pick)
        return 0;
    if (rapier) {
        const auto cut = read(row.cut);
        return cut ? (roundedNet(row) * *cut) * *pick : 0.0;
    }
    const auto meter = read(row.meterProduction);
    return meter ? *meter * *pick : 0.0;
}

// The metres behind rowTotalPick(), before the pick is applied: net 10 and cut 6 give 60.
double rapierMeterProduction(const CostingRow &row)
{
    const auto cut = read(row.cut);
    return cut ? roundedNet(row) * *cut : 0.0;
}

double listingTotalPick(const QString &saree, const QString &cut, const QString &pick, const QString &meterProduction,
                        const QString &wastage, bool rapier)
{
    const auto p = read(pick);
    if (!p)
        return 0;
    if (rapier) {
        // The listing's order, (net × pick) × cut, which the forms' rowTotalPick does not share.
        CostingRow row;
        // Only these two fields are filled because roundedNet() reads no others.
        row.saree = saree;
        row.wastage = wastage;
        const auto c = read(cut);
        return c ? (roundedNet(row) * *p) * *c : 0.0;
    }
    const auto meter = read(meterProduction);
    return meter ? *p * *meter : 0.0;
}

double dayPickTotal(const QList<CostingRow> &rows, bool rapier)
{
    double sum = 0;
    for (const CostingRow &row : rows)
        sum += rowTotalPick(row, rapier);
    return sum;
}

// Sums totals already worked out, so one row's edit need not recalculate the others. It matches
// the overload above as long as the list holds one current total per row.
double dayPickTotal(const QList<double> &rowTotalPicks)
{
    double sum = 0;
    for (double v : rowTotalPicks)
        sum += v;
    return sum;
}

double createTotalPick(const CostingTotals &t, double dayTotal)
{
    return t.serverTotalPick + dayTotal;
}

// An empty previous pick means the day stands alone; one that is present but unreadable makes the
// whole figure 0, the day's own picks included.
double editTotalPick(const CostingTotals &t, double dayTotal)
{
    if (t.previousDatePick.isEmpty())
        return dayTotal;
    const auto previous = read(t.previousDatePick);
    return previous ? dayTotal + *previous : 0.0;
}

// All or nothing: one unreadable number among the four rejects the whole set. The remaining texts
// pass through unchecked, and previousDatePick is read only in editTotalPick().
std::optional<CostingTotals> readTotals(const QString &monthyExpenses, const QString &perDayExpense,
                                        const QString &perDayExpenseTillNow, const QString &meterProduction,
                                        const QString &totalPick, const QString &todayTotalPick,
                                        const QString &previousDatePick, const QString &itemChangeMessage)
{
    const auto a = read(perDayExpense);
    const auto b = read(perDayExpenseTillNow);
    const auto c = read(meterProduction);
    const auto d = read(totalPick);
    if (!a || !b || !c || !d)
        return std::nullopt;
    return CostingTotals{monthyExpenses, *a, *b, *c, *d, todayTotalPick, previousDatePick, itemChangeMessage};
}

// Splits at the first digit: "AB12-3" gives "AB" and "12-3". Text without a digit comes back whole
// as the second part.
std::pair<QString, QString> splitSerial(const QString &serial)
{
    for (qsizetype i = 0; i < serial.size(); ++i)
        if (serial.at(i) >= u'0' && serial.at(i) <= u'9')
            return {serial.left(i), serial.mid(i)};
    return {QString(), serial};
}

QString nextSerialNumber(const QString &last)
{
    const auto [prefix, number] = splitSerial(last);
    bool ok = false;
    const qint64 n = number.toLongLong(&ok);
    // A serial whose second part is not purely a number, such as "AB12-3", is returned unchanged.
    // So is the largest value, because adding 1 would overflow. "AB12" becomes "AB13".
    if (!ok || n == std::numeric_limits<qint64>::max())
        return last;
    return prefix + QString::number(n + 1);
}

// The last number known for the item wins and is counted on by one. Otherwise the picker's number
// is used, raised by one if another row already has it: "A7" gives 8 when another row holds "B7".
qint64 itemSerialNumber(const QString &pickerSerial, const QString &itemId, const QHash<QString, qint64> &lastByItem,
                        const QList<CostingRow> &rows, int row)
{
    const QString digits = digitsOnly(pickerSerial.isEmpty() ? QStringLiteral("1") : pickerSerial);
    bool ok = false;
    qint64 n = digits.toLongLong(&ok);
    // Reached when the serial has no digits or more than fit into 64 bits.
    if (!ok)
        n = 1;
    if (lastByItem.contains(itemId))
        return lastByItem.value(itemId) + 1;
    const QString wanted = QString::number(n);
    for (int i = 0; i < rows.size(); ++i) {
        // The row being filled is skipped, so its own earlier number does not count as taken.
        if (i == row || rows.at(i).serialNo.isEmpty())
            continue;
        if (digitsOnly(rows.at(i).serialNo) == wanted)
            return n + 1;
    }
    return n;
}

DayFigures dayFigures(const QList<CostingRow> &rows, bool rapier, const CostingTotals &totals, bool editForm)
{
    return dayFigures(dayPickTotal(rows, rapier), totals, editForm);
}

// Example for the create form: a day total of 3000, expense 600, server total 7000 and expense
// till now 2500 give 0.2 per pick, 10000 picks and an average of 0.25. The divisions are not
// guarded, so text made from them has to go through finiteText().
DayFigures dayFigures(double dayTotal, const CostingTotals &totals, bool editForm)
{
    DayFigures f;
    f.dayPickTotal = dayTotal;
    f.perPickExpense = totals.perDayExpense / f.dayPickTotal;
    f.totalPick = editForm ? editTotalPick(totals, f.dayPickTotal) : createTotalPick(totals, f.dayPickTotal);
    f.perPickExpenseAvg = totals.perDayExpenseTillNow / f.totalPick;
    f.perDayExpenseTillNow = totals.perDayExpenseTillNow;
    return f;
}

QString rowsJson(const QList<CostingRow> &rows, bool rapier, const CostingTotals &totals)
{
    // The last argument selects the create form's total, which adds the day to the server's picks.
    const DayFigures f = dayFigures(rows, rapier, totals, false);
    // The first row's item name is written to every row, while itemId stays each row's own.
    const QString itemName = rows.isEmpty() ? QString() : rows.first().itemName;
    QStringList items;
    for (const CostingRow &row : rows) {
        core::JsonRow o;
        o.add(QLatin1String("serial_number"), row.serialNo)
            .add(QLatin1String("machine_name"), row.machineName)
            .add(QLatin1String("item_name"), itemName)
            .add(QLatin1String("itemId"), row.itemId);
        if (rapier) {
            // A rapier row has no meter production of its own to send, so it is calculated from
            // net saree and cut.
            o.add(QLatin1String("saree"), row.saree)
                .add(QLatin1String("wastage"), row.wastage)
                .add(QLatin1String("cut"), row.cut)
                .add(QLatin1String("pick"), row.pick)
                .add(QLatin1String("meterProduction"), N::toShortest(rapierMeterProduction(row)));
        } else {
            o.add(QLatin1String("pick"), row.pick).add(QLatin1String("meterProduction"), row.meterProduction);
        }
        // The day's figures are the same in each object; only totalPick belongs to the row.
        // totalExpense carries the expense till now, not the single day's.
        o.add(QLatin1String("totalPick"), N::toShortest(rowTotalPick(row, rapier)))
            .add(QLatin1String("perDayPickTotal"), N::toFixed(f.dayPickTotal, 0))
            .add(QLatin1String("perPickExpense"), finiteText(f.perPickExpense))
            .add(QLatin1String("totalExpense"), N::toFixed(totals.perDayExpenseTillNow, 0))
            .add(QLatin1String("totalPicks"), N::toFixed(f.totalPick, 0))
            .add(QLatin1String("perPickExpenseAvg"), finiteText(f.perPickExpenseAvg));
        items << o.text();
    }
    return QStringLiteral("{\"items\":") + core::jsonList(items) + u'}';
}

} // namespace dailyCosting::DailyCostingArithmetic
