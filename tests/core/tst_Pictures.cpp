/*
 * Fetches pictures from a loopback service and checks that the callback gets an image or, on
 * failure, a null one, and that it is not called once its context object is gone. A separate test
 * draws the round picture and the person placeholder and looks at single pixels of the results.
 */
#include "core/ui/theme/Pictures.h"
#include "support/FakeService.h"
#include "support/TestEnv.h"
#include "support/TestImages.h"

#include <QWidget>
#include <QtTest>

using testsupport::FakeReply;

namespace {

// The widget whose picture is fetched; records whether the answer reached it.
struct Host : QWidget
{
    // Points to a counter in the test, not to one of its own, so the count can still be read after
    // the host is deleted.
    int *answers;
    explicit Host(int *counter)
        : answers(counter)
    {}
};

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::TestEnv> env;
    std::unique_ptr<testsupport::FakeService> fake;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<testsupport::TestEnv>();
        fake = std::make_unique<testsupport::FakeService>();
        QVERIFY(fake->start());
    }
    void cleanup()
    {
        fake.reset();
        env.reset();
    }

    void fetchOutcomes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("picture");
        QTest::newRow("picture") << "pics/a.png" << FakeReply::raw(testsupport::pngBytes(Qt::red), 200, "image/png")
                                 << true;
        // The body is a good picture, so only the status can turn this row into a failure.
        QTest::newRow("not found") << "pics/b.png" << FakeReply::raw(testsupport::pngBytes(Qt::red), 404, "image/png")
                                   << false;
        QTest::newRow("no picture") << "pics/c.png" << FakeReply::raw("<html>", 200) << false;
        QTest::newRow("not the web") << "file:///etc/hostname" << FakeReply::raw("x") << false;
    }
    void fetchOutcomes()
    {
        QFETCH(QString, path);
        QFETCH(FakeReply, reply);
        QFETCH(bool, picture);
        fake->script(path, QString(), reply);
        // A path with a colon already has its scheme and is used as it stands; the others are put
        // behind the base URL.
        const QUrl address = path.contains(QLatin1Char(':')) ? QUrl(path) : QUrl(fake->baseUrl() + path);
        QObject context;
        int answers = 0;
        QImage got;
        core::ui::fetchPicture(address, &context, [&](const QImage &image) {
            ++answers;
            got = image;
        });
        // Failures are answered too, with a null image, so waiting for one answer works for each
        // row.
        QTRY_COMPARE(answers, 1);
        QCOMPARE(!got.isNull(), picture);
    }

    // A screen that goes while its picture is on the way hears nothing of it, not even from the
    // abort that its going causes.
    void contextGoneBeforeTheAnswer()
    {
        fake->script("pics/held.png", QString(), FakeReply::held());
        int answers = 0;
        auto *host = new Host(&answers);
        // The callback reaches the counter through host, so it must not run after the delete
        // below.
        core::ui::fetchPicture(QUrl(fake->baseUrl() + "pics/held.png"), host,
                               [host](const QImage &) { ++*host->answers; });
        // The service has to hold the request before the host goes; otherwise nothing would be
        // under way to be dropped.
        QTRY_COMPARE(fake->heldCount(), 1);
        delete host;
        fake->answerHeld();
        QTest::qWait(50); // the late answer would be heard now; nothing else shows that it was not
        QCOMPARE(answers, 0);
    }

    void drawnPictures()
    {
        // Four times as wide as it is high, so making it square takes more than scaling both sides
        // alike. With a single colour the centre is blue however that is done.
        QImage wide(40, 10, QImage::Format_ARGB32);
        wide.fill(Qt::blue);
        const QImage round = core::ui::roundPicture(wide, 20).toImage();
        QCOMPARE(round.size(), QSize(20, 20));
        QCOMPARE(round.pixelColor(10, 10), QColor(Qt::blue));
        // The corner is about 14 pixels from the centre and the circle's radius is 10.
        QCOMPARE(round.pixelColor(0, 0).alpha(), 0); // outside the circle
        const QImage person = core::ui::personPlaceholder(30).toImage();
        QCOMPARE(person.size(), QSize(30, 30));
        QCOMPARE(person.pixelColor(0, 0).alpha(), 0);
        // Only asks that something is drawn in the middle, whatever its colour.
        QVERIFY(person.pixelColor(15, 15).alpha() > 0);
    }
};

QTEST_MAIN(tst_Pictures)
#include "tst_Pictures.moc"
