/*
 * Turns forms and file uploads into HTTP requests and their outcomes into a RawReply. Both posts
 * fill a request and go through send(), which sets the time limit and wraps the callbacks; a file
 * that cannot be opened never gets there and reports its failure through the event loop instead.
 */
#include "core/api/APIService.h"

#include "core/app/Durations.h"
#include "core/net/Http.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrlQuery>

#include <memory>

namespace core {

namespace {

void send(HttpRequest request, QObject *context, APIService::RawHandler done, APIService::Finally finally)
{
    request.timeoutMs = Durations::requestTimeoutMs();
    QPointer<QObject> ctx(context);
    auto heard = [ctx, done = std::move(done), finally = std::move(finally)](const HttpAnswer &answer) {
        // Comes before the check of `ctx`, so that what the caller holds for the request is given
        // back even when its screen is gone.
        if (finally)
            finally();
        RawReply raw;
        // Status 0 means that no HTTP answer arrived. A 404 or 500 is a reply like any other here,
        // kept with its body for decode() to judge.
        if (answer.status != 0) {
            raw.httpStatus = answer.status;
            raw.body = answer.body;
        } else {
            raw.transportFailed = true;
            raw.timedOut = answer.cancelled;
            raw.error = answer.cancelled ? FetchDataException::timeOut().message() : answer.error;
        }
        // A reply for a screen that has closed changes nothing.
        if (ctx)
            done(raw);
    };
    http::send(request, nullptr, std::move(heard));
}

} // namespace

void APIService::postForm(const QString &address, const FormMap &form, QObject *context, RawHandler done,
                          Finally finally)
{
    QUrlQuery query;
    for (const auto &f : form.fields())
        query.addQueryItem(f.first, f.second);
    HttpRequest request;
    request.method = HttpRequest::Method::PostBody;
    request.url = QUrl(address);
    request.contentType = QByteArrayLiteral("application/x-www-form-urlencoded");
    // The order matters: after encoding, blanks are already "%20", so a '+' still present is a
    // typed one. "a+b c" becomes "a+b%20c" and then "a%2Bb%20c".
    request.body = query.toString(QUrl::FullyEncoded).toUtf8();
    // QUrlQuery leaves '+' alone, which a form decoder would read as a blank.
    request.body.replace("+", "%2B");
    send(std::move(request), context, std::move(done), std::move(finally));
}

void APIService::postMultipart(const QString &address, const FormMap &form, const QString &filePath, QObject *context,
                               RawHandler done, Finally finally)
{
    auto file = std::make_unique<QFile>(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        RawReply raw;
        raw.transportFailed = true;
        raw.error = QStringLiteral("The file could not be read.");
        QPointer<QObject> ctx(context);
        auto fail = [ctx, done = std::move(done), finally = std::move(finally), raw] {
            if (finally)
                finally();
            if (ctx)
                done(raw);
        };
        // Queued, so neither callback runs before this method has returned. The application object
        // receives the call because `context` may be gone by then and `finally` still has to run.
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fail), Qt::QueuedConnection);
        return;
    }
    HttpRequest request;
    request.method = HttpRequest::Method::PostMultipart;
    request.url = QUrl(address);
    for (const auto &f : form.fields())
        request.fields.append({f.first, f.second});
    request.fileName = QFileInfo(filePath).fileName();
    // The name travels in quotes in the part's header, where a quote of its own would end it
    // early.
    request.fileName.remove(u'"');
    // The open file passes to the request here; until then the unique_ptr would close and delete
    // it.
    request.file = file.release();
    send(std::move(request), context, std::move(done), std::move(finally));
}

} // namespace core
