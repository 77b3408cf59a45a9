#pragma once

// Deciphers the pieces of an enciphered HLS stream: AES-128 in CBC mode with PKCS#7 padding.

#include <QByteArray>

class QIODevice;

namespace brelvox
{

class SegmentCipher
{
public:
    // Writes the clear text of what `in` holds to `out` (both open). False when one cannot be read or written, or
    // the text does not decipher with `key` and `iv` (16 bytes each); `out` then holds nothing of use.
    static bool decipher(QIODevice &in, QIODevice &out, const QByteArray &key, const QByteArray &iv);
};

} // namespace brelvox
