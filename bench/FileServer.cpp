/*
 * Serves the files of one folder over HTTP on loopback. start binds a kernel-chosen port and runs
 * acceptLoop on its own thread, and every accepted socket gets its own thread running serve. serve
 * reads the request head, checks the file name, and either answers with a bare status or sends
 * headers and a sendfile body, adding the body bytes to m_bodyBytes. m_open, guarded by m_mutex,
 * holds the sockets still being served so the destructor can shut them down. The destructor sets
 * m_stopping, wakes and joins the acceptor, then cuts and joins every connection thread.
 */
#include "FileServer.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace Bench
{

namespace
{
// serve stops reading once the head reaches this size, possibly overshooting by up to one
// 4096-byte read; a head still lacking its blank line then gets 400.
constexpr int kMaxRequestBytes = 16 * 1024;

bool sendAll(int socket, const QByteArray &bytes)
{
    qint64 sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL keeps a vanished peer from raising SIGPIPE; partial sends are continued
        // from where they stopped.
        const ssize_t n = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        sent += n;
    }
    return true;
}

void answerStatus(int socket, const QByteArray &status)
{
    sendAll(socket, "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

// "bytes=a-b" or "bytes=a-" of a file of `size` bytes into [first, last]; false for anything else.
bool parseRange(const QByteArray &value, qint64 size, qint64 *first, qint64 *last)
{
    // Several ranges and the suffix form "bytes=-500" are refused, the latter because its first
    // part is empty.
    if (!value.startsWith("bytes=") || value.contains(',')) {
        return false;
    }
    const QList<QByteArray> parts = value.mid(6).trimmed().split('-');
    if (parts.size() != 2 || parts.at(0).isEmpty()) {
        return false;
    }
    bool ok = false;
    *first = parts.at(0).toLongLong(&ok);
    // With size 1000, "bytes=1000-" fails here because the first byte lies past the end.
    if (!ok || *first < 0 || *first >= size) {
        return false;
    }
    *last = size - 1;
    if (!parts.at(1).isEmpty()) {
        *last = qMin(size - 1, parts.at(1).toLongLong(&ok));
        if (!ok || *last < *first) {
            return false;
        }
    }
    return true;
}
} // namespace

FileServer::FileServer(const QString &folder)
    : m_folder(QFile::encodeName(folder))
{
}

FileServer::~FileServer()
{
    m_stopping = true;
    if (m_listener >= 0) {
        ::shutdown(m_listener, SHUT_RDWR);
    }
    if (m_acceptor.joinable()) {
        m_acceptor.join();
    }
    // The acceptor is already joined, so no thread can be added after the swap. Joining outside
    // the lock matters because each serve thread takes m_mutex at its end.
    std::vector<std::thread> connections;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // This wakes any serve thread blocked in recv or sendfile.
        for (int socket : m_open) {
            ::shutdown(socket, SHUT_RDWR);
        }
        connections.swap(m_connections);
    }
    for (std::thread &connection : connections) {
        connection.join();
    }
    if (m_listener >= 0) {
        ::close(m_listener);
    }
}

bool FileServer::start(QString *error)
{
    // sendfile() has no MSG_NOSIGNAL: a client that goes in the middle of an answer (a paused or cancelled
    // download) must not end the process.
    ::signal(SIGPIPE, SIG_IGN);
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || ::listen(m_listener, 64) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        *error = QStringLiteral("file server: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    m_port = ntohs(address.sin_port);
    // The acceptor starts only after m_port is set.
    m_acceptor = std::thread([this] { acceptLoop(); });
    return true;
}

QUrl FileServer::url(const QString &fileName) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(fileName));
}

void FileServer::acceptLoop()
{
    while (!m_stopping.load()) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            // Any other error, including the one caused by the destructor's shutdown, ends the
            // loop.
            return; // shut down
        }
        // The socket enters m_open under the same lock serve takes to erase it, so it is always
        // registered before it can be removed.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open.insert(socket);
        m_connections.emplace_back([this, socket] { serve(socket); });
    }
}

void FileServer::serve(int socket)
{
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n\r\n") && request.size() < kMaxRequestBytes) {
        const ssize_t n = ::recv(socket, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        request.append(buffer, int(n));
    }
    // Lines are split on '\n' alone and keep their '\r', which is why the request line and header
    // values are trimmed.
    const QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    const QByteArray method = first.value(0);
    // "GET /a.bin HTTP/1.1" gives the name "a.bin".
    const QByteArray name = first.value(1).mid(1);
    int file = -1;
    struct stat info {
    };
    if (!request.contains("\r\n\r\n") || (method != "GET" && method != "HEAD")) {
        answerStatus(socket, "400 Bad Request");
    } else if (name.isEmpty() || name.contains('/') || name.contains('?') || name.startsWith('.')
        || (file = ::open((m_folder + '/' + name).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW)) < 0
        || ::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        answerStatus(socket, "404 Not Found");
    } else {
        // An empty file gives to = -1, so Content-Length is 0 and no body is sent.
        const qint64 size = info.st_size;
        qint64 from = 0;
        qint64 to = size - 1;
        QByteArray head = "HTTP/1.1 200 OK\r\n";
        bool ok = true;
        // The last Range header decides; when it fails, the 206 head is dropped and 416 is sent
        // instead.
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("range:")) {
                ok = parseRange(line.mid(6).trimmed(), size, &from, &to);
                // With size 1000 and "Range: bytes=200-", this gives "Content-Range: bytes
                // 200-999/1000" and a Content-Length of 800.
                head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from) + '-'
                    + QByteArray::number(to) + '/' + QByteArray::number(size) + "\r\n";
            }
        }
        if (!ok) {
            answerStatus(socket, "416 Range Not Satisfiable");
        } else {
            head += "Content-Type: application/octet-stream\r\nAccept-Ranges: bytes\r\nContent-Length: "
                + QByteArray::number(to - from + 1) + "\r\nConnection: close\r\n\r\n";
            // HEAD receives the same headers with no body.
            if (sendAll(socket, head) && method == "GET") {
                off_t offset = from;
                // m_stopping lets the destructor cut a long transfer short.
                while (offset <= to && !m_stopping.load()) {
                    // sendfile advances offset itself; each call asks for at most 1 GiB.
                    const ssize_t n = ::sendfile(socket, file, &offset, size_t(qMin<qint64>(to + 1 - offset, 1 << 30)));
                    if (n < 0 && errno == EINTR) {
                        continue;
                    }
                    if (n <= 0) {
                        break;
                    }
                    m_bodyBytes += n;
                }
            }
        }
    }
    if (file >= 0) {
        ::close(file);
    }
    // The client reads to the end of what was sent before it sees the connection close.
    ::shutdown(socket, SHUT_WR);
    // Drains until the peer closes, so the socket is not closed with unread input, which would
    // reset the connection and could discard the answer.
    while (::recv(socket, buffer, sizeof(buffer), 0) > 0) {}
    // Closing under the lock keeps the destructor from shutting down this descriptor number after
    // it has been closed here and reused.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open.erase(socket);
    ::close(socket);
}

} // namespace Bench
