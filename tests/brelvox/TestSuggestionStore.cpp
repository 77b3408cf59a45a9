// Search suggestions and their history: kept in the engine's data folder, newest first, served through the C
// interface's suggestion callbacks.

#include "suggest/SuggestionStore.h"
#include "support/BrelvoxRecorder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <brelvox.h>

using brelvox::SuggestionStore;
using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;

class TestSuggestionStore : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void historyAndSuggestions();
    void keptAcrossRuns();
    void damagedFileStartsEmpty();
    void throughTheEngine();
};

// No folder is set. The expectations below depend only on what this store was given during the
// test.
void TestSuggestionStore::historyAndSuggestions()
{
    SuggestionStore store;
    store.save(QStringLiteral("lofi beats"));
    // Saving is expected to trim both ends and collapse inner runs of blanks, so "  cat   videos "
    // is kept as "cat videos".
    store.save(QStringLiteral("  cat   videos "));
    store.save(QStringLiteral("funny cat"));
    store.save(QStringLiteral("lofi beats")); // again: moves to the front
    // An empty text is dropped rather than stored, so the history stays at three entries.
    store.save(QString());
    // Newest first: "lofi beats" was saved again last, so it leads, and the repeat leaves only one
    // copy of it.
    QCOMPARE(store.history(), QStringList({"lofi beats", "funny cat", "cat videos"}));
    // Entries that start with the text come before those that only contain it.
    QCOMPARE(store.suggestions(QStringLiteral("CAT")), QStringList({"cat videos", "funny cat"}));
    // Blank input matches nothing once trimmed. It does not match every entry.
    QVERIFY(store.suggestions(QStringLiteral("   ")).isEmpty());
    // Erasing removes only the exact entry and leaves the others in their order.
    store.erase(QStringLiteral("funny cat"));
    QCOMPARE(store.history(), QStringList({"lofi beats", "cat videos"}));

    // Saving kMaxEntries + 10 distinct words overflows the cap by ten, and the history must still
    // hold exactly kMaxEntries.
    for (int i = 0; i < SuggestionStore::kMaxEntries + 10; ++i) {
        store.save(QStringLiteral("word %1").arg(i));
    }
    QCOMPARE(store.history().size(), SuggestionStore::kMaxEntries);
    // Far more entries start with "word" than kMaxSuggestions, so the cap on suggestions is what
    // limits this count.
    QCOMPARE(store.suggestions(QStringLiteral("word")).size(), SuggestionStore::kMaxSuggestions);
}

void TestSuggestionStore::keptAcrossRuns()
{
    QTemporaryDir dir;
    {
        // The first store is scoped so that it is destroyed before the second one opens the same
        // folder. The history must then come back from the file alone, still newest first.
        SuggestionStore store;
        store.setFolder(dir.path());
        store.save(QStringLiteral("first"));
        store.save(QStringLiteral("second"));
    }
    SuggestionStore later;
    later.setFolder(dir.path());
    QCOMPARE(later.history(), QStringList({"second", "first"}));
}

void TestSuggestionStore::damagedFileStartsEmpty()
{
    QTemporaryDir dir;
    // mkpath creates whatever folder the store's file name puts the file in, so the damaged file
    // lands where setFolder will look.
    QFile file(QDir(dir.path()).filePath(SuggestionStore::fileName()));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An array holding a number, an object and an unterminated string is not valid JSON. The whole
    // file is dropped, and the readable "ok" is not kept either.
    file.write("[\"ok\", 12, {\"x\":1}, \"trunc");
    file.close();
    SuggestionStore store;
    store.setFolder(dir.path());
    QVERIFY(store.history().isEmpty());
    // Saving still works after the damaged load, and the history then holds only the new entry.
    store.save(QStringLiteral("fresh"));
    QCOMPARE(store.history(), QStringList({"fresh"}));
}

void TestSuggestionStore::throughTheEngine()
{
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    QTemporaryDir dir;
    // The engine is given a path under the temporary folder, and the store's file is expected to
    // appear there by the end of the test.
    const QByteArray preparation = QDir(dir.path()).absolutePath().toUtf8() + "/\"/app/Resources/python3.zip";
    checkUpdateYoutbueDl(preparation.constData());
    saveAssociateHistory("ocean sounds");
    saveAssociateHistory("ocean waves");
    // After this erase only "ocean waves" is left, and "deep ocean" is added next.
    eraseAssociateHistory("ocean sounds");
    saveAssociateHistory("deep ocean");

    // associate returns a positive request id at once. The answer arrives later as an Associate
    // event, which is why QTRY_VERIFY polls the recorder.
    const int suggestionsId = associate("ocean");
    QVERIFY(suggestionsId > 0);
    QTRY_VERIFY(recorder.has(suggestionsId, EngineEvent::Associate));
    // The answer is a JSON array in text. "ocean waves" starts with "ocean", so it comes before
    // "deep ocean", which only contains it, even though "deep ocean" is newer.
    QCOMPARE(QJsonDocument::fromJson(recorder.last(suggestionsId, EngineEvent::Associate).text.toUtf8()).array(),
        QJsonArray({"ocean waves", "deep ocean"}));

    const int historyId = associateHistory();
    QTRY_VERIFY(recorder.has(historyId, EngineEvent::AssociateHistory));
    // History is newest first instead, so "deep ocean" leads here.
    QCOMPARE(QJsonDocument::fromJson(recorder.last(historyId, EngineEvent::AssociateHistory).text.toUtf8()).array(),
        QJsonArray({"deep ocean", "ocean waves"}));
    QVERIFY(QFile::exists(QDir(dir.path()).filePath(SuggestionStore::fileName())));
}

QTEST_GUILESS_MAIN(TestSuggestionStore)
#include "TestSuggestionStore.moc"
