#include "support/FakeService.h"

#include <QHttpMultiPart>
#include <QHttpPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QtTest>

using namespace testsupport;

namespace {

const QByteArray formType = "application/x-www-form-urlencoded";

// What is kept of a finished reply, copied out so that it can be read after the reply is deleted.
struct Answer
{
    // Stays 0 when no HTTP status line arrived, since the missing attribute converts to 0.
    int httpStatus = 0;
    QByteArray body;
    QByteArray contentType;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// Reading the body drains the reply, so a second call on the same reply would find an empty body.
Answer answerOf(QNetworkReply *reply)
{
    Answer answer;
    answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.error = reply->error();
    return answer;
}

} // namespace

class tst_FakeService : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_network;

    // Returns at once, before anything is answered. The reply is given to the test object as its
    // parent, so one that a test never deletes lives until that object ends.
    QNetworkReply *post(const QUrl &url, const QByteArray &body, const QByteArray &type = formType)
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        QNetworkReply *reply = m_network.post(request, body);
        reply->setParent(this);
        return reply;
    }

    // Waits up to five seconds for the reply. On a timeout it still returns an answer, with status
    // 0 and possibly no error set, so callers should compare the HTTP status or body and not rely
    // on the error alone.
    Answer postAndWait(const QUrl &url, const QByteArray &body)
    {
        QNetworkReply *reply = post(url, body);
        if (!reply->isFinished())
            QSignalSpy(reply, &QNetworkReply::finished).wait(5000);
        const Answer answer = answerOf(reply);
        // Deletion waits for the event loop; the answer already holds its own copies.
        reply->deleteLater();
        return answer;
    }

