#pragma once

// A loopback TCP port that refuses every connection for as long as the object lives. The port is bound but not
// listening, so nothing else on the machine can take it over: a closed server's port, by contrast, may be handed
// to another test's server at once when tests run in parallel, and the "refused" request then reaches it.

#include <QtGlobal>

class QUrl;

namespace TestSupport
{

class RefusingPort
{
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort &) = delete;
    RefusingPort &operator=(const RefusingPort &) = delete;

    bool isValid() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // http://127.0.0.1:<port><path>
    QUrl url(const QString &path) const;

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

} // namespace TestSupport
