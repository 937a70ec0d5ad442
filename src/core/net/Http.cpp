/*
 * Passes requests to the network module and counts those still unanswered. Each send wraps the
 * caller's callback together with a token that lowers the count once, when the answer comes or the
 * callback is destroyed. Without a module, the same wrapped callback is queued with a failure.
 */
#include "core/net/Http.h"

#include "core/app/Modules.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPointer>

#include <memory>
#include <utility>

namespace core::http {

namespace {

bool &asked()
{
    static bool once = false;
    return once;
}

int &inFlightCount()
{
    static int count = 0;
    return count;
}

// Counts its request in flight until its answer comes or it is dropped unanswered.
class InFlight
{
public:
    InFlight() { ++inFlightCount(); }
    ~InFlight() { end(); }
    InFlight(const InFlight &) = delete;
    InFlight &operator=(const InFlight &) = delete;
    void end()
    {
        if (std::exchange(m_on, false))
            --inFlightCount();
    }

private:
    bool m_on = true;
};

} // namespace

HttpTransport *transport()
{
    asked() = true;
    return moduleAs<HttpTransport>(VORNA_NET_MODULE_FILE);
}

int inFlight()
{
    return inFlightCount();
}

void send(const HttpRequest &request, QObject *abortWith, HttpTransport::Done answered)
{
    // std::function copies its callable, so the copies share one token. It ends before the
    // callback runs, which therefore sees a count without its own request.
    auto done = [token = std::make_shared<InFlight>(), answered = std::move(answered)](const HttpAnswer &answer) {
        token->end();
        if (answered)
            answered(answer);
    };
    if (HttpTransport *t = transport()) {
        t->send(request, abortWith, std::move(done));
        return;
    }
    // The module takes over the file of a request it is sent; with no module, it is freed here.
    delete request.file;
    const QPointer<QObject> guard(abortWith);
    auto fail = [guard, given = abortWith != nullptr, done = std::move(done)] {
        // Tells an abortWith that has since been destroyed, which drops the answer, from one never
        // given, which does not.
        if (given && !guard)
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
