// The road of a quit in the middle of downloads, in a real window: two videos pasted from a loopback site that sends
// them slowly start downloading, the window is closed through its close sequence while both are under way, and the
// program ends. A second start over the same folders lists both stopped in the active-downloads page; Start All
// carries them on from what they had, and each ends in the video folder byte for byte as the site sends it.
//
// The engine runs once per process, so each start of the program is a process of its own: this executable run again
// with the name of the start, on the test's folders. The test itself serves the site and checks the files.

#include "app/AppObjects.h"
#include "common/SystemHelpers.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "library/DownloadingOperateWd.h"
#include "library/DownloadingWd.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasteUrlDialog.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <cstring>
#include <memory>

using TestSupport::HttpResponse;
using TestSupport::MediaFixtureSite;

namespace
{

constexpr char kFirstStart[] = "--first-start";
constexpr char kSecondStart[] = "--second-start";
// Each start ends well within this, even on a loaded machine.
constexpr int kStartTimeoutMs = 240000;
constexpr int kDownloadTimeoutMs = 180000;
// The active-downloads page of the middle area.
constexpr int kDownloadingPage = 0x80;
// The titles the site's pages give; the archived files are named after them.
const QStringList kTitles{QStringLiteral("Slow one"), QStringLiteral("Slow two")};

} // namespace

// One start of the program, driven through its window.
class ProgramStart : public QObject
{
    Q_OBJECT

public:
    ProgramStart(bool second, QStringList links)
        : m_second(second)
        , m_links(std::move(links))
    {
    }

private slots:
    void initTestCase()
    {
        m_objects = TestSupport::makeAppObjects();
        QVERIFY(InitSkin());
        TestSupport::quietRoadSettings();
        // Both downloads run side by side.
        Config::Instance()->setSettingMaxDownloadTasks(3);
        m_window = std::make_unique<MainWindow>();
        // Half a second after it is made, the middle area loads the stored records; the user acts after that.
        QSignalSpy loaded(DataManage::Instance(), &DataManage::sAllLibraryData);
        QCoreApplication::instance()->installEventFilter(m_window.get());
        m_window->setGeometry(40, 40, 1100, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(loaded.count() == 1 || loaded.wait(30000));
    }

    void start()
    {
        if (m_second) {
            resumeAndFinish();
        } else {
            pasteAndQuit();
        }
    }

    void cleanupTestCase()
    {
        DialogRunner::clearAnswers();
        m_window.reset();
        m_objects.reset();
    }

private:
    DownloadingWd *downloadingPage() const { return m_window->findChild<DownloadingWd *>(); }

    // Copies the link, presses the title bar's paste button and, in the dialog, picks MP4 and presses Download.
    LibraryItemPtr paste(const QString &link)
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

    void pasteAndQuit()
    {
        QList<LibraryItemPtr> items;
        for (const QString &link : qAsConst(m_links)) {
            const LibraryItemPtr item = paste(link);
            QVERIFY(item);
            items << item;
        }
        m_window->midWd()->onSwitchToPage(kDownloadingPage, true);
        // Both under way: bytes of each have arrived, and neither is anywhere near its end.
        for (const LibraryItemPtr &item : qAsConst(items)) {
            QTRY_VERIFY_WITH_TIMEOUT(item->getDownloadedSize() > 0, kDownloadTimeoutMs);
            QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
            QVERIFY(item->isDownloading());
        }
        QTRY_COMPARE(downloadingPage()->rowCount(), 2);
        TestSupport::saveScreenshot(m_window.get(), QStringLiteral("road-resume-1-downloading"));

        // Quit through the window's close button while both run.
        QSignalSpy quit(m_window.get(), &MainWindow::sQuitStarted);
        int ended = 0;
        m_window->setEndProgram([&ended] {
            ++ended;
            Brelvox::Instance()->TerminationAll();
        });
        auto *close = m_window->findChild<QPushButton *>(QStringLiteral("title_closebtn"));
        QVERIFY(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(quit.count() == 1 || quit.wait(30000));
        QTRY_COMPARE(ended, 1);
        for (const LibraryItemPtr &item : qAsConst(items)) {
            QVERIFY(item->isDownloading());
        }
        QCOMPARE(Database::Instance()->libraryQueueSize(), 0);
    }

    void resumeAndFinish()
    {
        DownloadingWd *page = downloadingPage();
        QVERIFY(page);
        // Both are listed again, stopped.
        QTRY_COMPARE_WITH_TIMEOUT(page->rowCount(), 2, 30000);
        m_window->midWd()->onSwitchToPage(kDownloadingPage, true);
        TestSupport::saveScreenshot(m_window.get(), QStringLiteral("road-resume-2-listed-after-restart"));

        QSignalSpy archived(DataManage::Instance(), &DataManage::sArchivesLibraryItem);
        auto *startAll = page->findChild<QPushButton *>(QStringLiteral("downloading_startallBtn"));
        QVERIFY(startAll && startAll->isVisible());
        QTest::mouseClick(startAll, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 2, kDownloadTimeoutMs);
        QTRY_VERIFY(!DataManage::Instance()->isArchiving());
        QTRY_COMPARE(page->rowCount(), 0);
        TestSupport::saveScreenshot(m_window.get(), QStringLiteral("road-resume-3-finished"));
        for (const QVariantList &signal : qAsConst(archived)) {
            const LibraryItemPtr item = signal.at(0).value<LibraryItemPtr>();
            QVERIFY2(!(item->getProgressState() & PROGRESS_FAILED), qPrintable(item->getDownloadErrorString()));
            QCOMPARE(item->medialocation, int(FILE_VIDEO));
        }
        QVERIFY(DataManage::Instance()->waitForDatabaseWrites(30000));
    }

    bool m_second;
    QStringList m_links;
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<MainWindow> m_window;
};

class TestResumeAfterQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quitWhileDownloadingThenResume();

private:
    // Runs one start of the program; false (with its output in the log) when it did not pass.
    bool runStart(const char *which);

    MediaFixtureSite m_site;
    QByteArray m_clip;
};

void TestResumeAfterQuit::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    QFile clip(m_site.folder() + QStringLiteral("/media/clip.mp4"));
    QVERIFY(clip.open(QIODevice::ReadOnly));
    m_clip = clip.readAll();
    QVERIFY(m_clip.size() > 20000);
    // Each file takes about twenty seconds on one connection, so the quit comes while both run.
    for (int i = 0; i < kTitles.size(); ++i) {
        HttpResponse slow;
        slow.body = m_clip;
        slow.acceptRanges = true;
        slow.bytesPerSecond = m_clip.size() / 20;
        slow.headers.append({QByteArray("Content-Type"), QByteArray("video/mp4")});
        slow.headers.append({QByteArray("ETag"), QByteArray("\"clip\"")});
        m_site.server().route(QStringLiteral("/media/slow%1.mp4").arg(i), slow);
        m_site.put(QStringLiteral("/watch/slow%1.html").arg(i),
            "<html><head><title>" + kTitles.at(i).toUtf8() + "</title></head><body><video src=\"/media/slow"
                + QByteArray::number(i) + ".mp4\"></video></body></html>",
            "text/html");
    }
}

