#include "stream/SegmentCipher.h"

#include "transfer/OwnFiles.h"

#include <QFile>

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <memory>

namespace brelvox
{

bool SegmentCipher::decipherFile(
    const QString &source, const QString &target, const QByteArray &key, const QByteArray &iv)
{
    if (key.size() != 16 || iv.size() != 16) {
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The target is written only as a regular file of its own, never through a link standing at its name.
    QString problem;
    const int fd = openOwnFile(QFile::encodeName(target).toStdString(), O_WRONLY | O_CREAT | O_TRUNC, &problem);
    QFile out;
    if (fd < 0 || !out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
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
    QByteArray clear(kChunk + 16, Qt::Uninitialized);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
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
    if (ok) {
        int length = 0;
        // Fails on a wrong key or a cut-off piece: the padding does not check out.
        ok = EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char *>(clear.data()), &length) == 1
            && out.write(clear.constData(), length) == length;
    }
    ok = ok && out.flush();
    out.close();
    if (!ok) {
        QFile::remove(target);
    }
    return ok;
}

} // namespace brelvox
