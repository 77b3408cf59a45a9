#pragma once

// Ties a helper program the application starts (ffmpeg) to the application: it is killed when the thread that
// started it ends, so that a crash or a "kill -9" of the application does not leave it running, its address
// space is bounded, so that a runaway ends on its own, and it takes none of the application's descriptors but its
// standard input, output and error. Call prepareChildProcess() in the new process between fork
// and exec (QProcess::setupChildProcess()): it makes system calls only. The thread that starts the program must
// wait for it, or the program dies with that thread.

#include <QtGlobal>

namespace system_child
{
// `parentPid`: the application's process id, taken before the fork. `addressSpaceBytes` 0 for no limit.
void prepareChildProcess(qint64 parentPid, qint64 addressSpaceBytes);
} // namespace system_child
