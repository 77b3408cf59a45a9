/*
 * Enciphers and deciphers byte arrays with AES at three key lengths, in ECB, CBC, CFB or OFB mode,
 * with zero, PKCS7 or ISO padding. The constructor fixes the round count and schedule size from
 * the level. encode and decode check the IV, expand the key and walk the data block by block;
 * cipher and invCipherBlock run the rounds through addRoundKey, the byte substitutions, the row
 * shifts and the column mixes. encode adds padding, but decode hands it back untouched, so callers
 * strip it afterwards with removePadding or RemovePadding. The static Crypt, Decrypt and ExpandKey
 * build a short-lived object for a single call.
 */
#include "common/QAESEncryption.h"

namespace
{

// clang-format off
const quint8 kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// Substitution table for invSubBytes; decode only undoes encode if every entry reverses the
// matching kSbox entry.
const quint8 kInvSbox[256] = {
    0x52, 0x09, 0x6a, 0xd5, 0x30, 0x36, 0xa5, 0x38, 0xbf, 0x40, 0xa3, 0x9e, 0x81, 0xf3, 0xd7, 0xfb,
    0x7c, 0xe3, 0x39, 0x82, 0x9b, 0x2f, 0xff, 0x87, 0x34, 0x8e, 0x43, 0x44, 0xc4, 0xde, 0xe9, 0xcb,
    0x54, 0x7b, 0x94, 0x32, 0xa6, 0xc2, 0x23, 0x3d, 0xee, 0x4c, 0x95, 0x0b, 0x42, 0xfa, 0xc3, 0x4e,
    0x08, 0x2e, 0xa1, 0x66, 0x28, 0xd9, 0x24, 0xb2, 0x76, 0x5b, 0xa2, 0x49, 0x6d, 0x8b, 0xd1, 0x25,
    0x72, 0xf8, 0xf6, 0x64, 0x86, 0x68, 0x98, 0x16, 0xd4, 0xa4, 0x5c, 0xcc, 0x5d, 0x65, 0xb6, 0x92,
    0x6c, 0x70, 0x48, 0x50, 0xfd, 0xed, 0xb9, 0xda, 0x5e, 0x15, 0x46, 0x57, 0xa7, 0x8d, 0x9d, 0x84,
    0x90, 0xd8, 0xab, 0x00, 0x8c, 0xbc, 0xd3, 0x0a, 0xf7, 0xe4, 0x58, 0x05, 0xb8, 0xb3, 0x45, 0x06,
    0xd0, 0x2c, 0x1e, 0x8f, 0xca, 0x3f, 0x0f, 0x02, 0xc1, 0xaf, 0xbd, 0x03, 0x01, 0x13, 0x8a, 0x6b,
    0x3a, 0x91, 0x11, 0x41, 0x4f, 0x67, 0xdc, 0xea, 0x97, 0xf2, 0xcf, 0xce, 0xf0, 0xb4, 0xe6, 0x73,
    0x96, 0xac, 0x74, 0x22, 0xe7, 0xad, 0x35, 0x85, 0xe2, 0xf9, 0x37, 0xe8, 0x1c, 0x75, 0xdf, 0x6e,
    0x47, 0xf1, 0x1a, 0x71, 0x1d, 0x29, 0xc5, 0x89, 0x6f, 0xb7, 0x62, 0x0e, 0xaa, 0x18, 0xbe, 0x1b,
    0xfc, 0x56, 0x3e, 0x4b, 0xc6, 0xd2, 0x79, 0x20, 0x9a, 0xdb, 0xc0, 0xfe, 0x78, 0xcd, 0x5a, 0xf4,
    0x1f, 0xdd, 0xa8, 0x33, 0x88, 0x07, 0xc7, 0x31, 0xb1, 0x12, 0x10, 0x59, 0x27, 0x80, 0xec, 0x5f,
    0x60, 0x51, 0x7f, 0xa9, 0x19, 0xb5, 0x4a, 0x0d, 0x2d, 0xe5, 0x7a, 0x9f, 0x93, 0xc9, 0x9c, 0xef,
    0xa0, 0xe0, 0x3b, 0x4d, 0xae, 0x2a, 0xf5, 0xb0, 0xc8, 0xeb, 0xbb, 0x3c, 0x83, 0x53, 0x99, 0x61,
    0x17, 0x2b, 0x04, 0x7e, 0xba, 0x77, 0xd6, 0x26, 0xe1, 0x69, 0x14, 0x63, 0x55, 0x21, 0x0c, 0x7d,
};

// clang-format on

// Indexed by i / Nk, so the first entry is never read.
const quint8 kRcon[] = {0x8d, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36, 0x6c, 0xd8, 0xab};

// Doubles a byte in the field the column mixes work in: shift left, and if the top bit was set,
// fold it back with 0x1b. For example 0x57 gives 0xae, and 0x80 gives 0x00 ^ 0x1b = 0x1b; the cast
// drops the ninth bit.
inline quint8 xtime(quint8 x)
{
    return quint8((x << 1) ^ (((x >> 7) & 1) * 0x1b));
}

} // namespace

