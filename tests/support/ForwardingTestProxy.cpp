/*
 * Accepts client connections, buffers each client's request head up to the blank line, and opens
 * one upstream socket to the host that head names. A CONNECT head gets a 200 reply once upstream
 * connects, and bytes then flow both ways unchanged. A plain absolute-form request is rewritten to
 * origin form, its proxy headers are dropped and Connection: close is added. Each Client record
 * ties the two sockets together and stays in m_clients from accept until close(). Every lambda on
 * those sockets holds its pointer, so close() cuts those connections before deleting it.
 */
#include "support/ForwardingTestProxy.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace TestSupport
{

// One accepted connection; it is freed only by close() or the destructor.
struct ForwardingTestProxy::Client {
    QTcpSocket *socket = nullptr;
    QTcpSocket *upstream = nullptr;
    QByteArray head; // what came before the upstream connection was there
    // Set once upstream connects; from then on, client bytes go straight upstream instead of into
    // head.
    bool relaying = false;
};

ForwardingTestProxy::ForwardingTestProxy(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &ForwardingTestProxy::onNewConnection);
}

ForwardingTestProxy::~ForwardingTestProxy()
{
    m_server->close();
    // Cuts the sockets' links to this object before freeing the records, so no lambda holding a
    // Client pointer runs while the child sockets are torn down.
    for (Client *client : qAsConst(m_clients)) {
        if (client->socket) {
            client->socket->disconnect(this);
        }
        if (client->upstream) {
            client->upstream->disconnect(this);
        }
    }
    qDeleteAll(m_clients);
}

bool ForwardingTestProxy::start(const QHostAddress &address)
{
    return m_server->listen(address, 0);
}

QHostAddress ForwardingTestProxy::address() const
{
    return m_server->serverAddress();
}

quint16 ForwardingTestProxy::port() const
{
    return m_server->serverPort();
}

void ForwardingTestProxy::onNewConnection()
{
    // Each socket is reparented to the proxy, so it dies with the proxy at the latest.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        auto *client = new Client;
        m_clients.insert(client);
        client->socket = socket;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, client] { onClientData(client); });
        connect(socket, &QTcpSocket::disconnected, this, [this, client] { close(client); });
    }
}

void ForwardingTestProxy::close(Client *client)
{
    if (!client->socket) {
        return; // closed already
    }
    // Pointers are cleared and signals cut before disconnectFromHost, which can emit disconnected
    // at once. deleteLater defers freeing, since close() may run inside one of these sockets' own
    // signals.
    QTcpSocket *socket = client->socket;
    QTcpSocket *upstream = client->upstream;
    client->socket = nullptr;
    client->upstream = nullptr;
    socket->disconnect(this);
    socket->disconnectFromHost();
    socket->deleteLater();
    if (upstream) {
        upstream->disconnect(this);
        upstream->disconnectFromHost();
        upstream->deleteLater();
    }
    m_clients.remove(client);
    delete client;
}

void ForwardingTestProxy::onClientData(Client *client)
{
    if (client->relaying) {
        client->upstream->write(client->socket->readAll());
        return;
    }
    client->head += client->socket->readAll();
    const int end = client->head.indexOf("\r\n\r\n");
    // Once an upstream socket exists, further bytes only pile up in head until it connects.
    if (end < 0 || client->upstream) {
        return;
    }
    const int lineEnd = client->head.indexOf("\r\n");
    const QList<QByteArray> words = client->head.left(lineEnd).split(' ');
    if (words.size() != 3) {
        close(client);
        return;
    }
    const bool tunnel = words.at(0) == "CONNECT";
    QString host;
    quint16 port = 0;
    QByteArray request;
    if (tunnel) {
        // A CONNECT target is authority only ("host:443"). The "//" prefix makes QUrl read it as
        // host and port, and the port defaults to 443.
        const QUrl target(QStringLiteral("//") + QString::fromLatin1(words.at(1)));
        host = target.host();
        port = quint16(target.port(443));
    } else {
        const QUrl target(QString::fromLatin1(words.at(1)));
        host = target.host();
        port = quint16(target.port(80));
        // The request as the host expects it, on a connection of its own.
        request = words.at(0) + ' ' + target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + ' ' + words.at(2)
            + "\r\n";
        if (request.startsWith(words.at(0) + "  ")) {
            request = words.at(0) + " / " + words.at(2) + "\r\n";
        }
        // Header lines between the request line and the blank line; trimming strips the "\r".
        // Connection and proxy-* headers are left out.
        for (const QByteArray &line : client->head.mid(lineEnd + 2, end - lineEnd - 2).split('\n')) {
            const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
            if (!line.trimmed().isEmpty() && name != "connection" && name != "proxy-connection"
                && !name.startsWith("proxy-")) {
                request += line.trimmed() + "\r\n";
            }
        }
        // Body bytes that arrived with the head follow the rewritten head.
        request += "Connection: close\r\n\r\n" + client->head.mid(end + 4);
    }
    if (host.isEmpty()) {
        close(client);
        return;
    }
    // Records the name the client gave, before any own-address lookup.
    m_targets << QStringLiteral("%1:%2").arg(host).arg(port);
    client->upstream = new QTcpSocket(this);
    QTcpSocket *upstream = client->upstream;
    // For a tunnel, bytes that came after the CONNECT head go upstream first; head is then
    // cleared.
    connect(upstream, &QTcpSocket::connected, this, [client, tunnel, request] {
        client->relaying = true;
        if (tunnel) {
            client->socket->write("HTTP/1.1 200 Connection established\r\n\r\n");
            client->upstream->write(client->head.mid(client->head.indexOf("\r\n\r\n") + 4));
        } else {
            client->upstream->write(request);
        }
        client->head.clear();
    });
    connect(upstream, &QTcpSocket::readyRead, this, [client] { client->socket->write(client->upstream->readAll()); });
    // Forwards what upstream still had buffered before closing both sides.
    connect(upstream, &QTcpSocket::disconnected, this, [this, client] {
        client->socket->write(client->upstream->readAll());
        client->socket->flush();
        close(client);
    });
    connect(upstream, &QTcpSocket::errorOccurred, this, [this, client](QAbstractSocket::SocketError error) {
        // Only errors before relaying begins, such as a refused connection, answer 502. A remote
        // close is left to the disconnected slot.
        if (error == QAbstractSocket::RemoteHostClosedError || client->relaying) {
            return;
        }
        client->socket->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        client->socket->flush();
        close(client);
    });
    // The system's resolver, as a proxy on this machine would ask it, but for the names of its own.
    const auto own = m_hosts.constFind(host.toLower());
    // Looked up in lower case, as setHostAddress stores names.
    if (own != m_hosts.constEnd()) {
        upstream->connectToHost(own.value(), port);
    } else {
        upstream->connectToHost(host, port);
    }
}

} // namespace TestSupport
