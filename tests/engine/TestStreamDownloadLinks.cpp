// A stream download through the hub and the real engine, from a loopback site of real media, with symbolic links to
// the user's own files put where the download keeps its work: in place of its work folder, of a piece and of the
// joined stream. The download fails with the file error, the user's files keep their contents, and removing the
// download from the library takes nothing of theirs with it.

#include "app/AppObjects.h"
#include "config/StoragePath.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using TestSupport::MediaFixtureSite;

class TestStreamDownloadLinks : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linksToTheUsersFilesNeverFollowed_data();
    void linksToTheUsersFilesNeverFollowed();

private:
    MediaFixtureSite m_site;
    std::unique_ptr<AppObjects> m_objects;
    DataManage *m_hub = nullptr;
};

void TestStreamDownloadLinks::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    REQUIRE_PREREQUISITE(MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QString error;
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    m_hub = DataManage::Instance();
}

void TestStreamDownloadLinks::cleanupTestCase()
{
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestStreamDownloadLinks::linksToTheUsersFilesNeverFollowed_data()
{
    // Where the link stands inside the work folder beside the download's file ("" for the work folder itself), and
    // whether it points to the user's folder or to a file in it.
    QTest::addColumn<QString>("inWorkFolder");
    QTest::addColumn<bool>("toFolder");
    QTest::newRow("work folder") << QString() << true;
    QTest::newRow("piece") << QStringLiteral("s0/000000.piece") << false;
    QTest::newRow("joined stream") << QStringLiteral("joined0.ts") << false;
}

void TestStreamDownloadLinks::linksToTheUsersFilesNeverFollowed()
{
    QFETCH(QString, inWorkFolder);
    QFETCH(bool, toFolder);
    QTemporaryDir user(QDir(TestSupport::testRoot()).filePath(QStringLiteral("user-XXXXXX")));
    QVERIFY(user.isValid());
    const QMap<QString, QByteArray> userFiles{
        {QStringLiteral("notes.txt"), "remember"}, {QStringLiteral("thesis.odt"), "chapter one"}};
    for (auto file = userFiles.cbegin(); file != userFiles.cend(); ++file) {
        QFile written(user.filePath(file.key()));
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(file.value()), qint64(file.value().size()));
    }
    const auto userFilesKept = [&] {
        QStringList differ;
        const QStringList present = QDir(user.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        if (present != QStringList(userFiles.keys())) {
            differ << QStringLiteral("the user's folder holds: ") + present.join(QStringLiteral(", "));
        }
        for (auto file = userFiles.cbegin(); file != userFiles.cend(); ++file) {
            QFile kept(user.filePath(file.key()));
            if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != file.value()) {
                differ << file.key() + QStringLiteral(" changed");
            }
        }
        return differ.join(QStringLiteral("; "));
    };

    const QJsonObject video{
        {QStringLiteral("link"), m_site.url(QStringLiteral("/hls/master.m3u8"))}, {QStringLiteral("quality"), 240}};
    const QJsonObject request{{QStringLiteral("name"), QStringLiteral("Lecture %1").arg(QTest::currentDataTag())},
        {QStringLiteral("ext"), QStringLiteral("m3u8")},
        {QStringLiteral("downloadUrl"), m_site.url(QStringLiteral("/page/lecture.html"))},
        {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("bit"), 2}, {QStringLiteral("video"), video}}}};
    QSignalSpy inserted(m_hub, &DataManage::sInsertLibraryItem);
    m_hub->download(request, false);
    QCOMPARE(inserted.count(), 1);
    const LibraryItemPtr item = inserted.first().value(0).value<LibraryItemPtr>();
    QVERIFY(item);
    // The engine reads the playlist from the site, which answers only once this thread turns its event loop again:
    // the links are in place before the download can fetch anything.
    const QFileInfo file(item->path);
    const QString workFolder = file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".parts");
    const QString link = inWorkFolder.isEmpty() ? workFolder : workFolder + QLatin1Char('/') + inWorkFolder;
    QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
    QVERIFY(QFile::link(toFolder ? user.path() : user.filePath(QStringLiteral("thesis.odt")), link));

    const auto ended = [&item] { return !item->isDownloading() || (item->getProgressState() & PROGRESS_FAILED); };
    QTRY_VERIFY_WITH_TIMEOUT(ended(), 60000);
    QCOMPARE(userFilesKept(), QString());
    QVERIFY2(item->isDownloading() && (item->getProgressState() & PROGRESS_FAILED), "the download did not fail");
    QCOMPARE(item->httpCode, 98); // the file error
    QVERIFY(QFileInfo(link).isSymLink());

    // Removed from the library, the download's work folder goes, a link in its place as itself.
    m_hub->removeLibrary(item);
    const auto workFolderGone = [&workFolder] {
        return !QFileInfo(workFolder).isSymLink() && !QFileInfo::exists(workFolder);
    };
    QTRY_VERIFY_WITH_TIMEOUT(workFolderGone(), 60000);
    QCOMPARE(userFilesKept(), QString());
}

QTEST_MAIN(TestStreamDownloadLinks)
#include "TestStreamDownloadLinks.moc"
