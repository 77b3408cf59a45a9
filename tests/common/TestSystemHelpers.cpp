/*
 * Tests the system helpers against a real file system and a desktop that only records. init gives
 * each test a fresh temporary folder and routes six URL schemes to a recorder, so the helpers'
 * open calls are caught instead of starting an application. cleanup undoes both, so no test sees
 * another's URLs or files. Full-disk cases write to a tiny file system that initMain mounts once
 * before any thread starts and cleanupTestCase unmounts. Elsewhere a per-process file-size limit
 * makes writes fail as they would on a full disk.
 */
#include "common/SystemHelpers.h"
#include "player/CurMusicInfo.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

namespace
{
// A folder on a small file system of the test's own, which tests fill; empty where the system allows none.
QString g_smallDisk;

// Records what the helpers hand to the desktop instead of opening it.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Every URL handed to the desktop, in arrival order; init empties it before each test, so
    // counts start at zero.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this slot by its name, given in init, with the URL in place of
    // opening it.
    void record(const QUrl &url) { urls << url; }
};

// Makes writes beyond `bytes` fail for this process (as on a full disk), even when running as root.
class FileSizeLimit
{
public:
    // Saves the current limit and the SIGXFSZ disposition first, so the destructor can put both
    // back. Ignoring the signal makes a write past the limit fail with an error instead of ending
    // the test process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft limit again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the handler, so no later write can run past the lowered limit
    // while the old, process-ending disposition is back.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    // The disposition that std::signal returned in the constructor, put back on destruction.
    void (*m_handler)(int) = nullptr;
};
} // namespace

class TestSystemHelpers : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before the application object exists, so the small disk is mounted
    // before Qt starts any thread.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Before any thread starts.
        const QString folder = QDir(TestSupport::testRoot()).filePath(QStringLiteral("small-disk"));
        // Asks for a 256 KiB file system; on failure g_smallDisk stays empty, and the full-disk
        // rows skip, or fail under CI.
        if (TestSupport::mountSmallDisk(folder, 256 * 1024)) {
            // With the trailing slash, file names can be appended directly.
            g_smallDisk = folder + QLatin1Char('/');
        }
    }

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void openingUsesLocalFileUrls_data();
    void openingUsesLocalFileUrls();
    void openUrlOpensOnlyWebAndMailLinks_data();
    void openUrlOpensOnlyWebAndMailLinks();
    void folderHelpers();
    void isPngFile_data();
    void isPngFile();
    void copyFileCases();
    void failedOverwriteKeepsTheTarget();
    void fullDiskKeepsTheSavedFile_data();
    void fullDiskKeepsTheSavedFile();
    void copyDirectoryTree();
    void copyDirectoryStopsAtFirstFailure();
    void clipboardRoundTrip();
    void systemDescription();
    void freeSpaceDecision_data();
    void freeSpaceDecision();
    void freeSpaceIsCheckedOnTheFolderVolume_data();
    void freeSpaceIsCheckedOnTheFolderVolume();
    void fonts();
    void listKindsAndQualities_data();
    void listKindsAndQualities();
    void adjustText();

private:
    // A new folder per test, made in init and deleted in cleanup, which removes it with all it
    // holds.
    QTemporaryDir *m_dir = nullptr;
    UrlRecorder m_recorder;
    // Only valid between init and cleanup, while m_dir points at a live folder.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
};

void TestSystemHelpers::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_recorder.urls.clear();
    // Every scheme that open_url is tried with, allowed or not, goes to the recorder, so a wrongly
    // opened link is counted rather than launched.
    for (const char *scheme : {"file", "http", "https", "mailto", "ftp", "javascript"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "record");
    }
}

