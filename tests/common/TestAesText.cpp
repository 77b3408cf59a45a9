/*
 * Checks aes_encoder and aes_decoder, which turn text into Base64 AES ciphertext under a byte key
 * and back again. Fixed outputs pin down the exact stored layout for three keys, and round trips
 * cover keys of 1 to 40 bytes against several texts. Further cases cover empty input, output
 * length in whole 16-byte blocks and a legacy record decoded with the decoder's third argument
 * false. Wrong keys and damaged text must give an empty or different string rather than the
 * original.
 */
#include "common/AesText.h"
#include "common/QAESEncryption.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestAesText : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void knownOutput_data();
    void knownOutput();
    void roundTrip_data();
    void roundTrip();
    void emptyText();
    void outputIsWholeBlocks();
    void legacyKeyWithoutDerivation();
    void wrongKeyOrDamagedTextGivesNoCrash();
};

// Worked out with an independent AES implementation; stored library rows depend on this exact layout.
void TestAesText::knownOutput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("16-byte key, non-ASCII")
        << QStringLiteral("https://example.com/视频?a=1") << QByteArray("0123456789abcdef")
        << QStringLiteral("P/xZFSqNeafmvTM8YD/0P30uQfpXTig59RZyNtogG+FyEv71fktn/kblrnAiRz+f");
    QTest::newRow("16-byte key") << QStringLiteral("https://example.com/watch?v=abc") << QByteArray("library-column-k")
                                 << QStringLiteral("6RMm4SjBIv+H2ZWGclH3TRCbHuIWZSq6Kc7FjEbpz7C7aqxzovn5DDDEOEwyC3Vs");
    // "short-key" is 9 bytes, so this row depends on the derived key. The two 16-byte keys above
    // are used at the exact AES-128 key length.
    QTest::newRow("derived key") << QStringLiteral("https://example.com/watch?v=abc") << QByteArray("short-key")
                                 << QStringLiteral("zjw/qJLThS+7qRh9zBJqESX/QOY8waP4iIr87a6zHcyXmTNWqLbgg1dcVgPm9KZr");
}

void TestAesText::knownOutput()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, key);
    QFETCH(QString, stored);
    QCOMPARE(aes_encoder(text, key), stored);
    // Each stored value must also decode back to its text with derivation on.
    QCOMPARE(aes_decoder(stored, key, true), text);
}

void TestAesText::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("key");
    // The key lengths fall below, at and above 16 bytes, and each one must still round-trip.
    const QList<QPair<QByteArray, QByteArray>> keys = {
        {"16 bytes", "0123456789abcdef"},
        {"15 bytes", "0123456789abcde"},
        {"1 byte", "k"},
        {"40 bytes", QByteArray(40, 'K')},
    };
    // "abcdefghijkl" is 12 bytes, which makes 16 Base64 characters, exactly one block of input
    // before padding.
    const QList<QPair<QByteArray, QString>> texts = {
        {"url", QStringLiteral("https://www.example.com/watch?v=dQw4w9WgXcQ&list=PL1")},
        {"one char", QStringLiteral("h")},
        {"non-ASCII", QStringLiteral("https://例え.jp/パス?q=ü€🎵")},
        {"whole block", QStringLiteral("abcdefghijkl")}, // 16 Base64 characters
    };
    for (const auto &key : keys) {
        for (const auto &text : texts) {
            // Rows are named by key label and text label, giving 4 × 4 = 16 rows.
            QTest::newRow(key.first + ", " + text.first) << text.second << key.second;
        }
    }
}

void TestAesText::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, key);
    const QString stored = aes_encoder(text, key);
    // The stored form must be non-empty and differ from the text.
    QVERIFY(!stored.isEmpty());
    QVERIFY(stored != text);
    QCOMPARE(aes_decoder(stored, key, true), text);
}

void TestAesText::emptyText()
{
    // Empty input gives empty output in both directions, not one padded block.
    QCOMPARE(aes_encoder(QString(), "0123456789abcdef"), QString());
    QCOMPARE(aes_decoder(QString(), "0123456789abcdef", true), QString());
}

void TestAesText::outputIsWholeBlocks()
{
    // Texts of 1 to 39 'x' characters are enciphered under the 3-byte key "key". Once the Base64
    // is undone, each ciphertext must be a non-empty multiple of 16 bytes.
    for (int length = 1; length < 40; ++length) {
        const QByteArray cipher =
            QByteArray::fromBase64(aes_encoder(QString(length, QLatin1Char('x')), "key").toLatin1());
        QVERIFY(!cipher.isEmpty());
        QCOMPARE(cipher.size() % 16, 0);
    }
}

// A record enciphered with the 15-byte key used as given (its legacy schedule) reads back only without key
// derivation; with derivation it gives something else.
void TestAesText::legacyKeyWithoutDerivation()
{
    const QByteArray key("0123456789abcde");
    const QString url = QStringLiteral("https://example.com/old?id=7");
    // AES-128 in ECB mode with ISO padding is applied to the Base64 of the URL's UTF-8 bytes, and
    // the result is Base64 again. This is the layout that aes_decoder reads without derivation.
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    const QString stored = QString::fromLatin1(aes.encode(url.toUtf8().toBase64(), key).toBase64());
    QCOMPARE(aes_decoder(stored, key, false), url);
    // With derivation on, the same key gives a different schedule, so the record does not decode
    // to the URL.
    QVERIFY(aes_decoder(stored, key, true) != url);
}

void TestAesText::wrongKeyOrDamagedTextGivesNoCrash()
{
    const QString stored = aes_encoder(QStringLiteral("https://example.com/a"), "right key");
    // A wrong key only has to yield something other than the original text.
    QVERIFY(aes_decoder(stored, "wrong key", true) != QStringLiteral("https://example.com/a"));
    // Not a whole number of blocks, or a key too short for any schedule: nothing is read past the data.
    QCOMPARE(aes_decoder(stored.left(10), "right key", true), QString());
    // The first ten characters decode to fewer bytes than a whole block. "short" is 5 bytes, which
    // is too short to use as given without derivation. Both cases return an empty string.
    QCOMPARE(aes_decoder(stored, "short", false), QString());
    // Text that is not Base64 also gives an empty string.
    QCOMPARE(aes_decoder(QStringLiteral("!!!not base64!!!"), "right key", true), QString());
}

QTEST_GUILESS_MAIN(TestAesText)
#include "TestAesText.moc"
