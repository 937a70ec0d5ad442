#pragma once

#include <QString>
#include <functional>

class QByteArray;
class QWidget;

namespace core {

// The texts a caller shows around a download; the defaults are those of the formula, job card
// and payment receipt PDFs.
struct PdfDownloadTexts
{
    QString failedTitle = QStringLiteral("Failed");
    QString failedText = QStringLiteral("Error downloading PDF");
    QString openFailed = QStringLiteral("Could not open the PDF: "); // followed by the reason
    // When not empty, a notice with these texts and a running progress bar is shown while the
    // download runs (the callers that announce it themselves leave them empty).
    QString progressTitle;
    QString progressText;
};

struct PdfDownloadOutcome
{
    bool saved = false;  // the PDF is in the documents folder
    bool opened = false; // the system reported it opened
    QString path;        // the file, when saved
    QString error;       // the failure, when not saved
};

// PDFs the service builds and answers with their address.
//
//   core::PdfDownload::downloadAndOpen(this, reply.pdfURL, "Warping");   // -> Warping.pdf
//   core::PdfDownload::openInBrowser(reply.pdfURL);
class PdfDownload
{
public:
    using Done = std::function<void(const PdfDownloadOutcome &)>;

    // `name` itself when it ends in ".pdf" (in any case), else `name` + ".pdf".
    static QString pdfFileName(const QString &name);
    // The body starts as every PDF file does ("%PDF-").
    static bool isPdf(const QByteArray &body);

    // GETs `address` (http or https only) through the shared network manager. A reply of HTTP
    // 200 whose body is a PDF is written through QSaveFile into the documents folder as
    // pdfFileName(fileName), replacing an earlier file of that name only once it is whole; then
    // every notice closes and the file is opened with the system's default program (when that
    // fails, the snack bar shows texts.openFailed and a reason; the file stays). Any other
    // outcome writes nothing: the newest notice closes, the notice texts.failedTitle /
    // texts.failedText is shown, the snack bar is hidden and the failure printed. When `context`
    // is gone before the answer, the download is dropped and nothing is shown. `done`, when
    // given, hears the outcome while `context` exists.
    static void downloadAndOpen(QWidget *context, const QString &address, const QString &fileName,
                                const PdfDownloadTexts &texts = {}, Done done = {});

    // Hands an http(s) address to the web browser without waiting for it and closes every
    // notice. An address the system cannot open prints "Could not launch <address>" only.
    static bool openInBrowser(const QString &address);
};

} // namespace core
