// A start reduced to its lock, for many starts on one lock file at the same instant: says "ready", waits for a byte
// on its standard input (the word to go), then for `delay` microseconds (so that a test can move the starts against
// each other by less than the system's sleeps can), tries the lock once, prints "taken", "held" or
// "failed: <reason>" and then keeps what it got until its standard input closes. Should another start take its lock
// over meanwhile, it prints "lost". Uses the program's own lock
// (system/ProcessLock); flock fails as the test asks through the preloaded support/FlockFailure library.
//
//     test_lock_taker <lock file> <delay in microseconds>

#include "system/ProcessLock.h"

#include <QString>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <lock file> <delay in microseconds>\n", argv[0]);
        return 2;
    }
    const long long delay = std::atoll(argv[2]);
    ProcessLock lock(QString::fromLocal8Bit(argv[1]));
    std::printf("ready\n");
    std::fflush(stdout);
    char byte = 0;
    if (::read(STDIN_FILENO, &byte, 1) != 1) {
        return 1;
    }
    // Spun rather than slept: a sleep lasts at least the system's timer slack, tens of microseconds.
    timespec start = {};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    for (timespec now = start;
         (now.tv_sec - start.tv_sec) * 1000000LL + (now.tv_nsec - start.tv_nsec) / 1000 < delay;) {
        ::clock_gettime(CLOCK_MONOTONIC, &now);
    }
    QString error;
    switch (lock.tryLock(0, &error)) {
    case ProcessLock::Result::Taken:
        std::printf("taken\n");
        lock.setLostHandler([] {
            std::printf("lost\n");
            std::fflush(stdout);
        });
        break;
    case ProcessLock::Result::Held:
        std::printf("held\n");
        break;
    case ProcessLock::Result::Failed:
        std::printf("failed: %s\n", error.toLocal8Bit().constData());
        break;
    }
    std::fflush(stdout);
    while (::read(STDIN_FILENO, &byte, 1) > 0) {}
    return 0;
}
