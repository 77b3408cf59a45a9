// The player bar playing real files made with ffmpeg through the system's media back end (a null audio sink where
// the machine has no sound card): start, position, length, end of track and the delayed move on, failing files,
// seeking, the queue kept in step with the playlist model, and the last track restored by a new bar.

#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "player/CurMusicInfo.h"
#include "player/LPlayerList.h"
#include "player/PlayerFixture.h"
#include "player/PlayerWidget.h"
#include "player/Playlist.h"
#include "player/PlaylistThread.h"
#include "support/HttpTestServer.h"
#include "support/QueuedSpy.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using PlayerFixture::Library;

namespace
{

// Upper bound for each wait on real playback, which can be slow on a busy machine.
constexpr int kPlayTimeoutMs = 20000;

} // namespace

// init gives each test a fresh bar with an empty queue and no last-track file. The library records
// made in initTestCase are shared, and tests that add records change what later tests see:
// playAllReplacesTheQueue runs before titleElision and thumbnails add theirs.
class TestPlayerWidget : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void timeText_data();
    void timeText();
    void playsRealFiles_data();
    void playsRealFiles();
    void endOfTrackMovesOnAfterTheDelay();
    void failingTrackIsSkipped_data();
    void failingTrackIsSkipped();
    void queueOfBrokenFilesStops();
    void seekingAndHoldingTheSlider();
    void libraryRowRestartsAndTheBarResumes();
    void playButtonAndNeighbours();
    void playAllReplacesTheQueue();
    void removingTheLastFileStops();
    void titleElision();
    void thumbnails();
    void lastTrackRestoredByANewBar();
    void restoredTrackThatFailsStartsNothing_data();
    void restoredTrackThatFailsStartsNothing();

private:
    // Returns the new bar, which is also kept in m_bar.
    PlayerWidget *makeBar();
    QLabel *label(const char *name) const;
    QPushButton *button(const char *name) const;
    // Plays a library file from its record, as a library row does, and waits for the sound to run.
    void playAndWait(int fileId);
    // Waits until the player's position reaches atLeast milliseconds.
    void waitForPosition(qint64 atLeast);

    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<Library> m_library;
    // Owns the bar as its child; deleting it deletes the bar.
    QWidget *m_host = nullptr;
    PlayerWidget *m_bar = nullptr;
    int m_mp3 = 0; // 2 s
    int m_m4a = 0; // 2 s
    int m_long = 0; // 4 s
    int m_longer = 0; // 20 s: time enough to pause mid-track on a busy machine
    // Records whose files cannot be played: two damaged files and one path that is never created.
    int m_brokenMp3 = 0;
    int m_brokenM4a = 0;
    int m_missing = 0;
};

void TestPlayerWidget::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    QVERIFY(PlayerFixture::applyEditionStyleSheet());
    // The instance is not kept; the call only obtains it before any test runs.
    DataManage::Instance();
    const QString folder = TestSupport::testRoot() + QStringLiteral("/Music");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/music")));
    m_library = std::make_unique<Library>(folder);
    QString error;
    QVERIFY2(
        PlayerFixture::makeTone(m_library->path(QStringLiteral("music/tone.mp3")), 2, 440, &error), qPrintable(error));
    QVERIFY2(
        PlayerFixture::makeTone(m_library->path(QStringLiteral("music/tone.m4a")), 2, 660, &error), qPrintable(error));
    // The apostrophe in the file name and title must pass through the library and the player
    // unchanged.
    QVERIFY2(PlayerFixture::makeTone(m_library->path(QStringLiteral("music/long's.mp3")), 4, 550, &error),
        qPrintable(error));
    QVERIFY(PlayerFixture::makeDamaged(m_library->path(QStringLiteral("music/broken.mp3"))));
    QVERIFY(PlayerFixture::makeDamaged(m_library->path(QStringLiteral("music/broken.m4a"))));
    m_mp3 = m_library->addSong(QStringLiteral("Tone MP3"), QStringLiteral("music/tone.mp3"), QStringLiteral("00:02"));
    m_m4a = m_library->addSong(QStringLiteral("Tone M4A"), QStringLiteral("music/tone.m4a"), QStringLiteral("00:02"));
    m_long =
        m_library->addSong(QStringLiteral("Long's tone"), QStringLiteral("music/long's.mp3"), QStringLiteral("00:04"));
    QVERIFY2(PlayerFixture::makeTone(m_library->path(QStringLiteral("music/longer.mp3")), 20, 330, &error),
        qPrintable(error));
    m_longer =
        m_library->addSong(QStringLiteral("Longer tone"), QStringLiteral("music/longer.mp3"), QStringLiteral("00:20"));
    // Added with no duration text.
    m_brokenMp3 = m_library->addSong(QStringLiteral("Broken MP3"), QStringLiteral("music/broken.mp3"));
    m_brokenM4a = m_library->addSong(QStringLiteral("Broken M4A"), QStringLiteral("music/broken.m4a"));
    // No file is made for this record, so its path does not exist.
    m_missing = m_library->addSong(QStringLiteral("Missing"), QStringLiteral("music/missing.mp3"));
}

