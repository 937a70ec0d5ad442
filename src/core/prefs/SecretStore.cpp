/*
 * Keeps secrets in memory, backed by the system's credential store or, when that is unavailable,
 * by a JSON file. SystemStore loads on its first read, write or remove, and that load decides for
 * the rest of its life which backing it uses. ModuleKeychain delays loading the credential module
 * in the same way, so creating the stores at start costs little. The process-wide store starts as
 * a plain MemoryStore until SecretStore::set() replaces it.
 */
#include "core/prefs/SecretStore.h"

#include "core/app/Modules.h"
#include "core/prefs/CredentialModule.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <utility>

namespace core {

namespace {

class MemoryStore : public SecretStore
{
public:
    // An unknown key gives an empty QString, so a caller cannot tell a missing secret from an
    // empty one.
    QString read(const QString &key) const override { return m_values.value(key); }
    void write(const QString &key, const QString &value) override { m_values.insert(key, value); }
    void remove(const QString &key) override { m_values.remove(key); }

protected:
    mutable QHash<QString, QString> m_values;
};

// Keys the client keeps as secrets; they are loaded once at start.
const QStringList &secretKeys()
{
    // load() asks the credential store for these keys only. A secret written under another key
    // would reach that store but would not be read back in the next run, so add new keys here.
    static const QStringList keys{QStringLiteral("sessionToken")};
    return keys;
}

// The system's credential store, from the credential module, loaded when it is first asked: the
// store is made at start, and QtKeychain would otherwise be loaded before the first frame. Without
// the module the system's store counts as unavailable.
class ModuleKeychain : public CredentialStore
{
public:
    explicit ModuleKeychain(QString service)
        : m_service(std::move(service))
    {}

    Read read(const QString &key, QString &value) override
    {
        CredentialStore *store = opened();
        // Without the module the answer is Unavailable and not an empty value, which is what makes
        // SystemStore change to its file.
        return store ? store->read(key, value) : Read::Unavailable;
    }
    void write(const QString &key, const QString &value) override
    {
        if (CredentialStore *store = opened())
            store->write(key, value);
    }
    void remove(const QString &key) override
    {
        if (CredentialStore *store = opened())
            store->remove(key);
    }

private:
    CredentialStore *opened()
    {
        if (!m_asked) {
            // Set before the attempt, so a module that fails to load is not tried again on each
            // call.
            m_asked = true;
            if (auto *module = moduleAs<CredentialModule>(VORNA_KEYCHAIN_MODULE_FILE))
                m_store = module->open(m_service);
        }
        return m_store.get();
    }

    QString m_service;
    bool m_asked = false;
    std::unique_ptr<CredentialStore> m_store;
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
        // Loading must come first: it settles which backing is in use, and a later load could
        // overwrite the new value with the stored one.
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
        // Set before the work, so the load runs once even when the credential store turns out to
        // be unavailable.
        m_loaded = true;
        for (const QString &key : secretKeys()) {
            QString value;
            const auto read = m_credentials ? m_credentials->read(key, value) : CredentialStore::Read::Unavailable;
            if (read == CredentialStore::Read::Unavailable) {
                // A null pointer is also the mark for file mode: write() and remove() test it and
                // then call saveFile().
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
            // Drops what was read from the credential store before a later key failed, so that
            // memory holds the file's content alone.
            m_values.clear();
            loadFile();
        }
    }

    void loadFile() const
    {
        QFile f(m_file);
        if (!f.open(QIODevice::ReadOnly))
            return;
        // A file that is not valid JSON gives an empty object, so the store starts without secrets
        // instead of failing.
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = o.begin(); it != o.end(); ++it)
            m_values.insert(it.key(), it.value().toString());
    }

    void saveFile() const
    {
        const QString folder = QFileInfo(m_file).absolutePath();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed
        // write leaves the previous file in place.
        QSaveFile f(m_file);
        if (!f.open(QIODevice::WriteOnly))
            return;
        // Access is narrowed before any secret is written to the temporary file.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QJsonObject o;
        // The whole map is written each time, so a removed key disappears from the file because it
        // is no longer in the map.
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            o.insert(it.key(), it.value());
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
        if (f.commit())
            QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Mutable because read() is const yet may trigger the load, which can reset this pointer.
    mutable std::unique_ptr<CredentialStore> m_credentials;
    mutable bool m_loaded = false;
    QString m_file;
};

std::unique_ptr<SecretStore> &current()
{
    // Starts with a memory store, so instance() has an object to return even before set() is
    // called.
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
    // A null argument brings back an empty memory store. The previous store is destroyed here, so
    // a reference obtained earlier from instance() must not be used afterwards.
    current() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

std::unique_ptr<CredentialStore> CredentialStore::createKeychain(const QString &service)
{
    return std::make_unique<ModuleKeychain>(service);
}

std::unique_ptr<SecretStore> SecretStore::createSystemStore(const QString &service, const QString &fallbackFile)
{
    return createSystemStore(CredentialStore::createKeychain(service), fallbackFile);
}

std::unique_ptr<SecretStore> SecretStore::createSystemStore(std::unique_ptr<CredentialStore> credentials,
                                                            const QString &fallbackFile)
{
    // `credentials` may be null; the store then uses `fallbackFile` from its first load.
    return std::make_unique<SystemStore>(std::move(credentials), fallbackFile);
}

std::unique_ptr<SecretStore> SecretStore::createMemoryStore()
{
    return std::make_unique<MemoryStore>();
}

} // namespace core
