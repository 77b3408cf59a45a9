// Links that cannot be downloaded, pasted as a user would: through the title bar's paste dialog of the main window,
// parsed and fetched by the real engine from a loopback site, recorded in the real database. Each ends in exactly
// one final state within a bounded time: the item is failed with its code, that failure is announced once, and the
// library row carries it, so the item reads back failed on the next start instead of "downloading" for ever. That
// holds too when the engine takes no call at all.

#include "app/AppObjects.h"
#include "common/SystemHelpers.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "data/Database.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasteUrlDialog.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>

#include <sys/resource.h>

#include <csignal>
#include <memory>

using TestSupport::HttpRequest;
using TestSupport::HttpResponse;
using TestSupport::MediaFixtureSite;

namespace
{
// Generous for a loaded machine: a failure is known within a few seconds.
constexpr int kEndTimeoutMs = 90000;
// The file-size limit that stands in for a full disk: the download's writes fail once its file reaches it.
constexpr rlim_t kRoomBytes = 4 * 1024 * 1024;
constexpr qint64 kLargeFileBytes = 24 * 1024 * 1024;

// Lowers the process's file-size limit for the life of the object: writes beyond it fail (EFBIG) as on a full
// disk. The signal the kernel would send instead is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_saved = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_saved);
    }
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_saved)(int) = SIG_DFL;
    bool m_active = false;
};
} // namespace

class TestPasteFailures : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        // Pages are read by the engine's own page reader, never by a program installed on the machine.
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void failedLinkEndsFailedOnce_data();
    void failedLinkEndsFailedOnce();

private:
    // Copies the link, presses the title bar's paste button and, in the dialog, picks MP4 and presses Download.
    LibraryItemPtr paste(const QString &link, const QString &screenshot);

    MediaFixtureSite m_site;
    QString m_refusedLink;
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<MainWindow> m_window;
};

void TestPasteFailures::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    m_site.server().route(QStringLiteral("/media/gone.mp4"), [](const HttpRequest &) {
        HttpResponse missing = HttpResponse::text("not here");
        missing.status = 404;
        return missing;
    });
    m_site.server().route(QStringLiteral("/media/large.mp4"), HttpResponse::pattern(kLargeFileBytes));
    m_site.put(QStringLiteral("/watch/gone.html"),
        "<html><head><title>Gone</title></head><body><video src=\"/media/gone.mp4\"></video></body></html>",
        "text/html");
    m_site.put(QStringLiteral("/watch/nothing.html"),
        "<html><head><title>Nothing to see</title></head><body><p>No media on this page.</p></body></html>",
        "text/html");
    m_site.put(QStringLiteral("/watch/large.html"),
        "<html><head><title>Large</title></head><body><video src=\"/media/large.mp4\"></video></body></html>",
        "text/html");
    // A loopback port that nothing listens on any more.
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        m_refusedLink = QStringLiteral("http://127.0.0.1:%1/x").arg(probe.serverPort());
    }

    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    Brelvox::Instance()->CheckUpdateYoutbueDl(TestSupport::testRoot() + QStringLiteral("/data/\"/nowhere/python3.zip"));
    TestSupport::quietRoadSettings();

    m_window = std::make_unique<MainWindow>();
    QCoreApplication::instance()->installEventFilter(m_window.get());
    m_window->setGeometry(40, 40, 1100, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPasteFailures::cleanupTestCase()
{
    DialogRunner::clearAnswers();
    m_window.reset();
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

LibraryItemPtr TestPasteFailures::paste(const QString &link, const QString &screenshot)
{
    clipboard_set_text(link);
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    bool answered = false;
    DialogRunner::setNextAnswer([&](QDialog *shown) {
        auto *dialog = qobject_cast<PasteUrlDialog *>(shown);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText(), link);
        auto *formats = dialog->findChild<QComboBox *>(QStringLiteral("parseFormatCombo"));
        formats->setCurrentIndex(formats->findText(QStringLiteral("MP4")));
        TestSupport::saveScreenshot(dialog, screenshot);
        auto *download = dialog->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"));
        QVERIFY(download->isEnabled());
        download->click();
        answered = true;
    });
    m_window->findChild<QPushButton *>(QStringLiteral("title_pasteBtn"))->click();
    if (!answered || inserted.isEmpty()) {
        return LibraryItemPtr();
    }
    return inserted.first().at(0).value<LibraryItemPtr>();
}

void TestPasteFailures::failedLinkEndsFailedOnce_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("engineStopped");

    QTest::newRow("refused connection") << QString() << false << false;
    QTest::newRow("HTTP 404 link") << QStringLiteral("/media/gone.mp4") << false << false;
    QTest::newRow("page whose media answers 404") << QStringLiteral("/watch/gone.html") << false << false;
    QTest::newRow("page without media") << QStringLiteral("/watch/nothing.html") << false << false;
    QTest::newRow("full disk") << QStringLiteral("/watch/large.html") << true << false;
    // The engine takes no more calls (it has stopped, as at quit, or could not be loaded): last, it stays so.
    QTest::newRow("engine refuses the call") << QStringLiteral("/watch/large.html") << false << true;
}

