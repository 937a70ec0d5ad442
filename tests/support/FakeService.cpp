/*
 * Answers the client's HTTP requests on a local port with scripted replies and records what was
 * asked. A test scripts replies per endpoint and option; handle() parses a request, takes its
 * reply through nextReply(), records it, and then sends the answer, delays it or holds it.
 * Unfinished answers wait in m_pending until their timer fires or answerHeld() releases them. The
 * counting and waiting methods read m_requests, which grows until clear().
 */
#include "FakeService.h"

#include "TestEnv.h"

#include <algorithm>

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace testsupport {

FakeReply FakeReply::json(const QJsonObject &body, int httpStatus)
{
    FakeReply reply;
    reply.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    reply.httpStatus = httpStatus;
    return reply;
}

FakeReply FakeReply::raw(const QByteArray &body, int httpStatus, const QByteArray &contentType)
{
    FakeReply reply;
    reply.body = body;
    reply.httpStatus = httpStatus;
    reply.contentType = contentType;
    return reply;
}

// The body is built now but goes out only through answerHeld(). handle() tests noAnswer before
// delayMs, so a held reply that also has a delay starts no timer.
FakeReply FakeReply::held(const QJsonObject &bodyIfReleased)
{
    FakeReply reply = json(bodyIfReleased);
    reply.noAnswer = true;
    return reply;
}

// Works on a copy, so the reply it is called on keeps its own delay and can be scripted again.
FakeReply FakeReply::after(int ms) const
{
    FakeReply reply = *this;
    reply.delayMs = ms;
    return reply;
}

QStringList RecordedRequest::keys() const
{
    QStringList names;
    names.reserve(fields.size());
    for (const auto &field : fields)
        names.append(field.first);
    return names;
}

// A request whose answer is still to be written.
struct FakeService::Pending
{
    explicit Pending(QHttpServerResponder &&r, const FakeReply &reply)
        : responder(std::move(r))
        , reply(reply)
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        // Qt 6.4's responder keeps a plain pointer to the connection, which the server deletes
        // when the client goes away; writing then must be skipped.
        socket = responder.socket();
#endif
    }
    QHttpServerResponder responder;
    FakeReply reply;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Turns null by itself when the server deletes the connection, which is what send() tests
    // before writing.
    QPointer<QTcpSocket> socket;
#endif
};

FakeService::FakeService(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<testsupport::RecordedRequest>();
    // No routes: every request, whatever its path, reaches the one handler.
    m_server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        handle(request, std::move(responder));
    });
}

FakeService::~FakeService()
{
    // Nothing the client still has on its way reaches the service of the next test.
    endRequestsInFlight();
}

bool FakeService::start()
{
    // Port 0 lets the system pick a free port. A second call keeps the port already in use, while
    // a failed listen leaves 0, so a later call tries again.
    if (m_port == 0)
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QString FakeService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

QUrl FakeService::url(const QString &endpoint) const
{
    return QUrl(baseUrl() + endpoint);
}

// The line break keeps the two parts apart: "a" with "bc" and "ab" with "c" would otherwise share
// one key.
static QString scriptKey(const QString &endpoint, const QString &option)
{
    return endpoint + u'\n' + option;
}

void FakeService::reply(const QString &endpoint, const QString &option, const QJsonObject &body)
{
    script(endpoint, option, FakeReply::json(body));
}

// Drops replies still queued for this key, which script() would keep and serve first.
void FakeService::replyInstead(const QString &endpoint, const QString &option, const QJsonObject &body)
{
    m_scripts.remove(scriptKey(endpoint, option));
    reply(endpoint, option, body);
}

void FakeService::script(const QString &endpoint, const QString &option, const FakeReply &reply)
{
    // With A and B queued, the first request gets A and the second gets B, which then repeats.
    // Scripting C after B was served replaces B; scripting it earlier queues C behind B, so B is
    // still served once.
    Script &entry = m_scripts[scriptKey(endpoint, option)];
    if (entry.queue.size() == 1 && entry.lastUsed)
        entry.queue.clear(); // the repeating last reply gives way to the new one
    entry.queue.append(reply);
    entry.lastUsed = false;
}

void FakeService::clearScripts()
{
    m_scripts.clear();
}

QList<RecordedRequest> FakeService::requests(const QString &option) const
{
    QList<RecordedRequest> matching;
    for (const RecordedRequest &request : m_requests) {
        if (request.option == option)
            matching.append(request);
    }
    return matching;
}

// Searches from the newest request backwards; with no match it returns a default-constructed
// record, not an error.
RecordedRequest FakeService::last(const QString &option) const
{
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (it->option == option)
            return *it;
    }
    return {};
}

RecordedRequest FakeService::last() const
{
    return m_requests.isEmpty() ? RecordedRequest() : m_requests.constLast();
}