void TestSystemHelpers::cleanup()
{
    // Restores the normal desktop handling after each test, before the recorder's list is cleared
    // again by the next init.
    for (const char *scheme : {"file", "http", "https", "mailto", "ftp", "javascript"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    delete m_dir;
    m_dir = nullptr;
}

void TestSystemHelpers::cleanupTestCase()
{
    // Only a disk that initMain mounted is unmounted.
    if (!g_smallDisk.isEmpty()) {
        QVERIFY(TestSupport::unmountSmallDisk(g_smallDisk));
    }
}

// Names with '#', '?' or '%' would be cut or decoded if the path were pasted into a URL text.
void TestSystemHelpers::openingUsesLocalFileUrls_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "song.mp3";
    QTest::newRow("hash") << "track #1.mp3";
    QTest::newRow("question mark") << "what?.mp4";
    QTest::newRow("percent") << "100% mix %20.mp3";
    QTest::newRow("non-ASCII") << "Lied für dich 歌.mp3";
}

void TestSystemHelpers::openingUsesLocalFileUrls()
{
    QFETCH(QString, name);
    // The folder's own name holds '#', '%41' and '?', so the folder URLs are checked for the same
    // cutting and decoding as the file names.
    const QString folder = path(QStringLiteral("fold#er %41?"));
    const QString file = folder + QLatin1Char('/') + name;
    QVERIFY(TestSupport::writeFileBytes(file, "x"));

    open_file(file);
    open_file_folder(folder);
    open_file_folder_and_select_file(file);
    // One URL per call is expected. Opening a folder and selecting a file both hand over the
    // folder, so the second and third URLs name the same path.
    QCOMPARE(m_recorder.urls.size(), 3);
    QCOMPARE(m_recorder.urls.at(0).toLocalFile(), file);
    QCOMPARE(m_recorder.urls.at(1).toLocalFile(), folder);
    QCOMPARE(m_recorder.urls.at(2).toLocalFile(), folder);
}

void TestSystemHelpers::openUrlOpensOnlyWebAndMailLinks_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://www.example.com/watch?v=1#t=3" << true;
    QTest::newRow("http upper case") << "HTTP://example.com/a b" << true;
    QTest::newRow("mailto") << "mailto:help@example.com" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.com/x" << false;
    QTest::newRow("no scheme") << "/usr/bin/env" << false;
}

// A rejected link must reach no handler at all, not even the recorder. An accepted one must equal
// QUrl's tolerant parse of the same text, which takes the space in 'a b' and the upper-case
// scheme.
void TestSystemHelpers::openUrlOpensOnlyWebAndMailLinks()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    open_url(url);
    QCOMPARE(m_recorder.urls.size(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(m_recorder.urls.first(), QUrl(url, QUrl::TolerantMode));
    }
}

// check_and_makedir returns the path it was given whether or not the folder could be made, so
// callers cannot learn failure from its result.
void TestSystemHelpers::folderHelpers()
{
    const QString deep = path(QStringLiteral("a/b/c"));
    QVERIFY(!dir_exists(deep));
    QCOMPARE(check_and_makedir(deep), deep);
    QVERIFY(dir_exists(deep));
    // A folder that already exists counts as success.
    QVERIFY(mkpath_dir(deep));
    // The base ends in a slash; joining it with 'd' must give 'a/d' without a doubled slash.
    QCOMPARE(
        check_and_makedir_with_subdir(path(QStringLiteral("a/")), QStringLiteral("d")), path(QStringLiteral("a/d")));
    QVERIFY(dir_exists(path(QStringLiteral("a/d"))));

    // A regular file where a folder is needed: creation fails, the path still comes back.
    QVERIFY(TestSupport::writeFileBytes(path(QStringLiteral("plain")), "x"));
    const QString blocked = path(QStringLiteral("plain/sub"));
    QVERIFY(!mkpath_dir(blocked));
    QCOMPARE(check_and_makedir(blocked), blocked);
    QVERIFY(!dir_exists(blocked));

    QVERIFY(file_exists(path(QStringLiteral("plain"))));
    QVERIFY(!file_exists(path(QStringLiteral("nothing"))));
    // file_dir gives the folder part without a trailing slash, and x.txt need not exist.
    QCOMPARE(file_dir(path(QStringLiteral("a/b/x.txt"))), path(QStringLiteral("a/b")));
}

void TestSystemHelpers::isPngFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("expected");
    QTest::newRow("png") << "png" << true;
    QTest::newRow("jpeg") << "jpeg" << true;
    QTest::newRow("gif") << "gif" << false;
    QTest::newRow("text named .png") << "text" << false;
    QTest::newRow("png signature, broken body") << "broken" << false;
    QTest::newRow("missing") << "missing" << false;
}

