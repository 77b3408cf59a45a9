/*
 * Serves the plain test server's HTTP over TLS. It hands its base a QTcpServer subclass whose
 * accepted sockets already run the server side of the handshake with the chosen certificate. The
 * public constructors turn an identity into certificate material and delegate to a private one.
 * That one both passes the TCP server to the base and keeps it, so per-socket failure counts can
 * be read back and re-emitted as a signal.
 */
#include "support/HttpsTestServer.h"

#include <QSslSocket>
#include <QTcpServer>

namespace TestSupport
{

// Hands out each accepted connection as a QSslSocket that has started the server side of the handshake.
class TlsTcpServer : public QTcpServer
{
public:
    explicit TlsTcpServer(TlsIdentity identity)
        : m_identity(std::move(identity))
    {
    }

    int failedHandshakes = 0;
    std::function<void()> onFailure;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Parented to the server, so a socket that is never taken is still destroyed with it.
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_identity.certificate);
        socket->setPrivateKey(m_identity.key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone); // clients show no certificate
        auto failed = [this, socket] {
            // The "counted" property makes a socket that reports errors and then disconnects count
            // once, not twice; a socket that finished encryption never counts.
            if (!socket->isEncrypted() && !socket->property("counted").toBool()) {
                socket->setProperty("counted", true);
                ++failedHandshakes;
                if (onFailure) {
                    onFailure();
                }
            }
        };
        // The socket is the context, so both connections end when it is destroyed.
        connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket, failed);
        connect(socket, &QSslSocket::disconnected, socket, failed);
        addPendingConnection(socket);
        socket->startServerEncryption();
    }

private:
    TlsIdentity m_identity;
};

namespace
{

TlsIdentity identityFor(HttpsTestServer::Identity identity)
{
    const TestCertificates &certificates = TestCertificates::instance();
    switch (identity) {
    case HttpsTestServer::Identity::UnknownIssuer:
        return certificates.unknownIssuer;
    case HttpsTestServer::Identity::WrongHost:
        return certificates.wrongHost;
    case HttpsTestServer::Identity::Trusted:
        // Trusted, and any value not listed, falls through to the test authority's server
        // certificate.
        break;
    }
    return certificates.server;
}

} // namespace

HttpsTestServer::HttpsTestServer(QObject *parent)
    : HttpsTestServer(Identity::Trusted, parent)
{
}

HttpsTestServer::HttpsTestServer(Identity identity, QObject *parent)
    : HttpsTestServer(new TlsTcpServer(identityFor(identity)), parent)
{
}

HttpsTestServer::HttpsTestServer(TlsTcpServer *server, QObject *parent)
    : HttpTestServer(server, QStringLiteral("https"), parent)
    , m_tls(server)
{
    m_tls->onFailure = [this] { emit handshakeFailed(); };
}

int HttpsTestServer::failedHandshakes() const
{
    return m_tls->failedHandshakes;
}

} // namespace TestSupport
