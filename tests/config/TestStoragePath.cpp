/*
 * Checks StoragePath's static path builders against the sandboxed home that TestSupport sets up,
 * and checks the UI-language file that lan(code) writes and that lan() and getLang() read back.
 * Before each case, init() deletes that file, or a folder standing in its place, so every case
 * starts with no stored language. The two private helpers open the file directly rather than
 * through StoragePath, so a case can plant raw bytes or check exactly what was written. The
 * data-driven cases cover every known code, full language names that map to codes, and strings
 * that must be refused.
 */
#include "config/StoragePath.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

class TestStoragePath : public QObject
{
    Q_OBJECT

public:
    // initMain runs before the application object is built, so the sandboxed home is in place
    // before any builder resolves a path under it.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void init();
    void pathsLieUnderTheTestHome();
    void buildersCreateTheirFolders();
    void snapshotPathPerUrl();
    void savingEnglishWritesAnEmptyLine();
    void savedCodesReadBack_data();
    void savedCodesReadBack();
    void storedContentIsMapped_data();
    void storedContentIsMapped();
    void unknownCodeIsRefused();
    void missingOrUnreadableFile();

private:
    static void writeLanguageFile(const QByteArray &content);
    static QByteArray languageFileContent();
};

// Runs before every case so no stored language leaks from one case into the next.
void TestStoragePath::init()
{
    // Both removals are needed: QFile::remove clears a regular file, while removeRecursively
    // clears the folder that missingOrUnreadableFile makes at the same path; removing something
    // absent just fails quietly.
    QFile::remove(StoragePath::UiLanguageFile());
    QDir(StoragePath::UiLanguageFile()).removeRecursively();
}

