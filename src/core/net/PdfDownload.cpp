/*
 * Fetches a PDF, saves it and opens it with the system's program, or hands its address to the
 * browser instead. A download starts in downloadAndOpen, which checks the address and sends the
 * request; the answer goes to finish, which tests status, content and write in that order. A
 * failure at one of these steps goes through fail, which swaps the notices and reports the error
 * to the caller's callback.
 */
#include "core/net/PdfDownload.h"

#include "core/api/Logger.h"
#include "core/net/Http.h"
#include "core/platform/DocumentFiles.h"
#include "core/platform/Platform.h"
#include "core/ui/dialogs/Notice.h"
#include "core/ui/dialogs/Snackbar.h"

#include <QDir>
#include <QPointer>
#include <QUrl>

namespace core {

namespace {

// The opener's own message, as the shell gives it (its return value is not told to us).
QString openFailedReason(const QString &path)
{
    return QStringLiteral("there are some errors when open ") + QDir::toNativeSeparators(path);
}

void fail(QWidget *context, const PdfDownloadTexts &texts, const QString &error, const PdfDownload::Done &done)
{
    // The dismissal comes first: it closes the newest notice, which after the next line would be
    // the failure notice itself.
    ui::Notice::dismissCurrent(context);
    ui::Notice::show(context, texts.failedTitle, texts.failedText);
    ui::hideSnackbar(context);
    Log::print(QStringLiteral("Error downloading PDF: ") + error);
    if (done) {
        PdfDownloadOutcome outcome;
        outcome.error = error;
        done(outcome);
    }
}

void finish(QWidget *context, const HttpAnswer &answer, const QString &fileName, const PdfDownloadTexts &texts,
            const PdfDownload::Done &done)
{
    if (answer.status == 0) {
        // No HTTP answer at all: refused, unreachable, aborted.
        fail(context, texts, answer.error, done);
        return;
    }
    // Exactly 200 is accepted: a 206, for instance, fails with "HTTP 206" even though it carries a
    // body.
    if (answer.status != 200) {
        fail(context, texts, QStringLiteral("Failed to download PDF: HTTP ") + QString::number(answer.status), done);
        return;
    }
    const QByteArray &body = answer.body;
    // A 200 can still carry something else, such as an HTML page, which must not be saved under a
    // PDF's name.
    if (!PdfDownload::isPdf(body)) {
        fail(context, texts, QStringLiteral("Failed to download PDF: the reply is not a PDF"), done);
        return;
    }
    const platform::DocumentWrite written = platform::writeDocument(PdfDownload::pdfFileName(fileName), body);
    if (!written.ok) {
        fail(context, texts, QStringLiteral("Failed to write ") + written.path + QStringLiteral(": ") + written.error,
             done);
        return;
    }
    ui::Notice::dismissAll(context);
    Log::print(QStringLiteral("File saved to: ") + written.path);
    Log::print(QStringLiteral("File size: ") + QString::number(body.size()) + QStringLiteral(" bytes"));
    PdfDownloadOutcome outcome;
    outcome.saved = true;
    outcome.path = written.path;
    outcome.opened = platform::desktop().openFile(written.path);
    // A failed opening is not a failed download: the outcome keeps saved true and error empty, so
    // callers must read opened separately.
    if (!outcome.opened)
        ui::showSnackbar(context, texts.openFailed + openFailedReason(written.path));
    if (done)
        done(outcome);
}

} // namespace

QString PdfDownload::pdfFileName(const QString &name)
{
    // Lower case serves the test only: "Report.PDF" comes back unchanged, while "Warping" becomes
    // "Warping.pdf".
    return name.toLower().endsWith(QLatin1String(".pdf")) ? name : name + QStringLiteral(".pdf");
}

bool PdfDownload::isPdf(const QByteArray &body)
{
    return body.startsWith("%PDF-");
}

void PdfDownload::downloadAndOpen(QWidget *context, const QString &address, const QString &fileName,
                                  const PdfDownloadTexts &texts, Done done)
{
    if (!context)
        return;
    const QUrl url(address.trimmed());
    // This failure is reported synchronously, so the callback can run before downloadAndOpen
    // returns.
    if (!platform::isWebAddress(url)) {
        fail(context, texts, QStringLiteral("Failed to download PDF: not a web address: ") + address, done);
        return;
    }
    // One non-empty text is enough to show the progress notice.
    if (!texts.progressTitle.isEmpty() || !texts.progressText.isEmpty())
        ui::Notice::show(context, texts.progressTitle, texts.progressText, true);
    HttpRequest request;
    request.url = url;
    // The captured pointer turns null with the widget, so finish is not called on a destroyed
    // context.
    QPointer<QWidget> guard(context);
    // A screen that closes takes its download with it.
    http::send(request, context, [guard, fileName, texts, done](const HttpAnswer &answer) {
        if (guard)
            finish(guard, answer, fileName, texts, done);
    });
}

bool PdfDownload::openInBrowser(const QString &address)
{
    const bool opened = platform::desktop().openUrl(QUrl(address.trimmed()));
    // Notices close whether or not the address could be opened; the caller learns which from the
    // return value.
    ui::Notice::dismissAll();
    if (!opened)
        Log::print(QStringLiteral("Could not launch ") + address);
    return opened;
}

} // namespace core
