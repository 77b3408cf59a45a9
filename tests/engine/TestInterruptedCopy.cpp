// Filing into a save folder on another file system copies the download under a temporary name of the program's own
// and renames it once complete. A program killed during that copy leaves the partial file beside the name it was
// filing to; the next filing to that name clears it, so killed copies never pile up, and leaves every other file
// beside it alone, whatever it looks like. The save folder is a tmpfs of the test's own (a mount namespace), the
// download a pipe in the downloading folder, which holds the copy half-way until the filing process has been killed
// for real.

#include "config/StoragePath.h"
#include "data/LibraryItem.h"
#include "engine/ArchiveJob.h"
#include "support/Prerequisites.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
// The child process: files argv[2] (a download) into the save folder argv[3] under the title argv[4].
constexpr char kFileChild[] = "--file-download";

// A save folder on a file system of its own; empty where the system allows no mount namespace.
QString g_otherDisk;

const QString kTitle = QStringLiteral("Title");

ArchiveJob videoJob(const QString &source, const QString &folder, const QString &title)
{
    ArchiveJob job;
    job.fileId = 1;
    job.sourcePath = source;
    job.folder = folder;
    job.kind = FILE_VIDEO;
    job.title = title;
    job.format = QStringLiteral("mp4");
    return job;
}

int fileInChild(int argc, char **argv)
{
    if (argc < 5 || !TestSupport::joinTestEnvironment()) {
        return 2;
    }
    QCoreApplication app(argc, argv);
    ArchiveJob job =
        videoJob(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    job.run();
    return job.moved ? 0 : 1;
}

// The names in `folder` that start with a dot.
QStringList hiddenNames(const QString &folder)
{
    QStringList names;
    for (const QString &name :
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (name.startsWith(QLatin1Char('.'))) {
            names << name;
        }
    }
    return names;
}

} // namespace

class TestInterruptedCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedCopiesAreClearedByTheNextFiling();
    void filesBesideTheTarget_data();
    void filesBesideTheTarget();

private:
    // Starts filing a download into the save folder in a child process and kills it once the copy holds part of
    // the file; returns the partial copy's name.
    QString fileAndKillHalfWay();

    QString m_videoFolder;
};

void TestInterruptedCopy::initTestCase()
{
    REQUIRE_PREREQUISITE(
        !g_otherDisk.isEmpty(), QStringLiteral("a mount namespace for a file system of the test's own"));
    m_videoFolder = g_otherDisk + QStringLiteral("video/");
    QVERIFY(QDir().mkpath(m_videoFolder));
}

void TestInterruptedCopy::cleanupTestCase()
{
    if (!g_otherDisk.isEmpty()) {
        QVERIFY(TestSupport::unmountSmallDisk(g_otherDisk));
    }
}

QString TestInterruptedCopy::fileAndKillHalfWay()
{
    // The download is a pipe that the test holds open: the filing reads what was written and then waits for more,
    // half-way through its copy, until it is killed.
    const QString source = StoragePath::defaultDownloadingPath() + QStringLiteral("{cut-short}.mp4");
    QFile::remove(source);
    if (::mkfifo(QFile::encodeName(source).constData(), 0600) != 0) {
        qWarning("mkfifo: %s", std::strerror(errno));
        return QString();
    }
    // Open for reading and writing, so that opening it waits for no other end; writes never wait either, whatever
    // the pipe holds here.
    const int pipe = ::open(QFile::encodeName(source).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0) {
        return QString();
    }
    // More than the format check reads ahead, so that the rest reaches the copy.
    const QByteArray data(32 * 1024, 'x');
    qint64 written = 0;
    const QStringList before = hiddenNames(m_videoFolder);
    QString partial;
    const auto copyHalfWay = [&] {
        while (written < data.size()) {
            const ssize_t put = ::write(pipe, data.constData() + written, size_t(data.size() - written));
            if (put <= 0) {
                break;
            }
            written += put;
        }
        for (const QString &name : hiddenNames(m_videoFolder)) {
            if (!before.contains(name) && QFileInfo(m_videoFolder + name).size() > 0) {
                partial = name;
            }
        }
        return !partial.isEmpty();
    };
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(
        QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFileChild), source, g_otherDisk, kTitle});
    // Until QProcess has heard that the child runs, its state says "starting", even once the child has copied: a
    // busy machine can hold the test that long.
    if (!child.waitForStarted(30000)) {
        qWarning("the filing process did not start: %s", qPrintable(child.errorString()));
        return QString();
    }
    [&] { QTRY_VERIFY_WITH_TIMEOUT(copyHalfWay() || child.state() == QProcess::NotRunning, 30000); }();
    const bool running = child.state() == QProcess::Running;
    child.kill();
    child.waitForFinished(10000);
    ::close(pipe);
    QFile::remove(source);
    if (!running || child.exitStatus() != QProcess::CrashExit) {
        qWarning("the filing process ended before it was killed (exit code %d)", child.exitCode());
        return QString();
    }
    return partial;
}

