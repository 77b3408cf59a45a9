#pragma once

// A forwarding HTTP proxy on 127.0.0.1 for tests, as a filtering or tunnelling proxy on the user's own machine would
// be: it resolves each host it is asked for with the system's resolver (which reads the test's hosts file) and
// connects there, but for the names it was given addresses of its own (as a proxy on another computer resolves with
// its own resolver), to plain requests in absolute form ("GET http://host:port/path") and to CONNECT tunnels alike.
// Each plain request gets a connection of its own to its host (the proxy asks for "Connection: close"). It runs on the
// thread that owns it and stops when destroyed.

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace TestSupport
{

class ForwardingTestProxy : public QObject
{
    Q_OBJECT

public:
    explicit ForwardingTestProxy(QObject *parent = nullptr);
    ~ForwardingTestProxy() override;

    // Listens on `address` (of this machine, or the one that stands in for another, see OwnNetwork.h).
    bool start(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    // `name` resolves to `address` for this proxy alone.
    void setHostAddress(const QString &name, const QHostAddress &address) { m_hosts.insert(name.toLower(), address); }
    QHostAddress address() const;
    quint16 port() const;
    // "host:port" of every request it forwarded or tunnelled, as the client named it.
    QStringList targets() const { return m_targets; }

private:
    struct Client;

    void onNewConnection();
    void onClientData(Client *client);
    void close(Client *client);

    QTcpServer *m_server;
    QSet<Client *> m_clients; // open ones; what is still open at the end goes with the proxy
    QStringList m_targets;
    QHash<QString, QHostAddress> m_hosts;
};

} // namespace TestSupport
