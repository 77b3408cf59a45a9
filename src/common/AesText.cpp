/*
 * Enciphers text for storage and deciphers it back. The text's UTF-8 is Base64-encoded before AES,
 * so the deciphered bytes can be Base64-decoded leniently, which drops the padding. The ciphertext
 * is then Base64-encoded again so that it can be stored as text.
 */
#include "common/AesText.h"

#include "common/QAESEncryption.h"

#include <QCryptographicHash>

namespace
{
// SHA-256 of the key, cut to the 16 bytes AES-128 needs. A key that is already 16 bytes skips this
// on both sides.
QByteArray derivedKey(const QByteArray &key)
{
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(16);
}
} // namespace

QString aes_encoder(const QString &text, const QByteArray &key)
{
    if (text.isEmpty()) {
        return QString();
    }
    const QByteArray usedKey = key.size() == 16 ? key : derivedKey(key);
    const QByteArray plain = text.toUtf8().toBase64();
    QAESEncryption encryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    return QString::fromLatin1(encryption.encode(plain, usedKey).toBase64());
}

QString aes_decoder(const QString &text, const QByteArray &key, bool deriveKey)
{
    if (text.isEmpty()) {
        return QString();
    }
    // Deriving only when the caller allows it lets records written with an underived key still be
    // read.
    const QByteArray usedKey = (key.size() != 16 && deriveKey) ? derivedKey(key) : key;
    // The lenient Base64 decoder skips characters outside the alphabet: stray characters in the stored text and,
    // after deciphering, the 0x80/0x00 padding bytes and any '='.
    const QByteArray cipherText = QByteArray::fromBase64(text.toUtf8());
    QAESEncryption encryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    QByteArray plain = QByteArray::fromBase64(encryption.decode(cipherText, usedKey));
    // Garbage from a wrong key may hold a NUL byte; the text ends there.
    const int nul = plain.indexOf('\0');
    if (nul >= 0) {
        plain.truncate(nul);
    }
    return QString::fromUtf8(plain);
}
