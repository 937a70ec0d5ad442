#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The figures of daily costing, worked out from the texts of the rows and the totals the service
// keeps for the date, and the rows' JSON that the save sends. Pure: no screen state.
namespace dailyCosting {

// One loom of a day. A saved row (edit form) keeps its id and sold flag; a row added on the
// screen has neither.
struct CostingRow
{
    QString dailyCostingId;
    bool sold = false;
    QString serialNo;
    QString machineName;
    QString machineId;
    QString pick;
    QString meterProduction;
    QString saree;
    QString wastage;
    QString cut;
    QString itemId;
    QString itemPick;
    QString itemCut;
    QString itemName;
    // The machine's pending meter production and bhidan flag, from the reply for this row's
    // machine.
    QString pendingMeterProduction;
    QString isBhidan;

    bool isSaved() const { return !dailyCostingId.isEmpty(); }
};

// The figures of the date's totals reply.
struct CostingTotals
{
    QString monthyExpenses = QStringLiteral("0");
    double perDayExpense = 0;
    double perDayExpenseTillNow = 0;
    double serverMeterProduction = 0;
    double serverTotalPick = 0;
    QString todayTotalPick = QStringLiteral("0");
    QString previousDatePick = QStringLiteral("0");
    QString itemChangeMessage;
};

namespace DailyCostingArithmetic {

// Rounded to 11 decimals, written in number text: 1/3 -> "0.33333333333", 100 -> "100.0".
QString formatDouble(double value);
// formatDouble, with "0" for a value that is not finite (what the panel shows and the save sends).
QString finiteText(double value);

// Saree less wastage; 0 when either does not read as a number.
double netSaree(const CostingRow &row);
// The row's total pick: rapier (khata "3") the net saree rounded to a whole number times the cut
// times the pick; otherwise the meter production times the pick. 0 when a value is unreadable.
double rowTotalPick(const CostingRow &row, bool rapier);
// The meter production of a rapier row: the rounded net saree times the cut (0 when unreadable).
double rapierMeterProduction(const CostingRow &row);
// The total pick of a listed row, from its saved texts: rapier the rounded net saree times the
// pick times the cut (in that order: 3 × 11 × 6.3 is 207.9, where 3 × 6.3 × 11 is not);
// otherwise the pick times the meter production. 0 when a value is unreadable.
double listingTotalPick(const QString &saree, const QString &cut, const QString &pick, const QString &meterProduction,
                        const QString &wastage, bool rapier);

double dayPickTotal(const QList<CostingRow> &rows, bool rapier);
// The sum of the rows' total picks, in row order (what dayPickTotal adds up).
double dayPickTotal(const QList<double> &rowTotalPicks);
// Create form: the service's total pick plus the day's.
double createTotalPick(const CostingTotals &t, double dayTotal);
// Edit form: the day's plus the previous date's pick (empty counts 0; unreadable gives 0).
double editTotalPick(const CostingTotals &t, double dayTotal);

// A totals reply read whole: nothing when one of its four figures does not read as a number.
std::optional<CostingTotals> readTotals(const QString &monthyExpenses, const QString &perDayExpense,
                                        const QString &perDayExpenseTillNow, const QString &meterProduction,
                                        const QString &totalPick, const QString &todayTotalPick,
                                        const QString &previousDatePick, const QString &itemChangeMessage);

// The serial number of a row added after one numbered `last`: the number part (from its first
// digit) raised by one, without leading zeros; unchanged when it has no digit or the rest is not
// a whole number. "SN-0099" -> "SN-100", "12B" -> "12B".
QString nextSerialNumber(const QString &last);
// The part before the first digit, and the rest.
std::pair<QString, QString> splitSerial(const QString &serial);

// The number an item pick gives row `row`: the picker's number (digits only; 1 when none), or
// one after the last given for the item; else raised once when another row already holds it.
qint64 itemSerialNumber(const QString &pickerSerial, const QString &itemId, const QHash<QString, qint64> &lastByItem,
                        const QList<CostingRow> &rows, int row);

// What the rows' JSON and the day's figures carry.
struct DayFigures
{
    double dayPickTotal = 0;
    double perPickExpense = 0;
    double totalPick = 0;
    double perPickExpenseAvg = 0;
    double perDayExpenseTillNow = 0;
};
DayFigures dayFigures(const QList<CostingRow> &rows, bool rapier, const CostingTotals &totals, bool editForm);
// The same from the day's pick total already added up.
DayFigures dayFigures(double dayTotal, const CostingTotals &totals, bool editForm);

// {"items":[...]}: 12 keys per row, or 15 for the rapier layout, every value a string.
QString rowsJson(const QList<CostingRow> &rows, bool rapier, const CostingTotals &totals);

} // namespace DailyCostingArithmetic
} // namespace dailyCosting
