/*
 * Tests the autostart login-item functions against real files in the user's autostart folder.
 * addToLoginItems writes a .desktop entry, deleteAppFromLoginItem removes this app's entries, and
 * auto_os_start_up does the same for the running executable. The helpers list the folder's
 * entries, read them and plant raw entries, so each test checks the bytes written. init empties
 * the folder before every test, so each exact count of entries starts from zero.
 */
#include "common/SystemHelpers.h"
#include "support/TestEnvironment.h"
#include "system/LoginItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

namespace
{
QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QStringList entries()
{
    // Only regular *.desktop files count, by bare name. Paths are not compared.
    return QDir(autostartFolder()).entryList({QStringLiteral("*.desktop")}, QDir::Files);
}

QByteArray readEntry(const QString &name)
{
    QFile file(autostartFolder() + QLatin1Char('/') + name);
    // A missing or unreadable entry gives an empty array, and execLine then gives an empty array
    // too.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeEntry(const QString &name, const QByteArray &exec)
{
    // init removed the folder, so it must be made again before planting.
    QDir().mkpath(autostartFolder());
    QFile file(autostartFolder() + QLatin1Char('/') + name);
    // On failure, QVERIFY returns only from this helper, not from the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Exec is written verbatim with no quoting, so tests can plant entries in any form another
    // tool might.
    file.write("[Desktop Entry]\nType=Application\nName=x\nExec=" + exec + "\n");
}

QByteArray execLine(const QByteArray &entry)
{
    for (const QByteArray &line : entry.split('\n')) {
        if (line.startsWith("Exec=")) {
            // Takes the text after the first "Exec=", skipping its five characters. For example,
            // "Exec=/a -m" gives "/a -m".
            return line.mid(5);
        }
    }
    return QByteArray();
}
} // namespace

class TestLoginItems : public QObject
{
    Q_OBJECT

public:
    // initMain runs before the QCoreApplication exists, so the environment is set before any
    // standard path is resolved.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void init();
    void addWritesAnEntryThatStartsHidden();
    void addTwiceKeepsOneEntry();
    void unusualPathsRoundTrip_data();
    void unusualPathsRoundTrip();
    void removeTakesEveryEntryOfTheAppOnly();
    void unusablePathWritesNothing();
    void autoStartUpUsesThisExecutable();
    void failureIsReported();
};

void TestLoginItems::init()
{
    QDir(autostartFolder()).removeRecursively();
}

void TestLoginItems::addWritesAnEntryThatStartsHidden()
{
    addToLoginItems("/opt/korvane/bin/korvane");
    QCOMPARE(entries(), QStringList{QStringLiteral("korvane.desktop")});
    const QByteArray entry = readEntry(QStringLiteral("korvane.desktop"));
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    QVERIFY(entry.contains("\nType=Application\n"));
    QCOMPARE(execLine(entry), QByteArray("/opt/korvane/bin/korvane -m"));
}

void TestLoginItems::addTwiceKeepsOneEntry()
{
    addToLoginItems("/opt/korvane/bin/korvane");
    addToLoginItems("/opt/korvane/bin/korvane");
    QCOMPARE(entries().size(), 1);
}

void TestLoginItems::unusualPathsRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("exec");
    // The path is quoted only when it needs it, and "%" is doubled in either case.
    QTest::newRow("space") << "/home/u/My Apps/korvane" << QByteArray("\"/home/u/My Apps/korvane\" -m");
    QTest::newRow("percent") << "/opt/100%/korvane" << QByteArray("/opt/100%%/korvane -m");
    // Each C++ "\\\\" is two backslashes, so inside quotes '"' and '$' become \\" and \\$, and one
    // backslash becomes four.
    QTest::newRow("quote and dollar") << "/opt/a\"b$c/korvane" << QByteArray("\"/opt/a\\\\\"b\\\\$c/korvane\" -m");
    QTest::newRow("backslash") << "/opt/a\\b/korvane" << QByteArray("\"/opt/a\\\\\\\\b/korvane\" -m");
    QTest::newRow("non-ASCII") << QStringLiteral("/opt/ünï/korvane") << QStringLiteral("/opt/ünï/korvane -m").toUtf8();
}

