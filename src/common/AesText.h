#pragma once

// Text wrappers around QAESEncryption: AES-128-ECB with 0x80-marker padding and Base64 on both sides. The output
// is stored in the library table, so its layout must stay exactly as it is.

#include <QByteArray>
#include <QString>

// Base64 of the enciphered text. A key that is not 16 bytes long is replaced by the first 16 bytes of its SHA-256
// digest. An empty text gives an empty text.
QString aes_encoder(const QString &text, const QByteArray &key);

// Inverse of aes_encoder. With deriveKey false a key of another length is used as given: a 15-byte key then
// deciphers with the schedule older records were written with. A wrong key gives whatever the garbage decodes to.
QString aes_decoder(const QString &text, const QByteArray &key, bool deriveKey = true);