// Only PNG and JPEG content is accepted; GIF, text, a PNG start followed by junk, and a missing
// file are refused.
void TestSystemHelpers::isPngFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, expected);
    // Every row uses the .png suffix, so only the content can decide the result.
    const QString file = path(QStringLiteral("picture.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    if (kind == QLatin1String("png")) {
        QVERIFY(image.save(file, "PNG"));
    } else if (kind == QLatin1String("jpeg")) {
        QVERIFY(image.save(file, "JPG"));
    } else if (kind == QLatin1String("gif")) {
        QVERIFY(TestSupport::writeFileBytes(file,
            QByteArray::fromHex(
                "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b")));
        // Makes sure Qt can read these bytes as a picture, so a false result is not just an
        // unreadable file.
        QVERIFY(!QImage(file).isNull());
    } else if (kind == QLatin1String("text")) {
        QVERIFY(TestSupport::writeFileBytes(file, "just some text"));
    } else if (kind == QLatin1String("broken")) {
        // The row's PNG start followed by junk: a check of the first bytes alone would wrongly
        // accept it.
        QVERIFY(TestSupport::writeFileBytes(file, QByteArray::fromHex("89504e470d0a1a0a") + "not a picture"));
    }
    // For "missing" nothing was written, so the file does not exist here.
    QCOMPARE(is_png_file(file), expected);
}

void TestSystemHelpers::copyFileCases()
{
    const QString source = path(QStringLiteral("source.bin"));
    QVERIFY(TestSupport::writeFileBytes(source, "new content"));

    // An existing target is kept and counts as success.
    const QString existing = path(QStringLiteral("existing.bin"));
    QVERIFY(TestSupport::writeFileBytes(existing, "old"));
    QVERIFY(copyFile(source, existing, false));
    QCOMPARE(TestSupport::readFileBytes(existing), QByteArray("old"));
    // With overwrite on, the same call replaces the old content.
    QVERIFY(copyFile(source, existing, true));
    QCOMPARE(TestSupport::readFileBytes(existing), QByteArray("new content"));

    // Missing target folders are created.
    const QString nested = path(QStringLiteral("x/y/z/copy.bin"));
    QVERIFY(copyFile(source, nested, false));
    QCOMPARE(TestSupport::readFileBytes(nested), QByteArray("new content"));

    // A folder or a missing file is no source.
    QVERIFY(!copyFile(path(QStringLiteral("x")), path(QStringLiteral("from-folder")), false));
    QVERIFY(!QFile::exists(path(QStringLiteral("from-folder"))));
    QVERIFY(!copyFile(path(QStringLiteral("missing")), path(QStringLiteral("from-missing")), true));

    // A target folder that cannot be made (a file stands in its place).
    QVERIFY(!copyFile(source, path(QStringLiteral("source.bin/inside.bin")), false));
    // A folder in place of the target file is not removed.
    QVERIFY(QDir().mkpath(path(QStringLiteral("dir-target/keep"))));
    // Even with overwrite on, a folder at the target path makes the copy fail, and the folder and
    // its contents stay.
    QVERIFY(!copyFile(source, path(QStringLiteral("dir-target")), true));
    QVERIFY(dir_exists(path(QStringLiteral("dir-target/keep"))));
}

// A 256 KiB copy under a 64 KiB write limit cannot finish. Replacing the old target must fail
// without cutting it short, and a new target must not appear half-written.
void TestSystemHelpers::failedOverwriteKeepsTheTarget()
{
    const QString source = path(QStringLiteral("big.bin"));
    QVERIFY(TestSupport::writeFileBytes(source, QByteArray(256 * 1024, 'n')));
    const QString target = path(QStringLiteral("target.bin"));
    QVERIFY(TestSupport::writeFileBytes(target, "precious"));
    const QString fresh = path(QStringLiteral("fresh.bin"));
    {
        // The limit holds only in this block; leaving it restores normal writes before the checks
        // below.
        FileSizeLimit limit(64 * 1024);
        QVERIFY(!copyFile(source, target, true));
        // Copying to a name that does not exist yet is tried under the same limit.
        QVERIFY(!copyFile(source, fresh, false));
    }
    // The old target keeps its eight bytes, so the copy must not have written over it in place.
    QCOMPARE(TestSupport::readFileBytes(target), QByteArray("precious"));
    QVERIFY(!QFile::exists(fresh));
    // No temporary files are left beside the target.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({QStringLiteral("big.bin"), QStringLiteral("target.bin")}));
}

