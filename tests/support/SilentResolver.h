#pragma once

// A name server on 127.0.0.1:53 of the test's own network (OwnNetwork.h) that never answers, as the system's
// resolver sees one in a network where outside names resolve only through a proxy. It counts the queries it
// receives for each name. It reads them on a thread of its own, so a look-up on the test's thread is counted too.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>
#include <thread>

namespace TestSupport
{

class SilentResolver
{
public:
    SilentResolver() = default;
    SilentResolver(const SilentResolver &) = delete;
    SilentResolver &operator=(const SilentResolver &) = delete;
    ~SilentResolver();

    // Listens; false with `error` when it cannot (port 53 needs the test's own network).
    bool start(QString *error);
    // The resolver configuration that sends the system's resolver here: one try of one second per query.
    static QByteArray configuration();
    // Queries received so far for `name` (any type, any letter case).
    int queries(const QByteArray &name) const;

private:
    void serve();

    int m_fd = -1;
    int m_stop[2] = {-1, -1};
    std::thread m_thread;
    mutable std::mutex m_lock;
    QHash<QByteArray, int> m_queries;
};

} // namespace TestSupport
