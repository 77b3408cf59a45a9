#pragma once

// A plain HTTP/1.1 file server on 127.0.0.1 for benchmarks that need the network side out of the way: GET and
// HEAD of the files in one folder, byte ranges, one thread per connection, bodies handed to the socket with
// sendfile() from the page cache, so a transfer over loopback runs as fast as the client takes it. Every answer
// closes its connection. Not for tests: it has no routes, pacing or failures (tests/support/HttpTestServer has).
//
// Threads: start() and the destructor on one thread; the server's own threads accept and answer.

#include <QString>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace Bench
{

class FileServer
{
public:
    explicit FileServer(const QString &folder);
    ~FileServer();
    FileServer(const FileServer &) = delete;
    FileServer &operator=(const FileServer &) = delete;

    // Listens on a free port of 127.0.0.1; false with the reason in `error` when it cannot.
    bool start(QString *error);
    QUrl url(const QString &fileName) const;
    // Body bytes sent since the start.
    qint64 bodyBytesSent() const { return m_bodyBytes.load(); }

private:
    void acceptLoop();
    void serve(int socket);

    QByteArray m_folder;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<qint64> m_bodyBytes{0};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::thread> m_connections;
    std::set<int> m_open;
};

} // namespace Bench