void TestSystemHelpers::fullDiskKeepsTheSavedFile_data()
{
    QTest::addColumn<QString>("writer");
    // A few bytes stay in the save file's buffer until it is committed; the full disk shows only then.
    QTest::newRow("a save file committed whole") << QStringLiteral("commit");
    QTest::newRow("a file copied over the target") << QStringLiteral("copy");
    QTest::newRow("the playing track's file") << QStringLiteral("track");
}

// The old target is written, then the small disk is filled, then each writer tries to replace the
// target. Each must report failure, keep the old file, and leave nothing else on the disk.
void TestSystemHelpers::fullDiskKeepsTheSavedFile()
{
    QFETCH(QString, writer);
    if (g_smallDisk.isEmpty()) {
        // Under CI a missing small disk is an error; on other machines the rows are skipped.
        if (qEnvironmentVariableIsSet("CI")) {
            QFAIL("no mount namespace for a small disk here");
        }
        QSKIP("no mount namespace for a small disk here");
    }
    const QString target = g_smallDisk + QStringLiteral("saved.bin");
    QVERIFY(TestSupport::writeFileBytes(target, "precious"));
    const QString source = path(QStringLiteral("source.bin"));
    QVERIFY(TestSupport::writeFileBytes(source, "new content"));
    const QString filler = g_smallDisk + QStringLiteral("filler");
    // The small disk is shared by all rows, so the filler and target are removed even when a check
    // returns early; the next row then finds free space again.
    const auto tidy = qScopeGuard([&] {
        QFile::remove(filler);
        QFile::remove(target);
    });
    // From here the small disk has no free space left.
    QVERIFY(TestSupport::fillDisk(filler));

    bool written = true;
    int error = 0;
    if (writer == QLatin1String("commit")) {
        QSaveFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The write must fully succeed: the 11 bytes only sit in the buffer until commitWhole
        // flushes them.
        QCOMPARE(file.write("new content"), qint64(11));
        // commitWhole also reports the errno of its failure through error.
        written = commitWhole(file, &error);
    } else if (writer == QLatin1String("copy")) {
        written = copyFile(source, target, true);
    } else {
        CurMusicInfo info;
        info.fileId = 7;
        written = info.write(target);
    }
    QVERIFY2(!written, "a write to a full disk reported success");
    if (writer == QLatin1String("commit")) {
        // Only commitWhole gives an errno, and it must be ENOSPC, the full-disk error.
        QCOMPARE(error, ENOSPC);
    }
    // The file saved before is untouched, and nothing of the failed write is left beside it.
    QCOMPARE(TestSupport::readFileBytes(target), QByteArray("precious"));
    // Hidden and System are listed too, so leftover temporary files of any kind would show.
    QCOMPARE(QDir(g_smallDisk).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList({QStringLiteral("filler"), QStringLiteral("saved.bin")}));
}

