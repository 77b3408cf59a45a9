/*
 * Caches secrets in m_values under m_lock and passes each read and write to a backend on its own
 * worker thread through queued calls. The answers come back on that thread, update the shared
 * state and wake any caller waiting on m_changed. Whether values outlast the run starts as
 * Unknown. It becomes Persistent on the first Found or NotFound, and SessionOnly on Unavailable,
 * after which the backend is no longer asked. prefetch starts the load, and sLoaded follows once
 * every prefetched key has an answer. A load timeout marks the keychain as slow, so later reads
 * stop blocking until some answer arrives.
 */
#include "data/SecretStore.h"

#include "data/DataLog.h"
#include "data/KeychainSecretBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QThread>

#include <atomic>

namespace
{
// Reading any key tells whether a keychain answers; this one is never written.
const QString kProbeKey = QStringLiteral("keychain_probe");

// Atomic, so instance() on any thread sees a store published by setInstance, through the release
// store paired with the acquire load.
std::atomic<SecretStore *> g_instance{nullptr};
} // namespace

SecretStore *SecretStore::instance()
{
    SecretStore *store = g_instance.load(std::memory_order_acquire);
    if (!store) {
        qFatal("SecretStore::instance() called before start-up made the store (or after it was freed)");
    }
    return store;
}

void SecretStore::setInstance(SecretStore *store)
{
    g_instance.store(store, std::memory_order_release);
}

std::unique_ptr<SecretStore> SecretStore::createForSystemKeychain()
{
    return std::make_unique<SecretStore>(std::make_unique<KeychainSecretBackend>(QStringLiteral("korvane")));
}

SecretStore::SecretStore(std::unique_ptr<SecretBackend> backend, int loadTimeoutMs)
    : QObject(nullptr)
    , m_loadTimeoutMs(loadTimeoutMs)
{
    m_thread = startOwnedThread(QStringLiteral("SecretStore"));
    // Ownership leaves the unique_ptr here. From now on the backend is freed by the deleteLater
    // tied to the thread's finished signal.
    m_backend = backend.release();
    // Moved so that the queued read and write calls run on the worker thread.
    m_backend->moveToThread(m_thread.get());
    // Direct: the answers update the shared state under the lock on the worker thread, where waiters wake.
    connect(m_backend,
        &SecretBackend::readFinished,
        m_backend,
        [this](const QString &key, SecretBackend::Status status, const QString &value) {
            onReadFinished(key, status, value);
        });
    connect(
        m_backend, &SecretBackend::writeFinished, m_backend, [this](const QString &key, SecretBackend::Status status) {
            onWriteFinished(key, status);
        });
    // The backend goes with its thread's last events, after every answer it still had to give.
    connect(m_thread.get(), &QThread::finished, m_backend, &QObject::deleteLater);
    // Guarded so a store can still be built when no QCoreApplication exists. In that case only the
    // destructor flushes.
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SecretStore::flush);
    }
    m_loadTimer.setSingleShot(true);
    connect(&m_loadTimer, &QTimer::timeout, this, &SecretStore::onLoadTimeout);
}

SecretStore::~SecretStore()
{
    flush();
    // flush comes first because pending writes can only be answered while the worker thread is
    // still running.
    m_thread.reset();
}

