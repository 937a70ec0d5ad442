#pragma once

#include <QString>
#include <memory>

namespace core {

// The operating system's credential store as the secret store sees it (QtKeychain, through the
// credential module, in the client; a double in tests).
class CredentialStore
{
public:
    enum class Read { Found, NotFound, Unavailable };
    virtual ~CredentialStore() = default;
    // Blocks until the store answers, or reports it unavailable when it does not answer in time.
    virtual Read read(const QString &key, QString &value) = 0;
    virtual void write(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;

    static std::unique_ptr<CredentialStore> createKeychain(const QString &service);
};

// Where the session token lives: the operating system's credential store, never the preferences
// file. Reads are served from memory; writes reach the backing store in the background.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    virtual QString read(const QString &key) const = 0;
    virtual void write(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;

    // The store in use; an in-memory store until one is set.
    static SecretStore &instance();
    static void set(std::unique_ptr<SecretStore> store);

    // The credential store of the system (through QtKeychain), with a file readable only by the
    // user (in a folder only the user can enter) as the fallback where the system has none; the
    // fallback is announced by one warning line. The known keys are loaded on first use.
    static std::unique_ptr<SecretStore> createSystemStore(const QString &service, const QString &fallbackFile);
    static std::unique_ptr<SecretStore> createSystemStore(std::unique_ptr<CredentialStore> credentials,
                                                          const QString &fallbackFile);
    static std::unique_ptr<SecretStore> createMemoryStore();
};

} // namespace core
