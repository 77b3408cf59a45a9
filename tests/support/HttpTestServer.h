#pragma once

// A small HTTP/1.1 server on 127.0.0.1 (or another address of this machine) for tests: routes by path, canned or
// computed answers, byte ranges. Bodies are streamed, so an answer can be large (a generated body), paced per
// connection, stall or break off part-way, and announce a wrong length. Requests in absolute form ("GET
// http://host/path") are answered too, so the server can stand in for an HTTP proxy (the handler sees viaProxy and the
// Proxy-Authorization header). It runs on the thread that owns it (usually the test's main thread), so tests of code
// that blocks that thread must move it to a QThread of its own. It stops when destroyed.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>

class QHostAddress;
class QTcpServer;
class QTcpSocket;

namespace TestSupport
{

struct HttpRequest {
    QByteArray method;
    QByteArray target; // path and query as sent
    QString path; // decoded path without the query
    QUrl url; // full URL as seen by the server
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    int connectionId = 0; // 1 for the first connection the server accepted, 2 for the next, ...
    bool viaProxy = false; // the request named an absolute URL, as requests to a proxy do
};

struct HttpResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool acceptRanges = false; // answer "Range: bytes=a-b" with 206 and the slice
    bool closeWithoutReply = false; // drop the connection without a byte of reply
    bool neverReply = false; // keep the connection open and never answer, like a stalled server

    // A generated body of generatedSize bytes in place of `body` (for large files); see patternBytes().
    qint64 generatedSize = -1;
    std::function<QByteArray(qint64 offset, qint64 length)> generator;
    qint64 bytesPerSecond = 0; // pace the body on its connection; 0 sends as fast as the socket takes it
    qint64 stallAfter = -1; // send this many body bytes, then nothing more while the connection stays open (or
                            // until resumeStalled())
    qint64 dropAfter = -1; // send this many body bytes, then close the connection
    qint64 declaredLength = -1; // announce this Content-Length instead of the real one (then close after the body)

    // Misbehaving servers.
    QList<int> interimStatuses; // informational answers (100, 103) sent before the real one
    qint64 forcedRangeFirst = -1; // answer 206 with the body from this byte to its end, whatever was asked
    int paddingHeaderBytes = 0; // this many bytes of extra header lines,
    int paddingLineBytes = 1000; // each at most this long

    static HttpResponse redirect(const QByteArray &location, int status = 302);
    // A body of `size` bytes of patternBytes(), answering byte ranges.
    static HttpResponse pattern(qint64 size);

    static HttpResponse text(const QByteArray &body, const QByteArray &type = "text/plain; charset=utf-8");
    static HttpResponse json(const QByteArray &body);
    static HttpResponse notFound();
};

class HttpTestServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<HttpResponse(const HttpRequest &)>;

    explicit HttpTestServer(QObject *parent = nullptr);
    ~HttpTestServer() override;

    // Listens on 127.0.0.1 on a free port; false when no port could be taken.
    bool start();
    // The same on another address of this machine (one that stands in for another machine, see OwnNetwork.h), on
    // `port` when it is given.
    bool start(const QHostAddress &address, quint16 port = 0);
    quint16 port() const;
    QUrl url(const QString &pathAndQuery = QString()) const;

    void route(const QString &path, const HttpResponse &response);
    void route(const QString &path, Handler handler);
    // Answers every path that has no route of its own.
    void setFallback(Handler handler);

    QList<HttpRequest> requests() const { return m_requests; }
    // Forgets the requests recorded so far (a long benchmark keeps its memory flat).
    void clearRequests() { m_requests.clear(); }
    int requestCount(const QString &path) const;
    int connectionCount() const { return m_lastConnectionId; }
    int openConnections() const { return m_connectionIds.size(); }
    // Body bytes handed to sockets since the start (readable from any thread).
    qint64 bodyBytesSent() const { return m_bodyBytesSent.load(); }
    // Bytes the connections wrote out since the start, status lines and headers included (readable from any thread).
    qint64 bytesSent() const { return m_bytesSent.load(); }

    // The answers stalled so far (stallAfter) send the rest of their bodies; answers given later stall as ever.
    void resumeStalled();

    // Deterministic bytes for generated bodies: byte i of the pattern, for i in [offset, offset + length).
    static QByteArray patternBytes(qint64 offset, qint64 length);

signals:
    void requestReceived(const QString &path);

protected:
    // For a server of another transport (HttpsTestServer): `server` hands out its connections as QTcpSockets
    // (QSslSocket is one) and the server's URLs start with `scheme`.
    HttpTestServer(QTcpServer *server, const QString &scheme, QObject *parent);

private:
    struct Outgoing;

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const HttpRequest &request);
    void pump(QTcpSocket *socket);

    QTcpServer *m_server;
    QString m_scheme = QStringLiteral("http");
    QHash<QString, Handler> m_routes;
    Handler m_fallback;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QTcpSocket *, int> m_connectionIds;
    QHash<QTcpSocket *, QSharedPointer<Outgoing>> m_outgoing;
    QList<HttpRequest> m_requests;
    int m_lastConnectionId = 0;
    std::atomic<qint64> m_bodyBytesSent{0};
    std::atomic<qint64> m_bytesSent{0};
};

} // namespace TestSupport