void TestStoragePath::writeLanguageFile(const QByteArray &content)
{
    QFile file(StoragePath::UiLanguageFile());
    // QVERIFY in a void helper only returns from the helper, so a failed open is reported but the
    // calling case keeps running.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray TestStoragePath::languageFileContent()
{
    QFile file(StoragePath::UiLanguageFile());
    // The marker text means a missing file never compares equal to an expected empty content,
    // which savingEnglishWritesAnEmptyLine relies on.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every builder but two is a fixed suffix of defaultAppDataPath(), which ends in '/', so the
// suffixes are appended without a separator; the old store file and the finished-downloads folder
// lie elsewhere.
void TestStoragePath::pathsLieUnderTheTestHome()
{
    const QString root = TestSupport::testRoot();
    const QString data = StoragePath::defaultAppDataPath();
    QVERIFY2(data.startsWith(root + QStringLiteral("/home/.local/share/")), qPrintable(data));
    // The trailing separator is a rule every caller relies on when it appends file names.
    QVERIFY(data.endsWith(QLatin1Char('/')));
    // The storage folder also holds the current-music file and the language file checked below.
    QCOMPARE(StoragePath::defaultStoragePath(), data + QStringLiteral("storage/"));
    QCOMPARE(StoragePath::defaultDBPathName(), data + QStringLiteral(".10c5d0172/dd03a29b/257bd3/ef764b/.link.db"));
    QCOMPARE(StoragePath::defaultDownloadingPath(), data + QStringLiteral(".10c5d0172/5a869/58bb80/downloading/"));
    QCOMPARE(StoragePath::logPath(), data + QStringLiteral("logs/"));
    QCOMPARE(StoragePath::searchHistoryPath(), data + QStringLiteral(".link/results/history.txt"));
    QCOMPARE(StoragePath::cookiesPath(), data + QStringLiteral("QtWebEngine/Default/Cookies"));
    QCOMPARE(StoragePath::defaultCurMusicInfoPath(), data + QStringLiteral("storage/curnMusic.data"));
    QCOMPARE(StoragePath::UiLanguageFile(), data + QStringLiteral("storage/.lan"));
    // This one is under the test home itself, not under the application data folder.
    QCOMPARE(StoragePath::oldAppStoreInfoPath(), root + QStringLiteral("/home/.tonvex/package.json"));
    // Finished downloads go to the platform Downloads location plus the application name, ending
    // in '/', e.g. <Downloads>/<appname>/.
    QCOMPARE(StoragePath::defaultDownloadedPath(),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/')
            + QCoreApplication::applicationName() + QLatin1Char('/'));
    // The player page ships with the program's other pages.
    QCOMPARE(StoragePath::defaultPlayerHtmlPath(), QStringLiteral("korvane://app/player/"));
    // Installed files sit in share/korvane/ beside the executable's folder, as installed and in the build folder
    // (whose executables live in bin/ and tests/).
    const QString installed =
        QFileInfo(QCoreApplication::applicationDirPath()).path() + QStringLiteral("/share/korvane/");
    QCOMPARE(StoragePath::applicationResourcesPath(), installed);
}

// The whole data tree is deleted first, so each isDir check proves that calling the builder made
// the folder.
void TestStoragePath::buildersCreateTheirFolders()
{
    const QString data = StoragePath::defaultAppDataPath();
    // Later builders recreate what they need, so removing the tree here does not break other
    // cases.
    QDir(data).removeRecursively();
    QVERIFY(QFileInfo(StoragePath::defaultStoragePath()).isDir());
    QVERIFY(QFileInfo(StoragePath::defaultDBPath()).isDir());
    // The database builder makes the folder only, never the .db file itself.
    QVERIFY(!QFile::exists(StoragePath::defaultDBPathName()));
    QVERIFY(QFileInfo(StoragePath::defaultDownloadingPath()).isDir());
    QVERIFY(QFileInfo(StoragePath::logPath()).isDir());
    // Not created: they belong to other components.
    QVERIFY(!QFile::exists(QFileInfo(StoragePath::searchHistoryPath()).path()));
    // Checked after the deletion above, so this asserts the Downloads sub-folder was never made by
    // any builder called here.
    QVERIFY(!QFile::exists(StoragePath::defaultDownloadedPath()));
}

// urlSnapshotPath is deterministic per URL, and the query string counts as part of the URL.
void TestStoragePath::snapshotPathPerUrl()
{
    // Asking twice for the same URL must give the same file, so a cached snapshot is found again.
    const QString first = StoragePath::urlSnapshotPath(QStringLiteral("https://img.example/a.jpg?x=1"));
    QCOMPARE(StoragePath::urlSnapshotPath(QStringLiteral("https://img.example/a.jpg?x=1")), first);
    const QString second = StoragePath::urlSnapshotPath(QStringLiteral("https://img.example/a.jpg?x=2"));
    QVERIFY(second != first);
    // The path is built from the storage folder with "../" in it, hence the cleanPath comparison
    // below rather than a plain string match.
    QVERIFY(
        first.startsWith(StoragePath::defaultStoragePath() + QStringLiteral("../.10c5d0172/5a869/58bb80/snapshot/")));
    QVERIFY(first.endsWith(QStringLiteral(".png")));
    // The folder exists and is the one beside the downloading folder.
    const QString folder = QFileInfo(first).absolutePath();
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QDir::cleanPath(folder),
        QDir::cleanPath(StoragePath::defaultAppDataPath() + QStringLiteral(".10c5d0172/5a869/58bb80/snapshot")));
}

// Saving en returns the code but writes empty content, and reading empty content gives an empty
// string from both readers.
void TestStoragePath::savingEnglishWritesAnEmptyLine()
{
    QCOMPARE(StoragePath::lan(QStringLiteral("en")), QStringLiteral("en"));
    QCOMPARE(languageFileContent(), QByteArray());
    QCOMPARE(StoragePath::lan(), QString());
    QCOMPARE(StoragePath::getLang(), QString());
}

// One row per known code except en, which is stored differently and has its own case.
void TestStoragePath::savedCodesReadBack_data()
{
    QTest::addColumn<QString>("code");
    // knownLanguages() is the single source of codes, so a newly added code is tested without
    // editing this file.
    for (const QString &code : StoragePath::knownLanguages()) {
        if (code != QLatin1String("en")) {
            QTest::newRow(qPrintable(code)) << code;
        }
    }
}

// Each code is written verbatim as UTF-8 with no line ending, and both readers return it
// unchanged.
void TestStoragePath::savedCodesReadBack()
{
    QFETCH(QString, code);
    QCOMPARE(StoragePath::lan(code), code);
    QCOMPARE(languageFileContent(), code.toUtf8());
    QCOMPARE(StoragePath::lan(), code);
    QCOMPARE(StoragePath::getLang(), code);
}

// Each row pairs raw file bytes with the code both readers must return; an empty expected code
// means the content is not recognised.
void TestStoragePath::storedContentIsMapped_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");
    // Empty content reads as empty, the same as the English name below.
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("English") << QByteArray("English") << QString();
    QTest::newRow("German") << QByteArray("German") << QStringLiteral("de");
    QTest::newRow("Netherlands") << QByteArray("Netherlands") << QStringLiteral("nl");
    QTest::newRow("CN-Chinese") << QByteArray("CN-Chinese") << QStringLiteral("zh-cn");
    // A trailing CR LF is dropped before matching, and the full name maps to the same code as the
    // code itself in the next row.
    QTest::newRow("TC-Chinese with CRLF") << QByteArray("TC-Chinese\r\n") << QStringLiteral("zh-tw");
    QTest::newRow("zh-tw") << QByteArray("zh-tw") << QStringLiteral("zh-tw");
    // Only the first line is read, so the de on the second line is ignored.
    QTest::newRow("first line only") << QByteArray("fr\r\nde") << QStringLiteral("fr");
    QTest::newRow("names are case-sensitive") << QByteArray("german") << QString();
    QTest::newRow("unknown code") << QByteArray("xx") << QString();
    // Text that merely starts with a known code is not that code: anything but an exact match
    // gives empty.
    QTest::newRow("script text") << QByteArray("en');alert(1);//") << QString();
}

