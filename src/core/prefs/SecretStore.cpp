#include "core/prefs/SecretStore.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace core {

namespace {

class MemoryStore : public SecretStore
{
public:
    QString read(const QString &key) const override { return m_values.value(key); }
    void write(const QString &key, const QString &value) override { m_values.insert(key, value); }
    void remove(const QString &key) override { m_values.remove(key); }

protected:
    mutable QHash<QString, QString> m_values;
};

// Keys the client keeps as secrets; they are loaded once at start.
const QStringList &secretKeys()
{
    static const QStringList keys{QStringLiteral("sessionToken")};
    return keys;
}

class Keychain : public CredentialStore
{
public:
    explicit Keychain(QString service)
        : m_service(std::move(service))
    {}

    Read read(const QString &key, QString &value) override
    {
        QKeychain::ReadPasswordJob job(m_service);
        job.setAutoDelete(false);
        job.setKey(key);
        QEventLoop loop;
        bool finished = false;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
            finished = true;
            loop.quit();
        });
        // A credential service that does not answer must not hold up the start.
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        job.start();
        if (!finished)
            loop.exec();
        if (!finished)
            return Read::Unavailable;
        switch (job.error()) {
        case QKeychain::NoError:
            value = job.textData();
            return Read::Found;
        case QKeychain::EntryNotFound:
            return Read::NotFound;
        default:
            return Read::Unavailable;
        }
    }

    void write(const QString &key, const QString &value) override
    {
        auto *job = new QKeychain::WritePasswordJob(m_service);
        job->setAutoDelete(true);
        job->setKey(key);
        job->setTextData(value);
        job->start();
    }

    void remove(const QString &key) override
    {
        auto *job = new QKeychain::DeletePasswordJob(m_service);
        job->setAutoDelete(true);
        job->setKey(key);
        job->start();
    }

private:
    QString m_service;
};

class SystemStore : public MemoryStore
{
public:
    SystemStore(std::unique_ptr<CredentialStore> credentials, QString fallbackFile)
        : m_credentials(std::move(credentials))
        , m_file(std::move(fallbackFile))
    {}

    QString read(const QString &key) const override
    {
        load();
        return MemoryStore::read(key);
    }
    void write(const QString &key, const QString &value) override
    {
        load();
        MemoryStore::write(key, value);
        if (m_credentials)
            m_credentials->write(key, value);
        else
            saveFile();
    }
    void remove(const QString &key) override
    {
        load();
        MemoryStore::remove(key);
        if (m_credentials)
            m_credentials->remove(key);
        else
            saveFile();
    }

private:
    // The credential store is asked on first use, not when the store is made, so that the window's
    // first frame does not wait for it.
    void load() const
    {
        if (m_loaded)
            return;
        m_loaded = true;
        for (const QString &key : secretKeys()) {
            QString value;
            const auto read = m_credentials ? m_credentials->read(key, value) : CredentialStore::Read::Unavailable;
            if (read == CredentialStore::Read::Unavailable) {
                m_credentials.reset();
                break;
            }
            if (read == CredentialStore::Read::Found)
                m_values.insert(key, value);
        }
        if (!m_credentials) {
            qWarning().noquote() << QStringLiteral("The system credential store is unavailable; the session is "
                                                   "kept in %1, readable only by this user.")
                                        .arg(QDir::toNativeSeparators(m_file));
            m_values.clear();
            loadFile();
        }
    }

    void loadFile() const
    {
        QFile f(m_file);
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = o.begin(); it != o.end(); ++it)
            m_values.insert(it.key(), it.value().toString());
    }

    void saveFile() const
    {
        const QString folder = QFileInfo(m_file).absolutePath();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSaveFile f(m_file);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QJsonObject o;
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            o.insert(it.key(), it.value());
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
        if (f.commit())
            QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    mutable std::unique_ptr<CredentialStore> m_credentials;
    mutable bool m_loaded = false;
    QString m_file;
};

std::unique_ptr<SecretStore> &current()
{
    static std::unique_ptr<SecretStore> store = std::make_unique<MemoryStore>();
    return store;
}

} // namespace

SecretStore &SecretStore::instance()
{
    return *current();
}

void SecretStore::set(std::unique_ptr<SecretStore> store)
{
    current() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

std::unique_ptr<CredentialStore> CredentialStore::createKeychain(const QString &service)
{
    return std::make_unique<Keychain>(service);
}

std::unique_ptr<SecretStore> SecretStore::createSystemStore(const QString &service, const QString &fallbackFile)
{
    return createSystemStore(CredentialStore::createKeychain(service), fallbackFile);
}

std::unique_ptr<SecretStore> SecretStore::createSystemStore(std::unique_ptr<CredentialStore> credentials,
                                                            const QString &fallbackFile)
{
    return std::make_unique<SystemStore>(std::move(credentials), fallbackFile);
}

std::unique_ptr<SecretStore> SecretStore::createMemoryStore()
{
    return std::make_unique<MemoryStore>();
}

} // namespace core
