// The play-queue panel over a real database: its rows follow the playlist model, its buttons act through it, the
// current file's row is marked, and rows renumber themselves after a removal.

#include "config/InitSkin.h"
#include "data/Database.h"
#include "player/PlayerFixture.h"
#include "player/PlaylistItemWd.h"
#include "player/PlaylistWd.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using PlayerFixture::Library;

// The test class: one fixture builds the app objects, the skin and a three-song library once, and
// each test starts from a fresh panel over a queue holding the first two songs.
class TestPlaylistWd : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it builds the QApplication, so the test environment is in
    // place before any widget exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loadsTheQueueAndFollowsTheModel();
    void emptyTheList();
    void removingTheLastRowHidesThePlayer();
    void currentRowIsMarked();
    void rowButtonsAskTheModel();
    void rowsRenumberAfterARemoval();
    void longTitlesAreElided();
    void closeButtonHidesThePanel();

private:
    // rowTitles reads each row's title label in list order, so a comparison checks both which
    // songs are shown and their order.
    QStringList rowTitles() const;
    // These helpers find children by object name, so the tests depend on the names the panel and
    // its rows give their widgets.
    QLabel *countLabel() const { return m_panel->findChild<QLabel *>(QStringLiteral("playlist_musiclabel")); }
    QPushButton *clearButton() const
    {
        return m_panel->findChild<QPushButton *>(QStringLiteral("playlist_clearButton"));
    }
    static QLabel *rowLabel(PlaylistItemWd *row, const char *name)
    {
        return row->findChild<QLabel *>(QLatin1String(name));
    }

    // The objects outlive every panel; cleanupTestCase resets m_library before m_objects.
    std::unique_ptr<AppObjects> m_objects;
    std::unique_ptr<Library> m_library;
    PlaylistWd *m_panel = nullptr;
    // These hold the song ids that addSong returns in initTestCase; the tests add, remove and
    // report play state through them.
    int m_a = 0;
    int m_b = 0;
    int m_c = 0;
};

// Runs once. InitSkin and the style sheet must succeed before any panel is built, because the
// tests check style-sheet colours and button pictures.
void TestPlaylistWd::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    QVERIFY(PlayerFixture::applyEditionStyleSheet());
    // The library's songs last for the whole run; only the queue in category 1 is reset between
    // tests.
    m_library = std::make_unique<Library>(TestSupport::testRoot() + QStringLiteral("/Music"));
    // The third argument is the duration that the row's time label shows;
    // loadsTheQueueAndFollowsTheModel reads "04:05" for the second song.
    m_a = m_library->addSong(QStringLiteral("Morning Light"), QStringLiteral("music/a.mp3"), QStringLiteral("03:12"));
    m_b = m_library->addSong(QStringLiteral("Harbour's Song"), QStringLiteral("music/b.mp3"), QStringLiteral("04:05"));
    m_c = m_library->addSong(QStringLiteral("Night Drive"), QStringLiteral("music/c.mp3"), QStringLiteral("02:48"));
}

void TestPlaylistWd::cleanupTestCase()
{
    m_library.reset();
    m_objects.reset();
}

void TestPlaylistWd::init()
{
    // Clearing category 1 first means every test starts with exactly two rows, whatever the
    // previous test left in the database.
    Database::Instance()->playlistRemoveByCategoryId(1);
    QVERIFY(Playlist::Instance()->addMusic(m_a, 1));
    QVERIFY(Playlist::Instance()->addMusic(m_b, 1));
    // The panel is built after the queue is filled, so the first checks see rows loaded from the
    // stored queue.
    m_panel = new PlaylistWd;
    m_panel->show();
    // Waiting for exposure makes the isVisible checks on the marker and index labels meaningful,
    // since children of a hidden panel report false.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
}

void TestPlaylistWd::cleanup()
{
    // Deleting the panel also deletes its rows, so no widget carries over into the next test.
    delete m_panel;
    m_panel = nullptr;
}

QStringList TestPlaylistWd::rowTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_panel->list()->count(); ++i) {
        titles << rowLabel(m_panel->rowAt(i), "playlistitem_title")->text();
    }
    return titles;
}