void TestLoginItems::unusualPathsRoundTrip()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, exec);
    // The array is kept alive so constData stays valid across all three calls.
    const QByteArray utf8 = path.toUtf8();
    addToLoginItems(utf8.constData());
    QCOMPARE(entries().size(), 1);
    QCOMPARE(execLine(readEntry(entries().first())), exec);
    // The entry is recognised as this application's own.
    addToLoginItems(utf8.constData());
    QCOMPARE(entries().size(), 1);
    deleteAppFromLoginItem(utf8.constData());
    QCOMPARE(entries(), QStringList());
}

void TestLoginItems::removeTakesEveryEntryOfTheAppOnly()
{
    const char *app = "/opt/korvane/bin/korvane";
    // Another program's file under the name this app would use, and unrelated entries.
    writeEntry(QStringLiteral("korvane.desktop"), "/usr/bin/other-korvane --start");
    writeEntry(QStringLiteral("editor.desktop"), "/usr/bin/editor %F");
    // Differs from the app's path only by a suffix, so a match must cover the whole path, not a
    // prefix.
    writeEntry(QStringLiteral("prefix.desktop"), "/opt/korvane/bin/korvane-helper -m");
    // Entries of this app left behind under other names, one quoted.
    writeEntry(QStringLiteral("old-copy.desktop"), "/opt/korvane/bin/korvane -m");
    // Same path in quotes and without "-m": it still counts as this app's entry.
    writeEntry(QStringLiteral("quoted.desktop"), "\"/opt/korvane/bin/korvane\"");

    addToLoginItems(app);
    QCOMPARE(execLine(readEntry(QStringLiteral("korvane.desktop"))), QByteArray("/usr/bin/other-korvane --start"));
    // Five planted entries plus one from the add. korvane.desktop keeps the other program's Exec,
    // so the add wrote under another name.
    QCOMPARE(entries().size(), 6);

    deleteAppFromLoginItem(app);
    QStringList left = entries();
    left.sort();
    QCOMPARE(left,
        QStringList(
            {QStringLiteral("editor.desktop"), QStringLiteral("korvane.desktop"), QStringLiteral("prefix.desktop")}));
    // Removing again finds nothing more.
    deleteAppFromLoginItem(app);
    QCOMPARE(entries().size(), 3);
}

void TestLoginItems::unusablePathWritesNothing()
{
    QCOMPARE(addToLoginItems(nullptr), -1);
    QCOMPARE(addToLoginItems(""), -1);
    QCOMPARE(addToLoginItems("relative/korvane"), -1);
    // A newline in Exec would end the line and start a new key, so it is refused.
    QCOMPARE(addToLoginItems("/opt/korvane\n/evil"), -1);
    QCOMPARE(entries(), QStringList());
    QCOMPARE(deleteAppFromLoginItem(nullptr), -1);
}

void TestLoginItems::autoStartUpUsesThisExecutable()
{
    QCOMPARE(loginItemAppPath(), QCoreApplication::applicationFilePath());
    QCOMPARE(auto_os_start_up(true), 0);
    QCOMPARE(entries().size(), 1);
    QCOMPARE(execLine(readEntry(entries().first())), QCoreApplication::applicationFilePath().toUtf8() + " -m");
    QCOMPARE(auto_os_start_up(false), 0);
    QCOMPARE(entries(), QStringList());
}

// A login-items folder that cannot be made (a file stands in its place) is reported, not taken for success.
void TestLoginItems::failureIsReported()
{
    // A regular file at the folder's path makes mkpath fail.
    QFile blocker(autostartFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(addToLoginItems("/opt/korvane/bin/korvane"), -1);
    QCOMPARE(auto_os_start_up(true), -1);
    // Nothing to remove is no failure.
    QCOMPARE(auto_os_start_up(false), 0);
    // The blocker is removed, or the autostart path stays a file for later runs.
    QVERIFY(QFile::remove(autostartFolder()));
}

QTEST_GUILESS_MAIN(TestLoginItems)
#include "TestLoginItems.moc"
