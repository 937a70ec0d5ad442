// The credential module: the operating system's credential store over QtKeychain, loaded when the
// client first reads or writes a secret (see core/prefs/CredentialModule.h).
#include "core/prefs/CredentialModule.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <utility>

namespace {

// Fits QtKeychain's asynchronous jobs to the store's plain calls: read() waits for its answer,
// while write() and remove() start a job and return without reporting its outcome.
class Keychain : public core::CredentialStore
{
public:
    explicit Keychain(QString service)
        : m_service(std::move(service))
    {}

    // Sets value only together with Read::Found. The wait runs a nested event loop, so timers and
    // other events can run before this returns.
    Read read(const QString &key, QString &value) override
    {
        QKeychain::ReadPasswordJob job(m_service);
        // The job lives on the stack, so it must not delete itself when it finishes.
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
        // The job may already have finished inside start(). quit() has no effect on a loop that is
        // not running yet, so entering it then would wait for the timer.
        if (!finished)
            loop.exec();
        if (!finished)
            return Read::Unavailable;
        // A missing entry is kept apart from a store that could not answer.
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
        // The job has to outlive this call, so it is on the heap and deletes itself when finished.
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

class KeychainModule final : public QObject, public core::CredentialModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VORNA_CREDENTIAL_IID)
    Q_INTERFACES(core::CredentialModule)

public:
    std::unique_ptr<core::CredentialStore> open(const QString &service) override
    {
        return std::make_unique<Keychain>(service);
    }
};

} // namespace

#include "KeychainModule.moc"
