#include "common/QAESEncryption.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace
{
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray sequence(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>(i);
    }
    return bytes;
}
} // namespace

class TestQAESEncryption : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void knownAnswerEcb_data();
    void knownAnswerEcb();
    void keyExpansionMatchesStandard();
    void knownAnswerChainedModes_data();
    void knownAnswerChainedModes();
    void roundTrip_data();
    void roundTrip();
    void unusableIvGivesEmpty_data();
    void unusableIvGivesEmpty();
    void partialBlocksAndShortKeysGiveEmpty();
    void longKeyUsesLeadingBytes();
    void addPadding_data();
    void addPadding();
    void removePadding_data();
    void removePadding();
    void shortKeyLegacySchedule();
    void printArrayIsLowerHex();
};

// The example vectors of the standard's appendix C.
void TestQAESEncryption::knownAnswerEcb_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("128") << int(QAESEncryption::AES_128) << sequence(16) << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("192") << int(QAESEncryption::AES_192) << sequence(24) << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("256") << int(QAESEncryption::AES_256) << sequence(32) << hex("8ea2b7ca516745bfeafc49904b496089");
}

void TestQAESEncryption::knownAnswerEcb()
{
    QFETCH(int, level);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    const QByteArray plain = hex("00112233445566778899aabbccddeeff");
    QAESEncryption aes(QAESEncryption::Aes(level), QAESEncryption::ECB, QAESEncryption::ZERO);
    QCOMPARE(aes.encode(plain, key).toHex(), cipher.toHex());
    QCOMPARE(aes.decode(cipher, key).toHex(), plain.toHex());
    // ECB takes no IV; one of any length is ignored.
    QCOMPARE(aes.encode(plain, key, QByteArray(5, 'x')).toHex(), cipher.toHex());
}

void TestQAESEncryption::keyExpansionMatchesStandard()
{
    const QByteArray expanded = QAESEncryption::ExpandKey(
        QAESEncryption::AES_128, QAESEncryption::ECB, hex("2b7e151628aed2a6abf7158809cf4f3c"));
    QCOMPARE(expanded.size(), 176);
    QCOMPARE(expanded.mid(16, 16).toHex(), QByteArray("a0fafe1788542cb123a339392a6c7605"));
    QCOMPARE(expanded.right(16).toHex(), QByteArray("d014f9a8c9ee2589e13f0cc8b6630ca6"));

    const QByteArray expanded256 = QAESEncryption::ExpandKey(QAESEncryption::AES_256,
        QAESEncryption::ECB,
        hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
    QCOMPARE(expanded256.size(), 240);
    QCOMPARE(expanded256.right(16).toHex(), QByteArray("fe4890d1e6188d0b046df344706c631e"));
}

// Two-block vectors of the block-cipher modes recommendation for AES-128.
void TestQAESEncryption::knownAnswerChainedModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("CBC") << int(QAESEncryption::CBC)
                         << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    QTest::newRow("CFB") << int(QAESEncryption::CFB)
                         << hex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b");
    QTest::newRow("OFB") << int(QAESEncryption::OFB)
                         << hex("3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825");
}

void TestQAESEncryption::knownAnswerChainedModes()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, cipher);
    const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c");
    const QByteArray iv = sequence(16);
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::Mode(mode), QAESEncryption::ZERO);
    QCOMPARE(aes.encode(plain, key, iv).toHex(), cipher.toHex());
    QCOMPARE(aes.decode(cipher, key, iv).toHex(), plain.toHex());
}

void TestQAESEncryption::roundTrip_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QByteArray>("plain");
    const QByteArray text = QStringLiteral("Grüße, 世界! a text of some length").toUtf8();
    const QByteArray block = QByteArray(32, 'b');
    for (int level : {QAESEncryption::AES_128, QAESEncryption::AES_192, QAESEncryption::AES_256}) {
        for (int mode : {QAESEncryption::ECB, QAESEncryption::CBC, QAESEncryption::CFB, QAESEncryption::OFB}) {
            for (int padding : {QAESEncryption::PKCS7, QAESEncryption::ISO}) {
                const QByteArray name =
                    QByteArray::number(level) + '/' + QByteArray::number(mode) + '/' + QByteArray::number(padding);
                QTest::newRow(name + " text") << level << mode << padding << text;
                QTest::newRow(name + " whole blocks") << level << mode << padding << block;
            }
        }
    }
}

