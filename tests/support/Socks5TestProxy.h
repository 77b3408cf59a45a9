#pragma once

// A SOCKS5 proxy on 127.0.0.1 for tests (CONNECT only, optional user name and password). Whatever host a client
// asks for, it connects to that port on 127.0.0.1 (or on the address setUpstream() gives), so a test can use made-up
// host names, which it never looks up, and nothing leaves the machine. It runs on the thread that owns it and stops
// when destroyed.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace TestSupport
{

class Socks5TestProxy : public QObject
{
    Q_OBJECT

public:
    explicit Socks5TestProxy(QObject *parent = nullptr);
    ~Socks5TestProxy() override;

    // Clients must log in with these (RFC 1929) when the user name is not empty.
    void setCredentials(const QByteArray &user, const QByteArray &password);
    void setUpstream(const QHostAddress &address) { m_upstream = address; }
    bool start();
    quint16 port() const;

    // "host:port" of every CONNECT request, as the client named it.
    QStringList targets() const { return m_targets; }
    int refusedLogins() const { return m_refusedLogins; }

private:
    struct Client;

    void onNewConnection();
    void onClientData(Client *client);

    QTcpServer *m_server;
    QByteArray m_user;
    QByteArray m_password;
    QHostAddress m_upstream{QHostAddress::LocalHost};
    QStringList m_targets;
    int m_refusedLogins = 0;
};

} // namespace TestSupport