private Q_SLOTS:
    void urlEncodedFields_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("option");
        QTest::newRow("order kept, option anywhere")
            << QByteArray("deviceType=4&deviceId=abc&appVersion=1.0&mobile=9876543210&option=login")
            << QStringList{"deviceType", "deviceId", "appVersion", "mobile", "option"}
            << QStringList{"4", "abc", "1.0", "9876543210", "login"} << "login";
        // A bare plus decodes to a space and %2B to a plus, so "%2B91+98" becomes "+91 98".
        // Decoding the escape before replacing pluses would lose the difference.
        QTest::newRow("plus is a space, %2B a plus")
            << QByteArray("option=addParty&name=Shree+Ram&phone=%2B91+98") << QStringList{"option", "name", "phone"}
            << QStringList{"addParty", "Shree Ram", "+91 98"} << "addParty";
        // The bytes C5 AB together form one character, U+016B. The escaped & and = must be decoded
        // only after the body is split at the real ones, or "a%26b%3Dc" would break into two
        // fields.
        QTest::newRow("percent escapes are UTF-8")
            << QByteArray("option=x&city=S%C5%ABrat&amp=a%26b%3Dc") << QStringList{"option", "city", "amp"}
            << QStringList{"x", QString::fromUtf8("S\u016Brat"), "a&b=c"} << "x";
        // A key without an equals sign counts as a field with an empty value, and both remark
        // fields stay in their order, so the fields cannot be held in a map by key.
        QTest::newRow("empty values and repeated keys kept")
            << QByteArray("option=x&remark=&remark=two&flag") << QStringList{"option", "remark", "remark", "flag"}
            << QStringList{"x", "", "two", ""} << "x";
        // Without an option field the recorded option is empty, but the request is still recorded.
        QTest::newRow("sign-up form has no option")
            << QByteArray("mobile=9876543210&firstName=Ravi&longitude=&latitude=")
            << QStringList{"mobile", "firstName", "longitude", "latitude"} << QStringList{"9876543210", "Ravi", "", ""}
            << "";
    }
    void urlEncodedFields()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);
        QFETCH(QString, option);

        FakeService fake;
        QVERIFY(fake.start());
        // Connected before the post, as a spy sees only signals sent after it was made.
        QSignalSpy received(&fake, &FakeService::requestReceived);
        postAndWait(fake.url("users"), body);

        QCOMPARE(received.size(), 1);
        const RecordedRequest request = fake.last();
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.endpoint, "users");
        QCOMPARE(request.option, option);
        QCOMPARE(request.keys(), keys);
        QStringList sent;
        for (const auto &field : request.fields)
            sent.append(field.second);
        QCOMPARE(sent, values);
        QCOMPARE(request.rawBody, body);
        // Only the start is compared, which leaves room for parameters after the type.
        QVERIFY(request.contentType.startsWith(formType));
        QCOMPARE(received.first().first().value<RecordedRequest>().rawBody, body);
    }

    void scriptedAnswers_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");

        // QJsonObject keeps its keys sorted, so "message" comes before "status" in the expected
        // bytes although it is written second here.
        const FakeReply json = FakeReply::json({{"status", 1}, {"message", "ok"}});
        QTest::newRow("json") << "login" << json << 200 << QByteArray(R"({"message":"ok","status":1})")
                              << QByteArray("application/json");
        // No content type is given, so this row also fixes the default of raw replies as
        // text/html.
        QTest::newRow("html error page") << "login" << FakeReply::raw("<html>Bad gateway</html>", 502) << 502
                                         << QByteArray("<html>Bad gateway</html>") << QByteArray("text/html");
        QTest::newRow("json with http error") << "login" << FakeReply::json({{"status", 1}}, 500) << 500
                                              << QByteArray(R"({"status":1})") << QByteArray("application/json");
        QTest::newRow("empty body") << "login" << FakeReply::raw({}, 200, "application/json") << 200 << QByteArray()
                                    << QByteArray("application/json");
        // Scripts belong to a pair of endpoint and option. The reply is scripted for login/logout,
        // so users/logout gets the fallback: HTTP 200 with status 0 and a message naming the pair.
        QTest::newRow("other endpoint is not scripted")
            << "users" << json << 200 << QByteArray(R"({"message":"not scripted: users/logout","status":0})")
            << QByteArray("application/json");
    }
    void scriptedAnswers()
    {
        QFETCH(QString, endpoint);
        QFETCH(FakeReply, reply);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);

        FakeService fake;
        QVERIFY(fake.start());
        fake.script("login", "logout", reply);
        const Answer answer = postAndWait(fake.url(endpoint), "option=logout");
        QCOMPARE(answer.httpStatus, httpStatus);
        QCOMPARE(answer.body, body);
        QCOMPARE(answer.contentType, contentType);
        // The request is recorded whether or not a script matched it.
        QCOMPARE(fake.count("logout"), 1);
        QCOMPARE(fake.last("logout").endpoint, endpoint);
    }

    void queuedRepliesInOrderLastRepeats()
    {
        // Three replies are queued for the same pair and four requests made: the first three take
        // them in turn, and the fourth gets the last again.
        FakeService fake;
        QVERIFY(fake.start());
        fake.reply("users", "getAllItems", {{"status", 1}, {"page", 0}});
        fake.reply("users", "getAllItems", {{"status", 1}, {"page", 1}});
        fake.reply("users", "getAllItems", {{"status", 0}, {"page", 2}});

        QList<int> pages;
        for (int i = 0; i < 4; ++i)
            pages.append(
                QJsonDocument::fromJson(postAndWait(fake.url("users"), "option=getAllItems").body)["page"].toInt());
        QCOMPARE(pages, (QList<int>{0, 1, 2, 2}));

        // A reply scripted after the queue ran down replaces the repeating one.
        fake.reply("users", "getAllItems", {{"status", 1}, {"page", 9}});
        QCOMPARE(QJsonDocument::fromJson(postAndWait(fake.url("users"), "option=getAllItems").body)["page"].toInt(), 9);
        // Four requests from the loop and one after it; the count goes by requests received, not
        // by replies scripted.
        QCOMPARE(fake.count("getAllItems"), 5);
        QCOMPARE(fake.count(), 5);
        fake.clear();
        QCOMPARE(fake.count(), 0);
        // With nothing recorded, last() gives an empty record, so its fields can be read without
        // checking the count first.
        QCOMPARE(fake.last("getAllItems").endpoint, QString());
    }

    void delayedReplyComesAfterLaterRequests()
    {
        FakeService fake;
        QVERIFY(fake.start());
        fake.script("users", "slow", FakeReply::json({{"status", 1}}).after(150));
        fake.reply("users", "fast", {{"status", 1}});

        QStringList finishedOrder;
        QNetworkReply *slow = post(fake.url("users"), "option=slow");
        connect(slow, &QNetworkReply::finished, this, [&] { finishedOrder << "slow"; });
        // The slow request must have reached the service before the fast one is sent; otherwise
        // the finishing order could come from the order of arrival and not from the 150 ms delay.
        QVERIFY(fake.waitForRequest("slow"));
        QNetworkReply *fast = post(fake.url("users"), "option=fast");
        connect(fast, &QNetworkReply::finished, this, [&] { finishedOrder << "fast"; });

        QTRY_COMPARE(finishedOrder, (QStringList{"fast", "slow"}));
        QCOMPARE(slow->error(), QNetworkReply::NoError);
        QCOMPARE(slow->readAll(), QByteArray(R"({"status":1})"));
    }

    void heldRequestIsAnsweredOnlyWhenReleased()
    {
        FakeService fake;
        QVERIFY(fake.start());
        fake.script("login", "validateOTP", FakeReply::held({{"status", 1}, {"message", "late"}}));
        fake.reply("login", "resendOTP", {{"status", 1}});

        QNetworkReply *held = post(fake.url("login"), "option=validateOTP");
        // Waiting here ensures that the request is held before the second exchange starts and
        // before heldCount() is read.
        QVERIFY(fake.waitForRequest("validateOTP"));
        // Another exchange completes meanwhile; the held one is still open.
        QCOMPARE(postAndWait(fake.url("login"), "option=resendOTP").httpStatus, 200);
        QVERIFY(!held->isFinished());
        QCOMPARE(fake.heldCount(), 1);

        fake.answerHeld();
        QCOMPARE(fake.heldCount(), 0);
        // The held count drops at once, but the client sees the answer only when the event loop
        // runs, hence the retrying check.
        QTRY_VERIFY(held->isFinished());
        QCOMPARE(held->error(), QNetworkReply::NoError);
        QCOMPARE(QJsonDocument::fromJson(held->readAll())["message"].toString(), "late");
    }

    void heldRequestWhoseClientLeft()
    {
        FakeService fake;
        QVERIFY(fake.start());
        fake.script("users", "hang", FakeReply::held());
        fake.reply("users", "ping", {{"status", 1}});

        QNetworkReply *held = post(fake.url("users"), "option=hang");
        QVERIFY(fake.waitForRequest("hang"));
        // Closes the connection from the client's side while the service still counts on answering
        // it.
        held->abort();
        // One more round trip lets the service see the closed connection.
        QCOMPARE(postAndWait(fake.url("users"), "option=ping").httpStatus, 200);
        fake.answerHeld(); // must not touch the connection that is gone
        // A further answered request shows that the service still works after releasing a request
        // whose client has gone.
        QCOMPARE(postAndWait(fake.url("users"), "option=ping").httpStatus, 200);
    }

    void heldRequestFailsWhenServiceEnds()
    {
        // Held by pointer so that the service can be destroyed in the middle of the test, while
        // the client is still waiting.
        auto fake = std::make_unique<FakeService>();
        QVERIFY(fake->start());
        fake->script("users", "hang", FakeReply::held());
        QNetworkReply *held = post(fake->url("users"), "option=hang");
        QVERIFY(fake->waitForRequest("hang"));
        fake.reset();
        QTRY_VERIFY(held->isFinished());
        // Any error will do; what matters is that the reply ends and does not hang or pass as a
        // success.
        QVERIFY(held->error() != QNetworkReply::NoError);
    }

    void multipartUpload()
    {
        FakeService fake;
        QVERIFY(fake.start());
        fake.reply("users", "updateProfilePic", {{"status", 1}, {"profilePic", "uploads/p.png"}});

        // The values include a non-ASCII letter, separators of URL-encoded forms, quotes and an
        // empty text, all of which must come through multipart unchanged.
        const QList<QPair<QString, QString>> form{{"deviceType", "4"},
                                                  {"sessionToken", "tok"},
                                                  {"option", "updateProfilePic"},
                                                  {"company_name", QString::fromUtf8("K\u0101pad & Sons; \"Surat\"")},
                                                  {"unit_id", ""}};
        // Binary bytes with a NUL and boundary-like lines inside; the length leaves out the literal's end.
        static const char kFile[] = "\x89PNG\r\n\x1a\n\0\r\n--boundary-like\r\n\r\nend";
        // Without the length, the array would stop at the NUL after the first eight bytes and the
        // boundary-like lines would never be tested.
        const QByteArray fileBytes(kFile, sizeof kFile - 1);
        // The backslashes and the blank must come back as sent: the parser may neither treat a
        // backslash as an escape nor cut the path down to its last part.
        const QString fileName = R"(C:\Users\ravi\Pictures\logo 1.png)";

        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto &[key, value] : form) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QByteArray("form-data; name=\"" + key.toUtf8() + '"'));
            part.setBody(value.toUtf8());
            multi->append(part);
        }
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"file\"; filename=\"" + fileName.toUtf8() + '"'));
        file.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        file.setBody(fileBytes);
        multi->append(file);

        QNetworkReply *reply = m_network.post(QNetworkRequest(fake.url("users")), multi);
        // The manager reads from the multipart object while sending, so it must live as long as
        // the reply; as its child it is deleted along with it.
        multi->setParent(reply);
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        reply->deleteLater();

        const RecordedRequest request = fake.last("updateProfilePic");
        QVERIFY(request.contentType.startsWith("multipart/form-data"));
        QVERIFY(request.wellFormed);
        // Fields hold just the five plain values in the order sent. The file appears only among
        // the parts, which makes six.
        QCOMPARE(request.fields, form);
        QCOMPARE(request.parts.size(), form.size() + 1);
        const MultipartPart &last = request.parts.constLast();
        QCOMPARE(last.name, "file");
        QVERIFY(last.hasFileName);
        QCOMPARE(last.fileName, fileName);
        QCOMPARE(last.contentType, "application/octet-stream");
        QCOMPARE(last.data, fileBytes);
        // The flag tells a file part from a plain field, so a plain part must not have it set.
        QVERIFY(!request.parts.constFirst().hasFileName);
    }

    void multipartShapes_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<QStringList>("names");

        const QByteArray a = "--XY\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n";
        const QByteArray b = "--XY\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n2\r\n";
        QTest::newRow("plain") << QByteArray("multipart/form-data; boundary=XY") << a + b + "--XY--\r\n"
                               << true << QStringList{"a", "b"};
        // Text before the first delimiter is skipped, and the closing delimiter needs no line
        // break after it.
        QTest::newRow("quoted boundary, preamble")
            << QByteArray("multipart/form-data; boundary=\"XY\"") << "preamble\r\n" + a + b + "--XY--" << true
            << QStringList{"a", "b"};
        // Part a ends where b's delimiter begins, so it is kept. Nothing ends part b, so it is
        // dropped and the body counts as malformed.
        QTest::newRow("no closing delimiter")
            << QByteArray("multipart/form-data; boundary=XY") << a + b << false << QStringList{"a"};
        QTest::newRow("no boundary") << QByteArray("multipart/form-data") << a + "--XY--" << false << QStringList{};
        QTest::newRow("not a form") << QByteArray("application/json") << QByteArray("{}") << false << QStringList{};
    }
    void multipartShapes()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, wellFormed);
        QFETCH(QStringList, names);

        // Called directly because QHttpMultiPart writes complete bodies and could not produce the
        // broken ones.
        const FormBody form = FormBody::parse(contentType, body);
        QCOMPARE(form.wellFormed, wellFormed);
        QStringList parsed;
        for (const auto &field : form.fields)
            parsed.append(field.first);
        QCOMPARE(parsed, names);
    }
};

// Creates an application object, which the network classes need for their event loop.
QTEST_MAIN(tst_FakeService)
#include "tst_FakeService.moc"