// Every entry whose name starts with a dot, file or folder, is expected to be left out at any
// depth. Empty folders are copied, and missing parents of the target are made.
void TestSystemHelpers::copyDirectoryTree()
{
    const QString source = path(QStringLiteral("src"));
    QVERIFY(TestSupport::writeFileBytes(source + QStringLiteral("/top.txt"), "top"));
    QVERIFY(TestSupport::writeFileBytes(source + QStringLiteral("/sub/deeper/leaf.txt"), "leaf"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/empty")));
    QVERIFY(TestSupport::writeFileBytes(source + QStringLiteral("/.hidden"), "h"));
    QVERIFY(TestSupport::writeFileBytes(source + QStringLiteral("/.hidden-dir/inside.txt"), "h"));
    QVERIFY(TestSupport::writeFileBytes(source + QStringLiteral("/sub/.also-hidden"), "h"));
    // Neither out nor out/copy exists yet.
    const QString target = path(QStringLiteral("out/copy"));

    QVERIFY(copyDirectory(source, target, false));
    QCOMPARE(TestSupport::readFileBytes(target + QStringLiteral("/top.txt")), QByteArray("top"));
    QCOMPARE(TestSupport::readFileBytes(target + QStringLiteral("/sub/deeper/leaf.txt")), QByteArray("leaf"));
    QVERIFY(dir_exists(target + QStringLiteral("/empty")));
    QVERIFY(!QFile::exists(target + QStringLiteral("/.hidden")));
    QVERIFY(!QFile::exists(target + QStringLiteral("/.hidden-dir")));
    QVERIFY(!QFile::exists(target + QStringLiteral("/sub/.also-hidden")));

    // Again without overwrite: changed targets stay; with overwrite they are replaced.
    QVERIFY(TestSupport::writeFileBytes(target + QStringLiteral("/top.txt"), "edited"));
    QVERIFY(copyDirectory(source, target, false));
    QCOMPARE(TestSupport::readFileBytes(target + QStringLiteral("/top.txt")), QByteArray("edited"));
    QVERIFY(copyDirectory(source, target, true));
    QCOMPARE(TestSupport::readFileBytes(target + QStringLiteral("/top.txt")), QByteArray("top"));

    // A missing source fails and makes no target folder.
    QVERIFY(!copyDirectory(path(QStringLiteral("no-such-folder")), path(QStringLiteral("out2")), false));
    QVERIFY(!QFile::exists(path(QStringLiteral("out2"))));
    // A file given as the source folder is refused.
    QVERIFY(!copyDirectory(source + QStringLiteral("/top.txt"), path(QStringLiteral("out3")), false));
}

void TestSystemHelpers::copyDirectoryStopsAtFirstFailure()
{
    const QString source = path(QStringLiteral("src"));
    QVERIFY(TestSupport::writeFileBytes(source + QStringLiteral("/a.txt"), "a"));
    const QString target = path(QStringLiteral("dst"));
    // A folder where a.txt must go makes the overwriting copy fail.
    QVERIFY(QDir().mkpath(target + QStringLiteral("/a.txt")));
    // With overwrite on, the folder at a.txt still blocks the copy and is not removed.
    QVERIFY(!copyDirectory(source, target, true));
    QVERIFY(dir_exists(target + QStringLiteral("/a.txt")));
    // The target root cannot be made when a file stands in its place.
    QVERIFY(TestSupport::writeFileBytes(path(QStringLiteral("file-root")), "x"));
    // file-root is a file, so the root folder below it cannot be made.
    QVERIFY(!copyDirectory(source, path(QStringLiteral("file-root/dst")), false));
}

void TestSystemHelpers::clipboardRoundTrip()
{
    // A non-ASCII mark checks that the text comes back unchanged.
    clipboard_set_text(QStringLiteral("https://example.com/watch?v=42 ✓"));
    QCOMPARE(clipboard_text(), QStringLiteral("https://example.com/watch?v=42 ✓"));
    // Setting an empty text must replace the old one, not keep it.
    clipboard_set_text(QString());
    QCOMPARE(clipboard_text(), QString());
}

void TestSystemHelpers::systemDescription()
{
    // os_version is the product name and the CPU architecture joined by one space; get_os_version
    // is expected to be empty.
    QCOMPARE(os_version(), QSysInfo::prettyProductName() + QLatin1Char(' ') + QSysInfo::currentCpuArchitecture());
    QCOMPARE(get_os_version(), QString());
}

// Enough means at least a tenth of the volume is free: 999 of 10000 is 9.99 % and fails, while 10
// of 100 passes. A total of 0 means the size is unknown, and the check then lets the work go on.
void TestSystemHelpers::freeSpaceDecision_data()
{
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("enough");
    QTest::newRow("5 %") << qint64(5) << qint64(100) << false;
    QTest::newRow("9.99 %") << qint64(999) << qint64(10000) << false;
    QTest::newRow("10 %") << qint64(10) << qint64(100) << true;
    QTest::newRow("all free") << qint64(100) << qint64(100) << true;
    QTest::newRow("nothing free") << qint64(0) << qint64(100) << false;
    // 200 GiB of 2000 GiB, sizes well beyond 32 bits.
    QTest::newRow("large disk") << qint64(200) * 1024 * 1024 * 1024 << qint64(2000) * 1024 * 1024 * 1024 << true;
    QTest::newRow("unknown size") << qint64(0) << qint64(0) << true;
}

void TestSystemHelpers::freeSpaceDecision()
{
    QFETCH(qint64, available);
    QFETCH(qint64, total);
    QFETCH(bool, enough);
    QCOMPARE(disk_has_free_space(available, total), enough);
}

void TestSystemHelpers::freeSpaceIsCheckedOnTheFolderVolume_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no path: the default download folder") << QString();
    // Neither path exists, yet the check must report on the volume that holds testRoot.
    QTest::newRow("a folder not made yet") << TestSupport::testRoot() + QStringLiteral("/not/made/yet/");
    QTest::newRow("a file in a folder not made yet") << TestSupport::testRoot() + QStringLiteral("/later/a.mp3");
}

void TestSystemHelpers::freeSpaceIsCheckedOnTheFolderVolume()
{
    QFETCH(QString, path);
    // Every folder of the test lies under its root (the download folder too): the check must look at that volume,
    // which its log line names by size, and not at a volume it cannot find.
    const QStorageInfo volume(TestSupport::testRoot());
    QVERIFY(volume.isValid() && volume.bytesTotal() > 0);
    // ignoreMessage also fails the test if the message never comes, so the total size of that
    // volume must be logged, plus a line on what is available.
    QTest::ignoreMessage(QtInfoMsg, QStringLiteral("%1 bytes total").arg(volume.bytesTotal()).toUtf8().constData());
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("bytes available on")));
    check_disk_has_free_space(path);
}