void TestPlayerWidget::cleanupTestCase()
{
    // Deletes the last bar before the engine objects are stopped and released.
    cleanup();
    Search::Instance()->stop();
    Brelvox::Instance()->TerminationAll();
    m_library.reset();
    m_objects.reset();
}

void TestPlayerWidget::init()
{
    // Empties the rows of category 1, the one every addMusic and playMusic call here uses, so each
    // test starts with an empty queue.
    Database::Instance()->playlistRemoveByCategoryId(1);
    // Removed before the new bar is made, so the bar has nothing to restore.
    QFile::remove(LPlayerList::curMusicInfoPath());
    makeBar();
}

void TestPlayerWidget::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_bar = nullptr;
}

PlayerWidget *TestPlayerWidget::makeBar()
{
    // Deleting the old host deletes the old bar with it, before its replacement is built.
    delete m_host;
    m_host = new QWidget;
    m_host->setObjectName(QStringLiteral("mainPlayerWd"));
    m_host->resize(1200, 60);
    auto *layout = new QVBoxLayout(m_host);
    layout->setContentsMargins(0, 0, 0, 0);
    // Building the bar is what restores the last track, which lastTrackRestoredByANewBar relies
    // on.
    m_bar = new PlayerWidget(m_host);
    layout->addWidget(m_bar);
    m_host->show();
    return m_bar;
}

QLabel *TestPlayerWidget::label(const char *name) const
{
    return m_bar->findChild<QLabel *>(QLatin1String(name));
}

QPushButton *TestPlayerWidget::button(const char *name) const
{
    return m_bar->findChild<QPushButton *>(QLatin1String(name));
}

void TestPlayerWidget::playAndWait(int fileId)
{
    // Goes through the playlist model, as a library row would, not through the bar.
    Playlist::Instance()->playMusic(fileId, 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PlayingState, kPlayTimeoutMs);
}

void TestPlayerWidget::waitForPosition(qint64 atLeast)
{
    QTRY_VERIFY_WITH_TIMEOUT(m_bar->player()->position() >= atLeast, kPlayTimeoutMs);
}

void TestPlayerWidget::timeText_data()
{
    // ms is the time passed to millionsecToFormat, and text the string it must return.
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00");
    // Worked case: 65999 ms is 65 whole seconds with the 999 ms dropped, so 1 minute 5 seconds.
    QTest::newRow("minutes") << qint64(65999) << QStringLiteral("01:05");
    QTest::newRow("just under an hour") << qint64(3599999) << QStringLiteral("59:59");
    // From one hour up, the hours come first: 3605000 ms is 1 h 0 min 5 s.
    QTest::newRow("an hour") << qint64(3605000) << QStringLiteral("01:00:05");
    QTest::newRow("long") << qint64(4360000) << QStringLiteral("01:12:40");
    QTest::newRow("last of the day") << qint64(86399999) << QStringLiteral("23:59:59");
    // A full day or more, and any negative value, give an empty string.
    QTest::newRow("a day") << qint64(86400000) << QString();
    QTest::newRow("negative") << qint64(-1) << QString();
}

void TestPlayerWidget::timeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(PlayerWidget::millionsecToFormat(ms), text);
}

void TestPlayerWidget::playsRealFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("mp3") << QStringLiteral("mp3");
    QTest::newRow("m4a") << QStringLiteral("m4a");
}