void TestInterruptedCopy::killedCopiesAreClearedByTheNextFiling()
{
    // The first kill leaves its partial copy; the second filing, killed as well, clears it and leaves only its own.
    const QRegularExpression copyName(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.Title\\.mp4\\.[A-Za-z0-9]{6}\\.korvane-copy")));
    const QString first = fileAndKillHalfWay();
    QVERIFY(!first.isEmpty());
    QVERIFY2(copyName.match(first).hasMatch(), qPrintable(first));
    QCOMPARE(hiddenNames(m_videoFolder), QStringList{first});
    const QString second = fileAndKillHalfWay();
    QVERIFY(!second.isEmpty());
    QVERIFY2(copyName.match(second).hasMatch(), qPrintable(second));
    QCOMPARE(hiddenNames(m_videoFolder), QStringList{second});

    // The next filing runs to its end: the download lies under its name, and of the killed copies nothing is left.
    const QString source = StoragePath::defaultDownloadingPath() + QStringLiteral("{whole}.mp4");
    const QByteArray whole(3 * 4096, 'y');
    QVERIFY(TestSupport::writeFileBytes(source, whole));
    ArchiveJob job = videoJob(source, g_otherDisk, kTitle);
    job.run();
    ArchiveJob::removeNote(source);
    QVERIFY(job.moved);
    QCOMPARE(job.destination, m_videoFolder + QStringLiteral("Title.mp4"));
    QCOMPARE(TestSupport::readFileBytes(job.destination), whole);
    QVERIFY(!QFileInfo::exists(source));
    QCOMPARE(QDir(m_videoFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("Title.mp4")});
}

void TestInterruptedCopy::filesBesideTheTarget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type"); // "file", "folder" or "link"
    QTest::addColumn<bool>("kept");
    // Files of the user and of other programs, however much they look like a copy of ours, stay.
    QTest::newRow("the user's backup") << ".Title.mp4.backup"
                                       << "file" << true;
    QTest::newRow("the user's edit") << ".Title.mp4.edited"
                                     << "file" << true;
    // Also how builds before this one named their copies: it cannot be told from another program's file.
    QTest::newRow("another program's temporary file") << ".Title.mp4.Zq81Kp"
                                                      << "file" << true;
    QTest::newRow("a copy to another name") << ".Title(1).mp4.Ab12Cd.korvane-copy"
                                            << "file" << true;
    QTest::newRow("a copy of another extension") << ".Title.mp3.Ab12Cd.korvane-copy"
                                                 << "file" << true;
    QTest::newRow("not hidden") << "Title.mp4.Ab12Cd.korvane-copy"
                                << "file" << true;
    QTest::newRow("five characters") << ".Title.mp4.Ab12C.korvane-copy"
                                     << "file" << true;
    QTest::newRow("seven characters") << ".Title.mp4.Ab12Cde.korvane-copy"
                                      << "file" << true;
    QTest::newRow("not a letter or digit") << ".Title.mp4.Ab-2Cd.korvane-copy"
                                           << "file" << true;
    QTest::newRow("more after the mark") << ".Title.mp4.Ab12Cd.korvane-copy.bak"
                                         << "file" << true;
    QTest::newRow("a folder") << ".Title.mp4.Ab12Cd.korvane-copy"
                              << "folder" << true;
    QTest::newRow("a link") << ".Title.mp4.Ab12Cd.korvane-copy"
                            << "link" << true;
    // The program's own copy that a kill cut short goes.
    QTest::newRow("a killed copy of this program") << ".Title.mp4.Ab12Cd.korvane-copy"
                                                   << "file" << false;
}

void TestInterruptedCopy::filesBesideTheTarget()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, kept);
    QVERIFY(QDir(m_videoFolder).removeRecursively());
    QVERIFY(QDir().mkpath(m_videoFolder));
    const QByteArray beside = "a file lying beside the target";
    const QString path = m_videoFolder + name;
    const QString pointedAt = g_otherDisk + QStringLiteral("pointed-at.txt");
    if (type == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (type == QLatin1String("link")) {
        QVERIFY(TestSupport::writeFileBytes(pointedAt, beside));
        QVERIFY(QFile::link(pointedAt, path));
    } else {
        QVERIFY(TestSupport::writeFileBytes(path, beside));
    }

    const QString source = StoragePath::defaultDownloadingPath() + QStringLiteral("{beside}.mp4");
    const QByteArray download(2 * 4096, 'z');
    QVERIFY(TestSupport::writeFileBytes(source, download));
    ArchiveJob job = videoJob(source, g_otherDisk, kTitle);
    job.run();
    ArchiveJob::removeNote(source);
    QVERIFY(job.moved);
    QCOMPARE(job.destination, m_videoFolder + QStringLiteral("Title.mp4"));
    QCOMPARE(TestSupport::readFileBytes(job.destination), download);

    const QFileInfo left(path);
    QCOMPARE(left.exists() || left.isSymLink(), kept);
    if (kept && type == QLatin1String("file")) {
        QCOMPARE(TestSupport::readFileBytes(path), beside);
    }
    if (type == QLatin1String("link")) {
        QCOMPARE(TestSupport::readFileBytes(pointedAt), beside);
    }
    QStringList expected{QStringLiteral("Title.mp4")};
    if (kept) {
        expected << name;
    }
    expected.sort();
    QStringList names =
        QDir(m_videoFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    QCOMPARE(names, expected);
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kFileChild) == 0) {
        return fileInChild(argc, argv);
    }
    TestSupport::initTestEnvironment();
    // Before any thread starts: the save folder on a file system of its own, so filing copies instead of renaming.
    const QString folder = QDir(TestSupport::testRoot()).filePath(QStringLiteral("other-disk"));
    if (TestSupport::mountSmallDisk(folder, 4 * 1024 * 1024)) {
        g_otherDisk = folder + QLatin1Char('/');
    }
    QCoreApplication app(argc, argv);
    TestInterruptedCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestInterruptedCopy.moc"
