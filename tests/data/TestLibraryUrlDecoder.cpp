// The fast download-URL decoder against the plain definition it replaces: aes_decoder with the derived key, then
// with the key text itself, keeping only "http" results.

#include "common/AesText.h"
#include "common/QAESEncryption.h"
#include "config/EditionSettings.h"
#include "data/LibraryUrlDecoder.h"
#include "support/TestEnvironment.h"

#include <QRandomGenerator>
#include <QTest>

namespace
{

QString reference(const QString &stored, const QByteArray &key)
{
    if (stored.startsWith(QLatin1String("http"))) {
        return stored;
    }
    if (stored.isEmpty()) {
        return QString();
    }
    const QString url = aes_decoder(stored, key, true);
    if (url.startsWith(QLatin1String("http"))) {
        return url;
    }
    // Only reached when the first decoding gave no "http" text.
    const QString legacy = aes_decoder(stored, key, false);
    return legacy.startsWith(QLatin1String("http")) ? legacy : QString();
}

// How older releases stored a URL: the same wrapping, enciphered with the key text itself.
QString legacyEncipher(const QString &url, const QByteArray &key)
{
    // AES-128 in ECB mode with ISO padding, with the key bytes passed straight to the cipher. The
    // URL is Base64-encoded before enciphering and the cipher text is Base64-encoded again, so the
    // stored value is plain Base64 text.
    const QByteArray cipher = QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO)
                                  .encode(url.toUtf8().toBase64(), key);
    return QString::fromLatin1(cipher.toBase64());
}

} // namespace

class TestLibraryUrlDecoder : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    // isUrl pins down what the reference itself returns, so a row cannot pass just because the
    // decoder and the definition both return empty.
    void matchesDefinition_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isUrl"); // whether the definition yields a URL at all

        const QByteArray key = EditionSettings::libraryUrlKey();
        const QString url = QStringLiteral("https://cdn.example/v/a%20b.mp4?sig=Zm9v&exp=1");
        // sealed is reused for the stray-character, truncation, other-key and short-key rows.
        const QString sealed = aes_encoder(url, key);
        QTest::newRow("plain") << key << url << true;
        QTest::newRow("enciphered") << key << sealed << true;
        QTest::newRow("older releases' key schedule") << key << legacyEncipher(url, key) << true;
        QTest::newRow("non-ASCII") << key << aes_encoder(QStringLiteral("https://x.example/\u6e2c\u00e9"), key) << true;
        // Splices a line break, a space, a non-ASCII letter and '=' in after 20 characters. The
        // row still expects a URL, so the definition reads past these characters, and the decoder
        // must do the same.
        QTest::newRow("line breaks and stray characters in the column")
            << key << sealed.left(20) + QStringLiteral("\n \u00e9=") + sealed.mid(20) << true;
        QTest::newRow("plain text ends at a NUL")
            << key << aes_encoder(QStringLiteral("https://a.example/") + QChar(0) + QStringLiteral("tail"), key)
            << true;
        QTest::newRow("byte-order mark before the plain text") << key << aes_encoder(QChar(0xfeff) + url, key) << true;
        QTest::newRow("plain text that is no address") << key << aes_encoder(QStringLiteral("ftp://x"), key) << false;
        QTest::newRow("upper-case scheme") << key << aes_encoder(QStringLiteral("HTTPS://x"), key) << false;
        // Dropping the last 8 Base64 characters leaves cipher text that no longer fills whole
        // blocks.
        QTest::newRow("not whole blocks") << key << sealed.left(sealed.size() - 8) << false;
        QTest::newRow("not Base64 at all") << key << QStringLiteral("\u6e2c\u8a66!!") << false;
        QTest::newRow("empty") << key << QString() << false;
        // The text was sealed under the edition key, so decoding with any other key must find no
        // address.
        QTest::newRow("other key") << QByteArray("another key") << sealed << false;
        QTest::newRow("16-byte key, used as it is")
            << QByteArray("0123456789abcdef") << aes_encoder(url, "0123456789abcdef") << true;
        // With a 5-byte key only the sealed text made under that key decodes. The text sealed
        // under the edition key must not.
        QTest::newRow("short key: no older schedule") << QByteArray("short") << aes_encoder(url, "short") << true;
        QTest::newRow("short key, wrong text") << QByteArray("short") << sealed << false;
    }

    // Both overloads are checked against the same expected value: QString input, and UTF-8 bytes
    // with an explicit length. Non-ASCII stray characters become multi-byte sequences in the
    // second form.
    void matchesDefinition()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, stored);
        QFETCH(bool, isUrl);
        const QString expected = reference(stored, key);
        QCOMPARE(!expected.isEmpty(), isUrl);
        const LibraryUrlDecoder decoder(key);
        QCOMPARE(decoder.decode(stored), expected);
        const QByteArray bytes = stored.toUtf8();
        QCOMPARE(decoder.decode(bytes.constData(), bytes.size()), expected);
    }

    // Stored texts mangled at random: characters outside the alphabet are skipped, anything else changes the
    // cipher text, and whichever it is, the decoder must agree with the definition.
    void agreesOnMangledTexts()
    {
        const QByteArray key = EditionSettings::libraryUrlKey();
        const LibraryUrlDecoder decoder(key);
        // A fixed seed keeps the 2000 cases the same on every run, so a failure can be repeated.
        QRandomGenerator random(20261214);
        const QString strays = QStringLiteral(" \n\t=-_.:\u00e9\u6e2c");
        int urls = 0;
        for (int i = 0; i < 2000; ++i) {
            QString url = QStringLiteral("https://cdn%1.example/p?q=").arg(random.bounded(100));
            for (int n = random.bounded(60); n > 0; --n) {
                // Appends 0 to 59 characters, half printable ASCII and half from U+00A0 to U+2FFF.
                // This puts multi-byte UTF-8 into the plain text, below the surrogate range.
                url += QChar(ushort(random.bounded(2) ? random.bounded(0x20, 0x7f) : random.bounded(0xa0, 0x3000)));
            }
            // One case in four uses the older encipherment.
            QString stored = random.bounded(4) == 0 ? legacyEncipher(url, key) : aes_encoder(url, key);
            // Cases 0 to 2 each mangle the text with a chance of one in four. The default leaves
            // it intact, so both kinds of text are compared.
            switch (random.bounded(4)) {
            case 0:
                // The bound is size()+1, so the stray character can also land after the last
                // character.
                stored.insert(random.bounded(stored.size() + 1), strays.at(random.bounded(strays.size())));
                break;
            case 1:
                // Removes 1 to 8 characters from a random start. A count running past the end just
                // shortens the text.
                stored.remove(random.bounded(stored.size()), 1 + random.bounded(8));
                break;
            case 2:
                // Overwrites one character with one of the eight characters in "AZaz09+/". This
                // stays inside the Base64 alphabet but changes the cipher text.
                stored[random.bounded(stored.size())] = QLatin1Char("AZaz09+/"[random.bounded(8)]);
                break;
            default:
                break;
            }
            const QString expected = reference(stored, key);
            // Counts the cases whose expected result is a URL, for the check after the loop.
            urls += expected.isEmpty() ? 0 : 1;
            QCOMPARE(decoder.decode(stored), expected);
        }
        // Most stay readable, so the comparison is not only between empty results.
        QVERIFY(urls > 1000);
    }
};

QTEST_GUILESS_MAIN(TestLibraryUrlDecoder)
#include "TestLibraryUrlDecoder.moc"
