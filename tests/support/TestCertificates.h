#pragma once

// Certificates for the loopback HTTPS test services, made afresh in each test process (no key is committed): a test
// certificate authority, a server certificate it signed for 127.0.0.1 and localhost, and two bad ones (one from an
// authority nobody trusts, one for another host). trustTestAuthority() adds the test authority to Qt's default TLS
// configuration, so the program's own network code verifies the test services as it would a real one: certificate
// checks stay on.

#include <QSslCertificate>
#include <QSslKey>

namespace TestSupport
{

struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey key;
};

class TestCertificates
{
public:
    // The certificates of this process, made on the first call (any thread; made once).
    static const TestCertificates &instance();

    QSslCertificate authority; // the test authority that trustTestAuthority() adds
    TlsIdentity server; // 127.0.0.1 and localhost, signed by the test authority
    TlsIdentity unknownIssuer; // 127.0.0.1 and localhost, signed by an authority that is not trusted
    TlsIdentity wrongHost; // signed by the test authority, but for "other.test" only
};

// Adds the test authority to the default TLS configuration of the process. Call it in initTestCase, before the code
// under test makes its first request; the system's authorities stay trusted as well.
void trustTestAuthority();

} // namespace TestSupport
