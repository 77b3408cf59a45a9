#include "support/SilentResolver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace TestSupport
{

namespace
{

// The name a DNS query asks for ("video.example"), lower case; empty when the packet holds none.
QByteArray queriedName(const unsigned char *packet, size_t size)
{
    QByteArray name;
    size_t at = 12; // after the header
    while (at < size) {
        // Labels are length-prefixed: the bytes "\x05video\x07example\x00" yield "video.example".
        const size_t length = packet[at++];
        if (length == 0) {
            return name;
        }
        // A length above 63 (compression pointers included) or one running past the packet gives
        // an empty name.
        if (length > 63 || at + length > size) {
            return QByteArray();
        }
        if (!name.isEmpty()) {
            name += '.';
        }
        name += QByteArray(reinterpret_cast<const char *>(packet + at), int(length)).toLower();
        at += length;
    }
    // Running out of bytes before the zero label also gives an empty name.
    return QByteArray();
}

} // namespace

SilentResolver::~SilentResolver()
{
    if (m_thread.joinable()) {
        // One byte on the pipe makes poll return in serve(), which then returns.
        const char byte = 0;
        (void)!::write(m_stop[1], &byte, 1);
        m_thread.join();
    }
    for (const int fd : {m_fd, m_stop[0], m_stop[1]}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

bool SilentResolver::start(QString *error)
{
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
        || ::pipe2(m_stop, O_CLOEXEC) != 0) {
        *error = QStringLiteral("no name server on 127.0.0.1:53: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_thread = std::thread([this] { serve(); });
    return true;
}

QByteArray SilentResolver::configuration()
{
    return "nameserver 127.0.0.1\noptions timeout:1 attempts:1\n";
}

int SilentResolver::queries(const QByteArray &name) const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    // Names are stored lower case, so the lookup ignores letter case; an unseen name gives 0.
    return m_queries.value(name.toLower());
}

void SilentResolver::serve()
{
    pollfd watched[2] = {{m_fd, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
    unsigned char packet[1500];
    // Poll blocks until a datagram or the stop byte arrives; the stop pipe is checked first, so a
    // stop request wins over waiting queries.
    while (::poll(watched, 2, -1) >= 0 || errno == EINTR) {
        if (watched[1].revents != 0) {
            return;
        }
        if ((watched[0].revents & POLLIN) == 0) {
            continue;
        }
        // MSG_DONTWAIT keeps a spurious readiness from blocking the thread.
        const ssize_t size = ::recv(m_fd, packet, sizeof(packet), MSG_DONTWAIT);
        if (size > 0) {
            const QByteArray name = queriedName(packet, size_t(size));
            const std::lock_guard<std::mutex> lock(m_lock);
            // Packets without a readable name count under the empty name.
            ++m_queries[name];
        }
    }
}

} // namespace TestSupport
