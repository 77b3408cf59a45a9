#include "support/HttpTestServer.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

namespace TestSupport
{

HttpResponse HttpResponse::text(const QByteArray &body, const QByteArray &type)
{
    HttpResponse response;
    response.headers.append(qMakePair(QByteArray("Content-Type"), type));
    response.body = body;
    return response;
}

HttpResponse HttpResponse::json(const QByteArray &body)
{
    return text(body, "application/json");
}

HttpResponse HttpResponse::notFound()
{
    HttpResponse response = text("not found");
    response.status = 404;
    return response;
}

static QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

HttpTestServer::HttpTestServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpTestServer::onNewConnection);
}

HttpTestServer::~HttpTestServer()
{
    m_server->close();
}

bool HttpTestServer::start()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 HttpTestServer::port() const
{
    return m_server->serverPort();
}

QUrl HttpTestServer::url(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(pathAndQuery));
}

void HttpTestServer::route(const QString &path, const HttpResponse &response)
{
    m_routes.insert(path, [response](const HttpRequest &) { return response; });
}

void HttpTestServer::route(const QString &path, Handler handler)
{
    m_routes.insert(path, std::move(handler));
}

void HttpTestServer::setFallback(Handler handler)
{
    m_fallback = std::move(handler);
}

int HttpTestServer::requestCount(const QString &path) const
{
    int count = 0;
    for (const HttpRequest &request : m_requests) {
        if (request.path == path) {
            ++count;
        }
    }
    return count;
}

void HttpTestServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        HttpRequest request;
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0) {
                request.headers.insert(
                    lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
            }
        }
        const int length = request.headers.value("content-length").toInt();
        if (buffer.size() < headerEnd + 4 + length) {
            return;
        }
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        request.url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()) + QString::fromLatin1(request.target));
        request.path = request.url.path();
        m_requests.append(request);
        emit requestReceived(request.path);
        answer(socket, request);
        if (socket->state() != QAbstractSocket::ConnectedState) {
            return;
        }
    }
}

void HttpTestServer::answer(QTcpSocket *socket, const HttpRequest &request)
{
    const auto route = m_routes.constFind(request.path);
    HttpResponse response = route != m_routes.constEnd() ? (*route)(request)
        : m_fallback                                     ? m_fallback(request)
                                                         : HttpResponse::notFound();
    if (response.closeWithoutReply) {
        socket->abort();
        return;
    }
    if (response.neverReply) {
        return;
    }

    QByteArray body = response.body;
    int status = response.status;
    QList<QPair<QByteArray, QByteArray>> headers = response.headers;
    if (response.acceptRanges) {
        headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
        static const QRegularExpression rangePattern(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
        const auto match = rangePattern.match(QString::fromLatin1(request.headers.value("range")));
        if (status == 200 && match.hasMatch()) {
            const qint64 total = body.size();
            qint64 first =
                match.captured(1).isEmpty() ? total - match.captured(2).toLongLong() : match.captured(1).toLongLong();
            qint64 last =
                match.captured(1).isEmpty() || match.captured(2).isEmpty() ? total - 1 : match.captured(2).toLongLong();
            last = qMin(last, total - 1);
            if (first < 0 || first >= total || first > last) {
                status = 416;
                headers.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(total)));
                body.clear();
            } else {
                status = 206;
                headers.append(qMakePair(QByteArray("Content-Range"),
                    "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/'
                        + QByteArray::number(total)));
                body = body.mid(int(first), int(last - first + 1));
            }
        }
    }

    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto &header : headers) {
        reply += header.first + ": " + header.second + "\r\n";
    }
    reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    reply += "Connection: keep-alive\r\n\r\n";
    if (request.method != "HEAD") {
        reply += body;
    }
    socket->write(reply);
}

} // namespace TestSupport
