#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests: routes by path, canned or computed answers, byte ranges.
// It runs on the thread that owns it (usually the test's main thread), so tests of code that blocks that thread
// must move it to a QThread of its own. It stops when destroyed.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <functional>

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
};

struct HttpResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool acceptRanges = false; // answer "Range: bytes=a-b" with 206 and the slice
    bool closeWithoutReply = false; // drop the connection without a byte of reply
    bool neverReply = false; // keep the connection open and never answer, like a stalled server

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
    quint16 port() const;
    QUrl url(const QString &pathAndQuery = QString()) const;

    void route(const QString &path, const HttpResponse &response);
    void route(const QString &path, Handler handler);
    // Answers every path that has no route of its own.
    void setFallback(Handler handler);

    QList<HttpRequest> requests() const { return m_requests; }
    int requestCount(const QString &path) const;

signals:
    void requestReceived(const QString &path);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const HttpRequest &request);

    QTcpServer *m_server;
    QHash<QString, Handler> m_routes;
    Handler m_fallback;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<HttpRequest> m_requests;
};

} // namespace TestSupport
