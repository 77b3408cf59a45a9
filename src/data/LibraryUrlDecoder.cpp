#include "data/LibraryUrlDecoder.h"

#include "common/QAESEncryption.h"

#include <QCryptographicHash>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{

quint8 xtime(quint8 x)
{
    return quint8((x << 1) ^ ((x & 0x80) ? 0x1b : 0));
}

quint8 multiply(quint8 a, quint8 b)
{
    quint8 product = 0;
    while (b) {
        if (b & 1) {
            product ^= a;
        }
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

// The inverse cipher as four lookups per column and round: inverse S-box and InvMixColumns folded into one table
// per state row. A state column is a 32-bit word with row r in bits 8r..8r+7.
struct InverseTables {
    quint8 invSbox[256];
    quint32 td[4][256];

    InverseTables()
    {
        // The S-box from its definition: walk the field by multiplying p by 3 and q by 3's inverse, so q is always
        // 1/p; the affine map of q is S(p).
        quint8 sbox[256];
        quint8 p = 1;
        quint8 q = 1;
        do {
            p = quint8(p ^ xtime(p));
            q = quint8(q ^ (q << 1));
            q = quint8(q ^ (q << 2));
            q = quint8(q ^ (q << 4));
            if (q & 0x80) {
                q ^= 0x09;
            }
            const auto rotate = [q](int n) { return quint8((q << n) | (q >> (8 - n))); };
            sbox[p] = quint8(q ^ rotate(1) ^ rotate(2) ^ rotate(3) ^ rotate(4) ^ 0x63);
        } while (p != 1);
        sbox[0] = 0x63;
        for (int x = 0; x < 256; ++x) {
            invSbox[sbox[x]] = quint8(x);
        }
        // InvMixColumns multiplies by the circulant matrix whose first row is 0e 0b 0d 09: row j of the input
        // contributes coefficient[(j - i) & 3] times itself to row i of the output.
        const quint8 coefficient[4] = {0x0e, 0x0b, 0x0d, 0x09};
        for (int x = 0; x < 256; ++x) {
            for (int j = 0; j < 4; ++j) {
                quint32 word = 0;
                for (int i = 0; i < 4; ++i) {
                    word |= quint32(multiply(coefficient[(j - i) & 3], invSbox[x])) << (8 * i);
                }
                td[j][x] = word;
            }
        }
    }
};

const InverseTables &tables()
{
    static const InverseTables instance;
    return instance;
}

// Value of every byte in the Base64 alphabet ("+" and "/"), -1 for the rest.
struct Base64Table {
    qint8 value[256];

    Base64Table()
    {
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::fill(std::begin(value), std::end(value), qint8(-1));
        for (int i = 0; i < 64; ++i) {
            value[quint8(alphabet[i])] = qint8(i);
        }
    }
};

const Base64Table &base64Table()
{
    static const Base64Table instance;
    return instance;
}

quint32 invMixColumn(quint32 word)
{
    const quint8 coefficient[4] = {0x0e, 0x0b, 0x0d, 0x09};
    quint32 mixed = 0;
    for (int i = 0; i < 4; ++i) {
        quint8 row = 0;
        for (int j = 0; j < 4; ++j) {
            row ^= multiply(coefficient[(j - i) & 3], quint8(word >> (8 * j)));
        }
        mixed |= quint32(row) << (8 * i);
    }
    return mixed;
}

quint32 load(const quint8 *bytes)
{
    return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
}

void store(quint32 word, quint8 *bytes)
{
    bytes[0] = quint8(word);
    bytes[1] = quint8(word >> 8);
    bytes[2] = quint8(word >> 16);
    bytes[3] = quint8(word >> 24);
}

bool isHttp(const char *text, int size)
{
    return size >= 4 && text[0] == 'h' && text[1] == 't' && text[2] == 't' && text[3] == 'p';
}

} // namespace

LibraryUrlDecoder::LibraryUrlDecoder(const QByteArray &key)
{
    tables();
    base64Table();
    // The same two key forms aes_decoder uses: a key that is not 16 bytes long reduced through SHA-256, and the
    // key text as it is, whose odd schedule for a 15-byte key older records were written with.
    const QByteArray derived =
        key.size() == 16 ? key : QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(16);
    m_derived = prepare(QAESEncryption::ExpandKey(QAESEncryption::AES_128, QAESEncryption::ECB, derived));
    m_legacy = prepare(QAESEncryption::ExpandKey(QAESEncryption::AES_128, QAESEncryption::ECB, key));
}

LibraryUrlDecoder::Schedule LibraryUrlDecoder::prepare(const QByteArray &expandedKey)
{
    Schedule schedule;
    if (expandedKey.size() < 16 * (kRounds + 1)) {
        return schedule;
    }
    const auto *bytes = reinterpret_cast<const quint8 *>(expandedKey.constData());
    for (int i = 0; i < 4 * (kRounds + 1); ++i) {
        const quint32 word = load(bytes + 4 * i);
        const bool inner = i >= 4 && i < 4 * kRounds;
        schedule.words[i] = inner ? invMixColumn(word) : word;
    }
    schedule.usable = true;
    return schedule;
}

void LibraryUrlDecoder::decipher(const Schedule &schedule, quint8 *data, int size)
{
    const InverseTables &t = tables();
    // InvShiftRows moves row r of column c to column c + r, so output column c reads row r from column c - r.
    const auto column = [&t](quint32 row0, quint32 row1, quint32 row2, quint32 row3) {
        return t.td[0][row0 & 0xff] ^ t.td[1][(row1 >> 8) & 0xff] ^ t.td[2][(row2 >> 16) & 0xff] ^ t.td[3][row3 >> 24];
    };
    const auto lastColumn = [&t](quint32 row0, quint32 row1, quint32 row2, quint32 row3) {
        return quint32(t.invSbox[row0 & 0xff]) | quint32(t.invSbox[(row1 >> 8) & 0xff]) << 8
            | quint32(t.invSbox[(row2 >> 16) & 0xff]) << 16 | quint32(t.invSbox[row3 >> 24]) << 24;
    };
    for (int pos = 0; pos + 16 <= size; pos += 16) {
        quint8 *block = data + pos;
        const quint32 *rk = schedule.words + 4 * kRounds;
        quint32 s0 = load(block) ^ rk[0];
        quint32 s1 = load(block + 4) ^ rk[1];
        quint32 s2 = load(block + 8) ^ rk[2];
        quint32 s3 = load(block + 12) ^ rk[3];
        for (int round = kRounds - 1; round > 0; --round) {
            rk -= 4;
            const quint32 n0 = column(s0, s3, s2, s1) ^ rk[0];
            const quint32 n1 = column(s1, s0, s3, s2) ^ rk[1];
            const quint32 n2 = column(s2, s1, s0, s3) ^ rk[2];
            const quint32 n3 = column(s3, s2, s1, s0) ^ rk[3];
            s0 = n0;
            s1 = n1;
            s2 = n2;
            s3 = n3;
        }
        rk = schedule.words;
        store(lastColumn(s0, s3, s2, s1) ^ rk[0], block);
        store(lastColumn(s1, s0, s3, s2) ^ rk[1], block + 4);
        store(lastColumn(s2, s1, s0, s3) ^ rk[2], block + 8);
        store(lastColumn(s3, s2, s1, s0) ^ rk[3], block + 12);
    }
}

int LibraryUrlDecoder::decodeBase64(const char *in, int size, quint8 *out)
{
    const Base64Table &table = base64Table();
    quint32 buffer = 0;
    int bits = 0;
    int written = 0;
    int i = 0;
    while (i < size) {
        // Whole groups of four alphabet characters, the common case, three bytes at a time.
        if (bits == 0 && i + 4 <= size) {
            const qint8 a = table.value[quint8(in[i])];
            const qint8 b = table.value[quint8(in[i + 1])];
            const qint8 c = table.value[quint8(in[i + 2])];
            const qint8 d = table.value[quint8(in[i + 3])];
            if ((a | b | c | d) >= 0) {
                const quint32 group = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
                out[written] = quint8(group >> 16);
                out[written + 1] = quint8(group >> 8);
                out[written + 2] = quint8(group);
                written += 3;
                i += 4;
                continue;
            }
        }
        const qint8 value = table.value[quint8(in[i++])];
        if (value < 0) {
            continue;
        }
        buffer = (buffer << 6) | quint32(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out[written++] = quint8(buffer >> bits);
            buffer &= (1u << bits) - 1;
        }
    }
    return written;
}

QString LibraryUrlDecoder::tryForm(const Schedule &schedule, const char *stored, int size) const
{
    if (!schedule.usable) {
        return QString();
    }
    QVarLengthArray<quint8, 512> data(size / 4 * 3 + 3);
    int length = decodeBase64(stored, size, data.data());
    if (length == 0 || length % 16 != 0) {
        return QString();
    }
    decipher(schedule, data.data(), length);
    // Decoding the deciphered Base64 in place: every byte written lies behind the characters it came from.
    length = decodeBase64(reinterpret_cast<const char *>(data.constData()), length, data.data());
    const auto *plain = reinterpret_cast<const char *>(data.constData());
    const auto *nul = static_cast<const char *>(std::memchr(plain, 0, length));
    // Checked after the conversion, as aes_decoder's callers do: the conversion drops a leading byte-order mark.
    QString url = QString::fromUtf8(plain, nul ? int(nul - plain) : length);
    return url.startsWith(QLatin1String("http")) ? url : QString();
}

QString LibraryUrlDecoder::decode(const char *stored, int size) const
{
    if (size <= 0) {
        return QString();
    }
    if (isHttp(stored, size)) {
        return QString::fromUtf8(stored, size);
    }
    QString url = tryForm(m_derived, stored, size);
    if (url.isEmpty()) {
        url = tryForm(m_legacy, stored, size);
    }
    return url;
}

QString LibraryUrlDecoder::decode(const QString &stored) const
{
    if (stored.startsWith(QLatin1String("http"))) {
        return stored;
    }
    const QByteArray bytes = stored.toUtf8();
    return decode(bytes.constData(), bytes.size());
}
