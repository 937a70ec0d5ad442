#include "core/api/APIService.h"

#include "core/app/Durations.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace core {

namespace {

void watch(QNetworkReply *reply, QObject *context, APIService::RawHandler done, APIService::Finally finally)
{
    QPointer<QObject> ctx(context);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, ctx, done = std::move(done), finally = std::move(finally)] {
        reply->deleteLater();
        if (finally)
            finally();
        RawReply raw;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            raw.httpStatus = status.toInt();
            raw.body = reply->readAll();
        } else {
            raw.transportFailed = true;
            raw.error = reply->error() == QNetworkReply::OperationCanceledError
                            ? QStringLiteral("The service did not answer in time.")
                            : reply->errorString();
        }
        // A reply for a screen that has closed changes nothing.
        if (ctx)
            done(raw);
    });
}

QNetworkRequest makeRequest(const QString &address)
{
    QNetworkRequest req{QUrl(address)};
    req.setTransferTimeout(Durations::ms(Durations::requestTimeout));
    return req;
}

} // namespace

QNetworkAccessManager &APIService::network()
{
    static QNetworkAccessManager *nam = new QNetworkAccessManager;
    return *nam;
}

void APIService::postForm(const QString &address, const FormMap &form, QObject *context, RawHandler done,
                          Finally finally)
{
    QUrlQuery query;
    for (const auto &f : form.fields())
        query.addQueryItem(f.first, f.second);
    QByteArray body = query.toString(QUrl::FullyEncoded).toUtf8();
    // QUrlQuery leaves '+' alone, which a form decoder would read as a blank.
    body.replace("+", "%2B");
    QNetworkRequest req = makeRequest(address);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    watch(network().post(req, body), context, std::move(done), std::move(finally));
}

void APIService::postMultipart(const QString &address, const FormMap &form, const QString &filePath,
                               QObject *context, RawHandler done, Finally finally)
{
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &f : form.fields()) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(f.first));
        part.setBody(f.second.toUtf8());
        multi->append(part);
    }
    auto *file = new QFile(filePath, multi);
    if (!file->open(QIODevice::ReadOnly)) {
        delete multi;
        RawReply raw;
        raw.transportFailed = true;
        raw.error = QStringLiteral("The file could not be read.");
        QPointer<QObject> ctx(context);
        QMetaObject::invokeMethod(&network(), [ctx, done = std::move(done), finally = std::move(finally), raw] {
            if (finally)
                finally();
            if (ctx)
                done(raw);
        }, Qt::QueuedConnection);
        return;
    }
    QString name = QFileInfo(filePath).fileName();
    name.remove(u'"');
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(name));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    filePart.setHeader(QNetworkRequest::ContentLengthHeader, file->size());
    filePart.setBodyDevice(file);
    multi->append(filePart);
    QNetworkReply *reply = network().post(makeRequest(address), multi);
    multi->setParent(reply);
    watch(reply, context, std::move(done), std::move(finally));
}

} // namespace core
