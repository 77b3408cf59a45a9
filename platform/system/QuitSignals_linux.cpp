/*
 * Routes SIGTERM, SIGINT and SIGHUP to the GUI thread through a socket pair. The handler writes
 * one byte into one end, and a QSocketNotifier on the other end wakes context's thread, which
 * reads the byte and calls onQuit.
 */
#include "system/QuitSignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace
{

int g_signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe, read on the GUI thread.
void onSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

} // namespace

void watchQuitSignals(QObject *context, std::function<void()> onQuit)
{
    // A second call, or a failed socketpair, returns without touching the handlers, and that
    // call's onQuit is dropped.
    if (g_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        return;
    }
    auto *notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onQuit = std::move(onQuit)] {
        char byte = 0;
        // One byte is read per activation, so each signal received gives exactly one onQuit call.
        [[maybe_unused]] const ssize_t got = ::read(g_signalPipe[1], &byte, 1);
        onQuit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that the signal interrupts resume, instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(number, &action, nullptr);
    }
}
