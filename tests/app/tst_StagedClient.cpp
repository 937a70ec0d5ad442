// The installed client: `cmake --install` stages it into a fresh prefix, the staged tree holds the
// binary, its modules and the licences of what it bundles (and nothing of the tests or the sample
// service), and the staged binary starts on its own, offscreen, and brings up the login screen.
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_StagedClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stagedTree_data();
    void stagedTree();
    void nothingOfTheTestsIsStaged();
    void stagedClientShowsTheLoginScreen();

private:
    QTemporaryDir m_prefix;
};

void tst_StagedClient::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(
        QStringLiteral(VORNA_CMAKE_COMMAND),
        {QStringLiteral("--install"), QStringLiteral(VORNA_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
}

void tst_StagedClient::stagedTree_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("client") << QStringLiteral(VORNA_BIN_DIR "/" VORNA_CLIENT_NAME);
    QTest::newRow("video module") << QStringLiteral(VORNA_VIDEO_MODULE);
    QTest::newRow("PDF view module") << QStringLiteral(VORNA_PDF_MODULE);
    QTest::newRow("chart module") << QStringLiteral(VORNA_CHART_MODULE);
    QTest::newRow("network module") << QStringLiteral(VORNA_NET_MODULE);
    QTest::newRow("credential module") << QStringLiteral(VORNA_KEYCHAIN_MODULE);
    const QStringList licences = QStringLiteral(VORNA_STAGED_LICENSES).split(u'|', Qt::SkipEmptyParts);
    for (const QString &licence : licences)
        QTest::newRow(qPrintable(licence)) << licence;
}

void tst_StagedClient::stagedTree()
{
    QFETCH(QString, path);
    const QFileInfo staged(m_prefix.filePath(path));
    QVERIFY2(staged.isFile(), qPrintable(path));
    QVERIFY(staged.size() > 0);
    if (path.startsWith(QStringLiteral(VORNA_BIN_DIR "/")))
        QVERIFY(staged.isExecutable());
}

void tst_StagedClient::nothingOfTheTestsIsStaged()
{
    QDirIterator it(m_prefix.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        QVERIFY2(!name.startsWith(QStringLiteral("tst_")) && !name.contains(QStringLiteral("sample-service")) &&
                     !name.contains(QStringLiteral("bench")),
                 qPrintable(name));
    }
}

void tst_StagedClient::stagedClientShowsTheLoginScreen()
{
    // A first run of a fresh user: own home and data folders, no credential store to ask.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("VORNA_TEST"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vorna.nav.debug=true"));

    QProcess client;
    client.setProcessEnvironment(env);
    client.setWorkingDirectory(home.path());
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(m_prefix.filePath(QStringLiteral(VORNA_BIN_DIR "/" VORNA_CLIENT_NAME)), {});
    QVERIFY(client.waitForStarted(10000));

    // The splash screen routes a user without a session to the login screen after its delay.
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += client.readAll()).contains("route shown: \"LoginPage\""), 20000);
    QVERIFY(out.contains("route shown: \"MyHomePage\""));
    // Every module it loads on the way (the stored session's credential store) is found.
    QVERIFY2(!out.contains("could not be loaded"), out.constData());
    QCOMPARE(client.state(), QProcess::Running);
    client.kill();
    client.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(tst_StagedClient)
#include "tst_StagedClient.moc"
