/*
 * Sets up the test's own network: enterOwnNetwork makes network and mount namespaces, brings
 * loopback up and adds the other machine's address on an alias, and the FromInitMain variant keeps
 * the outcome in a global that ownNetworkEntered reports later. setHostsFile and setResolverFile
 * write files under the test root and bind them over the system's files on their first successful
 * call, then rewrite them in place, so they rely on the mount namespace entered first.
 */
#include "support/OwnNetwork.h"

#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{

const char kOtherMachine[] = "192.0.2.10";

// What enterOwnNetworkFromInitMain() found: empty when the network is there, else why it is not.
QString g_ownNetworkProblem = QStringLiteral("the test did not ask for a network of its own");

// Reads errno when called, so it must follow the failing call directly, before anything else can
// change errno.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool setAddress(int fd, const char *interface, unsigned long request, const char *address)
{
    ifreq settings{};
    // The struct is zeroed and at most IFNAMSIZ - 1 bytes are copied, so the name stays
    // terminated.
    std::strncpy(settings.ifr_name, interface, IFNAMSIZ - 1);
    auto *inet = reinterpret_cast<sockaddr_in *>(&settings.ifr_addr);
    inet->sin_family = AF_INET;
    // inet_pton returns 1 only for a well-formed address, and the ioctl runs only then.
    return ::inet_pton(AF_INET, address, &inet->sin_addr) == 1 && ::ioctl(fd, request, &settings) == 0;
}

} // namespace

namespace TestSupport
{

bool enterOwnNetwork(QString *error)
{
    // The network namespace comes first; the mount namespace then lets setHostsFile and
    // setResolverFile bind their files.
    if (!unshareNamespaces(CLONE_NEWNET)) {
        *error = systemError("no network namespace of the test's own");
        return false;
    }
    if (!enterOwnMountNamespace()) {
        *error = systemError("no mount namespace of the test's own");
        return false;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = systemError("no socket to set the network up with");
        return false;
    }
    // Loopback of a fresh network namespace is down; its flags are read and the up and running
    // bits added, so its other flags stay as they were.
    ifreq up{};
    std::strncpy(up.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &up) == 0;
    up.ifr_flags = short(up.ifr_flags | IFF_UP | IFF_RUNNING);
    ok = ok && ::ioctl(fd, SIOCSIFFLAGS, &up) == 0;
    if (!ok) {
        *error = systemError("cannot bring the loopback device up");
    } else if (!setAddress(fd, "lo:1", SIOCSIFADDR, kOtherMachine)
        || !setAddress(fd, "lo:1", SIOCSIFNETMASK, "255.255.255.255")) {
        *error = systemError("cannot add the other machine's address");
        ok = false;
    }
    ::close(fd);
    // The socket is closed on every path after its creation; ok carries the outcome.
    return ok;
}

void enterOwnNetworkFromInitMain()
{
    QString error;
    // An empty string stands for success, which ownNetworkEntered tests with isEmpty.
    g_ownNetworkProblem = enterOwnNetwork(&error) ? QString() : error;
}

bool ownNetworkEntered(QString *problem)
{
    *problem = g_ownNetworkProblem;
    // Until enterOwnNetworkFromInitMain runs, the problem is the initial text saying no network
    // was asked for, so the result is false.
    return g_ownNetworkProblem.isEmpty();
}

QHostAddress otherMachineAddress()
{
    return QHostAddress(QString::fromLatin1(kOtherMachine));
}

bool setHostsFile(const QByteArray &lines, QString *error)
{
    const QString path = QDir(testRoot()).filePath(QStringLiteral("hosts"));
    QFile file(path);
    // Truncate keeps the same file, so an already bound /etc/hosts shows the new text; the
    // localhost lines come first so localhost still resolves.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write("127.0.0.1 localhost\n::1 localhost\n" + lines) < 0 || !file.flush()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    file.close();
    // The file is rewritten in place (the same file stays bound over the system's), so it is bound only once.
    static bool bound = false;
    // On a failed mount bound stays false, so the next call tries the bind again.
    if (!bound && ::mount(QFile::encodeName(path).constData(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0) {
        *error = systemError("cannot put the test's hosts file in place");
        return false;
    }
    bound = true;
    return true;
}

bool setResolverFile(const QByteArray &lines, QString *error)
{
    static bool bound = false;
    static QByteArray system;
    // The system's resolv.conf is read only before the first bind, since afterwards
    // /etc/resolv.conf shows the test's own file; an unreadable original leaves the saved text
    // empty.
    if (!bound) {
        QFile original(QStringLiteral("/etc/resolv.conf"));
        system = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    }
    const QString path = QDir(testRoot()).filePath(QStringLiteral("resolv.conf"));
    QFile file(path);
    // Empty lines write back the saved system text, so the bound file again reads as the system's.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(lines.isEmpty() ? system : lines) < 0
        || !file.flush()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    file.close();
    if (!bound && ::mount(QFile::encodeName(path).constData(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0) {
        *error = systemError("cannot put the test's resolver configuration in place");
        return false;
    }
    bound = true;
    return true;
}

} // namespace TestSupport