// m_expandedKey is the schedule size that encode and decode insist on: 16 bytes per round key
// times nr + 1 keys, so 11 × 16 = 176 for 10 rounds.
QAESEncryption::QAESEncryption(Aes level, Mode mode, Padding padding)
    : m_level(level)
    , m_mode(mode)
    , m_padding(padding)
{
    switch (level) {
    case AES_192:
        m_nk = 6;
        m_keyLen = 24;
        m_nr = 12;
        m_expandedKey = 208;
        break;
    case AES_256:
        m_nk = 8;
        m_keyLen = 32;
        m_nr = 14;
        m_expandedKey = 240;
        break;
    case AES_128:
    // Any level that is neither AES_192 nor AES_256 is treated as AES_128.
    default:
        m_nk = 4;
        m_keyLen = 16;
        m_nr = 10;
        m_expandedKey = 176;
        break;
    }
}

QByteArray QAESEncryption::Crypt(
    Aes level, Mode mode, const QByteArray &rawText, const QByteArray &key, const QByteArray &iv, Padding padding)
{
    return QAESEncryption(level, mode, padding).encode(rawText, key, iv);
}

// The result still carries the padding that Crypt added; pass it through RemovePadding.
QByteArray QAESEncryption::Decrypt(
    Aes level, Mode mode, const QByteArray &rawText, const QByteArray &key, const QByteArray &iv, Padding padding)
{
    return QAESEncryption(level, mode, padding).decode(rawText, key, iv);
}

QByteArray QAESEncryption::ExpandKey(Aes level, Mode mode, const QByteArray &key)
{
    return QAESEncryption(level, mode).expandKey(key);
}

// ZERO drops every trailing zero byte, including any that belonged to the data. PKCS7 chops as
// many bytes as the last byte names, without looking at the bytes before it: a 16-byte block
// ending in 0x04 keeps 12. ISO skips trailing zeros and cuts from a 0x80 marker; with no marker
// the data is left as it is.
QByteArray QAESEncryption::RemovePadding(const QByteArray &rawText, Padding padding)
{
    // This guard is needed because the PKCS7 case reads the last byte.
    if (rawText.isEmpty()) {
        return rawText;
    }
    QByteArray result(rawText);
    switch (padding) {
    case ZERO: {
        int end = result.size();
        while (end > 0 && result.at(end - 1) == '\0') {
            --end;
        }
        result.truncate(end);
        break;
    }
    case PKCS7: {
        // Read as a signed byte: 0x80 and above count as negative and leave the data alone.
        const int count = static_cast<signed char>(result.at(result.size() - 1));
        if (count >= 1 && count <= result.size()) {
            result.chop(count);
        }
        break;
    }
    case ISO: {
        int last = result.size() - 1;
        while (last >= 0 && result.at(last) == '\0') {
            --last;
        }
        if (last >= 0 && static_cast<quint8>(result.at(last)) == 0x80) {
            result.truncate(last);
        }
        break;
    }
    }
    return result;
}

