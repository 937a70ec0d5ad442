// CSV report export: core::CsvWriter::save of a 10,000-row report into the documents folder, next
// to a raw QFile write of the same bytes into the same folder, flushed to the disk as the save's
// atomic replace flushes its file (QSaveFile syncs before it renames).
#include "BenchLine.h"

#include "core/text/CsvWriter.h"
#include "support/FakeDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// A labour expense report: dates, names (some with a comma), amounts (some negative), notes
// (some quoted or starting like a formula).
QList<QStringList> reportRows(int n)
{
    QList<QStringList> rows;
    rows.reserve(n + 1);
    rows.append({"Date", "Labour", "Machine", "Shift", "Meter", "Rate", "Amount", "Note"});
    for (int i = 0; i < n; ++i) {
        const QString amount = QString::number((i % 7 == 0 ? -1 : 1) * (1200 + i % 300) / 4.0, 'f', 2);
        QString note;
        switch (i % 10) {
        case 0:
            note = QStringLiteral("paid in \"cash\"");
            break;
        case 1:
            note = QStringLiteral("=advance");
            break;
        case 2:
            note = QStringLiteral("two looms, one shift");
            break;
        default:
            break;
        }
        rows.append({QStringLiteral("2026-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                     i % 5 == 0 ? QStringLiteral("Patel, Asha") : QStringLiteral("Ravi Kumar %1").arg(i % 40),
                     QStringLiteral("M%1").arg(1 + i % 50), i % 2 ? QStringLiteral("Night") : QStringLiteral("Day"),
                     QString::number(40 + i % 60), QStringLiteral("12.50"), amount, note});
    }
    return rows;
}

// What QSaveFile::commit does before its rename.
bool syncToDisk(QFile &file)
{
    if (!file.flush())
        return false;
#if defined(Q_OS_WIN)
    return _commit(file.handle()) == 0;
#elif defined(Q_OS_LINUX)
    return ::fdatasync(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no folder to write into");
    testsupport::FakeDesktop::install()->folder = folder.path();

    const QList<QStringList> rows = reportRows(10000);
    const QByteArray bytes = core::CsvWriter::utf8(rows);
    const QString rawPath = folder.filePath(QStringLiteral("raw.csv"));

    bench::Line(QStringLiteral("CSV export, 10,000-row report"), QStringLiteral("ms"), QStringLiteral("ratio <= 1.5"))
        .run(
            31,
            [&] {
                QElapsedTimer t;
                t.start();
                const auto written = core::CsvWriter::save(QStringLiteral("Labour Expense Report.csv"), rows);
                const double ms = t.nsecsElapsed() / 1e6;
                if (!written.ok)
                    qFatal("CsvWriter::save failed: %s", qPrintable(written.error));
                // The save lets the replaced file go on a thread of the pool once it has returned:
                // that work is let finish first, untimed, so that it does not run into the floor's.
                while (QThreadPool::globalInstance()->activeThreadCount() > 0)
                    QThread::usleep(20);
                return ms;
            },
            [&] {
                QElapsedTimer t;
                t.start();
                QFile file(rawPath);
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
                    !syncToDisk(file))
                    qFatal("the raw write failed");
                file.close();
                return t.nsecsElapsed() / 1e6;
            });
    return 0;
}
