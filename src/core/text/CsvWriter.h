#pragma once

#include "core/platform/DocumentFiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// CSV text as the reports write it: cells separated by ",", rows by CR LF, no line end after
// the last row. A cell is put between double quotes, each inner double quote doubled, only when
// it holds a comma, a double quote, a CR or an LF. A cell that a spreadsheet would run as a
// formula (it starts with = + - @, a tab or a CR) gets a leading "'", unless it is a plain
// number ("-12.5" and "-8,650.00" stay as they are) or a lone "-".
//   const QString text = core::CsvWriter::text({{"Name", "Salary"}, {"Asha, R", "200"}});
//   const auto written = core::CsvWriter::save("Labour Expense Report.csv", rows);
class CsvWriter
{
public:
    static QString cell(const QString &text);
    static QString row(const QStringList &cells);
    static QString text(const QList<QStringList> &rows);
    // text(rows) as UTF-8, without a byte order mark: the bytes save() writes.
    static QByteArray utf8(const QList<QStringList> &rows);

    // An optional sign, digits that single commas may group, and an optional point with digits
    // ("-12.5", "+3", "0.50", "-8,650.00").
    static bool isPlainNumber(const QString &text);

    // Writes text(rows) as UTF-8 without a byte order mark into the documents folder under
    // `fileName` (through QSaveFile: a failure keeps an earlier file). The caller reports a
    // failure; on success it shows the export-complete dialog with written.path.
    static platform::DocumentWrite save(const QString &fileName, const QList<QStringList> &rows);
};

} // namespace core
