// The paste road in a real window: a song page's link is copied, the title bar's paste button opens the paste
// dialog with it, MP3 is chosen and Download pressed; the active-downloads page shows the song coming in with its
// progress, the finished-downloads page lists it once it is converted and archived, and its Play button plays it in
// the player bar, which decodes the file and moves through it. A video page's link pasted as MP4 then joins the All
// and Video tabs. The window is then closed and the program ended as after its event loop, and a second start over
// the same folders and database lists both again under All, Music and Video.
//
// The engine runs once per process, so the second start is a process of its own: this executable run again with
// "--restart" and what it must find, on the test's folders and display.

#include "RoadProgram.h"
#include "common/SystemHelpers.h"
#include "config/StoragePath.h"
#include "engine/DataManage.h"
#include "library/DownloadedMainWd.h"
#include "library/DownloadedOperateWd.h"
#include "library/DownloadedWd.h"
#include "library/DownloadingOperateWd.h"
#include "library/DownloadingWd.h"
#include "library/MusicWd.h"
#include "library/VideoWd.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PasteUrlDialog.h"
#include "player/PlayerWidget.h"
#include "qcef/QCefContext.h"
#include "support/MediaFixtureSite.h"
#include "support/Prerequisites.h"
#include "support/TestEnvironment.h"
#include "widgets/ImageButton.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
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
// Generous: on a loaded machine the transfer, ffmpeg and the player take their time; nothing waits longer than it
// must.
constexpr int kTimeoutMs = 180000;
constexpr int kSongSeconds = 6;
// The site sends the song over about this many seconds, so its progress can be seen on the way.
constexpr int kSendSeconds = 10;
// The second start, and how long it may take from its process start to its end.
constexpr char kRestart[] = "--restart";
constexpr int kRestartTimeoutMs = 240000;
// The finished-downloads page's All tab, beside FILE_MUSIC and FILE_VIDEO.
constexpr int kAllTab = 0;

// What the second start must find: the song's and the video's records.
struct Expected {
    int songId = -1;
    QString songTitle;
    int videoId = -1;
    QString videoTitle;
};

QString shownTitle(const DownloadedOperateWd *row)
{
    const auto *title = row ? row->findChild<QLabel *>(QStringLiteral("downloadedTitle")) : nullptr;
    return title ? title->text() : QString();
}

QString caption(DownloadedMainWd *page, int fileType)
{
    return page->tabButton(fileType)->textLabel()->text();
}
} // namespace

// The second start of the program, driven through its window: the finished-downloads page lists the song and the
// video again, each in All and its kind's tab, with the counts in the tab captions.
class RestartedProgram : public QObject
{
    Q_OBJECT

public:
    explicit RestartedProgram(Expected expected)
        : m_expected(std::move(expected))
    {
    }

private slots:
    void initTestCase()
    {
        m_program = std::make_unique<Road::Program>();
        QString error;
        QVERIFY2(m_program->start(&error), qPrintable(error));
    }