// Returns an empty array for a key more than one byte short, and encode and decode then refuse the
// call because the schedule is too small. The first nk words are the key bytes themselves; each
// new word is built from the word before it and the word nk places back.
QByteArray QAESEncryption::expandKey(const QByteArray &key) const
{
    if (key.size() < m_keyLen - 1) {
        return QByteArray();
    }
    QByteArray expanded(key);
    // A byte that is not there yet reads as 0. This only happens for a key one byte short, whose schedule older
    // records were written with.
    auto byteAt = [&expanded](
                      int pos) -> quint8 { return pos < expanded.size() ? static_cast<quint8>(expanded.at(pos)) : 0; };
    // For AES-128 that gives 4 × 11 = 44 words, so the loop makes words 4 through 43.
    const int words = m_nb * (m_nr + 1);
    for (int i = m_nk; i < words; ++i) {
        quint8 temp[4];
        for (int k = 0; k < 4; ++k) {
            temp[k] = byteAt(4 * (i - 1) + k);
        }
        // Every nk-th word is rotated left by one byte, passed through the S-box, and has its
        // first byte xored with the round constant for i / nk. In AES-128, word 4 takes kRcon[1] =
        // 0x01 and word 8 takes kRcon[2] = 0x02.
        if (i % m_nk == 0) {
            const quint8 first = temp[0];
            temp[0] = kSbox[temp[1]];
            temp[1] = kSbox[temp[2]];
            temp[2] = kSbox[temp[3]];
            temp[3] = kSbox[first];
            temp[0] ^= kRcon[i / m_nk];
        } else if (m_level == AES_256 && i % m_nk == 4) {
            for (quint8 &b : temp) {
                b = kSbox[b];
            }
        }
        QByteArray word(4, '\0');
        for (int k = 0; k < 4; ++k) {
            word[k] = static_cast<char>(temp[k] ^ byteAt(4 * (i - m_nk) + k));
        }
        // Inserting past the end fills the gap with spaces, which is how the short key's missing byte becomes
        // 0x20 in round key 0. Extra key bytes beyond the key length are pushed behind the new word.
        if (expanded.size() < 4 * i) {
            expanded.append(QByteArray(4 * i - expanded.size(), ' '));
        }
        expanded.insert(4 * i, word);
    }
    return expanded;
}

// size is the number of bytes that brings currSize up to a multiple of alignment. For 20 bytes in
// 16-byte blocks, (16 − 4) % 16 = 12. When the data is already aligned, PKCS7 still adds a whole
// block of bytes equal to the alignment, while ZERO and ISO add nothing. ISO writes 0x80 and then
// size − 1 zeros.
QByteArray QAESEncryption::getPadding(int currSize, int alignment) const
{
    if (alignment <= 0) {
        return QByteArray();
    }
    const int size = (alignment - currSize % alignment) % alignment;
    switch (m_padding) {
    case ZERO:
        return QByteArray(size, '\0');
    case PKCS7:
        if (size == 0) {
            return QByteArray(alignment, static_cast<char>(alignment));
        }
        return QByteArray(size, static_cast<char>(size));
    case ISO:
        if (size == 0) {
            return QByteArray();
        }
        return QByteArray(1, static_cast<char>(0x80)) + QByteArray(size - 1, '\0');
    }
    return QByteArray();
}

// Hex of at most the first count bytes; a negative count yields an empty text.
QString QAESEncryption::printArray(const QByteArray &bytes, int count) const
{
    return QString::fromLatin1(bytes.left(qMax(0, count)).toHex());
}

// ECB ignores the IV; every other mode needs an IV exactly one block long.
bool QAESEncryption::ivUsable(const QByteArray &iv) const
{
    return m_mode == ECB || iv.size() == m_blockLen;
}

QByteArray QAESEncryption::removePadding(const QByteArray &rawText) const
{
    return RemovePadding(rawText, m_padding);
}

// The round key starts round · m_nb · 4 bytes into the schedule. encode and decode check the
// schedule size first, so these 16 reads stay inside it.
void QAESEncryption::addRoundKey(State &state, const QByteArray &expandedKey, int round) const
{
    const char *roundKey = expandedKey.constData() + round * m_nb * 4;
    for (int i = 0; i < 16; ++i) {
        state[i] ^= static_cast<quint8>(roundKey[i]);
    }
}

void QAESEncryption::subBytes(State &state) const
{
    for (quint8 &b : state) {
        b = kSbox[b];
    }
}

void QAESEncryption::invSubBytes(State &state) const
{
    for (quint8 &b : state) {
        b = kInvSbox[b];
    }
}

