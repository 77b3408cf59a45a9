/*
 * Builds the test certificates with OpenSSL: fresh P-256 keys, two self-signed authorities (one to
 * trust, one stranger), and three leaf certificates signed by them, each turned into Qt types
 * through PEM text in a memory BIO. The set is made once per process by a function-local static,
 * and trustTestAuthority() merges the trusted authority into Qt's default TLS configuration. A
 * failure of any step ends the process with qFatal.
 */
#include "support/TestCertificates.h"

#include <QSslConfiguration>
#include <QtGlobal>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace TestSupport
{

namespace
{

// These deleters free every key and certificate made below when make() returns, after their PEM
// copies have been taken.
struct KeyDeleter {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
    void operator()(X509 *cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using CertPtr = std::unique_ptr<X509, CertDeleter>;

KeyPtr newKey()
{
    // P-256 keys take a fraction of a millisecond, where RSA keys would take most of a second per test process.
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!key) {
        qFatal("test certificates: no EC key");
    }
    return key;
}

// Adds one X509v3 extension written in OpenSSL's config syntax; the context names both issuer and
// subject, so "keyid:always" can read the issuer's key identifier and "hash" the subject's key.
// X509_add_ext stores a copy, so the extension made here is freed afterwards.
void addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) {
        qFatal("test certificates: bad extension %s", value);
    }
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `subjectKey`, signed with `issuerKey` by `issuer` (nullptr: self-signed authority).
CertPtr makeCertificate(
    const char *commonName, EVP_PKEY *subjectKey, X509 *issuer, EVP_PKEY *issuerKey, const char *altNames, long serial)
{
    CertPtr cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago (clocks of test machines drift) for ten years.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    // Ten years: 10 * 365 * 24 * 3600 = 315,360,000 seconds, computed as a long.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 24 * 3600);
    X509_set_pubkey(cert.get(), subjectKey);
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(
        name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Korvane tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0);
    // A self-signed authority is its own issuer, so its issuer name equals its subject name and
    // the extensions are given itself as issuer.
    X509 *signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (!issuer) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        // Leaf certificates are not authorities, may serve only as TLS servers, carry the names a
        // client matches in altNames, and point at the issuer's subject key identifier.
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        addExtension(cert.get(), signer, NID_subject_alt_name, altNames);
        addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    if (X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0) {
        qFatal("test certificates: signing failed");
    }
    return cert;
}

QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // BIO_get_mem_data only lends a pointer into the BIO's buffer, so the bytes are copied into
    // the QByteArray before the BIO is freed.
    QByteArray bytes(data, int(size));
    BIO_free(bio);
    return bytes;
}

QSslCertificate toQt(X509 *cert)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    return QSslCertificate(bioBytes(bio), QSsl::Pem);
}

QSslKey toQt(EVP_PKEY *key)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    // QSsl::Ec matches newKey(), which makes only EC keys.
    return QSslKey(bioBytes(bio), QSsl::Ec, QSsl::Pem);
}

TestCertificates make()
{
    const char *loopback = "IP:127.0.0.1,DNS:localhost";
    KeyPtr authorityKey = newKey();
    CertPtr authority =
        makeCertificate("Korvane test authority", authorityKey.get(), nullptr, authorityKey.get(), "", 1);
    KeyPtr strangerKey = newKey();
    CertPtr stranger =
        makeCertificate("Untrusted test authority", strangerKey.get(), nullptr, strangerKey.get(), "", 2);

    KeyPtr serverKey = newKey();
    CertPtr server = makeCertificate("127.0.0.1", serverKey.get(), authority.get(), authorityKey.get(), loopback, 3);
    KeyPtr unknownKey = newKey();
    // Same names as the server certificate but chained to the stranger authority, so only the
    // chain check can reject it.
    CertPtr unknown = makeCertificate("127.0.0.1", unknownKey.get(), stranger.get(), strangerKey.get(), loopback, 4);
    KeyPtr otherKey = newKey();
    CertPtr other =
        makeCertificate("other.test", otherKey.get(), authority.get(), authorityKey.get(), "DNS:other.test", 5);

    TestCertificates made;
    made.authority = toQt(authority.get());
    made.server = {toQt(server.get()), toQt(serverKey.get())};
    made.unknownIssuer = {toQt(unknown.get()), toQt(unknownKey.get())};
    made.wrongHost = {toQt(other.get()), toQt(otherKey.get())};
    if (made.authority.isNull() || made.server.key.isNull() || made.server.certificate.isNull()) {
        qFatal("test certificates: Qt did not read the generated certificates");
    }
    return made;
}

} // namespace

const TestCertificates &TestCertificates::instance()
{
    // A function-local static is initialised exactly once even when first calls race, which backs
    // the header's any-thread promise.
    static const TestCertificates certificates = make();
    return certificates;
}

void trustTestAuthority()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QSslCertificate authority = TestCertificates::instance().authority;
    // Skipped when already present, so calling it again adds no duplicate to the default
    // configuration.
    if (!configuration.caCertificates().contains(authority)) {
        configuration.addCaCertificate(authority);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
}

} // namespace TestSupport