    void findBothAgain()
    {
        MainWindow *window = m_program->window();
        QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("mid_downloadedbtn")), Qt::LeftButton);
        auto *downloaded = window->findChild<DownloadedMainWd *>();
        QVERIFY(downloaded);
        QTRY_VERIFY(downloaded->isVisible());
        QTRY_VERIFY(downloaded->allTab()->isVisible());
        // The library is read from the database at start; both rows come back. The vanished-file sweep, which the
        // middle area runs each minute, keeps them: the records name the files where the first start archived them.
        QTRY_VERIFY_WITH_TIMEOUT(downloaded->allTab()->rowOf(m_expected.songId), 30000);
        QTRY_VERIFY(downloaded->allTab()->rowOf(m_expected.videoId));
        downloaded->CheckInvalidFiles();
        QTRY_VERIFY(!downloaded->allTab()->isSweeping());
        QCOMPARE(downloaded->allTab()->count(), 2);
        QCOMPARE(shownTitle(downloaded->allTab()->rowOf(m_expected.songId)), m_expected.songTitle);
        QCOMPARE(shownTitle(downloaded->allTab()->rowOf(m_expected.videoId)), m_expected.videoTitle);
        QCOMPARE(caption(downloaded, kAllTab), QStringLiteral("All (2)"));
        QCOMPARE(caption(downloaded, FILE_MUSIC), QStringLiteral("Music (1)"));
        QCOMPARE(caption(downloaded, FILE_VIDEO), QStringLiteral("Video (1)"));
        // Each caption is shown whole: the counts arrived while the page was not shown.
        for (ImageButton *tab : downloaded->tabButtons()) {
            QTRY_VERIFY2(tab->textLabel()->width() >= tab->textLabel()->sizeHint().width(),
                qPrintable(tab->textLabel()->text()));
        }
        Road::screenshot(window, QStringLiteral("paste-6-after-restart"));

        QTest::mouseClick(downloaded->tabButton(FILE_MUSIC), Qt::LeftButton);
        QTRY_VERIFY(downloaded->musicTab()->isVisible());
        QCOMPARE(downloaded->musicTab()->count(), 1);
        QCOMPARE(shownTitle(downloaded->musicTab()->rowOf(m_expected.songId)), m_expected.songTitle);
        QVERIFY(!downloaded->musicTab()->rowOf(m_expected.videoId));

        QTest::mouseClick(downloaded->tabButton(FILE_VIDEO), Qt::LeftButton);
        QTRY_VERIFY(downloaded->videoTab()->isVisible());
        QCOMPARE(downloaded->videoTab()->count(), 1);
        QCOMPARE(shownTitle(downloaded->videoTab()->rowOf(m_expected.videoId)), m_expected.videoTitle);
        QVERIFY(!downloaded->videoTab()->rowOf(m_expected.songId));

        QVERIFY(m_program->quit());
    }

    void cleanupTestCase() { m_program.reset(); }

private:
    Expected m_expected;
    std::unique_ptr<Road::Program> m_program;
};

class TestPasteAndPlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pasteDownloadListPlay();

private:
    // Runs the second start; false (with its output in the log) when it did not pass.
    bool runRestart(const Expected &expected);

    MediaFixtureSite m_site;
    std::unique_ptr<Road::Program> m_program;
};

void TestPasteAndPlay::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::MediaFixtureSite::ffmpegAvailable(), QStringLiteral("ffmpeg and ffprobe"));
    QVERIFY2(m_site.start(&error), qPrintable(QStringLiteral("media site not available: ") + error));
    const QString song = m_site.folder() + QStringLiteral("/media/road-song.m4a");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        {QStringLiteral("-hide_banner"),
            QStringLiteral("-loglevel"),
            QStringLiteral("error"),
            QStringLiteral("-y"),
            QStringLiteral("-f"),
            QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:duration=%1").arg(kSongSeconds),
            QStringLiteral("-c:a"),
            QStringLiteral("aac"),
            QStringLiteral("-b:a"),
            QStringLiteral("64k"),
            song});
    QVERIFY(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0);
    QFile file(song);
    QVERIFY(file.open(QIODevice::ReadOnly));
    HttpResponse slow;
    slow.body = file.readAll();
    // One connection, paced: the engine cannot fetch it in pieces side by side.
    slow.bytesPerSecond = slow.body.size() / kSendSeconds;
    slow.headers.append({QByteArray("Content-Type"), QByteArray("audio/mp4")});
    m_site.server().route(QStringLiteral("/media/slow-song.m4a"), slow);
    QImage cover(160, 160, QImage::Format_RGB32);
    cover.fill(QColor(0xE0, 0x6C, 0x3C));
    QVERIFY(cover.save(m_site.folder() + QStringLiteral("/media/road-cover.jpg"), "JPEG"));
    m_site.put(QStringLiteral("/listen/road-song.html"),
        "<html><head><meta property=\"og:title\" content=\"Road song\">"
        "<meta property=\"og:image\" content=\"/media/road-cover.jpg\"></head>"
        "<body><audio controls src=\"/media/slow-song.m4a\"></audio></body></html>",
        "text/html");

    m_program = std::make_unique<Road::Program>();
    QVERIFY2(m_program->start(&error), qPrintable(error));
}

void TestPasteAndPlay::cleanupTestCase()
{
    m_program.reset();
}