// The state is stored column by column: byte (row r, column c) sits at index r + 4c.
void QAESEncryption::shiftRows(State &state) const
{
    for (int r = 1; r < 4; ++r) {
        quint8 row[4];
        for (int c = 0; c < 4; ++c) {
            row[c] = state[r + 4 * ((c + r) % 4)];
        }
        for (int c = 0; c < 4; ++c) {
            state[r + 4 * c] = row[c];
        }
    }
}

// The reverse turn: old column c moves to (c + r) % 4.
void QAESEncryption::invShiftRows(State &state) const
{
    for (int r = 1; r < 4; ++r) {
        quint8 row[4];
        for (int c = 0; c < 4; ++c) {
            row[(c + r) % 4] = state[r + 4 * c];
        }
        for (int c = 0; c < 4; ++c) {
            state[r + 4 * c] = row[c];
        }
    }
}

// Each column is multiplied by the fixed circulant matrix with rows 2,3,1,1; xtime(a) ^ a is 3·a.
void QAESEncryption::mixColumns(State &state) const
{
    for (int c = 0; c < 4; ++c) {
        quint8 *col = state + 4 * c;
        const quint8 a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = xtime(a0) ^ (xtime(a1) ^ a1) ^ a2 ^ a3;
        col[1] = a0 ^ xtime(a1) ^ (xtime(a2) ^ a2) ^ a3;
        col[2] = a0 ^ a1 ^ xtime(a2) ^ (xtime(a3) ^ a3);
        col[3] = (xtime(a0) ^ a0) ^ a1 ^ a2 ^ xtime(a3);
    }
}

void QAESEncryption::invMixColumns(State &state) const
{
    // InvMixColumns is MixColumns after adding 4·(a0 ^ a2) to the even and 4·(a1 ^ a3) to the odd bytes of each
    // column; this is several times cheaper than the four general products per byte, and deciphering a large
    // library spends most of its time here.
    for (int c = 0; c < 4; ++c) {
        quint8 *col = state + 4 * c;
        const quint8 u = xtime(xtime(quint8(col[0] ^ col[2])));
        const quint8 v = xtime(xtime(quint8(col[1] ^ col[3])));
        col[0] ^= u;
        col[1] ^= v;
        col[2] ^= u;
        col[3] ^= v;
    }
    mixColumns(state);
}

// Reads exactly 16 bytes of in. The initial key whitening is followed by nr − 1 full rounds, and
// the last round leaves out mixColumns.
QByteArray QAESEncryption::cipher(const QByteArray &expandedKey, const QByteArray &in) const
{
    State state;
    for (int i = 0; i < 16; ++i) {
        state[i] = static_cast<quint8>(in.at(i));
    }
    addRoundKey(state, expandedKey, 0);
    for (int round = 1; round < m_nr; ++round) {
        subBytes(state);
        shiftRows(state);
        mixColumns(state);
        addRoundKey(state, expandedKey, round);
    }
    subBytes(state);
    shiftRows(state);
    addRoundKey(state, expandedKey, m_nr);
    return QByteArray(reinterpret_cast<const char *>(state), 16);
}

// Copies one deciphered block into a new array; only the CBC path of decode needs it.
QByteArray QAESEncryption::invCipher(const QByteArray &expandedKey, const QByteArray &in) const
{
    QByteArray out(16, Qt::Uninitialized);
    invCipherBlock(
        expandedKey, reinterpret_cast<const quint8 *>(in.constData()), reinterpret_cast<quint8 *>(out.data()));
    return out;
}

// Runs cipher's steps backwards, round keys from nr down to 0. Because addRoundKey comes before
// invMixColumns, the column mix is undone in the same order it was applied.
void QAESEncryption::invCipherBlock(const QByteArray &expandedKey, const quint8 *in, quint8 *out) const
{
    State state;
    for (int i = 0; i < 16; ++i) {
        state[i] = in[i];
    }
    addRoundKey(state, expandedKey, m_nr);
    for (int round = m_nr - 1; round > 0; --round) {
        invShiftRows(state);
        invSubBytes(state);
        addRoundKey(state, expandedKey, round);
        invMixColumns(state);
    }
    invShiftRows(state);
    invSubBytes(state);
    addRoundKey(state, expandedKey, 0);
    for (int i = 0; i < 16; ++i) {
        out[i] = state[i];
    }
}