void TestPlayerWidget::playsRealFiles()
{
    QFETCH(QString, kind);
    // Picks the 2-second mp3 or m4a record, depending on the row.
    const int id = kind == QLatin1String("mp3") ? m_mp3 : m_m4a;
    QSignalSpy rowStates(Playlist::Instance(), &Playlist::sMediaStateChanged);
    QSignalSpy errors(m_bar->player(), QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error));
    playAndWait(id);
    // While the track plays, the play button's tooltip offers Pause.
    QVERIFY(button("playwd_playbtn")->toolTip().contains(QLatin1String("Pause")));
    waitForPosition(300);
    QCOMPARE(errors.count(), 0);
    // The progress slider becomes usable once the track is loaded.
    QTRY_VERIFY(m_bar->findChild<QSlider *>(QStringLiteral("playwd_progessbar"))->isEnabled());
    if (kind == QLatin1String("mp3")) {
        TestSupport::saveScreenshot(m_host, QStringLiteral("player-bar-playing"));
    }
    // The media library's length, whole seconds; the player's own agrees.
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->length(), qint64(2000), kPlayTimeoutMs);
    // The player's duration must be within 200 ms of the 2000 ms length.
    QVERIFY(qAbs(m_bar->player()->duration() - 2000) < 200);
    QCOMPARE(label("playwd_musictitle")->text(),
        kind == QLatin1String("mp3") ? QStringLiteral("Tone MP3") : QStringLiteral("Tone M4A"));
    // Position and length as the bar shows them (the track may have ended on a busy machine).
    const QRegularExpression time(QStringLiteral("^00:0[0-2]/00:02 $"));
    // The time label shows position, a slash, length and a trailing space.
    QTRY_VERIFY_WITH_TIMEOUT(time.match(label("playwd_musictime")->text()).hasMatch(), kPlayTimeoutMs);
    bool announced = false;
    // Looks through every row state sent for one that announces this file as Playing.
    for (const QList<QVariant> &args : rowStates) {
        announced =
            announced || (args.at(0).toInt() == id && args.at(1).value<Playlist::PlaylistState>() == Playlist::Playing);
    }
    QVERIFY(announced);
    // The record no longer shows as new.
    QCOMPARE(Database::Instance()->libraryGetByFileId(id)->state, int(FILE_STATE_NORMAL));
}

void TestPlayerWidget::endOfTrackMovesOnAfterTheDelay()
{
    // Both two-second tones are queued, the mp3 first.
    QVERIFY(Playlist::Instance()->addMusic(m_mp3, 1));
    QVERIFY(Playlist::Instance()->addMusic(m_m4a, 1));
    QElapsedTimer clock;
    qint64 endedAt = -1;
    // Only the first EndOfMedia is timed.
    connect(m_bar->player(), &QMediaPlayer::mediaStatusChanged, this, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && endedAt < 0) {
            endedAt = clock.elapsed();
        }
    });
    QSignalSpy moved(m_bar->playList(), &LPlayerList::currentMediaChanged);
    QList<qint64> movedAt;
    // Each move is timed as it reaches this thread; the first one is the start of the mp3 itself.
    connect(m_bar->playList(), &LPlayerList::currentMediaChanged, this, [&] { movedAt << clock.elapsed(); });
    clock.start();
    playAndWait(m_mp3);
    QTRY_VERIFY_WITH_TIMEOUT(moved.count() >= 2, kPlayTimeoutMs);
    QVERIFY(endedAt > 0);
    // Worked case: with kDelayMs as D, if the mp3 ends at time t, the m4a may not become current
    // before t + D.
    QVERIFY2(movedAt.at(1) - endedAt >= PlaylistThread::kDelayMs, qPrintable(QString::number(movedAt.at(1) - endedAt)));
    QCOMPARE(moved.at(1).at(0).toInt(), m_m4a);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PlayingState, kPlayTimeoutMs);
    QCOMPARE(label("playwd_musictitle")->text(), QStringLiteral("Tone M4A"));
}

void TestPlayerWidget::failingTrackIsSkipped_data()
{
    QTest::addColumn<QString>("which");
    // notice says whether a failure box must show; only the damaged m4a row expects one.
    QTest::addColumn<bool>("notice");
    QTest::newRow("damaged mp3") << QStringLiteral("mp3") << false;
    QTest::newRow("damaged m4a") << QStringLiteral("m4a") << true;
    QTest::newRow("missing file") << QStringLiteral("missing") << false;
}