void TestSystemHelpers::fonts()
{
    // Relies on a font file at a fixed system path; a missing file or one that is not a font
    // yields an empty family name.
    QCOMPARE(loadFontFamilyFromFiles(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")),
        QStringLiteral("DejaVu Sans"));
    QCOMPARE(loadFontFamilyFromFiles(path(QStringLiteral("missing.ttf"))), QString());
    QVERIFY(TestSupport::writeFileBytes(path(QStringLiteral("bogus.ttf")), "not a font"));
    QCOMPARE(loadFontFamilyFromFiles(path(QStringLiteral("bogus.ttf"))), QString());
}

// Kinds are matched exactly and with case, so "Channel" is neither account nor channel.
void TestSystemHelpers::listKindsAndQualities_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("account");
    QTest::addColumn<bool>("channel");
    QTest::newRow("tiktok_account") << "tiktok_account" << true << false;
    QTest::newRow("tiktok_account_favorites") << "tiktok_account_favorites" << true << false;
    QTest::newRow("channel") << "channel" << false << true;
    QTest::newRow("yt_channel_streams") << "yt_channel_streams" << false << true;
    QTest::newRow("case-sensitive") << "Channel" << false << false;
    QTest::newRow("playlist") << "playlist" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestSystemHelpers::listKindsAndQualities()
{
    QFETCH(QString, kind);
    QFETCH(bool, account);
    QFETCH(bool, channel);
    QCOMPARE(is_account(kind), account);
    QCOMPARE(is_channel(kind), channel);

    // The first argument is treated as bit flags, with 2 as the video bit. With both 1 and 2 set
    // only the video rule applies, so 320 fails. With 1 alone, 128 and 196 pass and 256 does not;
    // 8 sets neither bit and passes nothing.
    QVERIFY(is_show_quality(2, 1080));
    QVERIFY(is_show_quality(3, 4320));
    QVERIFY(!is_show_quality(3, 320)); // the video bit decides
    QVERIFY(is_show_quality(1, 196));
    QVERIFY(is_show_quality(1, 128));
    QVERIFY(!is_show_quality(1, 256));
    QVERIFY(!is_show_quality(8, 720));
}

// AdjustText wraps words to a pixel width by putting line breaks between them. Joining the lines
// with single spaces must give back the text, so each break takes the place of exactly one space
// and no line keeps one at its end.
void TestSystemHelpers::adjustText()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    // Empty text stays empty at any width.
    QCOMPARE(AdjustText(QString(), font, 100), QString());
    QCOMPARE(AdjustText(QStringLiteral("short"), font, 1000), QStringLiteral("short"));
    const QString text = QStringLiteral("one two three four five six seven eight nine ten");
    const QString wrapped = AdjustText(text, font, 60);
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    // At 60 pixels, ten words need more than two lines.
    QVERIFY(lines.size() > 2);
    for (const QString &line : lines) {
        QVERIFY(!line.endsWith(QLatin1Char(' ')));
    }
    QCOMPARE(lines.join(QLatin1Char(' ')), text);
}

QTEST_MAIN(TestSystemHelpers)
#include "TestSystemHelpers.moc"
