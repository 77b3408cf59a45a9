#pragma once

// Turns the downloadUrl column of library rows back into plain URLs, fast enough for a library of a hundred
// thousand rows. The column holds either the URL itself or aes_encoder's text of it, made with the current key
// schedule or the one older releases wrote with; decode gives exactly what trying those forms in that order with
// aes_decoder gives, but prepares both key schedules once and deciphers with lookup tables. An instance is
// read-only after construction, so several threads may share one.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class LibraryUrlDecoder
{
public:
    explicit LibraryUrlDecoder(const QByteArray &key);

    // The plain URL; empty when no form yields an "http" address.
    QString decode(const QString &stored) const;
    // The same from the column's bytes, which must be well-formed UTF-8 without a byte-order mark (the text's
    // conversion is only then the plain conversion of the bytes).
    QString decode(const char *stored, int size) const;

private:
    static constexpr int kRounds = 10;

    // Round keys of one key form, laid out for the table-driven inverse cipher: round 0 and the last round as the
    // schedule gives them, the rounds between passed through InvMixColumns.
    struct Schedule {
        bool usable = false;
        quint32 words[4 * (kRounds + 1)] = {};
    };

    static Schedule prepare(const QByteArray &expandedKey);
    // Deciphers whole 16-byte blocks in place.
    static void decipher(const Schedule &schedule, quint8 *data, int size);
    // Qt's lenient Base64 decoding (QByteArray::fromBase64 without options): characters outside the alphabet are
    // skipped. Writes at most size / 4 * 3 + 2 bytes; out may be in itself.
    static int decodeBase64(const char *in, int size, quint8 *out);
    // One key form: Base64, decipher, Base64 again, up to the first NUL; empty unless it starts with "http".
    QString tryForm(const Schedule &schedule, const char *stored, int size) const;

    Schedule m_derived;
    Schedule m_legacy;
};