void SecretStore::prefetch(const QStringList &keys)
{
    QMutexLocker locker(&m_lock);
    // Only the first prefetch call starts the load timer. Later calls just add keys.
    const bool first = !m_loadStarted;
    m_loadStarted = true;
    if (m_persistence != Persistence::SessionOnly) {
        for (const QString &key : keys) {
            // Keys already known are skipped. requestRead ignores keys whose read is still in
            // flight, so asking again costs nothing.
            if (!m_values.contains(key)) {
                m_prefetching.insert(key);
                requestRead(key);
            }
        }
        // Whether values outlive this run must be known by sLoaded too, so that isPersistent() never waits then.
        if (m_persistence == Persistence::Unknown && m_prefetching.isEmpty()) {
            m_prefetching.insert(kProbeKey);
            requestRead(kProbeKey);
        }
    }
    // Nothing left to wait for, for example because every key was cached or the store is
    // SessionOnly, so the load is marked finished immediately.
    if (m_prefetching.isEmpty()) {
        markLoaded();
        return;
    }
    if (first && !m_loaded) {
        // A QTimer can only be started from the thread it belongs to, so a call from any other
        // thread is queued to the store's thread.
        if (QThread::currentThread() == thread()) {
            m_loadTimer.start(m_loadTimeoutMs);
        } else {
            QMetaObject::invokeMethod(
                this, [this] { m_loadTimer.start(m_loadTimeoutMs); }, Qt::QueuedConnection);
        }
    }
}

bool SecretStore::isLoaded()
{
    QMutexLocker locker(&m_lock);
    return m_loaded;
}

// Called with m_lock held, on any thread.
void SecretStore::markLoaded()
{
    // Makes sure sLoaded is emitted at most once.
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    m_prefetching.clear();
    // Queued, so the timer is stopped and the signal emitted on the store's thread, after m_lock
    // has been released.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_loadTimer.stop();
            emit sLoaded();
        },
        Qt::QueuedConnection);
}

void SecretStore::onLoadTimeout()
{
    QMutexLocker locker(&m_lock);
    if (m_loaded) {
        return;
    }
    // Nobody waits for it meanwhile; a read that would wait now gives up at once until the keychain answers.
    m_keychainSlow = true;
    qCWarning(lcData) << "the keychain has not answered after" << m_loadTimeoutMs
                      << "ms; the stored login is restored once it does";
}

QString SecretStore::value(const QString &key)
{
    QMutexLocker locker(&m_lock);
    // When the store is SessionOnly, unknown keys are never read, so they give an empty string.
    if (!m_values.contains(key) && m_persistence != Persistence::SessionOnly) {
        requestRead(key);
        if (!waitFor(key)) {
            qCWarning(lcData) << "keychain did not answer in time for" << key;
        }
    }
    // If the wait timed out, the key is still absent here and an empty string is returned.
    return m_values.value(key);
}

void SecretStore::setValue(const QString &key, const QString &value)
{
    QMutexLocker locker(&m_lock);
    // Known from now on: a read still in flight must not bring back the old value.
    m_values.insert(key, value);
    if (m_persistence == Persistence::SessionOnly) {
        return;
    }
    // Both counts are needed: the total one is for flush, and the per-key one lets store wait only
    // for its own key.
    ++m_writesInFlight;
    ++m_keyWritesInFlight[key];
    QMetaObject::invokeMethod(
        m_backend, [backend = m_backend, key, value] { backend->write(key, value); }, Qt::QueuedConnection);
}

bool SecretStore::store(const QString &key, const QString &value)
{
    // May block for up to the timeout while the probe read finds out whether a keychain answers.
    if (!isPersistent()) {
        return false;
    }
    setValue(key, value);
    // The write was counted inside setValue, so an answer that arrives before this lock is taken
    // has already lowered the count, and the loop does not wait for it.
    QMutexLocker locker(&m_lock);
    const QDeadlineTimer deadline(m_loadTimeoutMs);
    while (m_keyWritesInFlight.value(key) > 0) {
        if (!m_changed.wait(&m_lock, deadline)) {
            qCWarning(lcData) << "keychain did not answer in time to keep" << key;
            return false;
        }
    }
    // If no status was recorded for the key, Failed is assumed. When several writes to the key
    // overlap, the last answer decides.
    return m_lastWriteStatus.value(key, SecretBackend::Failed) == SecretBackend::Written;
}

bool SecretStore::isPersistent()
{
    QMutexLocker locker(&m_lock);
    if (m_persistence == Persistence::Unknown) {
        requestRead(kProbeKey);
        waitFor(kProbeKey);
    }
    // If the probe is still unanswered after the wait, persistence stays Unknown and this returns
    // false.
    return m_persistence == Persistence::Persistent;
}

