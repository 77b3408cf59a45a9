#include "system/ProcessLock.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <linux/nsfs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace
{
const int kRetryMs = 50;
// A lock file is a few lines; more is not one of ours.
const int kMaxContentBytes = 4096;
// The helper files of a take-over (a claim, a new file not yet in place) live for a few system calls; older ones
// were left by a start that ended meanwhile.
const int kLeftoverSeconds = 60;
// A claim left by a start that ended while it held one is itself taken over by a claim; no deeper than this.
const int kMaxClaimDepth = 3;
// The pid namespace every system starts with has this fixed number.
const QByteArray kInitialPidNamespace = QByteArrayLiteral("4026531836");

// The system's reason, led by what it means for the user where that is plainer.
QString systemError(const QString &what, const QString &path, int code)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(code));
    QString cause;
    if (code == ENOSPC || code == EDQUOT) {
        cause = QStringLiteral("the disk is full");
    } else if (code == EROFS) {
        cause = QStringLiteral("the folder is read-only");
    } else if (code == EACCES || code == EPERM) {
        cause = QStringLiteral("the folder is read-only for this user");
    }
    return cause.isEmpty() ? QStringLiteral("%1 %2: %3").arg(what, path, reason)
                           : QStringLiteral("%1 %2: %3 (%4)").arg(what, path, cause, reason);
}

bool diskFull(int code)
{
    return code == ENOSPC || code == EDQUOT;
}

// The answers of flock on a file system that gives no such locks (rather than of a lock that is taken).
bool locksUnsupported(int code)
{
    return code == ENOLCK || code == EINVAL || code == EOPNOTSUPP || code == ENOTSUP || code == ENOSYS;
}

QByteArray readSmallFile(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.read(kMaxContentBytes);
}

// What the symbolic link at `path` points to (at most `most` bytes of it); empty when it cannot be read.
QByteArray linkTarget(const QByteArray &path, int most)
{
    QByteArray target(most, '\0');
    const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
    if (length <= 0) {
        return QByteArray();
    }
    target.truncate(int(length));
    return target;
}

QByteArray executableOf(const QByteArray &process)
{
    QByteArray target = linkTarget("/proc/" + process + "/exe", 4096);
    // A program file replaced while it ran (an update) is still the same program.
    const QByteArray replaced = QByteArrayLiteral(" (deleted)");
    if (target.endsWith(replaced)) {
        target.chop(replaced.size());
    }
    return target.mid(target.lastIndexOf('/') + 1);
}

// When the process began, in clock ticks after the boot (the 22nd field of its stat line); it tells a process from
// a later one that got the same number. Empty when it cannot be read.
QByteArray startTimeOf(const QByteArray &process)
{
    const QByteArray line = readSmallFile("/proc/" + process + "/stat");
    // The program name (second field) may hold spaces and parentheses; the fields after it do not.
    const int nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0) {
        return QByteArray();
    }
    // After the name: state is field 3, so the start time (field 22) is the 20th from here.
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    return fields.value(19);
}

// The number of a process's pid namespace ("pid:[4026531836]" gives "4026531836"); empty when it cannot be read.
QByteArray pidNamespaceOf(const QByteArray &process)
{
    const QByteArray target = linkTarget("/proc/" + process + "/ns/pid", 256);
    const int open = target.indexOf('[');
    const int close = target.indexOf(']');
    return open >= 0 && close > open ? target.mid(open + 1, close - open - 1) : QByteArray();
}

// The numbers of the pid namespaces that enclose this process's own: they live as long as it does.
QSet<QByteArray> enclosingPidNamespaces()
{
    QSet<QByteArray> enclosing;
    int fd = ::open("/proc/self/ns/pid", O_RDONLY | O_CLOEXEC);
    for (int depth = 0; fd >= 0 && depth < 64; ++depth) {
        const int parent = ::ioctl(fd, NS_GET_PARENT);
        ::close(fd);
        fd = parent;
        struct stat info = {};
        if (fd >= 0 && ::fstat(fd, &info) == 0) {
            enclosing.insert(QByteArray::number(quint64(info.st_ino)));
        }
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return enclosing;
}

// What tells this run of the program from every other: its process, the boot of the system it runs on and its
// pid namespace.
struct Identity {
    QByteArray pid;
    QByteArray started;
    QByteArray boot;
    QByteArray pidNamespace;
    QByteArray program;
};

const Identity &ownIdentity()
{
    static const Identity identity = [] {
        Identity own;
        own.pid = QByteArray::number(qint64(::getpid()));
        own.started = startTimeOf(QByteArrayLiteral("self"));
        own.boot = readSmallFile("/proc/sys/kernel/random/boot_id").trimmed();
        own.pidNamespace = pidNamespaceOf(QByteArrayLiteral("self"));
        own.program = executableOf(QByteArrayLiteral("self"));
        return own;
    }();
    return identity;
}

QByteArray newToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex();
}

