#pragma once

#include "reportFiles/ReportFile.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The efficiency report: "Efficiency.csv" (a day and a night section) or "Efficiency.pdf", a
// page of its own with a day and a night table, each closed by a totals row.
namespace reportFiles {

inline constexpr char kGetEfficiencyListingPdf[] = "GetEfficiencyListingPdfResponseModel";
using GetEfficiencyListingPdfResponseModel = NamedReportReply<kGetEfficiencyListingPdf>;

// The day section (only with day rows), four empty rows, the night section (only with night
// rows). A section: its banner, an empty row, DATE, ITEM NAME, MACHINE, EFFICIENCY, SHIFT,
// USE TIME, POWER TIME, and one row per entry with the texts as received.
QList<QStringList> efficiencyCsv(const QList<ReportRow> &day, const QList<ReportRow> &night);

// A number of the report: every comma removed, then read as a decimal; 0 for anything that is
// not a number ("", "abc", "nan").
double reportNumber(const QString &text);

// The four texts of a totals row: the shift's two averages as the reply sends them and the
// sums of rpm and meter with two decimals ("0.00" for no rows).
struct EfficiencyTotals
{
    QString efficiency;
    QString actualEfficiency;
    QString rpm;
    QString meter;
    bool tall() const; // one of the four has more than 7 characters
};
EfficiencyTotals efficiencyTotals(const QList<ReportRow> &rows, const QString &efficiencyAverage,
                                  const QString &actualAverage);

// A data row is tall when the item name, machine, efficiency or remarks has more than 7 characters.
bool efficiencyRowTall(const ReportRow &row);

// "Efficiency.pdf" of a reply of getEfficiencyListingPDF, for a window of `window` (W × H): A4
// pages with the header block, the title, the day table and the night table, each closed by its
// totals row (the shift's averages from the reply, the sums of rpm and meter). A table that runs
// past a page goes on at the top of the next under its head row again; on a window wider than
// the page the tables are narrowed to fit.
QByteArray efficiencyPdf(const ReportReply &reply, QSizeF window);

} // namespace reportFiles