void TestPlayerWidget::failingTrackIsSkipped()
{
    QFETCH(QString, which);
    QFETCH(bool, notice);
    const int broken = which == QLatin1String("mp3") ? m_brokenMp3
        : which == QLatin1String("m4a")              ? m_brokenM4a
                                                     : m_missing;
    // The failing record is queued first, with a good mp3 after it.
    QVERIFY(Playlist::Instance()->addMusic(broken, 1));
    QVERIFY(Playlist::Instance()->addMusic(m_mp3, 1));
    QSignalSpy errors(m_bar->player(), QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error));
    QSignalSpy moved(m_bar->playList(), &LPlayerList::currentMediaChanged);
    QElapsedTimer clock;
    // Timed at the player's first sign of the failure: the bar hears the error before this test does, hands the
    // move over and shows its notice, and only then does a slot of the test's run; the invalid media status comes
    // before the error.
    qint64 failedAt = -1;
    const auto failed = [&] {
        if (failedAt < 0) {
            failedAt = clock.elapsed();
        }
    };
    connect(m_bar->player(), QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, failed);
    connect(m_bar->player(), &QMediaPlayer::mediaStatusChanged, this, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia) {
            failed();
        }
    });
    QList<qint64> movedAt;
    connect(m_bar->playList(), &LPlayerList::currentMediaChanged, this, [&] { movedAt << clock.elapsed(); });
    clock.start();
    Playlist::Instance()->playMusic(broken, 1);
    QVERIFY(errors.wait(kPlayTimeoutMs));
    // The failing entry at index 0 is marked invalid.
    QVERIFY(!m_bar->playList()->items().at(0)->valid);
    // The first move is the failing record itself; the second is the move on to the mp3.
    QTRY_VERIFY_WITH_TIMEOUT(moved.count() >= 2, kPlayTimeoutMs);
    QVERIFY2(
        movedAt.at(1) - failedAt >= PlaylistThread::kDelayMs, qPrintable(QString::number(movedAt.at(1) - failedAt)));
    QCOMPARE(moved.at(1).at(0).toInt(), m_mp3);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PlayingState, kPlayTimeoutMs);
    QList<AutoCloseFailedBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<AutoCloseFailedBox *>(widget); box && box->isVisible()) {
            boxes << box;
        }
    }
    // Counts the visible failure boxes among the top-level widgets.
    QCOMPARE(boxes.size(), notice ? 1 : 0);
    if (notice) {
        QCOMPARE(boxes.first()->textLabel()->text(), QStringLiteral("M4A audio is not supported on Korvane"));
        // Closed so it does not linger into the next test.
        boxes.first()->close();
    }
}

void TestPlayerWidget::queueOfBrokenFilesStops()
{
    QVERIFY(Playlist::Instance()->addMusic(m_brokenMp3, 1));
    QVERIFY(Playlist::Instance()->addMusic(m_missing, 1));
    QSignalSpy errors(m_bar->player(), QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error));
    QSignalSpy moved(m_bar->playList(), &LPlayerList::currentMediaChanged);
    // In Repeat, the automatic move after a failure still goes on to the next entry instead of
    // replaying.
    m_bar->playList()->setPlaybackMode(LPlayerList::Repeat);
    Playlist::Instance()->playMusic(m_brokenMp3, 1);
    // Both records fail in turn: the damaged mp3, then the missing file.
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 2, kPlayTimeoutMs);
    // Moves run in order: once this marker has come, any move after the second failure would have come first.
    auto *worker = m_bar->playList()->findChild<PlaylistThread *>();
    QVERIFY(worker);
    TestSupport::QueuedSpy operations(worker, &PlaylistThread::playlistOperate);
    worker->pushOperate(PlaylistThread::Operate(99));
    QTRY_COMPARE_WITH_TIMEOUT(operations.size(), 1, kPlayTimeoutMs);
    // Exactly two moves: the start of the first record and the move to the second, with nothing
    // after the second failure.
    QCOMPARE(moved.count(), 2);
    QCOMPARE(errors.count(), 2);
    // Both entries are now marked invalid.
    QCOMPARE(m_bar->playList()->validCount(), 0);
    QVERIFY(m_bar->player()->state() != QMediaPlayer::PlayingState);
}

