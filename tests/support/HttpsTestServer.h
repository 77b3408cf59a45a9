#pragma once

// The loopback test server of HttpTestServer.h over TLS: the same routes, canned answers and request log, served as
// https://127.0.0.1:<port>/ with a certificate of the test authority (TestCertificates.h). A test calls
// trustTestAuthority() once, so the program verifies the server as it would a real service; a server made with
// one of the bad identities lets a test check that such a server is refused. Handshake failures are counted, so a
// test can tell a refused certificate from a request that never came.

#include "support/HttpTestServer.h"
#include "support/TestCertificates.h"

namespace TestSupport
{

class TlsTcpServer;

class HttpsTestServer : public HttpTestServer
{
    Q_OBJECT

public:
    enum class Identity {
        Trusted, // signed by the test authority for 127.0.0.1
        UnknownIssuer, // signed by an authority nobody trusts
        WrongHost, // signed by the test authority for another host
    };

    explicit HttpsTestServer(QObject *parent = nullptr);
    explicit HttpsTestServer(Identity identity, QObject *parent = nullptr);

    // Connections whose TLS handshake failed or that closed before it completed.
    int failedHandshakes() const;

signals:
    void handshakeFailed();

private:
    HttpsTestServer(TlsTcpServer *server, QObject *parent);

    TlsTcpServer *m_tls;
};

} // namespace TestSupport