void TestQAESEncryption::roundTrip()
{
    QFETCH(int, level);
    QFETCH(int, mode);
    QFETCH(int, padding);
    QFETCH(QByteArray, plain);
    const auto aesLevel = QAESEncryption::Aes(level);
    const auto aesMode = QAESEncryption::Mode(mode);
    const auto aesPadding = QAESEncryption::Padding(padding);
    const QByteArray key = sequence(32).left(16 + 8 * level);
    const QByteArray iv = hex("f0e1d2c3b4a5968778695a4b3c2d1e0f");
    const QByteArray cipher = QAESEncryption::Crypt(aesLevel, aesMode, plain, key, iv, aesPadding);
    QVERIFY(!cipher.isEmpty());
    QCOMPARE(cipher.size() % 16, 0);
    QVERIFY(cipher != plain);
    const QByteArray decoded = QAESEncryption::Decrypt(aesLevel, aesMode, cipher, key, iv, aesPadding);
    QCOMPARE(decoded.size(), cipher.size());
    QCOMPARE(QAESEncryption::RemovePadding(decoded, aesPadding), plain);
}

void TestQAESEncryption::unusableIvGivesEmpty_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("iv");
    for (int mode : {QAESEncryption::CBC, QAESEncryption::CFB, QAESEncryption::OFB}) {
        const QByteArray name = QByteArray::number(mode);
        QTest::newRow(name + " empty") << mode << QByteArray();
        QTest::newRow(name + " 15 bytes") << mode << QByteArray(15, 'i');
        QTest::newRow(name + " 17 bytes") << mode << QByteArray(17, 'i');
    }
}

void TestQAESEncryption::unusableIvGivesEmpty()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, iv);
    QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::Mode(mode), QAESEncryption::PKCS7);
    QVERIFY(aes.encode("some data", sequence(32), iv).isEmpty());
    QVERIFY(aes.decode(QByteArray(32, 'c'), sequence(32), iv).isEmpty());
}

void TestQAESEncryption::partialBlocksAndShortKeysGiveEmpty()
{
    for (int mode : {QAESEncryption::ECB, QAESEncryption::CBC, QAESEncryption::CFB, QAESEncryption::OFB}) {
        QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::Mode(mode), QAESEncryption::ISO);
        const QByteArray iv = sequence(16);
        QVERIFY(aes.decode(QByteArray(17, 'c'), sequence(16), iv).isEmpty());
        QVERIFY(aes.decode(QByteArray(15, 'c'), sequence(16), iv).isEmpty());
        // Two bytes short: no schedule is defined for it.
        QVERIFY(aes.encode("data", sequence(14), iv).isEmpty());
        QVERIFY(aes.decode(QByteArray(16, 'c'), sequence(14), iv).isEmpty());
        QVERIFY(aes.decode(QByteArray(16, 'c'), QByteArray(), iv).isEmpty());
    }
    QVERIFY(QAESEncryption::ExpandKey(QAESEncryption::AES_256, QAESEncryption::ECB, sequence(30)).isEmpty());
}

void TestQAESEncryption::longKeyUsesLeadingBytes()
{
    const QByteArray longKey = QByteArray("0123456789abcdef0123456789ABCDEF") + QByteArray(32, 'z');
    const QByteArray iv = sequence(16);
    const QByteArray plain = "{\"pageServer\":\"https://example.invalid\"}";
    QCOMPARE(QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC, plain, longKey, iv),
        QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC, plain, longKey.left(32), iv));
    // The unused key bytes stay behind the round keys.
    const QByteArray expanded = QAESEncryption::ExpandKey(QAESEncryption::AES_256, QAESEncryption::ECB, longKey);
    QCOMPARE(expanded.size(), 240 + 32);
    QCOMPARE(expanded.right(32), QByteArray(32, 'z'));
}

void TestQAESEncryption::addPadding_data()
{
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("zero, 13") << int(QAESEncryption::ZERO) << 13 << hex("000000");
    QTest::newRow("zero, 16") << int(QAESEncryption::ZERO) << 16 << QByteArray();
    QTest::newRow("pkcs7, 13") << int(QAESEncryption::PKCS7) << 13 << hex("030303");
    QTest::newRow("pkcs7, 0") << int(QAESEncryption::PKCS7) << 0 << QByteArray(16, 16);
    QTest::newRow("pkcs7, 32") << int(QAESEncryption::PKCS7) << 32 << QByteArray(16, 16);
    QTest::newRow("iso, 13") << int(QAESEncryption::ISO) << 13 << hex("800000");
    QTest::newRow("iso, 15") << int(QAESEncryption::ISO) << 15 << hex("80");
    QTest::newRow("iso, 17") << int(QAESEncryption::ISO) << 17 << hex("80") + QByteArray(14, '\0');
    QTest::newRow("iso, 32") << int(QAESEncryption::ISO) << 32 << QByteArray();
}

