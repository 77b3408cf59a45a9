#pragma once

// Where the secret store keeps its entries. A backend lives on the store's worker thread; every call is answered
// exactly once through its signal, at once or later.

#include <QObject>
#include <QString>

class SecretBackend : public QObject
{
    Q_OBJECT

public:
    enum Status {
        Found,
        NotFound,
        Written,
        // No keychain service answers, or it refused us: nothing can be kept across runs.
        Unavailable,
        Failed,
    };
    Q_ENUM(Status)

    using QObject::QObject;

    virtual void read(const QString &key) = 0;
    // An empty value removes the entry.
    virtual void write(const QString &key, const QString &value) = 0;

signals:
    void readFinished(const QString &key, SecretBackend::Status status, const QString &value);
    void writeFinished(const QString &key, SecretBackend::Status status);
};