void TestPasteFailures::failedLinkEndsFailedOnce()
{
    QFETCH(QString, link);
    QFETCH(bool, fullDisk);
    QFETCH(bool, engineStopped);
    const QString url = link.isEmpty() ? m_refusedLink : m_site.url(link);
    DataManage *hub = DataManage::Instance();

    // Every announcement of a failed state, as the downloading page receives it.
    QVector<int> failures;
    const QMetaObject::Connection watch =
        connect(hub, &DataManage::sUpdateLibraryItem, this, [&failures](const LibraryItemPtr &item) {
            if (item->getProgressState() & PROGRESS_FAILED) {
                failures << item->fileId;
            }
        });
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);

    std::unique_ptr<FileSizeLimit> limit;
    if (fullDisk) {
        limit = std::make_unique<FileSizeLimit>(kRoomBytes);
        QVERIFY(limit->active());
    }
    if (engineStopped) {
        Brelvox::Instance()->TerminationAll();
    }
    const LibraryItemPtr item = paste(url, QStringLiteral("paste-failure-") + QTest::currentDataTag());
    QVERIFY(item);
    QVERIFY(item->isDownloading());
    // A disk that fills is told once, with the warning the user can take to the settings from.
    bool warned = false;
    if (fullDisk) {
        DialogRunner::setNextAnswer([&warned](QDialog *shown) {
            warned = qobject_cast<DiskFullDialog *>(shown) != nullptr;
            shown->reject();
        });
    }

    QTRY_VERIFY_WITH_TIMEOUT(item->getProgressState() & PROGRESS_FAILED, kEndTimeoutMs);
    if (fullDisk) {
        QTRY_VERIFY2(warned, "the disk-full warning");
    }
    limit.reset();
    const int code = item->getHttpCode();
    QVERIFY2(code != 200 && code != 206 && code != 0, qPrintable(QString::number(code)));
    QVERIFY(item->isDownloading());
    QCOMPARE(archived.count(), 0);

    // The row says so: read back, the record is failed with the same code (and still a download, to be retried).
    QVERIFY(hub->waitForDatabaseWrites(30000));
    QVERIFY(Database::Instance()->flushLibraryQueue());
    const LibraryItemPtr row = Database::Instance()->libraryGetByFileId(item->fileId);
    QVERIFY(row);
    QCOMPARE(row->getProgressState(), int(PROGRESS_FAILED));
    QCOMPARE(row->getHttpCode(), code);
    QVERIFY(row->medialocation & FILE_DOWNLOADING);

    // One final state: whatever else the engine still reports for it, the failure is announced once.
    QTRY_COMPARE(failures.count(item->fileId), 1);
    QCoreApplication::processEvents();
    QCOMPARE(failures.count(item->fileId), 1);
    QCOMPARE(item->getHttpCode(), code);
    QVERIFY(!item->getDownloadErrorString().isEmpty());
    disconnect(watch);
    if (fullDisk) {
        // Nothing of the cut-short download reached the save folder.
        QCOMPARE(archived.count(), 0);
    }
}

QTEST_MAIN(TestPasteFailures)
#include "TestPasteFailures.moc"