// The result is as long as the shorter input.
QByteArray QAESEncryption::byteXor(const QByteArray &a, const QByteArray &b) const
{
    const int size = qMin(a.size(), b.size());
    QByteArray result(size, '\0');
    for (int i = 0; i < size; ++i) {
        result[i] = static_cast<char>(a.at(i) ^ b.at(i));
    }
    return result;
}

// An unusable IV or a too-short key gives an empty result. With PKCS7, even empty input comes out
// as one full block, because getPadding adds a whole block.
QByteArray QAESEncryption::encode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv) const
{
    if (!ivUsable(iv)) {
        return QByteArray();
    }
    const QByteArray expandedKey = expandKey(key);
    if (expandedKey.size() < m_expandedKey) {
        return QByteArray();
    }
    // Padding lengthens the data to whole blocks, so every block passed to cipher is full.
    const QByteArray data = rawText + getPadding(rawText.size(), m_blockLen);
    QByteArray result;
    result.reserve(data.size());
    // chain starts as the IV. In ECB it is never read, so an empty IV does no harm.
    QByteArray chain = iv;
    for (int pos = 0; pos < data.size(); pos += m_blockLen) {
        const QByteArray block = data.mid(pos, m_blockLen);
        switch (m_mode) {
        case ECB:
            result.append(cipher(expandedKey, block));
            break;
        // CBC enciphers each plaintext block after xoring it with the previous ciphertext block,
        // or with the IV for the first block.
        case CBC:
            chain = cipher(expandedKey, byteXor(block, chain));
            result.append(chain);
            break;
        // CFB xors the plaintext with the enciphered previous ciphertext. OFB enciphers the chain
        // again and again, so its keystream never depends on the data.
        case CFB:
            chain = byteXor(block, cipher(expandedKey, chain));
            result.append(chain);
            break;
        case OFB:
            chain = cipher(expandedKey, chain);
            result.append(byteXor(block, chain));
            break;
        // Any mode value outside the four gives an empty result.
        default:
            return QByteArray();
        }
    }
    return result;
}

// Input that is not a whole number of blocks is refused. The plaintext comes back with its padding
// still in place.
QByteArray QAESEncryption::decode(const QByteArray &rawText, const QByteArray &key, const QByteArray &iv) const
{
    if (!ivUsable(iv) || rawText.size() % m_blockLen != 0) {
        return QByteArray();
    }
    const QByteArray expandedKey = expandKey(key);
    if (expandedKey.size() < m_expandedKey) {
        return QByteArray();
    }
    // Writes each block straight into the output buffer instead of building one array per block.
    if (m_mode == ECB) {
        // Stored library addresses are deciphered by the hundred thousand: no allocation per block here.
        QByteArray result(rawText.size(), Qt::Uninitialized);
        const auto *in = reinterpret_cast<const quint8 *>(rawText.constData());
        auto *out = reinterpret_cast<quint8 *>(result.data());
        for (int pos = 0; pos < rawText.size(); pos += m_blockLen) {
            invCipherBlock(expandedKey, in + pos, out + pos);
        }
        return result;
    }
    QByteArray result;
    result.reserve(rawText.size());
    QByteArray chain = iv;
    for (int pos = 0; pos < rawText.size(); pos += m_blockLen) {
        const QByteArray block = rawText.mid(pos, m_blockLen);
        switch (m_mode) {
        // Never reached, since ECB returned above.
        case ECB:
            break;
        case CBC:
            // CBC deciphers the block and then xors it with the previous ciphertext block. The
            // chain must become the ciphertext, not the plaintext.
            result.append(byteXor(invCipher(expandedKey, block), chain));
            chain = block;
            break;
        case CFB:
            // CFB deciphers with the forward cipher: it regenerates the same keystream that encode
            // xored in.
            result.append(byteXor(block, cipher(expandedKey, chain)));
            chain = block;
            break;
        case OFB:
            chain = cipher(expandedKey, chain);
            result.append(byteXor(block, chain));
            break;
        default:
            return QByteArray();
        }
    }
    return result;
}
