#include "StallWatch.h"

#include <QMap>

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>

namespace Bench
{

namespace
{
// The one sample being taken: the handler fills it on the GUI thread, the watcher waits for the count.
constexpr int kMaxFrames = 96;
void *g_frames[kMaxFrames];
std::atomic<int> g_frameCount{-1};
constexpr int kSampleSignal = SIGUSR2;

void onSample(int)
{
    g_frameCount.store(backtrace(g_frames, kMaxFrames));
}

// "lib.so(_ZN3Foo3barEv+0x1c) [0x7f..]" becomes "Foo::bar [lib.so]"; a frame without a symbol keeps its module.
QString frameName(const char *symbol)
{
    const QString text = QString::fromLocal8Bit(symbol);
    const int open = text.indexOf(QLatin1Char('('));
    const int plus = text.indexOf(QLatin1Char('+'), open);
    QString module = text.left(open < 0 ? text.indexOf(QLatin1Char(' ')) : open);
    module = module.mid(module.lastIndexOf(QLatin1Char('/')) + 1);
    if (open < 0 || plus <= open + 1) {
        return QStringLiteral("? [%1]").arg(module);
    }
    const QByteArray mangled = text.mid(open + 1, plus - open - 1).toLocal8Bit();
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> plain(
        abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status), std::free);
    QString name = status == 0 && plain ? QString::fromLocal8Bit(plain.get()) : QString::fromLocal8Bit(mangled);
    // The name without its parameter list: the function is enough to tell where the thread was.
    int depth = 0;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('<')) {
            ++depth;
        } else if (c == QLatin1Char('>')) {
            --depth;
        } else if (c == QLatin1Char('(') && depth == 0 && i > 0) {
            name.truncate(i);
            break;
        }
    }
    return QStringLiteral("%1 [%2]").arg(name, module);
}
} // namespace

StallWatch::StallWatch(int thresholdMs)
    : m_thresholdMs(thresholdMs)
    , m_gui(pthread_self())
{
    // backtrace() loads its unwinder on first use: done here, not first in a signal handler.
    void *warm[2];
    backtrace(warm, 2);
    struct sigaction action {
    };
    action.sa_handler = onSample;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(kSampleSignal, &action, nullptr);
    m_beat.setInterval(10);
    m_beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_beat, &QTimer::timeout, [this] { m_lastBeatNs.store(m_clock.nsecsElapsed()); });
    m_clock.start();
}

StallWatch::~StallWatch()
{
    stop();
}

void StallWatch::start()
{
    stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stalls.clear();
        m_longestMs = 0;
    }
    m_lastBeatNs.store(m_clock.nsecsElapsed());
    m_beat.start();
    m_running = true;
    m_watcher = std::thread([this] { watch(); });
}

void StallWatch::stop()
{
    if (!m_running.exchange(false)) {
        return;
    }
    m_watcher.join();
    m_beat.stop();
}

void StallWatch::watch()
{
    qint64 stallFrom = -1; // the beat the stall in progress began after
    qint64 sampledAt = 0;
    while (m_running.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 beat = m_lastBeatNs.load();
        if (stallFrom >= 0 && beat != stallFrom) {
            endStall((beat - stallFrom) / 1e6);
            stallFrom = -1;
        }
        if (now - beat < qint64(m_thresholdMs) * 1000000) {
            continue;
        }
        if (stallFrom < 0) {
            stallFrom = beat;
            m_samples.clear();
            sampledAt = 0;
        }
        if (sampledAt != 0 && now - sampledAt < 250 * 1000000LL) {
            continue;
        }
        sampledAt = now;
        g_frameCount.store(-1);
        pthread_kill(m_gui, kSampleSignal);
        for (int waited = 0; g_frameCount.load() < 0 && waited < 200; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const int count = g_frameCount.load();
        if (count <= 0) {
            continue;
        }
        char **symbols = backtrace_symbols(g_frames, count);
        QStringList stack;
        // The first frames are the handler and the signal trampoline.
        for (int i = 2; symbols && i < count; ++i) {
            stack << frameName(symbols[i]);
        }
        std::free(symbols);
        m_samples.push_back(stack);
    }
    if (stallFrom >= 0) {
        endStall((m_clock.nsecsElapsed() - stallFrom) / 1e6);
    }
}

void StallWatch::endStall(double ms)
{
    Stall stall;
    stall.ms = ms;
    stall.samples = int(m_samples.size());
    // The stack seen most often during the stall.
    QMap<QString, int> seen;
    for (const QStringList &sample : m_samples) {
        const int times = ++seen[sample.join(QLatin1Char('\n'))];
        if (times > seen.value(stall.stack.join(QLatin1Char('\n'))) || stall.stack.isEmpty()) {
            stall.stack = sample;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalls.push_back(stall);
    m_longestMs = std::max(m_longestMs, ms);
}

double StallWatch::longestMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_longestMs;
}

const StallWatch::Stall *StallWatch::longest() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it =
        std::max_element(m_stalls.begin(), m_stalls.end(), [](const Stall &a, const Stall &b) { return a.ms < b.ms; });
    return it == m_stalls.end() ? nullptr : &*it;
}

QString StallWatch::describeLongest(int frames) const
{
    const Stall *stall = longest();
    if (!stall) {
        return QStringLiteral("no GUI stall of %1 ms or more").arg(m_thresholdMs);
    }
    QStringList lines{QStringLiteral("GUI thread stalled %1 ms (%2 stack samples); where it was, innermost first:")
                          .arg(stall->ms, 0, 'f', 0)
                          .arg(stall->samples)};
    // The innermost frames say what the thread waited in or computed; the frames of the program's own code (its core
    // library and the benchmark) say who asked for it.
    const int innermost = 4;
    int shown = 0;
    for (int i = 0; i < stall->stack.size() && shown < frames; ++i) {
        const QString &frame = stall->stack.at(i);
        const bool own = frame.contains(QLatin1String("[libkorvane")) || frame.contains(QLatin1String("[bench_"));
        if (i < innermost || own) {
            lines << QStringLiteral("      ") + frame;
            ++shown;
        } else if (!lines.last().endsWith(QLatin1String("..."))) {
            lines << QStringLiteral("      ...");
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace Bench