bool SecretStore::flush()
{
    QMutexLocker locker(&m_lock);
    const QDeadlineTimer deadline(m_loadTimeoutMs);
    while (m_writesInFlight > 0) {
        if (!m_changed.wait(&m_lock, deadline)) {
            qCWarning(lcData) << m_writesInFlight << "keychain writes still unanswered";
            return false;
        }
    }
    return true;
}

// Called with m_lock held.
void SecretStore::requestRead(const QString &key)
{
    // This keeps at most one read in flight per key.
    if (m_reading.contains(key)) {
        return;
    }
    m_reading.insert(key);
    QMetaObject::invokeMethod(
        m_backend, [backend = m_backend, key] { backend->read(key); }, Qt::QueuedConnection);
}

// Called with m_lock held.
bool SecretStore::waitFor(const QString &key)
{
    // A zero deadline has already expired, so when the keychain is marked slow, a key that is not
    // yet answered fails at once.
    const QDeadlineTimer deadline(m_keychainSlow ? 0 : m_loadTimeoutMs);
    while (m_reading.contains(key)) {
        // The wait releases m_lock while it sleeps and takes it again before returning.
        if (!m_changed.wait(&m_lock, deadline)) {
            m_keychainSlow = true;
            return false;
        }
    }
    return true;
}

void SecretStore::onReadFinished(const QString &key, SecretBackend::Status status, const QString &value)
{
    QMutexLocker locker(&m_lock);
    m_reading.remove(key);
    // Any answer shows that the keychain is responding again, so later reads go back to waiting
    // for the full timeout.
    m_keychainSlow = false;
    switch (status) {
    case SecretBackend::Found:
    case SecretBackend::NotFound:
        // A value set through setValue while the read was in flight takes precedence. The probe
        // key's answer is never cached.
        if (!m_values.contains(key) && key != kProbeKey) {
            m_values.insert(key, status == SecretBackend::Found ? value : QString());
        }
        if (m_persistence == Persistence::Unknown) {
            m_persistence = Persistence::Persistent;
        }
        break;
    case SecretBackend::Unavailable:
        if (m_persistence != Persistence::SessionOnly) {
            qCInfo(lcData) << "no keychain available: passwords are not remembered, tokens last for this run";
        }
        m_persistence = Persistence::SessionOnly;
        // Nothing more will come: the keys not yet answered count as empty.
        m_prefetching.clear();
        break;
    default:
        break;
    }
    // The key is removed whatever the status, so a Failed read still counts as answered when
    // deciding whether the load is complete.
    m_prefetching.remove(key);
    // Checking m_loadStarted means answers to reads made by value() before any prefetch do not
    // complete a load that has not started.
    if (m_loadStarted && m_prefetching.isEmpty()) {
        markLoaded();
    }
    m_changed.wakeAll();
}

void SecretStore::onWriteFinished(const QString &key, SecretBackend::Status status)
{
    QMutexLocker locker(&m_lock);
    --m_writesInFlight;
    // The entry is removed at zero, so the per-key wait in store sees the default value 0 for keys
    // with no writes pending.
    if (--m_keyWritesInFlight[key] <= 0) {
        m_keyWritesInFlight.remove(key);
    }
    // A refused write leaves the value in memory for this run only; the backend has logged why.
    m_lastWriteStatus.insert(key, status);
    if (status == SecretBackend::Unavailable) {
        // From now on setValue keeps values in memory only and no longer forwards them to the
        // backend.
        m_persistence = Persistence::SessionOnly;
    }
    m_changed.wakeAll();
    const bool kept = status == SecretBackend::Written;
    QMetaObject::invokeMethod(
        this, [this, key, kept] { emit sWriteFinished(key, kept); }, Qt::QueuedConnection);
}
