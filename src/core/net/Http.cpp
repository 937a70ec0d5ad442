#include "core/net/Http.h"

#include "core/app/Modules.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPointer>

namespace core::http {

namespace {

bool &asked()
{
    static bool once = false;
    return once;
}

} // namespace

HttpTransport *transport()
{
    asked() = true;
    return moduleAs<HttpTransport>(VORNA_NET_MODULE_FILE);
}

void send(const HttpRequest &request, QObject *abortWith, HttpTransport::Done done)
{
    if (HttpTransport *t = transport()) {
        t->send(request, abortWith, std::move(done));
        return;
    }
    delete request.file;
    const QPointer<QObject> guard(abortWith);
    auto fail = [guard, given = abortWith != nullptr, done = std::move(done)] {
        if ((given && !guard) || !done)
            return;
        HttpAnswer answer;
        answer.error = QStringLiteral("The client's network module is missing.");
        done(answer);
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fail), Qt::QueuedConnection);
}

void abortAll()
{
    // Nothing can be in flight before the module is first asked for.
    if (!asked())
        return;
    if (HttpTransport *t = transport())
        t->abortAll();
}

} // namespace core::http