void TestStoragePath::storedContentIsMapped()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, code);
    writeLanguageFile(content);
    QCOMPARE(StoragePath::lan(), code);
    QCOMPARE(StoragePath::getLang(), code);
}

// After a refused code, lan() returns empty and the stored de stays; each entry differs from a
// known code by case, form, appended text or a path prefix.
void TestStoragePath::unknownCodeIsRefused()
{
    QCOMPARE(StoragePath::lan(QStringLiteral("de")), QStringLiteral("de"));
    const QStringList refused = {QStringLiteral("xx"),
        QStringLiteral("DE"),
        QStringLiteral("German"),
        QStringLiteral("de');window.close();//"),
        QStringLiteral("../de")};
    // The stored value is checked after every refusal, so no refused write can partly overwrite
    // the file.
    for (const QString &code : refused) {
        QCOMPARE(StoragePath::lan(code), QString());
        QCOMPARE(StoragePath::lan(), QStringLiteral("de"));
    }
}

// With no file at all, lan() falls back to en while getLang() gives empty.
void TestStoragePath::missingOrUnreadableFile()
{
    QCOMPARE(StoragePath::lan(), QStringLiteral("en"));
    QCOMPARE(StoragePath::getLang(), QString());
    // A folder in place of the file can be neither read nor written.
    QVERIFY(QDir().mkpath(StoragePath::UiLanguageFile()));
    // The write cannot open a folder, so lan(code) returns empty and reading still falls back to
    // en.
    QCOMPARE(StoragePath::lan(QStringLiteral("fr")), QString());
    QCOMPARE(StoragePath::lan(), QStringLiteral("en"));
    QCOMPARE(StoragePath::getLang(), QString());
}

// Uses a core application only, since no case here needs widgets.
QTEST_GUILESS_MAIN(TestStoragePath)
#include "TestStoragePath.moc"