int FakeService::count(const QString &option) const
{
    return int(std::count_if(m_requests.cbegin(), m_requests.cend(),
                             [&](const RecordedRequest &request) { return request.option == option; }));
}

void FakeService::clear()
{
    m_requests.clear();
}

bool FakeService::waitForRequest(const QString &option, int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return count(option) >= n; }, timeLimit(timeoutMs));
}

// Ends early as soon as the count differs from n, so a true result costs the whole wait of ms.
bool FakeService::staysAt(const QString &option, int n, int ms)
{
    (void)QTest::qWaitFor([&] { return count(option) != n; }, ms);
    return count(option) == n;
}

bool FakeService::totalStaysAt(int n, int ms)
{
    (void)QTest::qWaitFor([&] { return count() != n; }, ms);
    return count() == n;
}

int FakeService::heldCount() const
{
    return int(std::count_if(m_pending.cbegin(), m_pending.cend(),
                             [](const auto &pending) { return pending->reply.noAnswer; }));
}

// Held entries leave m_pending before any is sent, so the list is not changed by sending while it
// is walked. Delayed replies stay there for their timers.
void FakeService::answerHeld()
{
    QList<std::shared_ptr<Pending>> held;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if ((*it)->reply.noAnswer) {
            held.append(*it);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &pending : held)
        send(*pending);
}

FakeReply FakeService::nextReply(const QString &endpoint, const QString &option)
{
    const auto found = m_scripts.find(scriptKey(endpoint, option));
    if (found == m_scripts.end() || found->queue.isEmpty()) {
        const QString name = endpoint + u'/' + option;
        qInfo().noquote() << "FakeService: nothing scripted for" << name;
        return FakeReply::json({{"status", 0}, {"message", QString("not scripted: " + name)}});
    }
    Script &entry = *found;
    // The last reply is never taken out, so the queue does not run empty through use; lastUsed
    // tells script() that it has been served.
    if (entry.queue.size() > 1)
        return entry.queue.takeFirst();
    entry.lastUsed = true;
    return entry.queue.constFirst();
}

void FakeService::send(Pending &pending)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (!pending.socket || pending.socket->state() != QAbstractSocket::ConnectedState)
        return; // the client has gone
#endif
    const FakeReply &reply = pending.reply;
    auto status = QHttpServerResponder::StatusCode(reply.httpStatus);
    // The cast above accepts any number, so the code is looked up in the enum first; one without
    // an enumerator is answered as 500 with the scripted body unchanged.
    if (!QMetaEnum::fromType<QHttpServerResponder::StatusCode>().valueToKey(reply.httpStatus)) {
        qWarning("FakeService: HTTP status %d is not supported, answering 500", reply.httpStatus);
        status = QHttpServerResponder::StatusCode::InternalServerError;
    }
    pending.responder.write(reply.body, reply.contentType, status);
}

void FakeService::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    RecordedRequest recorded;
    recorded.method =
        QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())))
            .toUpper();
    // Drops the leading slash so that the path matches the endpoint given to script(): "/login"
    // becomes "login".
    recorded.endpoint = request.url().path().mid(1);
    recorded.rawBody = request.body();
    for (const auto &[name, value] : request.headers()) {
        if (name.compare("content-type", Qt::CaseInsensitive) == 0)
            recorded.contentType = value;
    }
    FormBody form = FormBody::parse(recorded.contentType, recorded.rawBody);
    recorded.fields = std::move(form.fields);
    recorded.parts = std::move(form.parts);
    recorded.wellFormed = form.wellFormed;
    // The option comes from the parsed form fields, so it can be read only after they have been
    // moved into the record.
    recorded.option = recorded.value(QStringLiteral("option"));

    const FakeReply reply = nextReply(recorded.endpoint, recorded.option);
    // Recorded before any answer is written, so a test sees held and delayed requests in the
    // counts as well.
    m_requests.append(recorded);

    auto pending = std::make_shared<Pending>(std::move(responder), reply);
    if (reply.noAnswer) {
        m_pending.append(pending);
    } else if (reply.delayMs > 0) {
        m_pending.append(pending);
        // The timer holds a weak pointer, leaving m_pending as the owner; an entry gone by then is
        // skipped. Inside the callback, the locked pointer keeps the entry alive after its removal
        // until send() returns.
        QTimer::singleShot(reply.delayMs, this, [this, weak = std::weak_ptr<Pending>(pending)] {
            const auto due = weak.lock();
            if (!due)
                return;
            m_pending.removeOne(due);
            send(*due);
        });
    } else {
        send(*pending);
    }
    // Emitted last, so a slot already finds the request in m_requests and a held or delayed reply
    // in m_pending.
    Q_EMIT requestReceived(recorded);
}

} // namespace testsupport