void TestQAESEncryption::addPadding()
{
    QFETCH(int, padding);
    QFETCH(int, length);
    QFETCH(QByteArray, expected);
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::Padding(padding));
    QCOMPARE(aes.getPadding(length, 16).toHex(), expected.toHex());
    // The cipher text always covers the padded length.
    QCOMPARE(aes.encode(QByteArray(length, 'p'), sequence(16)).size(), length + expected.size());
}

void TestQAESEncryption::removePadding_data()
{
    QTest::addColumn<int>("padding");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty") << int(QAESEncryption::PKCS7) << QByteArray() << QByteArray();
    QTest::newRow("zero: trailing zeros") << int(QAESEncryption::ZERO) << hex("41420000") << hex("4142");
    QTest::newRow("zero: zeros only") << int(QAESEncryption::ZERO) << hex("0000") << QByteArray();
    QTest::newRow("pkcs7: 3") << int(QAESEncryption::PKCS7) << hex("41424344030303") << hex("41424344");
    QTest::newRow("pkcs7: whole") << int(QAESEncryption::PKCS7) << hex("0202") << QByteArray();
    QTest::newRow("pkcs7: last 0") << int(QAESEncryption::PKCS7) << hex("414200") << hex("414200");
    QTest::newRow("pkcs7: above 127") << int(QAESEncryption::PKCS7) << hex("414281") << hex("414281");
    QTest::newRow("pkcs7: above length") << int(QAESEncryption::PKCS7) << hex("414205") << hex("414205");
    QTest::newRow("iso: marker") << int(QAESEncryption::ISO) << hex("41428000") << hex("4142");
    QTest::newRow("iso: marker last") << int(QAESEncryption::ISO) << hex("414280") << hex("4142");
    QTest::newRow("iso: other byte") << int(QAESEncryption::ISO) << hex("41420700") << hex("41420700");
    QTest::newRow("iso: zeros only") << int(QAESEncryption::ISO) << hex("0000") << hex("0000");
}

void TestQAESEncryption::removePadding()
{
    QFETCH(int, padding);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QCOMPARE(QAESEncryption::RemovePadding(data, QAESEncryption::Padding(padding)).toHex(), expected.toHex());
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::Padding(padding));
    QCOMPARE(aes.removePadding(data).toHex(), expected.toHex());
}

// Older records were written with a 15-byte key whose missing byte counts as 0 while word 4 is formed and as a
// space in round key 0. Worked out by hand for the key "0123456789abcde".
void TestQAESEncryption::shortKeyLegacySchedule()
{
    const QByteArray key("0123456789abcde");
    const QByteArray expanded = QAESEncryption::ExpandKey(QAESEncryption::AES_128, QAESEncryption::ECB, key);
    QCOMPARE(expanded.size(), 176);
    QCOMPARE(expanded.left(16), key + ' ');
    QCOMPARE(expanded.mid(16, 16).toHex(), QByteArray("727c51c8464967ff7e70069d1d1463bd"));
    // Deterministic: the same key always gives the same schedule and cipher text.
    QCOMPARE(QAESEncryption::ExpandKey(QAESEncryption::AES_128, QAESEncryption::ECB, key), expanded);
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    const QByteArray cipher = aes.encode("legacy record", key);
    QCOMPARE(aes.encode("legacy record", key), cipher);
    QCOMPARE(aes.removePadding(aes.decode(cipher, key)), QByteArray("legacy record"));
    // It is not the schedule of the key padded with a space.
    QVERIFY(aes.encode("legacy record", key + ' ') != cipher);
}

void TestQAESEncryption::printArrayIsLowerHex()
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB);
    QCOMPARE(aes.printArray(hex("00ABff10"), 3), QStringLiteral("00abff"));
    QCOMPARE(aes.printArray(hex("00ab"), 9), QStringLiteral("00ab"));
}

QTEST_GUILESS_MAIN(TestQAESEncryption)
#include "TestQAESEncryption.moc"
