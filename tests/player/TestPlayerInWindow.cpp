// The player in the main window: a file played through the player's entry shows the bar, the bar's queue button
// shows the queue panel while it holds the focus, and its volume button opens the popup that sets the volume.

#include "config/InitSkin.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "mainwindow/MainWindow.h"
#include "player/LPlayerList.h"
#include "player/PlayerFixture.h"
#include "player/PlayerWidget.h"
#include "player/Playlist.h"
#include "player/PlaylistWd.h"
#include "player/VolumeWd.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <memory>

// The tests share one window and one library and run in declared order. The queue panel test
// expects the two entries left by playingShowsTheBar, and the volume test follows the panel test.
class TestPlayerInWindow : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playingShowsTheBar();
    void queueButtonShowsThePanel();
    void volumeButtonOpensThePopup();

private:
    // Looks up a bar control by object name; returns null if the bar has no such button.
    QPushButton *barButton(const char *name) const
    {
        return m_window->playerWd()->findChild<QPushButton *>(QLatin1String(name));
    }

    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<PlayerFixture::Library> m_library;
    // Created in initTestCase and deleted in cleanupTestCase.
    MainWindow *m_window = nullptr;
    // File ids of the two library records.
    int m_song = 0;
    int m_second = 0;
};

void TestPlayerInWindow::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    QVERIFY(PlayerFixture::applyEditionStyleSheet());
    const QString folder = TestSupport::testRoot() + QStringLiteral("/Music");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/music")));
    m_library = std::make_unique<PlayerFixture::Library>(folder);
    QString error;
    QVERIFY2(
        PlayerFixture::makeTone(m_library->path(QStringLiteral("music/song.mp3")), 20, 440, &error), qPrintable(error));
    QVERIFY2(PlayerFixture::makeTone(m_library->path(QStringLiteral("music/second.mp3")), 2, 660, &error),
        qPrintable(error));
    m_song =
        m_library->addSong(QStringLiteral("Evening Tide"), QStringLiteral("music/song.mp3"), QStringLiteral("00:20"));
    m_second =
        m_library->addSong(QStringLiteral("Second Song"), QStringLiteral("music/second.mp3"), QStringLiteral("03:10"));
    m_window = new MainWindow;
    // The window becomes an event filter for every object of the application, not only its own
    // children.
    QCoreApplication::instance()->installEventFilter(m_window);
    m_window->resize(1200, 760);
    m_window->show();
    // Waits until the window is on screen before any click is sent.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPlayerInWindow::cleanupTestCase()
{
    // The window is deleted first, before Search is stopped and the rest is terminated.
    delete m_window;
    Search::Instance()->stop();
    Brelvox::Instance()->TerminationAll();
    m_library.reset();
    m_objects.reset();
}

void TestPlayerInWindow::playingShowsTheBar()
{
    // The bar stays hidden until something is played.
    QVERIFY(!m_window->playerBar()->isVisible());
    Playlist::Instance()->playMusic(m_song, 1);
    // playMusic shows the bar at once, before playback has begun.
    QVERIFY(m_window->playerBar()->isVisible());
    PlayerWidget *bar = m_window->playerWd();
    QTRY_COMPARE_WITH_TIMEOUT(bar->player()->state(), QMediaPlayer::PlayingState, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(bar->player()->position() >= 1000, 20000);
    QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("playwd_musictitle"))->text(), QStringLiteral("Evening Tide"));
    // Queued for the panel test that follows, which expects two rows.
    QVERIFY(Playlist::Instance()->addMusic(m_second, 1));
    TestSupport::saveScreenshot(m_window, QStringLiteral("player-in-main-window"));
}

void TestPlayerInWindow::queueButtonShowsThePanel()
{
    // Gives the window the focus that the panel depends on to stay shown.
    m_window->activateWindow();
    QTest::mouseClick(barButton("playwd_playlistbtn"), Qt::LeftButton);
    QTRY_VERIFY(m_window->playlistPanel()->isVisible());
    QCOMPARE(m_window->playlistPanel()->list()->count(), 2);
    // Working in the panel keeps it open: its buttons take no focus.
    auto *clear = m_window->playlistPanel()->findChild<QPushButton *>(QStringLiteral("playlist_clearButton"));
    QCOMPARE(clear->focusPolicy(), Qt::NoFocus);
    TestSupport::saveScreenshot(m_window, QStringLiteral("player-in-main-window-queue"));
    // Another control of the bar takes the focus: the panel goes.
    QTest::mouseClick(barButton("playwd_recyclebtn"), Qt::LeftButton);
    QTRY_VERIFY(!m_window->playlistPanel()->isVisible());
    // Worked case: the mode cycles Loop, Shuffle, Repeat. The first click above left Shuffle, and
    // these two make Repeat, then Loop again.
    QTest::mouseClick(barButton("playwd_recyclebtn"), Qt::LeftButton);
    QTest::mouseClick(barButton("playwd_recyclebtn"), Qt::LeftButton);
    QCOMPARE(m_window->playerWd()->playList()->playbackMode(), LPlayerList::Loop);
}

void TestPlayerInWindow::volumeButtonOpensThePopup()
{
    QTest::mouseClick(barButton("playwd_voicebtn"), Qt::LeftButton);
    VolumeWd *popup = m_window->volumePopup();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(popup->hasFocus());
    // Worked case: 97 is passed on unchanged, while 99 comes out as 100.
    popup->slider()->setValue(97);
    QCOMPARE(m_window->playerWd()->player()->volume(), 97);
    popup->slider()->setValue(99);
    QCOMPARE(m_window->playerWd()->player()->volume(), 100);
    // Left at 40 for the screenshot.
    popup->slider()->setValue(40);
    TestSupport::saveScreenshot(m_window, QStringLiteral("player-in-main-window-volume"));
}

QTEST_MAIN(TestPlayerInWindow)
#include "TestPlayerInWindow.moc"
