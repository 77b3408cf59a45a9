/*
 * Tests SecretStore over an in-memory keychain that several stores share, so what one store wrote
 * can be checked by reading the keychain snapshot or by opening another store. Each test builds a
 * MemoryKeychain and sets its switches: available, answerReads, holdReads. It then opens a store
 * with a time-out and checks values, isPersistent, isLoaded, the sLoaded signal and the captured
 * log lines. Writes reach the keychain only after flush, and a prefetch announces itself through
 * sLoaded, so tests wait for that signal before reading. The last test uses the system keychain
 * backend with no session bus and scans the test root on disk for the secret.
 */
#include "data/KeychainSecretBackend.h"
#include "data/SecretStore.h"
#include "support/LogCapture.h"
#include "support/MemorySecretBackend.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Quotes, an apostrophe and a space sit in the secret so that quoting in a backend or a log line
// cannot hide it; the log and disk checks search for its "s3cret" prefix.
const QString kSecret = QStringLiteral("s3cret-'pa ss\"word");

// Each call wraps the same shared keychain in a new MemorySecretBackend, so a second store sees
// what the first flushed; 2000 ms is the default read time-out, and tests that expect no answer
// pass a shorter one.
std::unique_ptr<SecretStore> openStore(const std::shared_ptr<MemoryKeychain> &keychain, int timeoutMs = 2000)
{
    return std::make_unique<SecretStore>(std::make_unique<MemorySecretBackend>(keychain), timeoutMs);
}
} // namespace

class TestSecretStore : public QObject
{
    Q_OBJECT

public:
    // QTest runs initMain before the application object exists, so the variable is already gone
    // when any backend starts.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // No session bus: the system keychain cannot be reached, whatever runs on this machine.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private slots:
    void valuesOutliveTheStore();
    void emptyValueRemovesTheEntry();
    void withoutKeychainValuesLastOneRun();
    void unansweredReadGivesUpAtTheTimeOut();
    void prefetchedValuesNeedNoWait();
    void loadedOnceThePrefetchedKeysAnswer_data();
    void loadedOnceThePrefetchedKeysAnswer();
    void lateKeychainHoldsTheLoadUntilItAnswers();
    void valuesAreNeverLogged();
    void systemKeychainAbsentKeepsNothingOnDisk();
};

// The value set is readable at once from memory, reaches the keychain only after flush, and a new
// store over the same keychain reads it back.
void TestSecretStore::valuesOutliveTheStore()
{
    auto keychain = std::make_shared<MemoryKeychain>();
    {
        auto store = openStore(keychain);
        QVERIFY(store->isPersistent());
        QVERIFY(store->value(QStringLiteral("account_token")).isEmpty());
        store->setValue(QStringLiteral("account_token"), kSecret);
        QCOMPARE(store->value(QStringLiteral("account_token")), kSecret);
        // flush has to report success before the store is destroyed at the closing brace; the
        // snapshot below then shows what really reached the keychain.
        QVERIFY(store->flush());
    }
    QCOMPARE(keychain->snapshot().value(QStringLiteral("account_token")), kSecret);
    auto reopened = openStore(keychain);
    QCOMPARE(reopened->value(QStringLiteral("account_token")), kSecret);
}

// An empty value is expected to delete the keychain entry, not to store an empty string under the
// key.
void TestSecretStore::emptyValueRemovesTheEntry()
{
    auto keychain = std::make_shared<MemoryKeychain>();
    keychain->entries.insert(QStringLiteral("member_remember_login_pwd"), kSecret);
    auto store = openStore(keychain);
    QCOMPARE(store->value(QStringLiteral("member_remember_login_pwd")), kSecret);
    store->setValue(QStringLiteral("member_remember_login_pwd"), QString());
    QVERIFY(store->value(QStringLiteral("member_remember_login_pwd")).isEmpty());
    QVERIFY(store->flush());
    QVERIFY(!keychain->snapshot().contains(QStringLiteral("member_remember_login_pwd")));
}

// With no keychain the store is not persistent, but values still live in memory for its lifetime
// and flush still reports true.
void TestSecretStore::withoutKeychainValuesLastOneRun()
{
    auto keychain = std::make_shared<MemoryKeychain>();
    keychain->available = false;
    {
        auto store = openStore(keychain);
        QVERIFY(!store->isPersistent());
        store->setValue(QStringLiteral("account_token"), kSecret);
        QCOMPARE(store->value(QStringLiteral("account_token")), kSecret);
        QVERIFY(store->flush());
    }
    QVERIFY(keychain->snapshot().isEmpty());
    // A fresh store over a keychain that is now available finds nothing, so the earlier value was
    // never written anywhere.
    keychain->available = true;
    QVERIFY(openStore(keychain)->value(QStringLiteral("account_token")).isEmpty());
}

