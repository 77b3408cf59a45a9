// Filing into a save folder on another file system copies the download. A program killed during that copy leaves the
// copy's hidden partial file beside the name it was filing to; the next filing to that name clears it, so killed
// copies never pile up, and leaves every other file beside it alone. The save folder is a tmpfs of the test's own
// (a mount namespace), the download a pipe in the downloading folder, which holds the copy half-way until the
// filing process has been killed for real.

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
    const QString first = fileAndKillHalfWay();
    QVERIFY(!first.isEmpty());
    QVERIFY2(first.startsWith(QStringLiteral(".Title.mp4.")), qPrintable(first));
    QCOMPARE(hiddenNames(m_videoFolder), QStringList{first});
    const QString second = fileAndKillHalfWay();
    QVERIFY(!second.isEmpty());
    QCOMPARE(hiddenNames(m_videoFolder), QStringList{second});

    // Files that merely look alike stay: other lengths or characters, another name's copy, a folder, a link (and
    // what it points at), a name without the dot.
    const QByteArray users = "the user's own file";
    const QStringList alike{QStringLiteral(".Title.mp4.Ab12C"),
        QStringLiteral(".Title.mp4.Ab12Cde"),
        QStringLiteral(".Title.mp4.Ab-2Cd"),
        QStringLiteral(".Title(1).mp4.Ab12Cd"),
        QStringLiteral(".Title.mp3.Ab12Cd"),
        QStringLiteral("Title.mp4.Ab12Cd")};
    for (const QString &name : alike) {
        QVERIFY(TestSupport::writeFileBytes(m_videoFolder + name, users));
    }
    QVERIFY(QDir().mkpath(m_videoFolder + QStringLiteral(".Title.mp4.Folder")));
    const QString pointedAt = g_otherDisk + QStringLiteral("kept.txt");
    QVERIFY(TestSupport::writeFileBytes(pointedAt, users));
    QVERIFY(QFile::link(pointedAt, m_videoFolder + QStringLiteral(".Title.mp4.Link01")));

    // The next filing runs to its end: the download lies under its name, and of the killed copies nothing is left.
    const QString source = StoragePath::defaultDownloadingPath() + QStringLiteral("{whole}.mp4");
    const QByteArray whole(3 * 4096, 'y');
    QVERIFY(TestSupport::writeFileBytes(source, whole));
    ArchiveJob job = videoJob(source, g_otherDisk, kTitle);
    job.run();
    QVERIFY(job.moved);
    QCOMPARE(job.destination, m_videoFolder + QStringLiteral("Title.mp4"));
    QCOMPARE(TestSupport::readFileBytes(job.destination), whole);
    QVERIFY(!QFileInfo::exists(source));
    QStringList expected = alike;
    expected << QStringLiteral(".Title.mp4.Folder") << QStringLiteral(".Title.mp4.Link01")
             << QStringLiteral("Title.mp4");
    expected.sort();
    QStringList left =
        QDir(m_videoFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, expected);
    for (const QString &name : alike) {
        QCOMPARE(TestSupport::readFileBytes(m_videoFolder + name), users);
    }
    QCOMPARE(TestSupport::readFileBytes(pointedAt), users);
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
