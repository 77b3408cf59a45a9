/*
 * Implements SecretBackend on the platform keychain through QtKeychain, with every entry under one
 * service name. read and write each start a job that deletes itself once finished and answer later
 * through readFinished or writeFinished with a status, so callers must wait for those signals.
 * Writing an empty value deletes the entry instead of storing it.
 */
#include "data/KeychainSecretBackend.h"

#include "data/DataLog.h"

#include <QLoggingCategory>
#include <qt5keychain/keychain.h>

namespace
{
// Errors meaning no keychain or no access map to Unavailable, any other error to Failed.
SecretBackend::Status failureStatus(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return SecretBackend::Unavailable;
    default:
        return SecretBackend::Failed;
    }
}
} // namespace

KeychainSecretBackend::KeychainSecretBackend(const QString &service, QObject *parent)
    : SecretBackend(parent)
    , m_service(service)
{
}

void KeychainSecretBackend::read(const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setAutoDelete(true);
    // With no insecure fallback, a missing keychain makes the job fail instead of storing the
    // secret elsewhere.
    job->setInsecureFallback(false);
    job->setKey(key);
    // The job pointer is used only inside its own finished handler, before its automatic deletion.
    connect(job, &QKeychain::Job::finished, this, [this, job, key] {
        if (job->error() == QKeychain::NoError) {
            emit readFinished(key, Found, job->textData());
            return;
        }
        if (job->error() == QKeychain::EntryNotFound) {
            emit readFinished(key, NotFound, QString());
            return;
        }
        // One line is enough: every later read fails the same way.
        if (!m_readFailureLogged) {
            m_readFailureLogged = true;
            qCWarning(lcData) << "keychain read failed:" << key << job->errorString();
        }
        // A keychain we cannot read is no place to keep anything either.
        emit readFinished(key, Unavailable, QString());
    });
    job->start();
}

void KeychainSecretBackend::write(const QString &key, const QString &value)
{
    QKeychain::Job *job = nullptr;
    if (value.isEmpty()) {
        auto *remove = new QKeychain::DeletePasswordJob(m_service, this);
        job = remove;
    } else {
        auto *store = new QKeychain::WritePasswordJob(m_service, this);
        store->setTextData(value);
        job = store;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    const bool removing = value.isEmpty();
    connect(job, &QKeychain::Job::finished, this, [this, job, key, removing] {
        // Deleting an entry that is already absent still counts as Written.
        if (job->error() == QKeychain::NoError || (removing && job->error() == QKeychain::EntryNotFound)) {
            emit writeFinished(key, Written);
            return;
        }
        qCWarning(lcData) << "keychain write failed:" << key << job->errorString();
        emit writeFinished(key, failureStatus(job->error()));
    });
    job->start();
}