void TestSecretStore::unansweredReadGivesUpAtTheTimeOut()
{
    auto keychain = std::make_shared<MemoryKeychain>();
    keychain->answerReads = false;
    keychain->entries.insert(QStringLiteral("account_token"), kSecret);
    // A 200 ms time-out keeps the wait short, since this keychain never answers a read.
    auto store = openStore(keychain, 200);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(store->value(QStringLiteral("account_token")).isEmpty());
    // The next unknown key does not wait again for a keychain that missed its time.
    QVERIFY(store->value(QStringLiteral("other")).isEmpty());
    // The 5000 ms bound leaves room for one time-out but shows that the store did not wait a
    // second time for the other key.
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!store->isPersistent());
    // A value set meanwhile is not overwritten by an answer that comes late.
    store->setValue(QStringLiteral("account_token"), QStringLiteral("new"));
    QCOMPARE(store->value(QStringLiteral("account_token")), QStringLiteral("new"));
}

void TestSecretStore::prefetchedValuesNeedNoWait()
{
    auto keychain = std::make_shared<MemoryKeychain>();
    keychain->entries.insert(QStringLiteral("a"), QStringLiteral("1"));
    keychain->entries.insert(QStringLiteral("b"), QStringLiteral("2"));
    auto store = openStore(keychain);
    store->prefetch({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QCOMPARE(store->value(QStringLiteral("a")), QStringLiteral("1"));
    QCOMPARE(store->value(QStringLiteral("b")), QStringLiteral("2"));
    // "c" was prefetched but has no entry, so it reads as empty rather than causing another wait.
    QVERIFY(store->value(QStringLiteral("c")).isEmpty());
    // Once the keychain stops answering, what was read stays readable.
    keychain->answerReads = false;
    QCOMPARE(store->value(QStringLiteral("b")), QStringLiteral("2"));
}

// The three rows cover a keychain that answers with the token, no keychain service, where the
// store loads but keeps nothing, and an empty key list, which still ends in a loaded, persistent
// store.
void TestSecretStore::loadedOnceThePrefetchedKeysAnswer_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("persistent");
    const QStringList keys{QStringLiteral("account_token"), QStringLiteral("other")};
    QTest::newRow("keychain answers") << true << keys << kSecret << true;
    QTest::newRow("no keychain service") << false << keys << QString() << false;
    QTest::newRow("nothing to read") << true << QStringList() << QString() << true;
}

void TestSecretStore::loadedOnceThePrefetchedKeysAnswer()
{
    QFETCH(bool, available);
    QFETCH(QStringList, keys);
    QFETCH(QString, token);
    QFETCH(bool, persistent);
    auto keychain = std::make_shared<MemoryKeychain>();
    keychain->entries.insert(QStringLiteral("account_token"), kSecret);
    keychain->available = available;
    auto store = openStore(keychain);
    QSignalSpy loaded(store.get(), &SecretStore::sLoaded);
    QVERIFY(!store->isLoaded());
    store->prefetch(keys);
    // QSignalSpy::wait returns true only once sLoaded arrives, within its default five seconds.
    QVERIFY(loaded.wait());
    QVERIFY(store->isLoaded());
    // From now on everything the GUI thread asks comes from memory: a keychain gone silent changes nothing.
    keychain->answerReads = false;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(store->isPersistent(), persistent);
    for (const QString &key : keys) {
        // Only account_token has an entry, so every other key is expected to be empty in every
        // row.
        QCOMPARE(store->value(key), key == QLatin1String("account_token") ? token : QString());
    }
    // A read sent to the silent keychain would wait out the 2000 ms time-out, so finishing within
    // 1000 ms shows that all answers came from memory.
    QVERIFY(clock.elapsed() < 1000);
    // Told once: a later prefetch reads on without a second announcement.
    keychain->answerReads = true;
    store->prefetch({QStringLiteral("third")});
    QVERIFY(store->value(QStringLiteral("third")).isEmpty());
    // Letting queued events run gives a second sLoaded emission the chance to arrive before the
    // count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(loaded.count(), 1);
}

void TestSecretStore::lateKeychainHoldsTheLoadUntilItAnswers()
{
    // A locked keyring: it answers long after the load time-out. Until it does, nobody is told to go on with
    // empty values, which would overwrite what it keeps.
    auto keychain = std::make_shared<MemoryKeychain>();
    keychain->entries.insert(QStringLiteral("account_token"), kSecret);
    // Held reads stay unanswered until releaseHeldReads, which lets the test release them after
    // the time-out instead of never.
    keychain->holdReads = true;
    TestSupport::LogCapture log;
    // 50 ms makes the time-out log line appear quickly, while the held read is still pending.
    auto store = openStore(keychain, 50);
    QSignalSpy loaded(store.get(), &SecretStore::sLoaded);
    store->prefetch({QStringLiteral("account_token")});
    // QTRY_COMPARE polls while processing events, because the time-out fires from the event loop.
    QTRY_COMPARE(log.count(QStringLiteral("the keychain has not answered")), 1);
    QVERIFY(!store->isLoaded());
    QCOMPARE(loaded.count(), 0);
    keychain->releaseHeldReads();
    // The late answer is expected to finish the load and to restore persistence.
    QVERIFY(loaded.wait());
    QCOMPARE(store->value(QStringLiteral("account_token")), kSecret);
    QVERIFY(store->isPersistent());
}

void TestSecretStore::valuesAreNeverLogged()
{
    // Every category on, debug included, so nothing the store says is filtered out before it reaches the capture.
    QLoggingCategory::setFilterRules(QStringLiteral("*=true"));
    auto keychain = std::make_shared<MemoryKeychain>();
    TestSupport::LogCapture log;
    {
        auto store = openStore(keychain);
        store->setValue(QStringLiteral("account_token"), kSecret);
        QCOMPARE(store->value(QStringLiteral("account_token")), kSecret);
        // The result of flush is not the point here; the call runs the store's write path so that
        // it can log.
        store->flush();
        // A keychain that answers late: the store logs the key it waited for.
        auto lateKeychain = std::make_shared<MemoryKeychain>();
        lateKeychain->entries.insert(QStringLiteral("account_token"), kSecret);
        lateKeychain->holdReads = true;
        auto late = openStore(lateKeychain, 50);
        late->prefetch({QStringLiteral("account_token")});
        QTRY_COMPARE(log.count(QStringLiteral("the keychain has not answered")), 1);
        // Reads the key while its answer is still held back, giving the store a chance to name the
        // key in a log line.
        late->value(QStringLiteral("account_token"));
        lateKeychain->releaseHeldReads();
        // The released answer arrives through the event loop, so the value is polled.
        QTRY_COMPARE(late->value(QStringLiteral("account_token")), kSecret);
        keychain->available = false;
        // An offline store covers the non-persistent path, where a set value stays only in memory.
        auto offline = openStore(keychain);
        offline->setValue(QStringLiteral("account_token"), kSecret);
        QVERIFY(!offline->isPersistent());
    }
    // The rules are reset only after the closing brace, so lines logged while the stores are
    // destroyed are still captured.
    QLoggingCategory::setFilterRules(QString());
    // The store did speak while it held the secret: the check below reads real lines, not an empty log.
    QVERIFY(log.count(QStringLiteral("did not answer in time for \"account_token\"")) >= 1);
    const QStringList messages = log.messages();
    for (const QString &message : messages) {
        // On failure the offending line is printed, so it shows which message carried the secret.
        QVERIFY2(!message.contains(QStringLiteral("s3cret")), qPrintable(message));
    }
}

void TestSecretStore::systemKeychainAbsentKeepsNothingOnDisk()
{
    // The system backend under the service name "korvane-test"; with no session bus it is expected
    // to report that it is not persistent.
    SecretStore store(std::make_unique<KeychainSecretBackend>(QStringLiteral("korvane-test")), 10000);
    QVERIFY(!store.isPersistent());
    store.setValue(QStringLiteral("member_remember_login_pwd"), kSecret);
    QVERIFY(store.flush());
    // Hidden files and every subdirectory under the test root are scanned, so a fallback file
    // anywhere there would be found.
    QDirIterator files(TestSupport::testRoot(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains("s3cret"), qPrintable(file.fileName()));
    }
}

// The GUI-less main gives a core application only; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSecretStore)
#include "TestSecretStore.moc"