// The lock files of this process, by their tokens: a file that names this process's own number is its own only
// when it is one of these.
QMutex g_heldMutex;
QSet<QByteArray> g_heldTokens;

bool heldHere(const QByteArray &token)
{
    QMutexLocker locker(&g_heldMutex);
    return !token.isEmpty() && g_heldTokens.contains(token);
}

// What a lock file (or a claim) says of the process that made it. Lines one to three (process id, program, host)
// are what every version writes and reads; the others are "key value" lines that older versions do not write.
struct FileHolder {
    // The file names a process.
    bool named = false;
    qint64 pid = 0;
    QString host;
    // "kernel" or "file": how the holder holds it; empty in files of older versions.
    QByteArray mode;
    QByteArray started;
    QByteArray boot;
    QByteArray pidNamespace;
    QByteArray session;
    // Tells this writing of the file from any other: written by its maker, or for a file of an older version made
    // from the file's own contents and times. Empty when the file is not there.
    QByteArray token;
    // When the file was last changed or touched by its holder's heartbeat, by the file system's clock.
    qint64 changed = 0;
    // Where it was read: its age is told by the clock of the file system it is on.
    QByteArray path;
    // A file that names nobody and that its owner may not write was made on a full disk by a holder without kernel
    // locks (which marks it so, since it cannot write its name).
    bool ownerWritable = true;
};

// The name a new lock file is made under before it is put in place at `native`.
QByteArray newFileName(const QByteArray &native, const QByteArray &token)
{
    return native + '.' + token + ".new";
}

// The second name of the holder's file, which stays when the file at the path is deleted.
QByteArray heldFileName(const QByteArray &native, const QByteArray &token)
{
    return native + '.' + token + ".held";
}

// The login session of this process, as the box of a start kept out names it: the session's number where the
// system gives one, else the display.
QByteArray ownSession()
{
    QByteArray session = qgetenv("XDG_SESSION_ID");
    if (session.isEmpty()) {
        session = qgetenv("WAYLAND_DISPLAY");
    }
    if (session.isEmpty()) {
        session = qgetenv("DISPLAY");
    }
    // One short line of plain characters.
    QByteArray plain;
    for (const char c : session.left(64)) {
        if (c > ' ' && c < 127) {
            plain += c;
        }
    }
    return plain;
}

QByteArray holderContent(const QByteArray &mode, const QByteArray &token)
{
    const Identity &own = ownIdentity();
    QByteArray content = own.pid + '\n' + QByteArrayLiteral("korvane\n") + QSysInfo::machineHostName().toUtf8() + '\n';
    content += "lock " + mode + '\n';
    content += "token " + token + '\n';
    if (!own.boot.isEmpty()) {
        content += "boot " + own.boot + '\n';
    }
    if (!own.pidNamespace.isEmpty()) {
        content += "pidns " + own.pidNamespace + '\n';
    }
    if (!own.started.isEmpty()) {
        content += "started " + own.started + '\n';
    }
    const QByteArray session = ownSession();
    if (!session.isEmpty()) {
        content += "session " + session + '\n';
    }
    return content;
}

FileHolder parseHolder(const QByteArray &content, const struct stat &info)
{
    FileHolder holder;
    holder.changed = qint64(info.st_mtime);
    holder.ownerWritable = (info.st_mode & S_IWUSR) != 0;
    const QList<QByteArray> lines = content.split('\n');
    bool ok = false;
    const qint64 number = lines.value(0).trimmed().toLongLong(&ok);
    if (ok && number > 0) {
        holder.named = true;
        holder.pid = number;
        holder.host = QString::fromUtf8(lines.value(2).trimmed());
    }
    for (int i = 3; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int space = line.indexOf(' ');
        const QByteArray key = line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1).trimmed();
        if (key == "lock") {
            holder.mode = value;
        } else if (key == "token") {
            holder.token = value;
        } else if (key == "boot") {
            holder.boot = value;
        } else if (key == "pidns") {
            holder.pidNamespace = value;
        } else if (key == "started") {
            holder.started = value;
        } else if (key == "session") {
            holder.session = value;
        }
    }
    if (holder.token.isEmpty()) {
        // A file of an older version, or one whose maker ended before it was written: the same file unchanged
        // gives the same token, a new one another.
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino)) + ':'
            + QByteArray::number(qint64(info.st_size)) + ':' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.'
            + QByteArray::number(qint64(info.st_mtim.tv_nsec)) + ':' + QByteArray::number(qint64(info.st_ctim.tv_sec))
            + '.' + QByteArray::number(qint64(info.st_ctim.tv_nsec)) + '\n');
        hash.addData(content);
        holder.token = hash.result().toHex().left(32);
    }
    return holder;
}

// The file `fd`, opened at `path`.
FileHolder readHolderFrom(int fd, const QByteArray &path)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        return FileHolder();
    }
    QByteArray content(kMaxContentBytes, '\0');
    const ssize_t length = ::pread(fd, content.data(), size_t(content.size()), 0);
    content.truncate(length > 0 ? int(length) : 0);
    FileHolder holder = parseHolder(content, info);
    holder.path = path;
    return holder;
}

