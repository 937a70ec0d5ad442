// The gallery's local PDFs of the efficiency, beam stock and beam load reports, drawn from the
// sample replies and shown in the viewer page. How to add a line: see tools/gallery/core.cpp.

#include "Gallery.h"

#include "core/ui/pages/PdfViewerPage.h"
#include "reportFiles/BeamReports.h"
#include "reportFiles/EfficiencyReport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

using gallery::Stage;
using namespace reportFiles;

// Reads one sample reply by its option name and parses it on each call, so a shot shows the data
// as it is on disk when it runs.
ReportReply sample(const char *option)
{
    // The macro must expand to a string literal, as it is joined to "/users/" at compile time.
    // "getAllBeamStock" gives users/getAllBeamStock.json under that directory.
    QFile file(QStringLiteral(VORNA_SAMPLE_DATA_DIR "/users/") + QLatin1String(option) + QStringLiteral(".json"));
    ReportReply reply;
    // When the file cannot be opened the reply stays as constructed. Text that is not valid JSON
    // parses to a null document, so fromMap() gets an empty object.
    if (file.open(QIODevice::ReadOnly))
        reply.fromMap(QJsonDocument::fromJson(file.readAll()).object());
    return reply;
}

QWidget *viewer(const QString &title, const QString &fileName, const QByteArray &bytes, const QString &shareText)
{
    // The prefix keeps the files apart from others in the temp directory. A later run with the
    // same name overwrites the earlier file, so each shot here passes its own file name.
    const QString path = QDir::temp().filePath(QStringLiteral("vorna-gallery-") + fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // Closing flushes the buffered bytes to disk. It has to happen before the page is built, since
    // the page gets only the path.
    file.close();
    return new core::ui::PdfViewerPage(title, path, shareText);
}

// The pictures' size, 1280 by 800, given to the drawing functions as the window they draw for.
const QSizeF kWindow(gallery::kWidth, gallery::kHeight);

const gallery::Area area(
    "reportFiles",
    {
        {"PdfViewerPage efficiency",
         [](Stage &s) {
             // This report is drawn from the whole reply, while the three tables below take only
             // its rows together with a table description.
             s.pushed(viewer(QStringLiteral("Efficiency"), QStringLiteral("Efficiency.pdf"),
                             efficiencyPdf(sample("getEfficiencyListingPDF"), kWindow), QStringLiteral("Efficiency")));
         }},
        {"PdfViewerPage beam stock",
         [](Stage &s) {
             s.pushed(viewer(QStringLiteral("Beam Stock"), QStringLiteral("Beam Stock.pdf"),
                             drawTable(beamStockPdfTable(), sample("getAllBeamStock").rows, kWindow),
                             QStringLiteral("Share PDF")));
         }},
        {"PdfViewerPage beam stock quality wise",
         [](Stage &s) {
             // The grouping is set twice and must agree: BeamGroup::Quality picks the table, and
             // the quality wise sample supplies the rows.
             s.pushed(viewer(QStringLiteral("Beam Stock"), QStringLiteral("Beam Stock Quality.pdf"),
                             drawTable(beamStockGroupPdfTable(BeamGroup::Quality),
                                       sample("getAllBeamStockQualityWise").rows, kWindow),
                             QStringLiteral("Share PDF")));
         }},
        {"PdfViewerPage beam load",
         [](Stage &s) {
             s.pushed(viewer(QStringLiteral("Beam Load"), QStringLiteral("Beam Load.pdf"),
                             drawTable(beamLoadPdfTable(), sample("getBeamLoadDataForPDF").rows, kWindow),
                             QStringLiteral("Share PDF")));
         }},
    });

} // namespace
