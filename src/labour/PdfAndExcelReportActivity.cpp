/*
 * Offers the labour expense report in two forms, each behind its own row. The Excel row works on
 * the spot from the months, labours and days handed to the constructor, and ends in an error or an
 * export dialog. The PDF row asks the service instead and sends only the session and the labour
 * filter, not the rows. Its path runs from generatePdf through the request to newApiPdfGenerate,
 * with m_pdfRequested marking the time in between.
 */
#include "labour/PdfAndExcelReportActivity.h"

#include "core/ui/theme/Theme.h"
#include "core/ui/theme/LookKinds.h"
#include "core/api/Constant.h"
#include "core/api/Road.h"
#include "core/net/PdfDownload.h"
#include "core/platform/Platform.h"
#include "core/text/CsvWriter.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/dialogs/CsvDownloadDialog.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/dialogs/Notice.h"
#include "core/ui/pages/SideDrawer.h"
#include "core/ui/pages/TopBar.h"
#include "labour/LabourUi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace labour {

namespace {

// A full-width action row: an icon and a bold label.
QWidget *actionRow(const QString &icon, const QString &text, const QString &name, std::function<void()> onTap,
                   QWidget *parent)
{
    // The row owns the tap action, and its label is named after it: "generateExcel" gives
    // "generateExcelText".
    auto *row = new core::ui::TapRow(std::move(onTap), parent);
    row->setObjectName(name);
    row->setCursor(Qt::PointingHandCursor);
    core::ui::setGround(row, core::ui::Ground::Card);
    row->setMinimumHeight(56);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(16, 8, 16, 8);
    auto *picture = new QLabel(row);
    core::ui::setIconLabel(picture, icon, core::ui::colour(core::ui::Colour::Teal), 24);
    h->addWidget(picture);
    h->addWidget(textLine(text, name + QStringLiteral("Text"), row, core::ui::TextKind::Strong), 1);
    return row;
}

} // namespace

// The lists are taken by value and moved in, so the screen keeps its own snapshot of the report.
// The filter id matters to the PDF request alone; the CSV holds whatever rows were given.
PdfAndExcelReportActivity::PdfAndExcelReportActivity(QList<GetAttendanceMainArrData> reportMonths,
                                                     QList<GetAttendanceLabourData> reportLabours,
                                                     QList<GetAttendanceLaboursAttendanceData> reportDays,
                                                     QString filterLabourId, QWidget *parent)
    : QWidget(parent)
    , m_months(std::move(reportMonths))
    , m_labours(std::move(reportLabours))
    , m_days(std::move(reportDays))
    , m_filterLabourId(std::move(filterLabourId))
{
    setObjectName(QStringLiteral("PdfAndExcelReportActivity"));
    QVBoxLayout *column = nullptr;
    QHBoxLayout *bar = screenFrame(this, QStringLiteral("Pdf and Excel Report"), &column);
    core::ui::addQuickActionsButton(this, bar, QString());
    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(12);
    body->addWidget(actionRow(
        QStringLiteral("list"), QStringLiteral("Generate Excel"), QStringLiteral("generateExcel"),
        [this] { exportDataToCsv(); }, this));
    body->addWidget(actionRow(
        QStringLiteral("picture_as_pdf"), QStringLiteral("Generate Pdf"), QStringLiteral("generatePdf"),
        [this] { generatePdf(); }, this));
    // The stretch takes the spare height, which keeps both rows at the top.
    body->addStretch(1);
    column->addLayout(body, 1);
}

void PdfAndExcelReportActivity::exportDataToCsv()
{
    // Writing finishes before this call returns, so the CSV path needs no busy flag like the
    // PDF's. Each tap saves under the same fileName().
    const core::platform::DocumentWrite written =
        core::CsvWriter::save(fileName(), labourExpenseCsvRows(m_months, m_days, m_labours));
    if (!written.ok) {
        core::ui::showInformationDialog(this, QStringLiteral("The CSV file could not be saved: ") + written.error);
        return;
    }
    core::ui::showExportDialog(this, written.path,
                               QStringLiteral("CSV file exported. Tap to download and Save on your device."));
}

void PdfAndExcelReportActivity::generatePdf()
{
    if (m_pdfRequested)
        return;
    // Set before the request starts, because the request's handlers clear it. Set afterwards, it
    // could undo a clear that had already happened and leave the row dead.
    m_pdfRequested = true;
    core::ui::Notice::show(this, QStringLiteral("Download Status"), QStringLiteral("Downloading PDF..."), true);
    callGetGenerateLabourReportPdfApi();
}

void PdfAndExcelReportActivity::callGetGenerateLabourReportPdfApi()
{
    core::Road<GenerateLabourReportPdfResponseModel> road;
    // No loader; whatever ends the request without an address arms the button again.
    road.setLoading = [this](bool on) {
        // Only the end of loading matters here; the start is ignored because generatePdf has
        // already set the flag and shown the notice.
        if (!on)
            m_pdfRequested = false;
    };
    road.onOffline = [this] {
        m_pdfRequested = false;
        core::ui::noInternetDialogNew(this);
    };
    road.onSuccess = [this](const GenerateLabourReportPdfResponseModel &m) { newApiPdfGenerate(m.pdfURL); };
    core::send(this, core::Constant::usersEndpoint(),
               GenerateLabourReportPdfRequestModel{core::Session::fromPreferences(), m_filterLabourId}.getMapData(),
               road);
}

void PdfAndExcelReportActivity::newApiPdfGenerate(const QString &pdfUrl)
{
    // Cleared ahead of the address check, so both outcomes allow another try.
    m_pdfRequested = false;
    if (!core::platform::isWebAddress(QUrl(pdfUrl.trimmed()))) {
        // The "Downloading PDF..." notice goes first, or it would stand beside a dialog saying
        // that nothing could be opened.
        core::ui::Notice::dismissAll(this);
        core::ui::showInformationDialog(this, QStringLiteral("Could not launch ") + pdfUrl);
        return;
    }
    core::PdfDownload::openInBrowser(pdfUrl);
}

} // namespace labour
