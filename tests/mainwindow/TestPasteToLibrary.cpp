// The first road end to end, as a user walks it: links copied from a loopback site of real media are pasted into
// the paste-links dialog of the main window, parsed and downloaded by the real engine, archived into the save
// location's video and music folders (the music tagged) and recorded in the real database. Both are listed in the
// finished-downloads page and the song plays from its row. The window then closes through its close sequence, and a
// second start of the window over the same database lists both again.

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
#include "library/DownloadedMainWd.h"
#include "library/DownloadedOperateWd.h"
#include "library/DownloadedWd.h"
#include "library/MusicWd.h"
#include "library/VideoWd.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainTitleWd.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasteUrlDialog.h"
#include "player/Playlist.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/BallWd.h"
#include "widgets/ImageButton.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

using TestSupport::MediaFixtureSite;

namespace
{
// Generous: under a loaded machine ffmpeg and the transfers take their time; nothing here waits longer than needed.
constexpr int kArchiveTimeoutMs = 180000;

// ffprobe's view of a file: its format tags and the kinds of its streams, attached pictures marked as "cover".
struct Probe {
    QJsonObject tags;
    QStringList streams;
    double duration = 0;
};

Probe probe(const QString &file)
{
    Probe result;
    const QJsonObject root = MediaFixtureSite::probe(file);
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    result.tags = format.value(QStringLiteral("tags")).toObject();
    result.duration = format.value(QStringLiteral("duration")).toString().toDouble();
    for (const QJsonValue &value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const bool cover =
            stream.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("attached_pic")).toInt() == 1;
        result.streams << (cover ? QStringLiteral("cover") : stream.value(QStringLiteral("codec_type")).toString());
    }
    return result;
}

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        QStringList{
            QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")}
            + arguments);
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0;
}
} // namespace

class TestPasteToLibrary : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        // Site pages are read by the engine's own page reader, never by a program installed on the machine.
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pasteDownloadCloseAndStartAgain();

private:
    // Copies the link, presses the title bar's paste button and, in the dialog that opens, picks the format and
    // presses Download. Returns the item the downloading list was shown.
    LibraryItemPtr pasteFromClipboard(const QString &link, const QString &format, const QString &screenshot);

    MediaFixtureSite m_site;
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<MainWindow> m_window;
};

void TestPasteToLibrary::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    // A video page, and a song page with a cover picture and a sound-only stream.
    m_site.put(QStringLiteral("/watch/first-road.html"),
        "<!doctype html><html><head><title>First road</title></head><body>"
        "<video controls><source src=\"/media/clip.mp4\" type=\"video/mp4\"></video></body></html>",
        "text/html");
    QImage cover(120, 120, QImage::Format_RGB32);
    cover.fill(QColor(30, 120, 200));
    QVERIFY(cover.save(m_site.folder() + QStringLiteral("/media/cover.jpg"), "JPEG"));
    QVERIFY(runFfmpeg({QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("sine=frequency=660:duration=2"),
        QStringLiteral("-c:a"),
        QStringLiteral("aac"),
        QStringLiteral("-b:a"),
        QStringLiteral("64k"),
        m_site.folder() + QStringLiteral("/media/song.m4a")}));
    m_site.put(QStringLiteral("/listen/road-song.html"),
        "<html><head><meta property=\"og:title\" content=\"Road song\">"
        "<meta property=\"og:image\" content=\"/media/cover.jpg\"></head>"
        "<body><audio controls src=\"/media/song.m4a\"></audio></body></html>",
        "text/html");

    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    Brelvox::Instance()->CheckUpdateYoutbueDl(TestSupport::testRoot() + QStringLiteral("/data/\"/nowhere/python3.zip"));
    TestSupport::quietRoadSettings();

    m_window = std::make_unique<MainWindow>();
    // Half a second after it is made, the middle area loads the stored records; the user pastes after that.
    QSignalSpy loaded(DataManage::Instance(), &DataManage::sAllLibraryData);
    QCoreApplication::instance()->installEventFilter(m_window.get());
    m_window->setGeometry(40, 40, 1100, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(loaded.count() == 1 || loaded.wait(30000));
}

