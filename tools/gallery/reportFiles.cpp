// The gallery's local report files: the viewer page over a yarn stock and a books PDF drawn
// from the sample replies at the gallery's window size. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/ui/pages/PdfViewerPage.h"
#include "reportFiles/ReportFile.h"

#include <QDir>
#include <QFile>

namespace {

using gallery::Stage;

// The viewer over the local PDF of `option` (report type `type`), from the rows of its sample reply.
std::function<void(Stage &)> viewer(const char *option, int type)
{
    return [option, type](Stage &s) {
        reportFiles::installReportFiles();
        reportFiles::ReportDataRequest q;
        q.option = QLatin1String(option);
        q.reportType = type;
        const reportFiles::ReportFile *report = reportFiles::findReport(q);
        if (!report)
            return;
        QList<reportFiles::ReportRow> rows;
        for (int i = 0;; ++i) {
            const QJsonObject row = gallery::sampleRow(QStringLiteral("users/%1.json").arg(q.option), i);
            if (row.isEmpty())
                break;
            rows.append(reportFiles::ReportRow::fromMap(row));
        }
        const QString path = QDir::temp().filePath(QStringLiteral("vorna-gallery-") + report->table.fileName);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(reportFiles::drawTable(report->table, rows, QSizeF(gallery::kWidth, gallery::kHeight)));
        file.close();
        s.pushed(new core::ui::PdfViewerPage(report->table.title, path, report->table.shareText));
        s.settle();
    };
}

const gallery::Area area("reportFiles",
                         {
                             {"PdfViewerPage Yarn Stock", viewer("getAllYarnStocksAllEntries", 1)},
                             {"PdfViewerPage Yarn Stock Party Wise", viewer("getAllYarnStocksPDF", 2)},
                             {"PdfViewerPage Books", viewer("getAllBooksData", 1)},
                             {"PdfViewerPage Books Party Wise", viewer("getAllBooksDataPartyWise", 2)},
                         });

} // namespace
