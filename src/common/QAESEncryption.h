#pragma once

// AES block cipher (128/192/256-bit keys) with ECB, CBC, CFB and OFB modes and three paddings. Used for the
// enciphered remote configuration and for the download addresses stored in the library table, so the byte layout
// of its output is part of stored data and must not change.

#include <QByteArray>
#include <QObject>
#include <QString>

class QAESEncryption final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QAESEncryption)

public:
    enum Aes {
        AES_128 = 0,
        AES_192 = 1,
        AES_256 = 2
    };
    Q_ENUM(Aes)

    enum Mode {
        ECB = 0,
        CBC = 1,
        CFB = 2,
        OFB = 3
    };
    Q_ENUM(Mode)

    enum Padding {
        ZERO = 0,
        PKCS7 = 1,
        ISO = 2 // one 0x80 byte followed by zero bytes
    };
    Q_ENUM(Padding)

    explicit QAESEncryption(Aes level, Mode mode, Padding padding = ISO);

    // Ciphertext of the padded plaintext; empty when the IV is unusable (non-ECB modes need exactly 16 bytes) or
    // the key is too short.
    QByteArray encode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv = QByteArray()) const;
    // Deciphered bytes with the padding still attached; empty for an unusable IV or key, or for data that is not a
    // whole number of blocks.
    QByteArray decode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv = QByteArray()) const;
    QByteArray removePadding(const QByteArray &rawText) const;
    // Round keys 0..Nr in order, followed by any key bytes beyond the key length. A key one byte short of the key
    // length is accepted (older stored records rely on its schedule); shorter keys give an empty array.
    QByteArray expandKey(const QByteArray &key) const;
    QByteArray getPadding(int currSize, int alignment) const;
    QString printArray(const QByteArray &bytes, int count) const;

    static QByteArray Crypt(Aes level,
        Mode mode,
        const QByteArray &rawText,
        const QByteArray &key,
        const QByteArray &iv = QByteArray(),
        Padding padding = ISO);
    static QByteArray Decrypt(Aes level,
        Mode mode,
        const QByteArray &rawText,
        const QByteArray &key,
        const QByteArray &iv = QByteArray(),
        Padding padding = ISO);
    static QByteArray ExpandKey(Aes level, Mode mode, const QByteArray &key);
    static QByteArray RemovePadding(const QByteArray &rawText, Padding padding = ISO);

private:
    using State = quint8[16];

    void addRoundKey(State &state, const QByteArray &expandedKey, int round) const;
    void subBytes(State &state) const;
    void shiftRows(State &state) const;
    void mixColumns(State &state) const;
    void invSubBytes(State &state) const;
    void invShiftRows(State &state) const;
    void invMixColumns(State &state) const;
    QByteArray cipher(const QByteArray &expandedKey, const QByteArray &in) const;
    QByteArray invCipher(const QByteArray &expandedKey, const QByteArray &in) const;
    // One block from in to out (16 bytes each), without allocating.
    void invCipherBlock(const QByteArray &expandedKey, const quint8 *in, quint8 *out) const;
    QByteArray byteXor(const QByteArray &a, const QByteArray &b) const;
    bool ivUsable(const QByteArray &iv) const;

    const int m_nb = 4;
    const int m_blockLen = 16;
    int m_nk;
    int m_keyLen;
    int m_nr;
    int m_expandedKey;
    Aes m_level;
    Mode m_mode;
    Padding m_padding;
};