void TestPasteToLibrary::cleanupTestCase()
{
    DialogRunner::clearAnswers();
    m_window.reset();
    // The middle area took the download manager with it.
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

LibraryItemPtr TestPasteToLibrary::pasteFromClipboard(
    const QString &link, const QString &format, const QString &screenshot)
{
    clipboard_set_text(link);
    QSignalSpy inserted(DataManage::Instance(), &DataManage::sInsertLibraryItem);
    bool answered = false;
    DialogRunner::setNextAnswer([&](QDialog *shown) {
        auto *dialog = qobject_cast<PasteUrlDialog *>(shown);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText(), link);
        auto *formats = dialog->findChild<QComboBox *>(QStringLiteral("parseFormatCombo"));
        formats->setCurrentIndex(formats->findText(format));
        QCOMPARE(formats->currentText(), format);
        TestSupport::saveScreenshot(dialog, screenshot);
        TestSupport::saveScreenshot(m_window.get(), screenshot + QStringLiteral("-over-window"));
        auto *download = dialog->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"));
        QVERIFY(download->isEnabled());
        download->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        answered = true;
    });
    m_window->findChild<QPushButton *>(QStringLiteral("title_pasteBtn"))->click();
    if (!answered || inserted.isEmpty()) {
        return LibraryItemPtr();
    }
    return inserted.first().at(0).value<LibraryItemPtr>();
}

