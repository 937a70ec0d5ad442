#pragma once

#include "FormBody.h"

#include <QHash>
#include <QHttpServer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace testsupport {

// One answer of the FakeService. By default: HTTP 200, a JSON body, at once.
struct FakeReply
{
    QByteArray body;
    QByteArray contentType = "application/json";
    int httpStatus = 200;  // one of QHttpServerResponder::StatusCode
    int delayMs = 0;       // > 0: answered that much later, from the event loop
    bool noAnswer = false; // held open until answerHeld() or the service ends

    static FakeReply json(const QJsonObject &body, int httpStatus = 200);
    // Any bytes: an HTML error page, a truncated or non-object JSON text, an empty body.
    static FakeReply raw(const QByteArray &body, int httpStatus = 200, const QByteArray &contentType = "text/html");
    // A request that gets no answer: the connection stays open.
    static FakeReply held(const QJsonObject &bodyIfReleased = {});

    FakeReply after(int ms) const;
};

// A request as the service received it.
struct RecordedRequest
{
    QString method;                        // "POST"
    QString endpoint;                      // path after the base address: "users", "login", ...
    QString option;                        // the `option` field; empty when not sent
    QList<QPair<QString, QString>> fields; // form fields in the order sent (multipart: the non-file parts)
    QList<MultipartPart> parts;            // multipart bodies only, every part in order
    QByteArray rawBody;
    QByteArray contentType;
    bool wellFormed = true; // the body parsed as its content type says

    QString value(const QString &key) const { return FormBody::value(fields, key); }
    bool has(const QString &key) const { return !value(key).isNull(); }
    QStringList keys() const;
};

// A loopback HTTP service scripted per endpoint and operation, recording what it receives.
//
//   FakeService fake;
//   QVERIFY(fake.start());
//   fake.reply("login", "login", {{"status", 1}, {"message", "OTP sent"}});
//   fake.script("users", "getAllItems", FakeReply::raw("<html>", 502));
//   ... point the client at fake.baseUrl() ...
//   QVERIFY(fake.waitForRequest("login"));
//   QCOMPARE(fake.last("login").keys(), expectedKeys);
//
// Several replies scripted for one operation are answered in order; the last one repeats until
// another is scripted. An unscripted request is recorded and answered with status 0 and the
// message "not scripted: <endpoint>/<option>". The sign-up form has no option: script it with
// an empty one.
class FakeService : public QObject
{
    Q_OBJECT
public:
    explicit FakeService(QObject *parent = nullptr);
    ~FakeService() override;

    // Listens on 127.0.0.1 on a port the system chooses.
    bool start();
    quint16 port() const { return m_port; }
    QString baseUrl() const; // "http://127.0.0.1:<port>/"
    QUrl url(const QString &endpoint) const;

    void reply(const QString &endpoint, const QString &option, const QJsonObject &body);
    // As reply, in place of every reply scripted for that operation so far.
    void replyInstead(const QString &endpoint, const QString &option, const QJsonObject &body);
    void script(const QString &endpoint, const QString &option, const FakeReply &reply);
    void clearScripts();

    const QList<RecordedRequest> &requests() const { return m_requests; }
    QList<RecordedRequest> requests(const QString &option) const;
    RecordedRequest last(const QString &option) const; // empty record when none
    RecordedRequest last() const;
    int count(const QString &option) const;
    int count() const { return int(m_requests.size()); }
    void clear(); // forgets the recorded requests; scripts stay

    // Waits in the event loop until `count(option)` reaches `n` (QTest::qWaitFor), for at most
    // `timeoutMs` times the tests' time factor (timeLimit).
    bool waitForRequest(const QString &option, int n = 1, int timeoutMs = 5000);
    // Whether `count(option)` stays at `n` for `ms` in the event loop: the check that a request is
    // NOT sent. Nothing can be waited on for a request that never comes, so this gives one sent
    // wrongly the time it takes over the loopback; it ends at once where one more arrives.
    bool staysAt(const QString &option, int n = 0, int ms = 50);
    // The same for every request, whatever its operation.
    bool totalStaysAt(int n = 0, int ms = 50);

    // Requests held by FakeReply::held() and not yet answered (their clients may have gone).
    int heldCount() const;
    // Answers every held request, oldest first, with the body its reply carried.
    void answerHeld();

Q_SIGNALS:
    void requestReceived(const testsupport::RecordedRequest &request);

private:
    struct Pending;
    struct Script
    {
        QList<FakeReply> queue;
        bool lastUsed = false;
    };

    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    FakeReply nextReply(const QString &endpoint, const QString &option);
    static void send(Pending &pending);

    QHttpServer m_server;
    quint16 m_port = 0;
    QHash<QString, Script> m_scripts; // key: endpoint + '\n' + option
    QList<RecordedRequest> m_requests;
    QList<std::shared_ptr<Pending>> m_pending; // delayed or held; after m_server so it goes first
};

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::RecordedRequest)
Q_DECLARE_METATYPE(testsupport::FakeReply)