void TestPasteAndPlay::pasteDownloadListPlay()
{
    MainWindow *window = m_program->window();
    DataManage *hub = DataManage::Instance();
    QSignalSpy inserted(hub, &DataManage::sInsertLibraryItem);
    QSignalSpy archived(hub, &DataManage::sArchivesLibraryItem);

    // 1. The link is copied; the paste button opens the dialog with it, and the user picks MP3 and downloads.
    const QString link = m_site.url(QStringLiteral("/listen/road-song.html"));
    clipboard_set_text(link);
    Road::ModalHandler paste("PasteUrlDialog", [&](QWidget *dialog) {
        QCOMPARE(dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText(), link);
        QVERIFY(Road::chooseByKeys(
            dialog->findChild<QComboBox *>(QStringLiteral("parseFormatCombo")), QStringLiteral("MP3")));
        Road::screenshot(window, QStringLiteral("paste-1-dialog"));
        auto *download = dialog->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"));
        QVERIFY(download->isEnabled());
        QTest::mouseClick(download, Qt::LeftButton);
    });
    QTest::mouseClick(m_program->find<QPushButton>("title_pasteBtn"), Qt::LeftButton);
    QVERIFY(paste.done());
    QCOMPARE(inserted.count(), 1);
    const LibraryItemPtr song = inserted.first().at(0).value<LibraryItemPtr>();
    QCOMPARE(song->sourceUrl, link);

    // 2. The active-downloads page shows the song on its way.
    QTest::mouseClick(m_program->find<QWidget>("mid_downloadingbtn"), Qt::LeftButton);
    auto *downloading = window->findChild<DownloadingWd *>();
    QTRY_VERIFY(downloading->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(downloading->rowOf(song->fileId), kTimeoutMs);
    QPointer<QProgressBar> progress = downloading->rowOf(song->fileId)->findChild<QProgressBar *>();
    QVERIFY(progress);
    // Part of it in, the bar between its ends, and a speed measured.
    QTRY_VERIFY_WITH_TIMEOUT(
        !progress || (progress->value() > 0 && progress->value() < 100 && song->getDownloadSpeed() > 0), kTimeoutMs);
    QVERIFY2(progress, "the row went before its progress was shown");
    QVERIFY2(!(song->getProgressState() & PROGRESS_FAILED), qPrintable(song->getDownloadErrorString()));
    Road::screenshot(window, QStringLiteral("paste-2-downloading"));

    // 3. Converted and archived, it leaves the active list and the finished-downloads page lists it.
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 1, kTimeoutMs);
    QVERIFY2(!(song->getProgressState() & PROGRESS_FAILED), qPrintable(song->getDownloadErrorString()));
    QTRY_VERIFY(!hub->isArchiving());
    QCOMPARE(song->medialocation, int(FILE_MUSIC));
    QCOMPARE(song->path, StoragePath::Instance()->locationMusicDir() + QStringLiteral("/Road song.mp3"));
    QVERIFY(MediaFixtureSite::probeDuration(song->path) > kSongSeconds - 0.5);
    QTRY_VERIFY(!downloading->rowOf(song->fileId));
    QTest::mouseClick(m_program->find<QWidget>("mid_downloadedbtn"), Qt::LeftButton);
    auto *downloaded = window->findChild<DownloadedMainWd *>();
    QTRY_VERIFY(downloaded->isVisible());
    QTRY_VERIFY(downloaded->allTab()->rowOf(song->fileId));
    QTest::mouseClick(downloaded->tabButton(FILE_MUSIC), Qt::LeftButton);
    QTRY_VERIFY(downloaded->musicTab()->isVisible());
    DownloadedOperateWd *row = downloaded->musicTab()->rowOf(song->fileId);
    QVERIFY(row);
    Road::screenshot(window, QStringLiteral("paste-3-downloaded"));

    // 4. Play: the player bar comes up with the song, and the player decodes it, moving through the file.
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("downloadedPlayBtn")), Qt::LeftButton);
    auto *player = window->findChild<PlayerWidget *>();
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(player->isVisible(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(player->player()->state(), QMediaPlayer::PlayingState, 30000);
    QCOMPARE(player->findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(), QStringLiteral("Road song"));
    QTRY_VERIFY_WITH_TIMEOUT(player->player()->position() > 1500, 30000);
    QVERIFY(player->player()->error() == QMediaPlayer::NoError);
    QVERIFY2(qAbs(player->player()->duration() - kSongSeconds * 1000) < 500,
        qPrintable(QString::number(player->player()->duration())));
    Road::screenshot(window, QStringLiteral("paste-4-playing"));

    // 5. A video pasted the same way, as MP4, joins All and Video once archived, and not Music.
    const QString videoLink = m_site.url(QStringLiteral("/page/og.html"));
    clipboard_set_text(videoLink);
    Road::ModalHandler pasteVideo("PasteUrlDialog", [&](QWidget *dialog) {
        QVERIFY(Road::chooseByKeys(
            dialog->findChild<QComboBox *>(QStringLiteral("parseFormatCombo")), QStringLiteral("MP4")));
        auto *download = dialog->findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"));
        QTRY_VERIFY(download->isEnabled());
        QTest::mouseClick(download, Qt::LeftButton);
    });
    QTest::mouseClick(m_program->find<QPushButton>("title_pasteBtn"), Qt::LeftButton);
    QVERIFY(pasteVideo.done());
    LibraryItemPtr video;
    for (const QList<QVariant> &args : qAsConst(inserted)) {
        const LibraryItemPtr item = args.at(0).value<LibraryItemPtr>();
        if (item->sourceUrl == videoLink) {
            video = item;
        }
    }
    QVERIFY(video);
    QTRY_COMPARE_WITH_TIMEOUT(archived.count(), 2, kTimeoutMs);
    QVERIFY2(!(video->getProgressState() & PROGRESS_FAILED), qPrintable(video->getDownloadErrorString()));
    QCOMPARE(video->medialocation, int(FILE_VIDEO));
    QVERIFY(QFileInfo(video->path).isFile());
    QTest::mouseClick(m_program->find<QWidget>("mid_downloadedbtn"), Qt::LeftButton);
    QTRY_VERIFY(downloaded->isVisible());
    QTRY_VERIFY(downloaded->allTab()->rowOf(video->fileId));
    QVERIFY(downloaded->allTab()->rowOf(song->fileId));
    QTest::mouseClick(downloaded->tabButton(FILE_VIDEO), Qt::LeftButton);
    QTRY_VERIFY(downloaded->videoTab()->isVisible());
    QVERIFY(downloaded->videoTab()->rowOf(video->fileId));
    QVERIFY(!downloaded->musicTab()->rowOf(video->fileId));
    Road::screenshot(window, QStringLiteral("paste-5-video"));

    // 6. The window's close button ends the program; it frees what it made as after its event loop, which writes
    // out the database. A second start over the same folders finds both again.
    QVERIFY(m_program->quit());
    m_program.reset();
    QVERIFY(QFileInfo(song->path).isFile());
    QVERIFY(QFileInfo(video->path).isFile());
    QVERIFY(runRestart({song->fileId, song->title, video->fileId, video->title}));
}

bool TestPasteAndPlay::runRestart(const Expected &expected)
{
    QProcess restart;
    restart.setProcessChannelMode(QProcess::MergedChannels);
    qRegisterMetaType<QProcess::ExitStatus>();
    QSignalSpy finished(&restart, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    restart.start(QCoreApplication::applicationFilePath(),
        {QString::fromLatin1(kRestart),
            QString::number(expected.songId),
            expected.songTitle,
            QString::number(expected.videoId),
            expected.videoTitle});
    const bool ended = finished.wait(kRestartTimeoutMs);
    const bool passed = ended && restart.exitStatus() == QProcess::NormalExit && restart.exitCode() == 0;
    if (!passed) {
        restart.kill();
        restart.waitForFinished();
        qWarning().noquote() << "the second start did not pass:\n" << restart.readAll();
    }
    return passed;
}

int main(int argc, char **argv)
{
    const bool restart = argc == 6 && std::strcmp(argv[1], kRestart) == 0;
    if (restart) {
        // The folders, database and display of the test that started this process.
        if (!TestSupport::joinTestEnvironment()) {
            return 2;
        }
        QCefContext::initializeBeforeApplication();
    } else {
        Road::initMain();
    }
    // Pages are read by the engine's own page reader, never by a program installed on the machine.
    qputenv("BRELVOX_EXTRACTOR", "");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (restart) {
        Expected expected;
        expected.songId = QByteArray(argv[2]).toInt();
        expected.songTitle = QString::fromUtf8(argv[3]);
        expected.videoId = QByteArray(argv[4]).toInt();
        expected.videoTitle = QString::fromUtf8(argv[5]);
        RestartedProgram start(expected);
        char *arguments[] = {argv[0]};
        return QTest::qExec(&start, 1, arguments);
    }
    TestPasteAndPlay test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestPasteAndPlay.moc"
