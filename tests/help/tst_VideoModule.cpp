// The real player: the client loads the video module, which plays over Qt Multimedia.
#include "core/app/Modules.h"
#include "help/StreamPlayer.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

// QTRY and QSignalSpy need the event loop that QTEST_MAIN sets up.
class tst_VideoModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the module folder is set before a player is made.
    void initTestCase() { core::setModuleFolder(QStringLiteral(VORNA_MODULE_BUILD_DIR)); }
    void playerComesFromTheModule();
    void addressesThatCannotPlayEndLoadingAsFailed_data();
    void addressesThatCannotPlayEndLoadingAsFailed();
};

void tst_VideoModule::playerComesFromTheModule()
{
    QWidget page;
    help::StreamPlayer *player = help::makeStreamPlayer(&page);
    QWidget *view = player->createView(&page);
    QVERIFY(view->inherits("QVideoWidget"));
    player->setVolume(0.25);
    QCOMPARE(player->volume(), 0.25);
    // A player with no address opened is neither ready nor playing, though it keeps a volume.
    QVERIFY(!player->isReady());
    QVERIFY(!player->isPlaying());
}

void tst_VideoModule::addressesThatCannotPlayEndLoadingAsFailed_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("not a web address") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("nothing listens") << QStringLiteral("http://127.0.0.1:9/none.mp4");
}

void tst_VideoModule::addressesThatCannotPlayEndLoadingAsFailed()
{
    QFETCH(QString, address);
    QObject owner;
    help::StreamPlayer *player = help::makeStreamPlayer(&owner);
    QSignalSpy initialized(player, &help::StreamPlayer::initialized);
    player->open(address);
    // initialized comes once for a failed load too, so a waiting page is released; hasFailed()
    // then tells the outcome.
    QTRY_COMPARE_WITH_TIMEOUT(initialized.count(), 1, 15000);
    QVERIFY(player->hasFailed());
    QVERIFY(!player->isReady());
    // A seek on a failed player is ignored: the position stays 0, not 1000.
    player->seek(1000);
    QCOMPARE(player->position(), 0);
}

QTEST_MAIN(tst_VideoModule)
#include "tst_VideoModule.moc"