void TestPasteToLibrary::pasteDownloadCloseAndStartAgain()
{
    DataManage *hub = DataManage::Instance();
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);
    // Balls already over the window before the paste: the site browser's tab keeps one of its own (the browser is
    // built once the window has been drawn, or here).
    m_window->midWd()->sitesBrowser();
    const QList<BallWd *> before = m_window->findChildren<BallWd *>(QString(), Qt::FindDirectChildrenOnly);

    // The video page, as MP4.
    const QString videoPage = m_site.url(QStringLiteral("/watch/first-road.html"));
    const LibraryItemPtr video =
        pasteFromClipboard(videoPage, QStringLiteral("MP4"), QStringLiteral("e2e-paste-video"));
    QVERIFY(video);
    // A ball flies from the pointer over the window toward the download list, and goes once it has landed.
    const auto balls = [this, before] {
        int flying = 0;
        for (BallWd *ball : m_window->findChildren<BallWd *>(QString(), Qt::FindDirectChildrenOnly)) {
            flying += before.contains(ball) ? 0 : 1;
        }
        return flying;
    };
    QCOMPARE(balls(), 1);
    QCOMPARE(video->sourceUrl, videoPage);
    QCOMPARE(video->medialocation, int(FILE_DOWNLOADING_VIDEO));

    // The song page, as MP3, while the video may still be on its way.
    const QString songPage = m_site.url(QStringLiteral("/listen/road-song.html"));
    const LibraryItemPtr song = pasteFromClipboard(songPage, QStringLiteral("MP3"), QStringLiteral("e2e-paste-song"));
    QVERIFY(song);
    QCOMPARE(song->medialocation, int(FILE_DOWNLOADING_MUSIC));
    QVERIFY(song->fileId != video->fileId);

    // Both are parsed, downloaded and archived, in whichever order they finish.
    const auto finished = [](const LibraryItemPtr &item) {
        return !item->isDownloading() || (item->getProgressState() & PROGRESS_FAILED);
    };
    QTRY_VERIFY_WITH_TIMEOUT(finished(video) && finished(song), kArchiveTimeoutMs);
    QVERIFY2(!(video->getProgressState() & PROGRESS_FAILED), qPrintable(video->getDownloadErrorString()));
    QVERIFY2(!(song->getProgressState() & PROGRESS_FAILED), qPrintable(song->getDownloadErrorString()));
    QTRY_VERIFY(!hub->isArchiving());
    QTRY_COMPARE(balls(), 0);
    QCOMPARE(archived.count(), 2);

    const QString videoFolder = StoragePath::Instance()->locationVideoDir() + QLatin1Char('/');
    const QString musicFolder = StoragePath::Instance()->locationMusicDir() + QLatin1Char('/');
    QCOMPARE(video->medialocation, int(FILE_VIDEO));
    QCOMPARE(video->path, videoFolder + QStringLiteral("First road.mp4"));
    const Probe videoProbe = probe(video->path);
    QVERIFY2(videoProbe.streams.contains(QStringLiteral("video")), qPrintable(videoProbe.streams.join(',')));
    QVERIFY(videoProbe.duration > MediaFixtureSite::kClipSeconds - 0.5);

    QCOMPARE(song->medialocation, int(FILE_MUSIC));
    QCOMPARE(song->path, musicFolder + QStringLiteral("Road song.mp3"));
    const Probe songProbe = probe(song->path);
    QVERIFY2(songProbe.streams.contains(QStringLiteral("audio")), qPrintable(songProbe.streams.join(',')));
    QVERIFY2(!songProbe.streams.contains(QStringLiteral("video")), qPrintable(songProbe.streams.join(',')));
    // Tagged: the page's picture is the song's cover, its title the song's title.
    QVERIFY2(songProbe.streams.contains(QStringLiteral("cover")), qPrintable(songProbe.streams.join(',')));
    QCOMPARE(songProbe.tags.value(QStringLiteral("title")).toString(), QStringLiteral("Road song"));

    // Both are listed in the finished-downloads page: in All, and each in its kind's tab.
    m_window->midWd()->onSwitchToPage(0x1000, true);
    auto *page = m_window->findChild<DownloadedMainWd *>();
    QVERIFY(page->allTab()->rowOf(video->fileId) && page->allTab()->rowOf(song->fileId));
    QVERIFY(page->videoTab()->rowOf(video->fileId));
    QVERIFY(page->musicTab()->rowOf(song->fileId));
    QVERIFY(!page->musicTab()->rowOf(video->fileId));
    TestSupport::saveScreenshot(m_window.get(), QStringLiteral("e2e-downloaded-first-start"));

    // The song plays from its row in the Music tab, in the player bar.
    emit page->tabButton(1)->sClicked();
    QSignalSpy playing(Playlist::Instance(), &Playlist::sMediaStateChanged);
    page->musicTab()->rowOf(song->fileId)->findChild<QPushButton *>(QStringLiteral("downloadedPlayBtn"))->click();
    const auto songPlaying = [&playing, &song] {
        for (const QList<QVariant> &state : qAsConst(playing)) {
            if (state.at(0).toInt() == song->fileId
                && state.at(1).value<Playlist::PlaylistState>() == Playlist::Playing) {
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(songPlaying(), 30000);
    TestSupport::saveScreenshot(m_window.get(), QStringLiteral("e2e-downloaded-song-playing"));

    // Close through the close sequence. The program's end stops the engine as Config::killApp does; the test's
    // event loop goes on.
    int ended = 0;
    m_window->setEndProgram([&ended] {
        ++ended;
        Brelvox::Instance()->TerminationAll();
    });
    QSignalSpy quit(m_window.get(), &MainWindow::sQuitStarted);
    QVERIFY(m_window->close());
    QVERIFY(quit.count() == 1 || quit.wait(30000));
    QCOMPARE(ended, 1);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(Database::Instance()->libraryQueueSize(), 0);

    // What the program does after its event loop: the window goes, then the foundation objects.
    const int videoId = video->fileId;
    const int songId = song->fileId;
    const QString videoPath = video->path;
    const QString songPath = song->path;
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_objects.reset();

    // A second start over the same files: the middle area loads the records shortly after it is made.
    m_objects = TestSupport::makeAppObjects();
    m_window = std::make_unique<MainWindow>();
    m_window->setGeometry(40, 40, 1100, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *downloaded = m_window->findChild<DownloadedMainWd *>();
    QVERIFY(downloaded);
    QTRY_COMPARE_WITH_TIMEOUT(downloaded->items().size(), 2, 30000);
    QMap<int, LibraryItemPtr> records;
    for (const LibraryItemPtr &record : downloaded->items()) {
        records.insert(record->fileId, record);
    }
    QVERIFY(records.contains(videoId) && records.contains(songId));
    QCOMPARE(records.value(videoId)->path, videoPath);
    QCOMPARE(records.value(videoId)->medialocation, int(FILE_VIDEO));
    QCOMPARE(records.value(videoId)->sourceUrl, videoPage);
    QCOMPARE(records.value(songId)->path, songPath);
    QCOMPARE(records.value(songId)->medialocation, int(FILE_MUSIC));
    QCOMPARE(records.value(songId)->title, QStringLiteral("Road song"));
    m_window->midWd()->onSwitchToPage(0x1000, true);
    QVERIFY(downloaded->videoTab()->rowOf(videoId));
    QVERIFY(downloaded->musicTab()->rowOf(songId));
    QCOMPARE(downloaded->tabButton(0)->textLabel()->text(), QStringLiteral("All (2)"));
    TestSupport::saveScreenshot(m_window.get(), QStringLiteral("e2e-downloaded-second-start"));
}

QTEST_MAIN(TestPasteToLibrary)
#include "TestPasteToLibrary.moc"