// The file at `native` as it stands, without following a link; a file this user may not read is known by its times
// alone. Empty token when there is no such file.
FileHolder readHolderAt(const QByteArray &native)
{
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0) {
        const FileHolder holder = readHolderFrom(fd, native);
        ::close(fd);
        return holder;
    }
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0) {
        return FileHolder();
    }
    FileHolder holder = parseHolder(QByteArray(), info);
    holder.path = native;
    return holder;
}

// What the process `pid`, as this process sees it, is.
enum class ProcessState {
    Gone,
    // A run of this program that began when the file says (or began at any time, when the file does not say).
    ThisProgram,
    // Another program, or a later process that got the same number.
    Other,
    // It lives, but what it runs cannot be read from here (another user's process).
    Unknown,
};

ProcessState processState(const QByteArray &pid, const QByteArray &started)
{
    if (::kill(pid_t(pid.toLongLong()), 0) != 0 && errno == ESRCH) {
        return ProcessState::Gone;
    }
    if (!started.isEmpty()) {
        const QByteArray actual = startTimeOf(pid);
        if (!actual.isEmpty() && actual != started) {
            return ProcessState::Other;
        }
    }
    const QByteArray program = executableOf(pid);
    if (program.isEmpty()) {
        return ProcessState::Unknown;
    }
    return program == ownIdentity().program ? ProcessState::ThisProgram : ProcessState::Other;
}

// The file system's own time now, in seconds: that of a file made just now beside `path`. The computers that share a
// folder need not agree on the time (one's clock may be ahead, one may have been suspended), but the times of its
// files all come from the file system's clock. -1 when no file can be made there.
qint64 fileSystemNow(const QByteArray &path)
{
    if (path.isEmpty()) {
        return -1;
    }
    const QByteArray probe = path + '.' + newToken() + ".now";
    const int fd = ::open(probe.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return -1;
    }
    struct stat info = {};
    const bool known = ::fstat(fd, &info) == 0;
    ::unlink(probe.constData());
    ::close(fd);
    return known ? qint64(info.st_mtime) : -1;
}

// Whether the file has gone untouched for longer than a live holder's heartbeat allows, by the clock of the file
// system it is on, never by this computer's. Where that clock cannot be read (no file can be made beside it), its
// age is unknown and its holder may live.
bool isStale(const FileHolder &holder)
{
    const qint64 now = fileSystemNow(holder.path);
    return now >= 0 && now - holder.changed > ProcessLock::kStaleSeconds;
}

enum class Where {
    // This boot of this computer, in any pid namespace (and whatever host name a container gave it).
    ThisComputer,
    // An earlier boot of this host: nothing of it runs any more.
    EarlierBoot,
    OtherComputer,
};

Where whereRan(const FileHolder &holder)
{
    const Identity &own = ownIdentity();
    const bool sameHostName = holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
    if (!holder.boot.isEmpty() && !own.boot.isEmpty()) {
        if (holder.boot == own.boot) {
            return Where::ThisComputer;
        }
        return sameHostName ? Where::EarlierBoot : Where::OtherComputer;
    }
    return sameHostName ? Where::ThisComputer : Where::OtherComputer;
}

// The process `holder` names, in a pid namespace other than this process's own: found among the processes this one
// sees, which include those of every namespace inside its own.
enum class Seen {
    Alive,
    Gone,
    // Its namespace cannot be looked into from here.
    Unseen,
};

Seen seekInNamespace(const FileHolder &holder)
{
    bool namespaceSeen = false;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : processes) {
        bool number = false;
        name.toLongLong(&number);
        if (!number) {
            continue;
        }
        const QByteArray process = name.toLatin1();
        if (pidNamespaceOf(process) != holder.pidNamespace) {
            continue;
        }
        namespaceSeen = true;
        // "NSpid: 4711 3 1": its number in every namespace from this one's inwards; the last is its own one's.
        const QByteArray status = readSmallFile("/proc/" + process + "/status");
        const int at = status.indexOf("\nNSpid:");
        if (at < 0) {
            continue;
        }
        const QList<QByteArray> numbers =
            status.mid(at + 7, status.indexOf('\n', at + 1) - at - 7).simplified().split(' ');
        if (numbers.value(numbers.size() - 1).toLongLong() == holder.pid
            && processState(process, holder.started) != ProcessState::Other) {
            return Seen::Alive;
        }
    }
    return namespaceSeen ? Seen::Gone : Seen::Unseen;
}