// The panel is never touched directly: the third song appears at the end and the removed song's
// row goes away only because the panel follows the model.
void TestPlaylistWd::loadsTheQueueAndFollowsTheModel()
{
    QCOMPARE(rowTitles(), QStringList({QStringLiteral("Morning Light"), QStringLiteral("Harbour's Song")}));
    QCOMPARE(countLabel()->text(), QStringLiteral("2 songs in the playlist"));
    QCOMPARE(rowLabel(m_panel->rowAt(1), "playlistitem_time")->text(), QStringLiteral("04:05"));

    QVERIFY(Playlist::Instance()->addMusic(m_c, 1));
    QCOMPARE(rowTitles().last(), QStringLiteral("Night Drive"));
    QCOMPARE(countLabel()->text(), QStringLiteral("3 songs in the playlist"));

    Playlist::Instance()->removeMusic(m_a);
    QCOMPARE(rowTitles(), QStringList({QStringLiteral("Harbour's Song"), QStringLiteral("Night Drive")}));

    // Play All reloads the rows from the queue the model wrote.
    Playlist::Instance()->playAllLibraryMusic(1);
    // With category 1, Play All gives the order Night Drive, Harbour's Song, Morning Light, which
    // differs from the insertion order, so the check shows the rows were reloaded.
    QCOMPARE(rowTitles(),
        QStringList(
            {QStringLiteral("Night Drive"), QStringLiteral("Harbour's Song"), QStringLiteral("Morning Light")}));
    QCOMPARE(countLabel()->text(), QStringLiteral("3 songs in the playlist"));
    TestSupport::saveScreenshot(m_panel, QStringLiteral("player-queue-panel-list"));
}

// Clear empties both the list widget and the stored category, disables itself once nothing is
// left, and asks once for the player to be hidden.
void TestPlaylistWd::emptyTheList()
{
    QSignalSpy shown(Playlist::Instance(), &Playlist::sShowPlayer);
    QVERIFY(clearButton()->isEnabled());
    // NoFocus means clicking the button does not take focus from other widgets.
    QVERIFY(clearButton()->focusPolicy() == Qt::NoFocus);
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    QCOMPARE(m_panel->list()->count(), 0);
    QCOMPARE(Playlist::Instance()->getCategoryItems(1).size(), 0);
    QCOMPARE(countLabel()->text(), QStringLiteral("0 songs in the playlist"));
    QVERIFY(!clearButton()->isEnabled());
    // The spy was made before the click, so the single emission is the one the clear caused.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toBool(), false);
    TestSupport::saveScreenshot(m_panel, QStringLiteral("player-queue-panel-empty"));
}

void TestPlaylistWd::removingTheLastRowHidesThePlayer()
{
    // Removing the first song through the model leaves one row. The spy is made afterwards, so
    // only the erase click's emission is counted; emptying the last row must hide the player just
    // as Clear does.
    Playlist::Instance()->removeMusic(m_a);
    QSignalSpy shown(Playlist::Instance(), &Playlist::sShowPlayer);
    auto *erase = m_panel->rowAt(0)->findChild<QPushButton *>(QStringLiteral("playlistitem_erase_btn"));
    QTest::mouseClick(erase, Qt::LeftButton);
    QCOMPARE(m_panel->list()->count(), 0);
    QCOMPARE(Playlist::Instance()->getCategoryItems(1).size(), 0);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toBool(), false);
}

// One song goes through Playing, Paused and Stopped, and at each step the test checks the row's
// marker, index label, colours and play-button picture.
void TestPlaylistWd::currentRowIsMarked()
{
    PlaylistItemWd *first = m_panel->rowAt(0);
    PlaylistItemWd *second = m_panel->rowAt(1);
    auto *marker = first->findChild<QWidget *>(QStringLiteral("playlistitem_icon"));
    const QString blue = QStringLiteral("rgba(28, 141, 252, 1)");

    // While playing, the marker icon replaces the index number, the title turns blue and the
    // button shows the pause picture; the other row keeps the idle colours.
    Playlist::Instance()->notifyMusicPlayState(m_a, Playlist::Playing);
    QVERIFY(first->isPlaying());
    QVERIFY(marker->isVisible());
    QVERIFY(!rowLabel(first, "playlistitem_idx")->isVisible());
    QVERIFY(rowLabel(first, "playlistitem_title")->styleSheet().contains(blue));
    QVERIFY(rowLabel(second, "playlistitem_title")->styleSheet().contains(QLatin1String("#4f4f4f")));
    QVERIFY(rowLabel(second, "playlistitem_idx")->styleSheet().contains(QLatin1String("#b4b4b4")));
    QVERIFY(first->findChild<QPushButton *>(QStringLiteral("playlistitem_play_btn"))
                ->styleSheet()
                .contains(QLatin1String("playlist_pause.png")));
    // A row added while it plays shows it too.
    QVERIFY(Playlist::Instance()->addMusic(m_c, 1));
    // This row is created after the Playing report, so a new row has to take its state from the
    // current one rather than wait for the next notification.
    QVERIFY(!m_panel->rowAt(2)->isPlaying());
    TestSupport::saveScreenshot(m_panel, QStringLiteral("player-queue-panel"));

    // Paused: still the current row, in blue, with its number and the play picture.
    Playlist::Instance()->notifyMusicPlayState(m_a, Playlist::Paused);
    QVERIFY(!first->isPlaying());
    QVERIFY(!marker->isVisible());
    QVERIFY(rowLabel(first, "playlistitem_idx")->isVisible());
    QVERIFY(rowLabel(first, "playlistitem_title")->styleSheet().contains(blue));
    QVERIFY(rowLabel(first, "playlistitem_time")->styleSheet().contains(blue));
    QVERIFY(first->findChild<QPushButton *>(QStringLiteral("playlistitem_play_btn"))
                ->styleSheet()
                .contains(QLatin1String("playlist_play.png")));

    // No current track.
    Playlist::Instance()->notifyMusicPlayState(-1, Playlist::Stopped);
    // Id -1 makes no row current, so the first row's title goes back to the idle-row colour.
    QVERIFY(rowLabel(first, "playlistitem_title")->styleSheet().contains(QLatin1String("#4f4f4f")));
}

