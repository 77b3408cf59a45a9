#pragma once

// Runs a helper program (ffmpeg, ffprobe, the extractor) with an argument list, never a shell line, and a time
// limit. Output is capped; a program that runs past its limit or is aborted is killed. The program takes none of the
// engine's descriptors but its standard input, output and error. Nothing a run starts outlives it, nor the engine:
// the program runs under two small guards, each a child subreaper, so that what it starts stays their descendant
// even when it leaves the program's process group or session; they end all of it when the program ends, when the
// run ends however it ends, when the engine's process dies, or when the other guard dies. run() keeps its thread
// until the guards are done. The program may also get a limit on its address space.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace brelvox
{

struct ProcessResult {
    bool started = false;
    bool timedOut = false;
    bool aborted = false;
    bool tooMuchOutput = false;
    int exitCode = -1;
    int signal = 0; // the signal that ended the program, if one did
    QByteArray out;
    QByteArray err; // the last part only

    bool ok() const { return started && !timedOut && !aborted && !tooMuchOutput && exitCode == 0; }
};

struct ProcessOptions {
    int timeoutMs = 60000;
    qint64 maxOutput = 64 * 1024 * 1024;
    const std::atomic<bool> *abort = nullptr;
    // Called with each line of standard output as it arrives (ffmpeg's progress reports).
    std::function<void(const QByteArray &line)> onLine;
    // "NAME=value" entries added to (or replacing those of) the engine's own environment.
    QStringList environment;
    // The most address space the program (and what it starts) may take, in bytes; 0 for no limit. Past it, its
    // allocations fail, so that a runaway ends on its own instead of taking the machine's memory.
    qint64 addressSpaceLimit = 0;
    // The most processor time the program may take, in seconds; 0 for no limit. Past it the system ends it, so a
    // runaway ends on its own while a program that only waits for its turn on a busy machine does not.
    int cpuSecondsLimit = 0;
};

class ProcessRunner
{
public:
    static ProcessResult run(const QString &program, const QStringList &arguments, const ProcessOptions &options);
    // An installed program: beside our own executable first, then on the PATH. Empty when there is none.
    static QString findProgram(const QString &name);
};

} // namespace brelvox