// Whether the process a lock file or claim names has ended, so that its file may be taken over. Its process decides
// where it can be seen from here; elsewhere (another computer, a sibling or enclosing pid namespace, another user's
// process) the heartbeat does: a file untouched for several periods is a crashed run's.
bool holderIsGone(const FileHolder &holder)
{
    if (!holder.named) {
        // Being written by a start that has just made it, or made on a full disk by a holder that touches it.
        return isStale(holder);
    }
    switch (whereRan(holder)) {
    case Where::EarlierBoot:
        return true;
    case Where::OtherComputer:
        // The previous version's file gives no heartbeat: it keeps this start out (told so) until it is deleted.
        return !holder.mode.isEmpty() && isStale(holder);
    case Where::ThisComputer:
        break;
    }
    if (heldHere(holder.token)) {
        return false;
    }
    const Identity &own = ownIdentity();
    if (holder.pidNamespace.isEmpty() || own.pidNamespace.isEmpty() || holder.pidNamespace == own.pidNamespace) {
        // Two live processes of one namespace never share a number, so a file naming this process's own (and not
        // held by it) was left by a run that ended: in a container or sandbox started again, the next run gets the
        // same number. Equal namespace numbers also mean the holder's namespace has ended and this one got its number.
        const QByteArray pid = QByteArray::number(holder.pid);
        if (pid == own.pid) {
            return true;
        }
        switch (processState(pid, holder.started)) {
        case ProcessState::Gone:
        case ProcessState::Other:
            return true;
        case ProcessState::ThisProgram:
            return false;
        case ProcessState::Unknown:
            return isStale(holder);
        }
        return false;
    }
    if (holder.pidNamespace == kInitialPidNamespace || enclosingPidNamespaces().contains(holder.pidNamespace)) {
        // An enclosing namespace's processes cannot be seen from here.
        return isStale(holder);
    }
    // A namespace inside this one shows its processes here; one that shows none has ended with its processes, or is
    // a sibling that cannot be looked into.
    switch (seekInNamespace(holder)) {
    case Seen::Alive:
        return false;
    case Seen::Gone:
        return true;
    case Seen::Unseen:
        break;
    }
    return isStale(holder);
}

// Whether the run a file names has ended, for a start that `kernelFree`: holds the kernel lock on that very file. The
// kernel lock decides for a file held by one on this computer, for one of the previous version (which held its file
// by a kernel lock alone) and for one that names nobody (a start writes its name before it puts its file in place,
// unless the disk is full; a holder without kernel locks then marks it read-only); the file's text decides for the
// others.
bool holderEnded(const FileHolder &holder, bool kernelFree)
{
    if (kernelFree
        && ((!holder.named && holder.ownerWritable) || (holder.named && holder.mode.isEmpty())
            || (holder.mode == "kernel" && whereRan(holder) == Where::ThisComputer))) {
        return true;
    }
    return holderIsGone(holder);
}

enum class KernelLockState {
    Free,
    Held,
    Unknown,
};

// Whether a kernel lock is held on the file, from the system's table of all locks (/proc/locks), which names files
// by device and inode: for a file this user may not even open.
KernelLockState kernelLockState(const QByteArray &native)
{
    struct stat info = {};
    QFile table(QStringLiteral("/proc/locks"));
    if (::stat(native.constData(), &info) != 0 || !table.open(QIODevice::ReadOnly)) {
        return KernelLockState::Unknown;
    }
    // Lines such as "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF": major and minor in hex, the inode in decimal.
    const QByteArray file = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(quint64(info.st_ino));
    for (const QByteArray &line : table.readAll().split('\n')) {
        for (const QByteArray &field : line.simplified().split(' ')) {
            if (field == file) {
                return KernelLockState::Held;
            }
        }
    }
    return KernelLockState::Free;
}

enum class Claim {
    // The file was still the one judged, and `act` ran (and succeeded).
    Done,
    // The file was changed meanwhile (taken over by another start, removed by its holder): judge it again.
    Changed,
    // Another start is taking it over right now.
    Busy,
    Failed,
};

