#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <utility>

class QIODevice;
class QObject;

// What the network module offers: HTTP over Qt Network, and the system's view of whether the
// computer is online. The client loads the module at its first request, so that Qt Network and
// the Kerberos and proxy libraries it brings are not loaded at start. Header only: the module
// links Qt and nothing of the client.
namespace core {

struct HttpRequest
{
    enum class Method { Get, PostBody, PostMultipart };
    Method method = Method::Get;
    QUrl url;
    int timeoutMs = 0; // no time limit when 0
    // PostBody: the body as it is sent, and its content type.
    QByteArray contentType;
    QByteArray body;
    // PostMultipart: form-data fields in this order, then one part "file"
    // (application/octet-stream) read from `file`, which the module takes over.
    QList<std::pair<QString, QString>> fields;
    QIODevice *file = nullptr;
    QString fileName;
};

struct HttpAnswer
{
    int status = 0; // 0: no HTTP answer at all (refused, unreachable, timed out, aborted)
    QByteArray body;
    bool cancelled = false; // the time limit ran out, or the request was aborted
    QString error;          // the transport's failure; empty when the transfer ended well
};

class HttpTransport
{
public:
    using Done = std::function<void(const HttpAnswer &)>;

    virtual ~HttpTransport() = default;
    // Sends the request. `done` runs once, on the calling thread, when it ends. When `abortWith`
    // (if given) is destroyed first, the request is aborted and `done` does not run. Redirects
    // are followed only where they do not leave https for http.
    virtual void send(const HttpRequest &request, QObject *abortWith, Done done) = 0;
    // Aborts every request in flight (each `done` hears it as cancelled) and closes the
    // connections kept open.
    virtual void abortAll() = 0;
    // Starts watching the system's network state where it can be known; false where it cannot.
    // `changed` is told of each change from then on.
    virtual bool watchReachability(std::function<void()> changed) = 0;
    // Whether the system says it is offline; never true where the state cannot be known.
    virtual bool offline() const = 0;
};

} // namespace core

#define VORNA_HTTP_IID "vorna.core.HttpTransport/1.0"
Q_DECLARE_INTERFACE(core::HttpTransport, VORNA_HTTP_IID)
