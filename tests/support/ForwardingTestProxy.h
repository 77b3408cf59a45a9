#pragma once

// A forwarding HTTP proxy on 127.0.0.1 for tests, as a filtering or tunnelling proxy on the user's own machine would
// be: it resolves each host it is asked for with the system's resolver (which reads the test's hosts file) and
// connects there, to plain requests in absolute form ("GET http://host:port/path") and to CONNECT tunnels alike. Each
// plain request gets a connection of its own to its host (the proxy asks for "Connection: close"). It runs on the
// thread that owns it and stops when destroyed.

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

    bool start();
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
};

} // namespace TestSupport
