// Start of playback: from the player's play entry (Playlist::playMusic, what a library row's play button calls) to
// the media back end playing the file with its first buffers through, against a bare QMediaPlayer in the same
// process asked to play the same file the same way and timed to the same moment. Rounds alternate between two files,
// so each round loads the other file than the round before; within a round both sides open the same file, after the
// same warm-up (the file read whole just before the round). Which side goes first is crossed with the file: the
// rounds run in cycles of four (each file opened first by the player, then each first by the bare player), so each
// file is opened first by each side in turn and order cannot pass for the file or the file for order. Printed: each
// round with its file and first side; each side's median and worst round, and the rounds' own ratios (player over
// bare), median and worst; and each side's median for every file and first side.
// Usage: bench_player_start [rounds, default 16; a multiple of 4 gives every file and order as many rounds]
// (target: the player under 300 ms)

#include "config/InitSkin.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "player/PlayerFixture.h"
#include "player/PlayerWidget.h"
#include "player/Playlist.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// Runs `start` and returns the ms until `player` plays with its media buffered; -1 after 10 s.
qint64 timeToPlaying(QMediaPlayer *player, const std::function<void()> &start)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 elapsed = -1;
    auto check = [&] {
        if (elapsed < 0 && player->state() == QMediaPlayer::PlayingState
            && player->mediaStatus() == QMediaPlayer::BufferedMedia) {
            elapsed = clock.elapsed();
            loop.quit();
        }
    };
    const auto a = QObject::connect(player, &QMediaPlayer::stateChanged, &loop, check);
    const auto b = QObject::connect(player, &QMediaPlayer::mediaStatusChanged, &loop, check);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    clock.start();
    start();
    check();
    if (elapsed < 0) {
        loop.exec();
    }
    QObject::disconnect(a);
    QObject::disconnect(b);
    return elapsed;
}

void stopAndSettle(QMediaPlayer *player)
{
    player->stop();
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T(-1) : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 16;
    auto objects = TestSupport::makeAppObjects();
    InitSkin();
    DataManage::Instance();

    const QString folder = TestSupport::testRoot() + QStringLiteral("/Music");
    QDir().mkpath(folder + QStringLiteral("/music"));
    PlayerFixture::Library library(folder);
    const QStringList files{QStringLiteral("music/first.mp3"), QStringLiteral("music/second.mp3")};
    QList<int> ids;
    for (const QString &file : files) {
        QString error;
        if (!PlayerFixture::makeTone(library.path(file), 30, 440, &error)) {
            std::fprintf(stderr, "no fixture: %s\n", qPrintable(error));
            return 1;
        }
        ids << library.addSong(file, file, QStringLiteral("00:30"));
    }

    PlayerWidget bar;
    bar.resize(1200, 60);
    bar.show();
    QMediaPlayer bare(nullptr, QMediaPlayer::LowLatency);

    // One round of each untimed, so both sides start warm.
    timeToPlaying(bar.player(), [&] { Playlist::Instance()->playMusic(ids.at(0), 1); });
    stopAndSettle(bar.player());
    timeToPlaying(&bare, [&] {
        bare.setMedia(QUrl::fromLocalFile(library.path(files.at(0))));
        bare.play();
    });
    stopAndSettle(&bare);

    std::printf("%d rounds; files alternate round by round, and each file is opened first by each side in turn "
                "(cycles of 4: %s player first, %s player first, %s bare first, %s bare first)\n",
        rounds,
        qPrintable(QFileInfo(files.at(1)).fileName()),
        qPrintable(QFileInfo(files.at(0)).fileName()),
        qPrintable(QFileInfo(files.at(1)).fileName()),
        qPrintable(QFileInfo(files.at(0)).fileName()));
    std::vector<qint64> player;
    std::vector<qint64> reference;
    std::vector<double> ratios;
    // By file and by whether the player went first.
    std::vector<qint64> playerBy[2][2];
    std::vector<qint64> referenceBy[2][2];
    for (int round = 0; round < rounds; ++round) {
        const int which = (round + 1) % 2;
        const QString path = library.path(files.at(which));
        // The same warm-up for both sides: the file is in the page cache before either opens it.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty()) {
            std::fprintf(stderr, "round %d: could not read %s\n", round, qPrintable(path));
            return 1;
        }
        file.close();
        const bool playerFirst = (round / 2) % 2 == 0;
        qint64 p = -1;
        qint64 r = -1;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == playerFirst) {
                p = timeToPlaying(bar.player(), [&] { Playlist::Instance()->playMusic(ids.at(which), 1); });
                stopAndSettle(bar.player());
            } else {
                r = timeToPlaying(&bare, [&] {
                    bare.setMedia(QUrl::fromLocalFile(path));
                    bare.play();
                });
                stopAndSettle(&bare);
            }
        }
        if (p < 0 || r < 0) {
            std::fprintf(stderr, "round %d: playback did not start\n", round);
            return 1;
        }
        player.push_back(p);
        reference.push_back(r);
        ratios.push_back(double(p) / double(std::max<qint64>(r, 1)));
        playerBy[which][playerFirst ? 1 : 0].push_back(p);
        referenceBy[which][playerFirst ? 1 : 0].push_back(r);
        std::printf("round %2d (%s, %s first): player %4lld ms, bare QMediaPlayer %4lld ms, player / bare %.2f\n",
            round,
            qPrintable(QFileInfo(files.at(which)).fileName()),
            playerFirst ? "player" : "bare",
            p,
            r,
            ratios.back());
    }
    std::printf("start of playback, median (worst round) of %d: player %lld ms (%lld), bare QMediaPlayer %lld ms "
                "(%lld)\n",
        rounds,
        median(player),
        *std::max_element(player.begin(), player.end()),
        median(reference),
        *std::max_element(reference.begin(), reference.end()));
    std::printf("player / bare, round by round: median %.2f, worst %.2f (target: player under 300 ms -> %s)\n",
        median(ratios),
        *std::max_element(ratios.begin(), ratios.end()),
        median(player) < 300 ? "met" : "NOT met");
    std::printf("by file and first side, median ms (rounds):\n");
    for (int which = 0; which < 2; ++which) {
        for (const bool playerFirst : {true, false}) {
            const std::vector<qint64> &p = playerBy[which][playerFirst ? 1 : 0];
            const std::vector<qint64> &r = referenceBy[which][playerFirst ? 1 : 0];
            std::printf("   %-10s %-6s first: player %4lld, bare QMediaPlayer %4lld (%d)\n",
                qPrintable(QFileInfo(files.at(which)).fileName()),
                playerFirst ? "player" : "bare",
                median(p),
                median(r),
                int(p.size()));
        }
    }

    bar.deleteLaters();
    Search::Instance()->stop();
    Brelvox::Instance()->TerminationAll();
    return 0;
}