// Runs `act` on the file `native` only while it is still the one whose token is `token`. The claim, a file named for
// that token and made exclusively, lets one start act of all those that judged that file ended at the same time;
// the others find the claim taken, or the file changed once it is theirs, since a token never comes back. A claim
// whose maker ended is itself taken over so.
Claim underClaim(
    const QByteArray &native, const QByteArray &token, int depth, const std::function<bool()> &act, int *code)
{
    const QByteArray claim = native + '.' + token + ".ended";
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        fd = ::open(claim.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            break;
        }
        if (errno != EEXIST) {
            *code = errno;
            return Claim::Failed;
        }
        if (attempt > 0 || depth >= kMaxClaimDepth) {
            return Claim::Busy;
        }
        const FileHolder claimant = readHolderAt(claim);
        if (claimant.token.isEmpty()) {
            continue;
        }
        if (!holderIsGone(claimant)) {
            return Claim::Busy;
        }
        const Claim removed = underClaim(
            claim,
            claimant.token,
            depth + 1,
            [&claim] { return ::unlink(claim.constData()) == 0 || errno == ENOENT; },
            code);
        if (removed == Claim::Busy || removed == Claim::Failed) {
            return removed;
        }
    }
    const QByteArray claimToken = newToken();
    const QByteArray content = holderContent(QByteArrayLiteral("claim"), claimToken);
    {
        QMutexLocker locker(&g_heldMutex);
        g_heldTokens.insert(claimToken);
    }
    // Unnamed for a moment only; a claim is judged by its maker only when it is old.
    if (::pwrite(fd, content.constData(), size_t(content.size()), 0) != content.size()) {
        qWarning().noquote() << systemError(QStringLiteral("cannot write"), QFile::decodeName(claim), errno);
    }
    Claim result = Claim::Changed;
    if (readHolderAt(native).token == token) {
        result = act() ? Claim::Done : Claim::Failed;
        if (result == Claim::Failed) {
            *code = errno;
        }
    }
    ::unlink(claim.constData());
    ::close(fd);
    {
        QMutexLocker locker(&g_heldMutex);
        g_heldTokens.remove(claimToken);
    }
    return result;
}
// The second names ("<lock>.<token>.held") of other holders' files beside the lock `native`: those of runs that
// ended are removed; true when one of a run that may live is there (its file at the path was deleted under it, and it
// is about to put it back). `kernelLocks`: this start's kernel locks work.
bool liveHolderBeside(const QByteArray &native, const QByteArray &ownToken, bool kernelLocks)
{
    const QFileInfo lock(QFile::decodeName(native));
    const QDir folder = lock.dir();
    const QStringList names =
        folder.entryList({lock.fileName() + QStringLiteral(".*.held")}, QDir::Files | QDir::Hidden | QDir::System);
    bool live = false;
    for (const QString &name : names) {
        if (!ownToken.isEmpty() && name.contains(QString::fromLatin1(ownToken))) {
            continue;
        }
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        bool kernelFree = false;
        if (kernelLocks) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                kernelFree = true;
            } else if (errno == EWOULDBLOCK) {
                ::close(fd);
                live = true;
                continue;
            }
        } else if (kernelLockState(path) == KernelLockState::Held) {
            // Its holder's kernel lock works where this start's does not.
            ::close(fd);
            live = true;
            continue;
        }
        const bool ended = holderEnded(readHolderFrom(fd, path), kernelFree);
        if (ended) {
            ::unlink(path.constData());
        } else {
            live = true;
        }
        ::close(fd);
    }
    return live;
}

// Whether the file `fd` is the one that stands at `native`.
bool standsAt(int fd, const QByteArray &native)
{
    struct stat held = {};
    struct stat current = {};
    return ::fstat(fd, &held) == 0 && ::lstat(native.constData(), &current) == 0 && held.st_dev == current.st_dev
        && held.st_ino == current.st_ino;
}
} // namespace

// Touches the holder's file every few seconds, and puts it back at the path (the same file, by its second name) when
// it was deleted there. Once another run's file stands at the path, this run has lost the lock: the heartbeat says
// so once, to the handler, and stops.
class ProcessLock::Heartbeat
{
public:
    Heartbeat(int fd, const QByteArray &native, const QByteArray &held)
        : m_fd(fd)
        , m_native(native)
        , m_held(held)
        , m_thread([this] { run(); })
    {
    }

    ~Heartbeat()
    {
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    Heartbeat(const Heartbeat &) = delete;
    Heartbeat &operator=(const Heartbeat &) = delete;

    void setLostHandler(std::function<void()> handler)
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        m_onLost = std::move(handler);
        if (m_lost && m_onLost) {
            // Lost before anybody listened.
            const std::function<void()> onLost = m_onLost;
            locker.unlock();
            onLost();
        }
    }

    bool lost() const { return m_lost; }

private:
    void run()
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        while (!m_wake.wait_for(locker, std::chrono::seconds(kHeartbeatSeconds), [this] { return m_stop; })) {
            locker.unlock();
            const bool lostNow = !beat();
            locker.lock();
            if (lostNow) {
                m_lost = true;
                const std::function<void()> onLost = m_onLost;
                locker.unlock();
                if (onLost) {
                    onLost();
                }
                return;
            }
        }
    }

    // False once the lock is another run's.
    bool beat()
    {
        if (standsAt(m_fd, m_native)) {
            m_foreign = {};
            ::futimens(m_fd, nullptr);
            return true;
        }
        struct stat current = {};
        if (::lstat(m_native.constData(), &current) != 0) {
            // Put back only while the second name is still this very file. Deleted with its second name, it stays
            // away: nobody else has taken it (a take-over replaces the file in one step).
            if (errno == ENOENT && !m_held.isEmpty() && standsAt(m_fd, m_held)
                && ::link(m_held.constData(), m_native.constData()) == 0) {
                qWarning().noquote() << "the lock file" << QFile::decodeName(m_native)
                                     << "was deleted while this run held it; it is back";
            }
            m_foreign = {};
            ::futimens(m_fd, nullptr);
            return true;
        }
        // Another file stands at the path. A start that put its own there while this one's was deleted withdraws
        // as soon as it sees this one's second name, before the next beat. One that took this run for ended (its
        // file untouched for long, while it was stopped or suspended) replaced the file and removes the second name:
        // the lock is that run's now.
        const std::pair<dev_t, ino_t> foreign(current.st_dev, current.st_ino);
        if (!m_held.isEmpty() && standsAt(m_fd, m_held) && m_foreign != foreign) {
            m_foreign = foreign;
            ::futimens(m_fd, nullptr);
            return true;
        }
        qWarning().noquote() << "the lock file" << QFile::decodeName(m_native)
                             << "was taken over by another run while this run held it";
        return false;
    }

    const int m_fd;
    const QByteArray m_native;
    const QByteArray m_held;
    // The other file seen at the path at the last beat, while this one's second name still stood.
    std::pair<dev_t, ino_t> m_foreign{};
    std::atomic<bool> m_lost{false};
    bool m_stop = false;
    std::function<void()> m_onLost;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};

