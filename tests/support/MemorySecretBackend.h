#pragma once

// A keychain in memory for tests. Its entries outlive the store that uses them, so a test can reopen a store over
// the same keychain (a restart) or look at what a store kept. `available = false` plays a machine without a
// keychain service; `answerReads = false` one whose keychain never answers; `holdReads = true` one that answers
// late (a locked keyring waiting for its password), once the test calls releaseHeldReads().

#include "data/SecretBackend.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <functional>
#include <memory>

struct MemoryKeychain {
    QMutex lock;
    QHash<QString, QString> entries;
    bool available = true;
    bool answerReads = true;
    bool holdReads = false;
    // The reads held back, each answered on its backend's thread when released.
    QList<std::function<void()>> heldReads;

    QHash<QString, QString> snapshot();
    // Answers every held read, and the reads from now on at once.
    void releaseHeldReads();
};

class MemorySecretBackend : public SecretBackend
{
    Q_OBJECT

public:
    explicit MemorySecretBackend(std::shared_ptr<MemoryKeychain> keychain);

    void read(const QString &key) override;
    void write(const QString &key, const QString &value) override;

private:
    std::shared_ptr<MemoryKeychain> m_keychain;
};
