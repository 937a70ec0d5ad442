#include "core/prefs/SecretStore.h"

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
    QHash<QString, QString> m_values;
};

// Keys the client keeps as secrets; they are loaded once at start.
const QStringList &secretKeys()
{
    static const QStringList keys{QStringLiteral("sessionToken")};
    return keys;
}

class SystemStore : public MemoryStore
{
public:
    SystemStore(QString service, QString fallbackFile)
        : m_service(std::move(service))
        , m_file(std::move(fallbackFile))
    {
        for (const QString &key : secretKeys())
            load(key);
        if (!m_keychain)
            loadFile();
    }

    void write(const QString &key, const QString &value) override
    {
        MemoryStore::write(key, value);
        persist(key, value);
    }

    void remove(const QString &key) override
    {
        MemoryStore::remove(key);
        if (m_keychain) {
            auto *job = new QKeychain::DeletePasswordJob(m_service);
            job->setAutoDelete(true);
            job->setKey(key);
            job->start();
        } else {
            saveFile();
        }
    }

private:
    void load(const QString &key)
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
        if (!finished) {
            m_keychain = false;
            return;
        }
        switch (job.error()) {
        case QKeychain::NoError:
            m_values.insert(key, job.textData());
            break;
        case QKeychain::EntryNotFound:
            break;
        default:
            m_keychain = false;
            break;
        }
    }

    void persist(const QString &key, const QString &value)
    {
        if (!m_keychain) {
            saveFile();
            return;
        }
        auto *job = new QKeychain::WritePasswordJob(m_service);
        job->setAutoDelete(true);
        job->setKey(key);
        job->setTextData(value);
        job->start();
    }

    void loadFile()
    {
        QFile f(m_file);
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = o.begin(); it != o.end(); ++it)
            m_values.insert(it.key(), it.value().toString());
    }

    void saveFile()
    {
        QDir().mkpath(QFileInfo(m_file).absolutePath());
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

    QString m_service;
    QString m_file;
    bool m_keychain = true;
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

std::unique_ptr<SecretStore> SecretStore::createSystemStore(const QString &service, const QString &fallbackFile)
{
    return std::make_unique<SystemStore>(service, fallbackFile);
}

std::unique_ptr<SecretStore> SecretStore::createMemoryStore()
{
    return std::make_unique<MemoryStore>();
}

} // namespace core
