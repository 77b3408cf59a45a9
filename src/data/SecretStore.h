#pragma once

// Passwords and tokens, kept out of the settings table: in the system keychain when there is one, otherwise in
// memory for this run only. Values are never logged.
//
// The keychain answers on the store's own thread. Start-up hands every key to prefetch(); sLoaded tells, on the
// thread the store lives on (the GUI thread), once each of them has its answer or no keychain service answers. From
// then on reads and isPersistent() come from memory, so the GUI thread reads only after sLoaded and never waits. A
// keychain that takes long (a locked keyring asking for its password) holds sLoaded back until it answers: nobody
// acts on empty values meanwhile, so nothing it keeps is overwritten. A read of a key not yet known waits for the
// answer, at most the load time-out, which workers and tests may do. Writes return at once, are answered through
// sWriteFinished, and are flushed before the program quits.

#include "common/OwnedThread.h"
#include "data/SecretBackend.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWaitCondition>

#include <memory>

class SecretStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecretStore)

public:
    // The process-wide store, made at start-up on the GUI thread (app/AppObjects) over the system keychain or a
    // backend of the program's choice. Calling it before that, or after it is gone, ends the program.
    static SecretStore *instance();
    // Installs (or, with nullptr, removes) the process-wide store; the caller keeps ownership.
    static void setInstance(SecretStore *store);
    // A store over the system keychain.
    static std::unique_ptr<SecretStore> createForSystemKeychain();

    explicit SecretStore(std::unique_ptr<SecretBackend> backend, int loadTimeoutMs = 2000);
    ~SecretStore() override;

    // Starts reading the keys in the background, so later reads need not wait; sLoaded follows once they are in.
    void prefetch(const QStringList &keys);
    // Whether the prefetched keys are in (see sLoaded); never waits.
    bool isLoaded();
    QString value(const QString &key);
    // An empty value removes the entry.
    void setValue(const QString &key, const QString &value);
    // setValue, then waits (at most the load time-out) for the keychain's answer: true only when the keychain
    // confirmed that it keeps the value. Without a keychain: false, and nothing is kept.
    bool store(const QString &key, const QString &value);
    // Whether values survive this run: false when no keychain service answers. Waits like value().
    bool isPersistent();
    // Waits (at most the load time-out) until every write handed to the keychain has been answered.
    bool flush();

signals:
    // Once, on the store's thread, after the first prefetch(): every key it named has its answer, or no keychain
    // service answers (the values are then empty and last this run only).
    void sLoaded();
    // A write handed to the keychain was answered; `kept` when the keychain holds the value now.
    void sWriteFinished(const QString &key, bool kept);

private:
    enum class Persistence {
        Unknown,
        Persistent,
        SessionOnly,
    };

    void requestRead(const QString &key);
    bool waitFor(const QString &key);
    void markLoaded();
    void onLoadTimeout();
    void onReadFinished(const QString &key, SecretBackend::Status status, const QString &value);
    void onWriteFinished(const QString &key, SecretBackend::Status status);

    SecretBackend *m_backend = nullptr;
    OwnedThread m_thread;
    const int m_loadTimeoutMs;

    QMutex m_lock;
    QWaitCondition m_changed;
    Persistence m_persistence = Persistence::Unknown;
    QHash<QString, QString> m_values;
    QSet<QString> m_reading;
    int m_writesInFlight = 0;
    // Per key: writes not yet answered, and the answer to the last one.
    QHash<QString, int> m_keyWritesInFlight;
    QHash<QString, SecretBackend::Status> m_lastWriteStatus;
    // Set when the keychain missed the time-out, so later reads do not each wait for it again.
    bool m_keychainSlow = false;
    // The prefetched keys still without an answer; whether prefetch() ran and sLoaded was sent.
    QSet<QString> m_prefetching;
    bool m_loadStarted = false;
    bool m_loaded = false;
    // Only says that the keychain is late: the load goes on waiting for it.
    QTimer m_loadTimer;
};
