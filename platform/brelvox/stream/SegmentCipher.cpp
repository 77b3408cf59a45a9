/*
 * Deciphers a stream with OpenSSL's AES-128-CBC, reading 1 MiB at a time and writing each
 * deciphered part straight to the output. The final step checks the padding and strips it.
 */
#include "stream/SegmentCipher.h"

#include <QIODevice>

#include <openssl/evp.h>

#include <memory>

namespace brelvox
{

bool SegmentCipher::decipher(QIODevice &in, QIODevice &out, const QByteArray &key, const QByteArray &iv)
{
    if (key.size() != 16 || iv.size() != 16) {
        return false;
    }
    // The context is freed on every return. If creating it fails, ok is false and nothing is read.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    bool ok = context
        && EVP_DecryptInit_ex(context.get(),
               EVP_aes_128_cbc(),
               nullptr,
               reinterpret_cast<const unsigned char *>(key.constData()),
               reinterpret_cast<const unsigned char *>(iv.constData()))
            == 1;
    constexpr int kChunk = 1024 * 1024;
    // One update can emit up to its input length plus one held-back 16-byte block, so the buffer
    // has room for both.
    QByteArray clear(kChunk + 16, Qt::Uninitialized);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        // An empty read before the end is a read error. An empty read at the end is a normal
        // finish.
        if (chunk.isEmpty()) {
            ok = in.atEnd();
            break;
        }
        int length = 0;
        ok = EVP_DecryptUpdate(context.get(),
                 reinterpret_cast<unsigned char *>(clear.data()),
                 &length,
                 reinterpret_cast<const unsigned char *>(chunk.constData()),
                 chunk.size())
                == 1
            && out.write(clear.constData(), length) == length;
    }
    // The final step emits at most one block, which fits in the buffer.
    if (ok) {
        int length = 0;
        // Fails on a wrong key or a cut-off piece: the padding does not check out.
        ok = EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char *>(clear.data()), &length) == 1
            && out.write(clear.constData(), length) == length;
    }
    return ok;
}

} // namespace brelvox