void TestPlayerWidget::seekingAndHoldingTheSlider()
{
    auto *slider = m_bar->findChild<QSlider *>(QStringLiteral("playwd_progessbar"));
    playAndWait(m_longer);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->length(), qint64(20000), kPlayTimeoutMs);
    waitForPosition(200);

    // Held: position reports move neither the slider nor the last-track file.
    QMetaObject::invokeMethod(m_bar, "onSliderPressed");
    // Moving the slider while it is held must not seek.
    slider->setValue(100);
    QFile info(LPlayerList::curMusicInfoPath());
    QVERIFY(info.open(QIODevice::ReadOnly));
    const QByteArray before = info.readAll();
    info.close();
    QSignalSpy positions(m_bar->player(), &QMediaPlayer::positionChanged);
    QVERIFY(positions.wait(kPlayTimeoutMs));
    QVERIFY(positions.wait(kPlayTimeoutMs));
    // Still at 100 after two position reports, so the reports did not move the held slider.
    QCOMPARE(slider->value(), 100);
    QVERIFY(info.open(QIODevice::ReadOnly));
    QCOMPARE(info.readAll(), before);
    info.close();

    // A click in the middle seeks there.
    QMetaObject::invokeMethod(m_bar, "onClickvValueChanged", Q_ARG(int, PlayerWidget::kSliderMax / 2));
    QTRY_VERIFY_WITH_TIMEOUT(m_bar->player()->position() >= 9900, kPlayTimeoutMs);
    // Released at the right end: half a second before the end, so the end of the track still comes.
    QSignalSpy ended(m_bar->player(), &QMediaPlayer::mediaStatusChanged);
    QMetaObject::invokeMethod(m_bar, "onSliderPressed");
    // Worked case: the right end stands for 20000 ms, and the seek goes to 19500 ms, so the check
    // accepts 19400 or more.
    slider->setValue(PlayerWidget::kSliderMax);
    QMetaObject::invokeMethod(m_bar, "onSliderMoved");
    QTRY_VERIFY_WITH_TIMEOUT(m_bar->player()->position() >= 19400, kPlayTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QList<QVariant> &args : ended) {
                if (args.at(0).value<QMediaPlayer::MediaStatus>() == QMediaPlayer::EndOfMedia) {
                    return true;
                }
            }
            return false;
        }(),
        kPlayTimeoutMs);
}

