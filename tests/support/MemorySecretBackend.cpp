/*
 * Keeps secrets in a keychain shared by backends under its mutex, whose flags let a test make
 * reads silent, held back or unavailable. A held read waits as a closure until releaseHeldReads
 * runs it, which queues a fresh read on the backend's thread.
 */
#include "support/MemorySecretBackend.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>

QHash<QString, QString> MemoryKeychain::snapshot()
{
    QMutexLocker locker(&lock);
    return entries;
}

void MemoryKeychain::releaseHeldReads()
{
    QList<std::function<void()>> held;
    {
        QMutexLocker locker(&lock);
        holdReads = false;
        // Closures run after the lock is dropped; each queues a new read, which then finds holds
        // off and answers from the entries as they are at that moment.
        held.swap(heldReads);
    }
    for (const std::function<void()> &answer : held) {
        answer();
    }
}

MemorySecretBackend::MemorySecretBackend(std::shared_ptr<MemoryKeychain> keychain)
    : m_keychain(std::move(keychain))
{
}

void MemorySecretBackend::read(const QString &key)
{
    QMutexLocker locker(&m_keychain->lock);
    if (!m_keychain->answerReads) {
        return;
    }
    if (m_keychain->holdReads) {
        QPointer<MemorySecretBackend> self(this);
        m_keychain->heldReads.append([self, key] {
            QMetaObject::invokeMethod(
                self, [self, key] { self->read(key); }, Qt::QueuedConnection);
        });
        return;
    }
    if (!m_keychain->available) {
        locker.unlock();
        emit readFinished(key, Unavailable, QString());
        return;
    }
    const auto it = m_keychain->entries.constFind(key);
    const bool found = it != m_keychain->entries.constEnd();
    const QString value = found ? *it : QString();
    locker.unlock();
    emit readFinished(key, found ? Found : NotFound, value);
}

void MemorySecretBackend::write(const QString &key, const QString &value)
{
    QMutexLocker locker(&m_keychain->lock);
    if (!m_keychain->available) {
        locker.unlock();
        emit writeFinished(key, Unavailable);
        return;
    }
    // An empty value removes the key, and is still reported as written, even when the key was
    // absent.
    if (value.isEmpty()) {
        m_keychain->entries.remove(key);
    } else {
        m_keychain->entries.insert(key, value);
    }
    locker.unlock();
    emit writeFinished(key, Written);
}
