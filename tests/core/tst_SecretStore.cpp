/*
 * Checks where a session token is kept: in the system's credential store when there is one,
 * otherwise in a private file, with a warning. The store under test is given a fake credential
 * store, or has to look for a real one in a folder with no modules. init() empties the data folder
 * and sends Qt's warnings to m_warnings through g_lines, and cleanup() puts the earlier handler
 * back, so each test starts with no file and no warnings. A later run is played by building
 * another store over the same path.
 */
#include "core/app/Modules.h"
#include "core/prefs/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using core::CredentialStore;
using core::SecretStore;

namespace {

// The system's credential store, present or missing.
class FakeCredentials : public CredentialStore
{
public:
    // The map stays the caller's, so a test can look into it while the store owns this object.
    // Null stands for a system without a credential store.
    explicit FakeCredentials(QHash<QString, QString> *values)
        : m_values(values)
    {}
    Read read(const QString &key, QString &value) override
    {
        if (!m_values)
            return Read::Unavailable;
        if (!m_values->contains(key))
            return Read::NotFound;
        value = m_values->value(key);
        return Read::Found;
    }
    // Needs a map: a missing store is reported by read() alone, so it has to be asked before
    // anything is written or removed here.
    void write(const QString &key, const QString &value) override { m_values->insert(key, value); }
    void remove(const QString &key) override { m_values->remove(key); }

private:
    QHash<QString, QString> *m_values;
};

// A message handler is a plain function and can capture nothing, so it finds the running test's
// list here.
QStringList *g_lines = nullptr;

// Keeps warnings only; messages of other types are dropped, not handed to the earlier handler.
void record(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_lines->append(message);
}

// Masking a file's permissions with this leaves nothing when only its owner has access.
constexpr auto kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

class tst_SecretStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_warnings;
    QtMessageHandler m_previous = nullptr;

    QString file() const { return m_dir.filePath(QStringLiteral("data/session.json")); }

private Q_SLOTS:
    void init()
    {
        QDir(m_dir.filePath(QStringLiteral("data"))).removeRecursively();
        m_warnings.clear();
        // Set before the handler goes in, since record() uses the pointer unchecked.
        g_lines = &m_warnings;
        m_previous = qInstallMessageHandler(record);
    }
    void cleanup() { qInstallMessageHandler(m_previous); }

    void tokenGoesToTheCredentialStore()
    {
        QHash<QString, QString> system{{QStringLiteral("sessionToken"), QStringLiteral("stored-tok")}};
        auto store = SecretStore::createSystemStore(std::make_unique<FakeCredentials>(&system), file());
        QCOMPARE(store->read("sessionToken"), QStringLiteral("stored-tok"));
        store->write("sessionToken", "new tok");
        QCOMPARE(system.value("sessionToken"), QStringLiteral("new tok"));
        QCOMPARE(store->read("sessionToken"), QStringLiteral("new tok"));
        store->remove("sessionToken");
        QVERIFY(!system.contains("sessionToken"));
        QVERIFY(!QFile::exists(file()));
        QVERIFY(m_warnings.isEmpty());
    }

    void fileFallbackIsPrivateAndAnnounced()
    {
        auto store = SecretStore::createSystemStore(std::make_unique<FakeCredentials>(nullptr), file());
        QVERIFY(m_warnings.isEmpty()); // nothing is asked before the first use
        QVERIFY(store->read("sessionToken").isEmpty());
        // The first read meets Unavailable and warns; the count stays at 1 through both writes
        // below.
        QCOMPARE(m_warnings.size(), 1);
        store->write("sessionToken", "file tok 1");
        store->write("sessionToken", "file tok 2");
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY(!m_warnings.first().contains("file tok"));
        QVERIFY(m_warnings.first().contains("credential store is unavailable"));
        QVERIFY(QFile::exists(file()));
#ifdef Q_OS_UNIX
        QCOMPARE(QFileInfo(file()).permissions() & kOthers, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(QFileInfo(file()).absolutePath()).permissions() & kOthers, QFileDevice::Permissions());
#endif
        // The next run reads the token back from the file.
        auto next = SecretStore::createSystemStore(std::make_unique<FakeCredentials>(nullptr), file());
        // A new object holds nothing in memory, so the value comes from the file, where the second
        // write replaced the first.
        QCOMPARE(next->read("sessionToken"), QStringLiteral("file tok 2"));
        next->remove("sessionToken");
        auto third = SecretStore::createSystemStore(std::make_unique<FakeCredentials>(nullptr), file());
        QVERIFY(third->read("sessionToken").isEmpty());
    }

    void missingCredentialModuleCountsAsNoSystemStore()
    {
        // The system's store comes from a module of its own, looked for only at the first use.
        QTemporaryDir noModules;
        QVERIFY(noModules.isValid());
        core::setModuleFolder(noModules.path());
        auto store = SecretStore::createSystemStore(QStringLiteral("Vorna"), file());
        QVERIFY(m_warnings.isEmpty());
        store->write("sessionToken", "tok");
        QCOMPARE(m_warnings.size(), 2);
        // The suffix is left open, as libraries end differently on each platform.
        QVERIFY(m_warnings.at(0).contains(QRegularExpression("The module vorna-keychain.* could not be loaded")));
        QVERIFY(m_warnings.at(1).contains("credential store is unavailable"));
        QVERIFY(QFile::exists(file()));
        QCOMPARE(store->read("sessionToken"), QStringLiteral("tok"));
        auto next = SecretStore::createSystemStore(QStringLiteral("Vorna"), file());
        QCOMPARE(next->read("sessionToken"), QStringLiteral("tok"));
        core::setModuleFolder(QString());
    }

    void oldFolderIsClosedOnTheNextSave()
    {
#ifndef Q_OS_UNIX
        QSKIP("file modes are a Unix matter");
#endif
        const QString folder = QFileInfo(file()).absolutePath();
        QDir().mkpath(folder);
        // In Qt's flags this is rwx for the owner and r-x for group and others, 0755 in Unix
        // terms; the save has to take away both r-x parts.
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
        auto store = SecretStore::createSystemStore(std::make_unique<FakeCredentials>(nullptr), file());
        store->write("sessionToken", "tok");
        QCOMPARE(QFileInfo(folder).permissions() & kOthers, QFileDevice::Permissions());
    }
};

QTEST_GUILESS_MAIN(tst_SecretStore)
#include "tst_SecretStore.moc"
