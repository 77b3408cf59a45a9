#pragma once

// One POST of the remote client configuration, run on an owned thread of its own with a time limit after which the
// request is aborted. The starting thread waits for it without running its own event loop (AppUrl::getConfig at
// start-up).

#include <QByteArray>
#include <QUrl>

class ClientConfigFetch final
{
public:
    ClientConfigFetch(const QUrl &address, const QByteArray &version, const QByteArray &body, int timeoutMs);
    ClientConfigFetch(const ClientConfigFetch &) = delete;
    ClientConfigFetch &operator=(const ClientConfigFetch &) = delete;

    // Starts the request and waits until it finished, failed or timed out.
    void runAndWait();

    // True when the reply finished in time without a network or HTTP error.
    bool succeeded() const { return m_succeeded; }
    bool timedOut() const { return m_timedOut; }
    QByteArray replyBody() const { return m_replyBody; }

private:
    QUrl m_address;
    QByteArray m_version;
    QByteArray m_body;
    int m_timeoutMs;
    bool m_succeeded = false;
    bool m_timedOut = false;
    QByteArray m_replyBody;
};
