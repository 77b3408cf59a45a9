#pragma once

// Passwords and tokens, kept out of the settings table: in the system keychain when there is one, otherwise in
// memory for this run only. Values are never logged.
//
// The keychain answers on the store's own thread. A read of a key not yet known waits for that answer, at most
// the load time-out; later reads come from memory. Writes return at once and are flushed before the program quits.

#include "common/OwnedThread.h"
#include "data/SecretBackend.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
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

    // Starts reading the keys in the background, so later reads need not wait.
    void prefetch(const QStringList &keys);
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

private:
    enum class Persistence {
        Unknown,
        Persistent,
        SessionOnly,
    };

    void requestRead(const QString &key);
    bool waitFor(const QString &key);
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
};
