// The paste road in a real window: a song page's link is copied, the title bar's paste button opens the paste
// dialog with it, MP3 is chosen and Download pressed; the active-downloads page shows the song coming in with its
// progress, the finished-downloads page lists it once it is converted and archived, and its Play button plays it in
// the player bar, which decodes the file and moves through it. A video page's link pasted as MP4 then joins the All
// and Video tabs.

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
#include "support/MediaFixtureSite.h"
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
} // namespace

class TestPasteAndPlay : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        Road::initMain();
        // Pages are read by the engine's own page reader, never by a program installed on the machine.
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pasteDownloadListPlay();

private:
    template <class T>
    T *find(const char *name) const
    {
        return m_program->window()->findChild<T *>(QLatin1String(name));
    }

    MediaFixtureSite m_site;
    std::unique_ptr<Road::Program> m_program;
};

void TestPasteAndPlay::initTestCase()
{
    QString error;
    if (!m_site.start(&error)) {
        QSKIP(qPrintable(QStringLiteral("media site not available: ") + error));
    }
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
    QTest::mouseClick(find<QPushButton>("title_pasteBtn"), Qt::LeftButton);
    QVERIFY(paste.done());
    QCOMPARE(inserted.count(), 1);
    const LibraryItemPtr song = inserted.first().at(0).value<LibraryItemPtr>();
    QCOMPARE(song->sourceUrl, link);

    // 2. The active-downloads page shows the song on its way.
    QTest::mouseClick(find<QWidget>("mid_downloadingbtn"), Qt::LeftButton);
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
    QTest::mouseClick(find<QWidget>("mid_downloadedbtn"), Qt::LeftButton);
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
    QTest::mouseClick(find<QPushButton>("title_pasteBtn"), Qt::LeftButton);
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
    QTest::mouseClick(find<QWidget>("mid_downloadedbtn"), Qt::LeftButton);
    QTRY_VERIFY(downloaded->isVisible());
    QTRY_VERIFY(downloaded->allTab()->rowOf(video->fileId));
    QVERIFY(downloaded->allTab()->rowOf(song->fileId));
    QTest::mouseClick(downloaded->tabButton(FILE_VIDEO), Qt::LeftButton);
    QTRY_VERIFY(downloaded->videoTab()->isVisible());
    QVERIFY(downloaded->videoTab()->rowOf(video->fileId));
    QVERIFY(!downloaded->musicTab()->rowOf(video->fileId));
    Road::screenshot(window, QStringLiteral("paste-5-video"));

    QVERIFY(m_program->quit());
}

QTEST_MAIN(TestPasteAndPlay)
#include "TestPasteAndPlay.moc"