ProcessLock::ProcessLock(const QString &path)
    : m_path(path)
{
}

ProcessLock::~ProcessLock()
{
    unlock();
}

ProcessLock::Result ProcessLock::tryLock(int timeoutMs, QString *error)
{
    if (m_fd >= 0) {
        return Result::Taken;
    }
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    for (;;) {
        const Result result = lockOnce(error);
        if (result != Result::Held || deadline.hasExpired()) {
            return result;
        }
        QThread::msleep(kRetryMs);
    }
}

ProcessLock::Result ProcessLock::lockOnce(QString *error)
{
    const QByteArray native = QFile::encodeName(m_path);
    // No link is followed: the lock file is always a plain file of its own folder.
    int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) {
        return create(error);
    }
    bool readOnly = false;
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // A lock file this user may not write, or one on a read-only file system: flock needs no write access, so
        // it still tells whether anybody holds it.
        const int writeError = errno;
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && errno == EACCES && writeError != EROFS) {
            // Not even readable (another user's): the kernel's table of locks still tells whether anybody holds it.
            switch (kernelLockState(native)) {
            case KernelLockState::Held:
                return Result::Held;
            case KernelLockState::Free:
                return replace(readHolderAt(native).token, error);
            case KernelLockState::Unknown:
                break;
            }
        }
        if (fd < 0) {
            if (error) {
                *error = systemError(QStringLiteral("cannot make the lock file"), m_path, writeError);
            }
            return Result::Failed;
        }
        readOnly = true;
        if (writeError == EROFS) {
            // Nothing can be written there, the library included.
            ::close(fd);
            if (error) {
                *error = systemError(QStringLiteral("cannot make the lock file"), m_path, writeError);
            }
            return Result::Failed;
        }
    }
    if (fd < 0) {
        if (error) {
            *error = systemError(QStringLiteral("cannot make the lock file"), m_path, errno);
        }
        return Result::Failed;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        if (error) {
            *error = QStringLiteral("the lock file %1 is not a plain file").arg(m_path);
        }
        ::close(fd);
        return Result::Failed;
    }
    bool kernelLock = true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EWOULDBLOCK) {
            ::close(fd);
            return Result::Held;
        }
        if (!locksUnsupported(code)) {
            ::close(fd);
            if (error) {
                *error = systemError(QStringLiteral("cannot lock"), m_path, code);
            }
            return Result::Failed;
        }
        tellNoKernelLock(code);
        kernelLock = false;
        if (kernelLockState(native) == KernelLockState::Held) {
            // Another process holds a kernel lock on it (its flock works, this start's does not): it lives.
            ::close(fd);
            return Result::Held;
        }
    } else if (!standsAt(fd, native)) {
        // The holder that ended in order removed the file while it held it; a start that had opened it just before
        // then holds a lock on a file nobody else sees. Only the file that stands at the path counts.
        ::close(fd);
        return Result::Held;
    }
    // Nobody holds a kernel lock on it: what the file says decides whether its run has ended.
    const FileHolder holder = readHolderFrom(fd, native);
    if (!holderEnded(holder, kernelLock)) {
        ::close(fd);
        return Result::Held;
    }
    // Kept open (and locked) until it is replaced, so that no other start with kernel locks judges it meanwhile.
    QString replaceError;
    const Result result = replace(holder.token, &replaceError);
    if (result == Result::Failed && readOnly && kernelLock) {
        // A read-only lock file in a folder that allows no new file either: held as it stands.
        qWarning().noquote() << replaceError << "; the read-only lock file is held as it is";
        takeWith(fd, holder.token, false);
        return Result::Taken;
    }
    ::close(fd);
    if (result == Result::Taken) {
        // The second name of the run that ended (closed just now, since this start's kernel lock on it would count).
        liveHolderBeside(native, m_token, kernelLock);
    }
    if (error && result == Result::Failed) {
        *error = replaceError;
    }
    return result;
}

