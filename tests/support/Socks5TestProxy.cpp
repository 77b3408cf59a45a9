/*
 * A SOCKS5 proxy on loopback for tests: it takes each client through the greeting, an optional
 * user name login and the connect request, records each accepted request's target as host:port,
 * then relays bytes both ways over a connection it opens itself. Per-client state lives in a
 * Client object parented to the client's socket. Incoming bytes are buffered until a whole message
 * is there, so a message split across reads is parsed on a later readyRead.
 */
#include "support/Socks5TestProxy.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace TestSupport
{

// Lives as a child of its socket, so both go together.
struct Socks5TestProxy::Client : public QObject {
    using QObject::QObject;
    // The stage says which message the buffer must hold next; it goes from Greeting to Login or
    // Request, then to Relay once upstream connects.
    enum Stage {
        Greeting,
        Login,
        Request,
        Relay
    };
    QPointer<QTcpSocket> socket;
    QPointer<QTcpSocket> upstream;
    QByteArray buffer;
    Stage stage = Greeting;
};

Socks5TestProxy::Socks5TestProxy(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &Socks5TestProxy::onNewConnection);
}

Socks5TestProxy::~Socks5TestProxy()
{
    m_server->close();
}

void Socks5TestProxy::setCredentials(const QByteArray &user, const QByteArray &password)
{
    m_user = user;
    m_password = password;
}

bool Socks5TestProxy::start()
{
    // Port 0 takes any free loopback port; port() reports it after a successful start.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 Socks5TestProxy::port() const
{
    return m_server->serverPort();
}

void Socks5TestProxy::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // The client is a child of its socket, and upstream a child of the client, so deleting the
        // socket frees all three.
        auto *client = new Client(socket);
        client->socket = socket;
        connect(socket, &QTcpSocket::readyRead, client, [this, client] { onClientData(client); });
        // When the client leaves, upstream is closed too and the socket freed later, outside its
        // own signal.
        connect(socket, &QTcpSocket::disconnected, client, [client] {
            if (client->upstream) {
                client->upstream->disconnectFromHost();
            }
            client->socket->deleteLater();
        });
    }
}

void Socks5TestProxy::onClientData(Client *client)
{
    QTcpSocket *socket = client->socket;
    client->buffer += socket->readAll();
    QByteArray &in = client->buffer;
    // Bytes are read unsigned so lengths of 128 or more do not turn negative.
    const auto byte = [&in](int i) { return quint8(in.at(i)); };

    if (client->stage == Client::Greeting) {
        // Greeting: version, method count, methods; with a count of 2 it waits for 4 bytes.
        if (in.size() < 2 || in.size() < 2 + byte(1)) {
            return;
        }
        const QByteArray methods = in.mid(2, byte(1));
        in.remove(0, 2 + byte(1));
        // Without a configured user only no authentication is accepted; with one only user name
        // and password.
        const char wanted = m_user.isEmpty() ? 0x00 : 0x02;
        if (!methods.contains(wanted)) {
            socket->write(QByteArray("\x05\xff", 2));
            socket->disconnectFromHost();
            return;
        }
        socket->write(QByteArray("\x05", 1) + wanted);
        client->stage = m_user.isEmpty() ? Client::Request : Client::Login;
    }
    if (client->stage == Client::Login) {
        // Login: version, user length, user, password length, password; user "ab" and password
        // "xyz" need 3 + 2 + 3 = 8 bytes.
        if (in.size() < 2 || in.size() < 3 + byte(1) || in.size() < 3 + byte(1) + byte(2 + byte(1))) {
            return;
        }
        const int userLength = byte(1);
        const QByteArray user = in.mid(2, userLength);
        const QByteArray password = in.mid(3 + userLength, byte(2 + userLength));
        in.remove(0, 3 + userLength + password.size());
        if (user != m_user || password != m_password) {
            ++m_refusedLogins;
            socket->write(QByteArray("\x01\x01", 2));
            socket->disconnectFromHost();
            return;
        }
        socket->write(QByteArray("\x01\x00", 2));
        client->stage = Client::Request;
    }
    if (client->stage == Client::Request) {
        // Five bytes reach the address type and the first byte of the address or of a name's
        // length.
        if (in.size() < 5) {
            return;
        }
        QString host;
        int length = 0;
        switch (byte(3)) {
        case 0x01:
            // Four header bytes, four address bytes, two port bytes.
            length = 4 + 4 + 2;
            if (in.size() < length) {
                return;
            }
            host = QHostAddress(quint32(byte(4)) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7)).toString();
            break;
        case 0x03:
            // A name of 13 letters needs 5 + 13 + 2 = 20 bytes.
            length = 5 + byte(4) + 2;
            if (in.size() < length) {
                return;
            }
            host = QString::fromLatin1(in.mid(5, byte(4)));
            break;
        default:
            // Any other address type is refused and the client dropped.
            socket->write(QByteArray("\x05\x08\x00\x01\x00\x00\x00\x00\x00\x00", 10));
            socket->disconnectFromHost();
            return;
        }
        // The port is the last two bytes, high byte first: 0x1F 0x90 gives 8080.
        const quint16 port = quint16(byte(length - 2) << 8 | byte(length - 1));
        in.remove(0, length);
        // Each accepted request is recorded before any connection is tried.
        m_targets.append(QStringLiteral("%1:%2").arg(host).arg(port));

        auto *upstream = new QTcpSocket(client);
        client->upstream = upstream;
        connect(upstream, &QTcpSocket::connected, client, [client] {
            // Once upstream connects, the client gets its success reply, and bytes it sent after
            // the request go upstream at once.
            client->socket->write(QByteArray("\x05\x00\x00\x01\x7f\x00\x00\x01\x00\x00", 10));
            client->stage = Client::Relay;
            if (!client->buffer.isEmpty()) {
                client->upstream->write(client->buffer);
                client->buffer.clear();
            }
        });
        connect(
            upstream, &QTcpSocket::readyRead, client, [client] { client->socket->write(client->upstream->readAll()); });
        connect(upstream, &QTcpSocket::disconnected, client, [client] { client->socket->disconnectFromHost(); });
        // Upstream is always m_upstream at the requested port, whatever host the request named.
        upstream->connectToHost(m_upstream, port);
        return;
    }
    if (client->stage == Client::Relay && client->upstream) {
        // In relay the whole buffer goes upstream and is then emptied.
        client->upstream->write(in);
        in.clear();
    }
}

} // namespace TestSupport