void TestPlayerWidget::libraryRowRestartsAndTheBarResumes()
{
    playAndWait(m_longer);
    // Past 1.2 s, so a resume and a restart can be told apart by position.
    waitForPosition(1200);
    // false asks the playlist model to pause the file, as a row's button would.
    Playlist::Instance()->operateMusicState(m_longer, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PausedState, kPlayTimeoutMs);
    const qint64 pausedAt = m_bar->player()->position();
    QVERIFY(pausedAt >= 1200);
    // The bar's play button resumes where it paused.
    QTest::mouseClick(button("playwd_playbtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PlayingState, kPlayTimeoutMs);
    // Resuming may report up to 100 ms before where it paused.
    QVERIFY(m_bar->player()->position() >= pausedAt - 100);
    // A library or queue row starts it again from the beginning.
    QSignalSpy restarted(m_bar->playList(), &LPlayerList::currentMediaChanged);
    // true on the file already current starts it again: one currentMediaChanged, sent before the
    // call returns.
    Playlist::Instance()->operateMusicState(m_longer, true);
    QCOMPARE(restarted.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PlayingState, kPlayTimeoutMs);
    // Restarted from the beginning, so the position is behind where it paused.
    QVERIFY(m_bar->player()->position() < pausedAt);
}

void TestPlayerWidget::playButtonAndNeighbours()
{
    QPushButton *play = button("playwd_playbtn");
    QPushButton *previous = button("playwd_prebtn");
    QPushButton *next = button("playwd_nextbtn");
    // With the queue empty, both neighbours are disabled.
    QVERIFY(!previous->isEnabled());
    QVERIFY(!next->isEnabled());
    // Empty queue: nothing.
    QTest::mouseClick(play, Qt::LeftButton);
    // No media is set, because nothing was queued to play.
    QVERIFY(m_bar->player()->media().isNull());
    QCOMPARE(label("playwd_musictitle")->text(), QStringLiteral("No music"));

    // Queued, nothing current: the first entry plays.
    QVERIFY(Playlist::Instance()->addMusic(m_mp3, 1));
    // One queued entry enables both neighbours.
    QVERIFY(previous->isEnabled());
    QVERIFY(next->isEnabled());
    QSignalSpy moved(m_bar->playList(), &LPlayerList::currentMediaChanged);
    // One entry: previous and next do nothing.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(moved.count(), 0);
    // Play with nothing current starts the first entry, which is one move.
    QTest::mouseClick(play, Qt::LeftButton);
    QCOMPARE(moved.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PlayingState, kPlayTimeoutMs);
    QTest::mouseClick(play, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PausedState, kPlayTimeoutMs);
    // Once paused, the tooltip offers Play again.
    QVERIFY(play->toolTip().contains(QLatin1String("Play")));

    QVERIFY(Playlist::Instance()->addMusic(m_m4a, 1));
    // With mp3 then m4a queued, next goes to the m4a and previous goes back to the mp3.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.last().at(0).toInt(), m_m4a);
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(moved.last().at(0).toInt(), m_mp3);

    // The mode button runs Loop, Shuffle, Repeat.
    QPushButton *mode = button("playwd_recyclebtn");
    QStringList tips;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(mode, Qt::LeftButton);
        // Records the mode after each click as its number.
        tips << QString::number(m_bar->playList()->playbackMode());
        QVERIFY(mode->toolTip().contains(i == 0 ? QLatin1String("Shuffle")
                : i == 1                        ? QLatin1String("Repeat")
                                                : QLatin1String("Loop")));
    }
    // Worked case: Shuffle is 2, Repeat 3 and Loop 1.
    QCOMPARE(tips, QStringList({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
}

void TestPlayerWidget::playAllReplacesTheQueue()
{
    // m_long is queued and playing before the queue is replaced.
    QVERIFY(Playlist::Instance()->addMusic(m_long, 1));
    playAndWait(m_long);
    QSignalSpy refreshed(Playlist::Instance(), &Playlist::sRefreshMusics);
    Playlist::Instance()->playAllLibraryMusic(1);
    // The model tells its views once that the list was refilled.
    QCOMPARE(refreshed.count(), 1);
    // Every music record of the library, newest first; the newest plays.
    QStringList titles;
    for (const PlaylistItemPtr &item : m_bar->playList()->items()) {
        titles << item->title;
    }
    QCOMPARE(titles,
        QStringList({QStringLiteral("Missing"),
            QStringLiteral("Broken M4A"),
            QStringLiteral("Broken MP3"),
            QStringLiteral("Longer tone"),
            QStringLiteral("Long's tone"),
            QStringLiteral("Tone M4A"),
            QStringLiteral("Tone MP3")}));
    // Index 0, the newest, becomes current.
    QCOMPARE(m_bar->playList()->currentIndex(), 0);
    QCOMPARE(label("playwd_musictitle")->text(), QStringLiteral("Missing"));
    // The missing newest file fails and the queue moves on to a file that plays.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_bar->playList()->getCurrentFileId() == m_longer && m_bar->player()->state() == QMediaPlayer::PlayingState,
        kPlayTimeoutMs);
}

void TestPlayerWidget::removingTheLastFileStops()
{
    playAndWait(m_mp3);
    QSignalSpy rowStates(Playlist::Instance(), &Playlist::sMediaStateChanged);
    // Removes the playing and only queued file through the model.
    Playlist::Instance()->removeMusic(m_mp3);
    // The player is already stopped when the call returns.
    QCOMPARE(m_bar->player()->state(), QMediaPlayer::StoppedState);
    QVERIFY(m_bar->player()->media().isNull());
    QCOMPARE(label("playwd_musictitle")->text(), QStringLiteral("No music"));
    // Both times read zero, and the trailing space remains.
    QCOMPARE(label("playwd_musictime")->text(), QStringLiteral("00:00/00:00 "));
    QVERIFY(!button("playwd_nextbtn")->isEnabled());
    QVERIFY(!rowStates.isEmpty());
    // The model's last row state carries -1, meaning no file plays.
    QCOMPARE(rowStates.last().at(0).toInt(), -1);
    QCOMPARE(rowStates.last().at(1).value<Playlist::PlaylistState>(), Playlist::Stopped);
    // The play button then starts whatever is queued next.
    QVERIFY(Playlist::Instance()->addMusic(m_m4a, 1));
    QTest::mouseClick(button("playwd_playbtn"), Qt::LeftButton);
    // The file is current as soon as the click returns; playback follows later.
    QCOMPARE(m_bar->playList()->getCurrentFileId(), m_m4a);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PlayingState, kPlayTimeoutMs);
    QCOMPARE(label("playwd_musictitle")->text(), QStringLiteral("Tone M4A"));
}

void TestPlayerWidget::titleElision()
{
    // Six copies of a 33-character phrase make 198 characters, ending in a space.
    const QString longTitle = QStringLiteral("A title far too long for the bar ").repeated(6);
    // A new record that points at the existing 2-second mp3.
    const int id = m_library->addSong(longTitle, QStringLiteral("music/tone.mp3"));
    playAndWait(id);
    QLabel *title = label("playwd_musictitle");
    // Cut to fit, and ended with the ellipsis character U+2026.
    QVERIFY(title->text().endsWith(QChar(0x2026)));
    // The tooltip carries the whole title, trimmed of the trailing space.
    QVERIFY(title->toolTip().contains(longTitle.trimmed()));
    playAndWait(m_mp3);
    QCOMPARE(title->text(), QStringLiteral("Tone MP3"));
    // A title that fits needs no tooltip, and the long title's tooltip is cleared.
    QCOMPARE(title->toolTip(), QString());
}

void TestPlayerWidget::thumbnails()
{
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(QColor(28, 141, 252));
    // A cached picture is shown at once, cut to its centred square.
    const QString cachedUrl = QStringLiteral("https://img.example/cached.png");
    // Saved where the bar looks for a cached picture of this URL, so nothing needs fetching.
    QVERIFY(picture.save(StoragePath::urlSnapshotPath(cachedUrl), "PNG"));
    const int cached = m_library->addSong(
        QStringLiteral("Cached"), QStringLiteral("music/tone.mp3"), QStringLiteral("00:02"), cachedUrl);
    QLabel *thumbnail = label("thumbnailLab");
    Playlist::Instance()->playMusic(cached, 1);
    // The picture is already shown when playMusic returns.
    QVERIFY(!thumbnail->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(thumbnail->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));

    // One that is not cached is downloaded.
    TestSupport::HttpTestServer server;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage other(64, 64, QImage::Format_RGB32);
    other.fill(Qt::darkGreen);
    other.save(&buffer, "PNG");
    // Serves the 64 × 64 PNG at /cover.png as image/png.
    server.route(QStringLiteral("/cover.png"), TestSupport::HttpResponse::text(png, "image/png"));
    QVERIFY(server.start());
    const int remote = m_library->addSong(QStringLiteral("Remote"),
        QStringLiteral("music/tone.m4a"),
        QStringLiteral("00:02"),
        server.url(QStringLiteral("/cover.png")).toString());
    Playlist::Instance()->playMusic(remote, 1);
    QTRY_COMPARE_WITH_TIMEOUT(
        thumbnail->pixmap(Qt::ReturnByValue).toImage().pixelColor(24, 24), QColor(Qt::darkGreen), kPlayTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PlayingState, kPlayTimeoutMs);
    waitForPosition(1000);
    TestSupport::saveScreenshot(m_host, QStringLiteral("player-bar-thumbnail"));

    // A track without a picture does not keep the one before.
    Playlist::Instance()->playMusic(m_mp3, 1);
    // m_mp3's record has no picture URL, so the thumbnail is cleared.
    QVERIFY(thumbnail->pixmap(Qt::ReturnByValue).isNull());
}

void TestPlayerWidget::lastTrackRestoredByANewBar()
{
    // A second entry is queued alongside the track played below.
    QVERIFY(Playlist::Instance()->addMusic(m_mp3, 1));
    playAndWait(m_longer);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->length(), qint64(20000), kPlayTimeoutMs);
    // Seeks to the middle of the 20-second track, about 10000 ms.
    QMetaObject::invokeMethod(m_bar, "onClickvValueChanged", Q_ARG(int, PlayerWidget::kSliderMax / 2));
    QTRY_VERIFY_WITH_TIMEOUT(m_bar->player()->position() >= 10000, kPlayTimeoutMs);
    // Pauses here, so the stored position stays between 10 s and 20 s.
    QTest::mouseClick(button("playwd_playbtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PausedState, kPlayTimeoutMs);
    // These changes are written to the last-track file, as the read below shows.
    m_bar->onChangeCurrentVolume(70);
    QTest::mouseClick(button("playwd_recyclebtn"), Qt::LeftButton); // Shuffle
    CurMusicInfo stored;
    // read reports Read when the file held a usable record.
    QCOMPARE(CurMusicInfo::read(LPlayerList::curMusicInfoPath(), &stored), CurMusicInfo::Read);
    QCOMPARE(stored.fileId, m_longer);
    QVERIFY(stored.position >= 10000 && stored.position < 20000);
    QCOMPARE(stored.length, 20000);
    QCOMPARE(stored.mode, int(LPlayerList::Shuffle));
    QCOMPARE(stored.volume, 70);

    // A new bar, as at the next start: prepared, not playing.
    makeBar();
    // Started after makeBar, so the volume notice, which comes later, is still caught.
    QSignalSpy historyVolume(m_bar, &PlayerWidget::notifyHistoryVolume);
    QCOMPARE(label("playwd_musictitle")->text(), QStringLiteral("Longer tone"));
    QCOMPARE(m_bar->playList()->getCurrentFileId(), m_longer);
    QCOMPARE(m_bar->playList()->playbackMode(), LPlayerList::Shuffle);
    QVERIFY(button("playwd_recyclebtn")->toolTip().contains(QLatin1String("Shuffle")));
    QCOMPARE(m_bar->player()->volume(), 70);
    QCOMPARE(m_bar->length(), qint64(20000));
    // The slider stands at the stored position, past half its range.
    QVERIFY(m_bar->findChild<QSlider *>(QStringLiteral("playwd_progessbar"))->value() >= PlayerWidget::kSliderMax / 2);
    QCOMPARE(m_bar->player()->state(), QMediaPlayer::StoppedState);
    // The volume notice comes later, within three times kRestoreVolumeMs.
    QVERIFY(historyVolume.wait(PlayerWidget::kRestoreVolumeMs * 3));
    QCOMPARE(historyVolume.first().first().toInt(), 70);
    // The time label starts with the stored position, formatted as the bar formats every time.
    QVERIFY(label("playwd_musictime")->text().startsWith(PlayerWidget::millionsecToFormat(stored.position)));
    // Nothing written since the restore moved the stored position.
    CurMusicInfo after;
    QCOMPARE(CurMusicInfo::read(LPlayerList::curMusicInfoPath(), &after), CurMusicInfo::Read);
    QCOMPARE(after.position, stored.position);
    // The bar's play button plays the prepared track from there.
    QTest::mouseClick(button("playwd_playbtn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_bar->player()->state(), QMediaPlayer::PlayingState, kPlayTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_bar->player()->position() > 0, kPlayTimeoutMs);
    // Playback resumes near the stored position, at most 300 ms before it.
    QVERIFY(m_bar->player()->position() >= stored.position - 300);
}

void TestPlayerWidget::restoredTrackThatFailsStartsNothing_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("file gone") << QStringLiteral("missing");
    QTest::newRow("damaged file") << QStringLiteral("broken");
}

// A last track that cannot be played must not start the song after it while the user has not asked for music.
void TestPlayerWidget::restoredTrackThatFailsStartsNothing()
{
    QFETCH(QString, which);
    const bool missing = which == QLatin1String("missing");
    // The "missing" row uses the record whose file was never made; the other row uses the damaged
    // mp3.
    const int failing = missing ? m_missing : m_brokenMp3;
    QVERIFY(Playlist::Instance()->addMusic(failing, 1));
    QVERIFY(Playlist::Instance()->addMusic(m_mp3, 1));
    CurMusicInfo info;
    info.fileId = failing;
    info.position = 500;
    info.length = 2000;
    info.mode = LPlayerList::Loop;
    info.volume = 40;
    // Written through CurMusicInfo in the layout the queue reads: the failing file id, position
    // 500, length 2000, Loop and volume 40.
    QVERIFY(info.write(LPlayerList::curMusicInfoPath()));

    // The new bar restores from the file just written.
    makeBar();
    auto *worker = m_bar->playList()->findChild<PlaylistThread *>();
    QVERIFY(worker);
    // Spies are set after makeBar, so only what follows the restore is counted.
    QSignalSpy operations(worker, &PlaylistThread::playlistOperate);
    QSignalSpy started(m_bar->playList(), &LPlayerList::currentMediaChanged);
    if (missing) {
        // A missing file is not restored at all, so no entry becomes current.
        QCOMPARE(m_bar->playList()->currentIndex(), -1);
    } else {
        // A damaged file is restored as current, and only fails once the player tries to load it.
        QCOMPARE(m_bar->playList()->getCurrentFileId(), failing);
        QTRY_VERIFY2_WITH_TIMEOUT(
            !m_bar->playList()->currentMedia()->valid, "the damaged restored track to fail", kPlayTimeoutMs);
    }
    // The worker carries out its moves in order: once this marker comes back, an automatic move asked for by the
    // failure would have come before it.
    const auto marker = PlaylistThread::Operate(99);
    worker->pushOperate(marker);
    // QSignalSpy holds each emission as a list of its arguments, so the marker shows up as a
    // one-element list.
    QTRY_VERIFY2_WITH_TIMEOUT(operations.contains(QVariantList{int(marker)}), "the worker's marker", kPlayTimeoutMs);
    // The marker is the only operation the worker sent.
    QCOMPARE(operations.size(), 1);
    // No move started any entry.
    QCOMPARE(started.size(), 0);
    QVERIFY(m_bar->player()->state() != QMediaPlayer::PlayingState);
}

QTEST_MAIN(TestPlayerWidget)
#include "TestPlayerWidget.moc"