int ProcessLock::makeNewFile(const QByteArray &token, bool *kernelLock, QString *error)
{
    const QByteArray native = QFile::encodeName(m_path);
    const QByteArray name = newFileName(native, token);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (error) {
            *error = systemError(QStringLiteral("cannot make the lock file"), m_path, errno);
        }
        return -1;
    }
    // Locked before it is put in place, so that it never stands at the path unlocked.
    *kernelLock = true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (!locksUnsupported(code)) {
            ::unlink(name.constData());
            ::close(fd);
            if (error) {
                *error = systemError(QStringLiteral("cannot lock"), m_path, code);
            }
            return -1;
        }
        tellNoKernelLock(code);
        *kernelLock = false;
    }
    const QByteArray content =
        holderContent(*kernelLock ? QByteArrayLiteral("kernel") : QByteArrayLiteral("file"), token);
    // Where the file itself is the lock, it is on the disk before it stands at the path: a file that does not name
    // this process would be taken for a crashed run's once its heartbeat stops.
    if (::pwrite(fd, content.constData(), size_t(content.size()), 0) != content.size()
        || (!*kernelLock && ::fsync(fd) != 0)) {
        const int code = errno;
        if (!diskFull(code)) {
            ::unlink(name.constData());
            ::close(fd);
            if (error) {
                *error = systemError(QStringLiteral("cannot write the lock file"), m_path, code);
            }
            return -1;
        }
        // A full disk keeps nobody out: the file is the lock all the same, and its heartbeat tells that it lives.
        if (::ftruncate(fd, 0) != 0) {
            qWarning().noquote() << systemError(QStringLiteral("cannot empty"), QFile::decodeName(name), errno);
        }
        if (!*kernelLock) {
            ::fchmod(fd, 0400);
        }
        qWarning().noquote() << systemError(QStringLiteral("cannot write the lock file"), m_path, code)
                             << "; it is held all the same, naming nobody";
    }
    return fd;
}

ProcessLock::Result ProcessLock::create(QString *error)
{
    const QByteArray native = QFile::encodeName(m_path);
    const QByteArray token = newToken();
    bool kernelLock = true;
    const int fd = makeNewFile(token, &kernelLock, error);
    if (fd < 0) {
        return Result::Failed;
    }
    // Put in place whole, and only where no file stands: of two starts that found none, one gets it.
    const QByteArray name = newFileName(native, token);
    const bool linked = ::link(name.constData(), native.constData()) == 0;
    const int code = errno;
    ::unlink(name.constData());
    if (linked) {
        // The file of a run that lives may have been deleted under it, which puts it back in a moment: that run
        // keeps what it holds.
        if (liveHolderBeside(native, token, kernelLock)) {
            if (standsAt(fd, native)) {
                ::unlink(native.constData());
            }
            ::close(fd);
            return Result::Held;
        }
        takeWith(fd, token, !kernelLock);
        return Result::Taken;
    }
    ::close(fd);
    if (code == EEXIST) {
        return Result::Held;
    }
    if (code != EPERM && code != EOPNOTSUPP && code != ENOSYS && code != EMLINK) {
        if (error) {
            *error = systemError(QStringLiteral("cannot make the lock file"), m_path, code);
        }
        return Result::Failed;
    }
    // A file system without hard links: the file is made exclusively in place, and is unnamed for a moment.
    const int made = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (made < 0) {
        if (errno == EEXIST) {
            return Result::Held;
        }
        if (error) {
            *error = systemError(QStringLiteral("cannot make the lock file"), m_path, errno);
        }
        return Result::Failed;
    }
    if (kernelLock && ::flock(made, LOCK_EX) != 0) {
        kernelLock = false;
    }
    const QByteArray content =
        holderContent(kernelLock ? QByteArrayLiteral("kernel") : QByteArrayLiteral("file"), token);
    if (::pwrite(made, content.constData(), size_t(content.size()), 0) != content.size() || ::fsync(made) != 0) {
        const int writeError = errno;
        if (!diskFull(writeError)) {
            ::unlink(native.constData());
            ::close(made);
            if (error) {
                *error = systemError(QStringLiteral("cannot write the lock file"), m_path, writeError);
            }
            return Result::Failed;
        }
        if (::ftruncate(made, 0) != 0) {
            qWarning().noquote() << systemError(QStringLiteral("cannot empty"), m_path, errno);
        }
        if (!kernelLock) {
            ::fchmod(made, 0400);
        }
        qWarning().noquote() << systemError(QStringLiteral("cannot write the lock file"), m_path, writeError)
                             << "; it is held all the same, naming nobody";
    }
    takeWith(made, token, !kernelLock);
    return Result::Taken;
}

