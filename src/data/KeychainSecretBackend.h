#pragma once

// Secret entries in the system keychain, one entry per key under one service name. Never falls back to a plain
// file: without a keychain service every call reports Unavailable.

#include "data/SecretBackend.h"

class KeychainSecretBackend final : public SecretBackend
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeychainSecretBackend)

public:
    explicit KeychainSecretBackend(const QString &service, QObject *parent = nullptr);

    void read(const QString &key) override;
    void write(const QString &key, const QString &value) override;

private:
    QString m_service;
    bool m_readFailureLogged = false;
};
