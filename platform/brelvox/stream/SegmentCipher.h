#pragma once

// Deciphers the pieces of an enciphered HLS stream: AES-128 in CBC mode with PKCS#7 padding.

#include <QByteArray>
#include <QString>

namespace brelvox
{

class SegmentCipher
{
public:
    // Writes the clear text of file `source` to file `target`. False (and no `target`) when a file cannot be read or
    // written, or the text does not decipher with `key` and `iv` (16 bytes each).
    static bool decipherFile(const QString &source, const QString &target, const QByteArray &key, const QByteArray &iv);
};

} // namespace brelvox