ProcessLock::Result ProcessLock::replace(const QByteArray &staleToken, QString *error)
{
    const QByteArray native = QFile::encodeName(m_path);
    const QByteArray token = newToken();
    bool kernelLock = true;
    const int fd = makeNewFile(token, &kernelLock, error);
    if (fd < 0) {
        return Result::Failed;
    }
    const QByteArray name = newFileName(native, token);
    int code = 0;
    // Replaced in one step (rename), and only while it is the file judged ended.
    const Claim claim = underClaim(
        native, staleToken, 0, [&name, &native] { return ::rename(name.constData(), native.constData()) == 0; }, &code);
    if (claim == Claim::Done) {
        takeWith(fd, token, !kernelLock);
        return Result::Taken;
    }
    ::unlink(name.constData());
    ::close(fd);
    if (claim == Claim::Failed) {
        if (error) {
            *error = systemError(QStringLiteral("cannot replace the lock file of an ended run"), m_path, code);
        }
        return Result::Failed;
    }
    return Result::Held;
}

void ProcessLock::tellNoKernelLock(int code)
{
    if (m_toldNoKernelLock) {
        return;
    }
    m_toldNoKernelLock = true;
    qWarning().noquote() << systemError(QStringLiteral("no kernel lock on"), m_path, code)
                         << "; the lock file alone keeps others out";
}

void ProcessLock::takeWith(int fd, const QByteArray &token, bool byFile)
{
    m_fd = fd;
    m_token = token;
    m_byFile = byFile;
    {
        QMutexLocker locker(&g_heldMutex);
        g_heldTokens.insert(token);
    }
    removeLeftovers();
    // Its second name, where the file system allows one (without it, a file deleted under its holder stays away);
    // made once the file stands at the path, so that a start that is still at it is never taken for a holder.
    const QByteArray native = QFile::encodeName(m_path);
    QByteArray held = heldFileName(native, token);
    const bool linked = standsAt(fd, native) && ::link(native.constData(), held.constData()) == 0;
    if (!linked || !standsAt(fd, held)) {
        if (linked) {
            // The path changed meanwhile: that is somebody else's file.
            ::unlink(held.constData());
        }
        held.clear();
    }
    // The file is touched from now on (also when it is the old one, held as it stands).
    ::futimens(fd, nullptr);
    m_heartbeat = std::make_unique<Heartbeat>(fd, native, held);
}

void ProcessLock::removeLeftovers() const
{
    // Claims and new files that a start left when it ended in the middle of a take-over; a claim on the file that
    // now stands is not one (nor is any file of a start that is at it right now).
    const QFileInfo lock(m_path);
    const QDir folder = lock.dir();
    const QStringList names = folder.entryList({lock.fileName() + QStringLiteral(".*.ended"),
                                                   lock.fileName() + QStringLiteral(".*.new"),
                                                   lock.fileName() + QStringLiteral(".*.now")},
        QDir::Files | QDir::Hidden | QDir::System);
    if (names.isEmpty()) {
        return;
    }
    const qint64 now = fileSystemNow(QFile::encodeName(m_path));
    for (const QString &name : names) {
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat info = {};
        if (now >= 0 && ::lstat(path.constData(), &info) == 0 && now - info.st_mtime > kLeftoverSeconds
            && !name.contains(QString::fromLatin1(m_token))) {
            ::unlink(path.constData());
        }
    }
}

void ProcessLock::unlock()
{
    if (m_fd < 0) {
        return;
    }
    // The heartbeat puts back nothing any more.
    m_heartbeat.reset();
    // Removed while still held, so no other start can lock this file between the removal and the release; only
    // while it is still this process's own file.
    const QByteArray native = QFile::encodeName(m_path);
    const QByteArray held = heldFileName(native, m_token);
    if (standsAt(m_fd, held)) {
        ::unlink(held.constData());
    }
    if (standsAt(m_fd, native)) {
        ::unlink(native.constData());
    }
    ::close(m_fd);
    {
        QMutexLocker locker(&g_heldMutex);
        g_heldTokens.remove(m_token);
    }
    m_fd = -1;
    m_token.clear();
    m_byFile = false;
}

void ProcessLock::setLostHandler(std::function<void()> handler)
{
    if (m_heartbeat) {
        m_heartbeat->setLostHandler(std::move(handler));
    }
}

bool ProcessLock::isLost() const
{
    if (m_fd < 0) {
        return false;
    }
    if (m_heartbeat && m_heartbeat->lost()) {
        return true;
    }
    // Between two beats: another file stands at the path now.
    const QByteArray native = QFile::encodeName(m_path);
    struct stat current = {};
    return ::lstat(native.constData(), &current) == 0 && !standsAt(m_fd, native);
}

bool ProcessLock::holderInfo(qint64 *pid, QString *host) const
{
    const Holder found = holder();
    if (!found.named) {
        return false;
    }
    *pid = found.pid;
    *host = found.host;
    return true;
}

ProcessLock::Holder ProcessLock::holder() const
{
    const FileHolder file = readHolderAt(QFile::encodeName(m_path));
    Holder found;
    found.named = file.named;
    found.pid = file.pid;
    found.host = file.host;
    found.session = QString::fromUtf8(file.session);
    found.thisComputer = whereRan(file) == Where::ThisComputer;
    found.fresh = !file.token.isEmpty() && !isStale(file);
    return found;
}