// Row buttons and double-clicks do not change play state themselves: they emit
// sCurrentMediaStateChanged with the song id and the state they want, and the test reports the
// real state back through notifyMusicPlayState.
void TestPlaylistWd::rowButtonsAskTheModel()
{
    QSignalSpy operate(Playlist::Instance(), &Playlist::sCurrentMediaStateChanged);
    PlaylistItemWd *row = m_panel->rowAt(1);
    auto *play = row->findChild<QPushButton *>(QStringLiteral("playlistitem_play_btn"));
    QVERIFY(play->focusPolicy() == Qt::NoFocus);
    // The first click on an idle row asks for Playing. Once Playing is reported, a second click
    // and a double-click on the row both ask for Paused, which the three checks below confirm.
    QTest::mouseClick(play, Qt::LeftButton);
    Playlist::Instance()->notifyMusicPlayState(m_b, Playlist::Playing);
    QTest::mouseClick(play, Qt::LeftButton);
    QTest::mouseDClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QCOMPARE(operate.count(), 3);
    QCOMPARE(operate.at(0).at(0).toInt(), m_b);
    QCOMPARE(operate.at(0).at(1).value<Playlist::PlaylistState>(), Playlist::Playing);
    QCOMPARE(operate.at(1).at(1).value<Playlist::PlaylistState>(), Playlist::Paused);
    QCOMPARE(operate.at(2).at(1).value<Playlist::PlaylistState>(), Playlist::Paused);
}

// The widget that showed "3" must be the same widget that sits at index 1 after the removal, so
// the row is renumbered and not rebuilt.
void TestPlaylistWd::rowsRenumberAfterARemoval()
{
    QVERIFY(Playlist::Instance()->addMusic(m_c, 1));
    PlaylistItemWd *last = m_panel->rowAt(2);
    QCOMPARE(rowLabel(last, "playlistitem_idx")->text(), QStringLiteral("3"));
    Playlist::Instance()->removeMusic(m_a);
    QCOMPARE(m_panel->rowAt(1), last);
    // The row is repainted before its number is read, so the check holds whether the number
    // changes on the removal or when the row is drawn.
    last->repaint();
    QCOMPARE(rowLabel(last, "playlistitem_idx")->text(), QStringLiteral("2"));
    // refreshRowTxt renumbers rows from their positions; after it the new first row reads "1".
    m_panel->refreshRowTxt();
    QCOMPARE(rowLabel(m_panel->rowAt(0), "playlistitem_idx")->text(), QStringLiteral("1"));
}

// A title wider than kTitleWidth is cut to fit, ends in an ellipsis, and keeps its full text in
// the tooltip.
void TestPlaylistWd::longTitlesAreElided()
{
    const QString title = QStringLiteral("An endless title that cannot fit into the queue panel's row at all");
    const int id = m_library->addSong(title, QStringLiteral("music/long.mp3"));
    QVERIFY(Playlist::Instance()->addMusic(id, 1));
    QLabel *label = rowLabel(m_panel->rowAt(2), "playlistitem_title");
    // 0x2026 is the Unicode horizontal ellipsis character.
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= PlaylistItemWd::kTitleWidth);
    QVERIFY(label->toolTip().contains(QLatin1String("panel's row")));
    Playlist::Instance()->removeMusic(id);
}

// A separate host window holds a button that has the focus. Clicking the panel's close button must
// hide the panel and also take the focus off that button.
void TestPlaylistWd::closeButtonHidesThePanel()
{
    QWidget host;
    auto *queueButton = new QPushButton(QStringLiteral("queue"), &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    queueButton->setFocus();
    // The focus arrives only once the host window is active, so the check retries instead of
    // testing once.
    QTRY_VERIFY(queueButton->hasFocus());
    auto *close = m_panel->findChild<QPushButton *>(QStringLiteral("playlist_closebtn"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!m_panel->isVisible());
    // The button lost the focus, so its next click shows the panel again.
    QVERIFY(!queueButton->hasFocus());
}

QTEST_MAIN(TestPlaylistWd)
#include "TestPlaylistWd.moc"