bool TestResumeAfterQuit::runStart(const char *which)
{
    QProcess start;
    start.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QString::fromLatin1(which)};
    for (int i = 0; i < kTitles.size(); ++i) {
        arguments << m_site.url(QStringLiteral("/watch/slow%1.html").arg(i));
    }
    // The site is served by this process's event loop, which runs while the start does.
    qRegisterMetaType<QProcess::ExitStatus>();
    QSignalSpy finished(&start, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    start.start(QCoreApplication::applicationFilePath(), arguments);
    const bool ended = finished.wait(kStartTimeoutMs);
    const bool passed = ended && start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0;
    if (!passed) {
        start.kill();
        qWarning().noquote() << which << "did not pass:\n" << start.readAll();
    }
    return passed;
}

void TestResumeAfterQuit::quitWhileDownloadingThenResume()
{
    // The first start checks that both were still under way when it quit.
    QVERIFY(runStart(kFirstStart));
    const int requestsBeforeRestart = m_site.server().requests().size();

    QVERIFY(runStart(kSecondStart));
    // Each file is whole and exactly what the site sent.
    const QString folder = [] {
        const std::unique_ptr<AppObjects> objects = TestSupport::makeAppObjects();
        return StoragePath::Instance()->locationVideoDir();
    }();
    for (const QString &title : kTitles) {
        QFile file(folder + QLatin1Char('/') + title + QStringLiteral(".mp4"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QVERIFY2(file.readAll() == m_clip, qPrintable(title));
    }
    // Carried on from what each had: after the restart, each file was asked for from a byte past its start.
    const QList<TestSupport::HttpRequest> requests = m_site.server().requests().mid(requestsBeforeRestart);
    for (int i = 0; i < kTitles.size(); ++i) {
        bool resumed = false;
        for (const TestSupport::HttpRequest &request : requests) {
            const QByteArray range = request.headers.value("range");
            if (request.path == QStringLiteral("/media/slow%1.mp4").arg(i) && range.startsWith("bytes=")) {
                resumed = resumed || range.mid(6).split('-').value(0).toLongLong() > 0;
            }
        }
        if (!resumed) {
            for (const TestSupport::HttpRequest &request : m_site.server().requests()) {
                qInfo() << request.method << request.path << request.headers.value("range");
            }
        }
        QVERIFY2(resumed, qPrintable(kTitles.at(i) + QStringLiteral(" was fetched again from its start")));
    }
}

int main(int argc, char **argv)
{
    const bool programStart =
        argc > 1 && (std::strcmp(argv[1], kFirstStart) == 0 || std::strcmp(argv[1], kSecondStart) == 0);
    if (programStart) {
        if (!TestSupport::joinTestEnvironment()) {
            return 2;
        }
    } else {
        TestSupport::initTestEnvironment();
    }
    // Pages are read by the engine's own page reader, never by a program installed on the machine.
    qputenv("BRELVOX_EXTRACTOR", "");
    QApplication app(argc, argv);
    if (programStart) {
        QStringList links;
        for (int i = 2; i < argc; ++i) {
            links << QString::fromUtf8(argv[i]);
        }
        ProgramStart start(std::strcmp(argv[1], kSecondStart) == 0, links);
        char *arguments[] = {argv[0]};
        return QTest::qExec(&start, 1, arguments);
    }
    TestResumeAfterQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestResumeAfterQuit.moc"
