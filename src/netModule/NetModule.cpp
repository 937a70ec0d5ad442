// The network module: the client's HTTP and its view of the network's state over Qt Network,
// loaded at the first request (see core/net/HttpModule.h).
#include "core/net/HttpModule.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <memory>

namespace {

// Whether the system's default network information backend can answer. On Linux that backend is
// NetworkManager's, and asking Qt for it loads every network information plugin (the GLib one
// brings GIO, the NetworkManager one a D-Bus connection), about 2 MB, only to find none where
// NetworkManager does not run; its runtime folder tells that beforehand. Elsewhere the backend is
// the system's own.
bool defaultNetworkBackendCanAnswer()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return QFileInfo(QStringLiteral("/run/NetworkManager")).isDir();
#else
    return true;
#endif
}

QHttpMultiPart *multipart(const core::HttpRequest &request)
{
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : request.fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
        part.setBody(value.toUtf8());
        multi->append(part);
    }
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(request.fileName));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    if (request.file) {
        filePart.setHeader(QNetworkRequest::ContentLengthHeader, request.file->size());
        filePart.setBodyDevice(request.file);
        request.file->setParent(multi);
    }
    multi->append(filePart);
    return multi;
}

class NetModule final : public QObject, public core::HttpTransport
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VORNA_HTTP_IID)
    Q_INTERFACES(core::HttpTransport)

public:
    void send(const core::HttpRequest &request, QObject *abortWith, Done done) override
    {
        QNetworkRequest req(request.url);
        req.setTransferTimeout(request.timeoutMs);
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = nullptr;
        switch (request.method) {
        case core::HttpRequest::Method::Get:
            reply = m_network.get(req);
            break;
        case core::HttpRequest::Method::PostBody:
            req.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
            reply = m_network.post(req, request.body);
            break;
        case core::HttpRequest::Method::PostMultipart: {
            QHttpMultiPart *multi = multipart(request);
            reply = m_network.post(req, multi);
            multi->setParent(reply);
            break;
        }
        }
        // A widget still answers to a guarded pointer while it sends `destroyed`, and the abort
        // finishes the reply at once: the flag keeps `done` off the object being torn down.
        auto gone = std::make_shared<bool>(false);
        if (abortWith) {
            connect(abortWith, &QObject::destroyed, reply, [reply, gone] {
                *gone = true;
                reply->abort();
            });
        }
        connect(reply, &QNetworkReply::finished, reply, [reply, gone, done = std::move(done)] {
            reply->deleteLater();
            if (*gone || !done)
                return;
            core::HttpAnswer answer;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (status.isValid()) {
                answer.status = status.toInt();
                answer.body = reply->readAll();
            }
            if (reply->error() != QNetworkReply::NoError) {
                answer.cancelled = reply->error() == QNetworkReply::OperationCanceledError;
                answer.error = reply->errorString();
            }
            done(answer);
        });
    }

    void abortAll() override
    {
        const auto replies = m_network.findChildren<QNetworkReply *>();
        for (QNetworkReply *reply : replies) {
            if (reply->isRunning())
                reply->abort();
        }
        m_network.clearConnectionCache();
    }

    bool watchReachability(std::function<void()> changed) override
    {
        if (!defaultNetworkBackendCanAnswer() || !QNetworkInformation::loadDefaultBackend())
            return false;
        QNetworkInformation *info = QNetworkInformation::instance();
        if (!info)
            return false;
        connect(info, &QNetworkInformation::reachabilityChanged, this, [changed = std::move(changed)] {
            if (changed)
                changed();
        });
        return true;
    }

    bool offline() const override
    {
        const QNetworkInformation *info = QNetworkInformation::instance();
        return info && info->reachability() == QNetworkInformation::Reachability::Disconnected;
    }

private:
    QNetworkAccessManager m_network;
};

} // namespace

#include "NetModule.moc"
