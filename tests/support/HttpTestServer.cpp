/*
 * Serves canned or computed HTTP/1.1 answers to test clients. Each accepted socket gets a read
 * buffer, a connection id and at most one Outgoing answer in flight. onReadyRead parses complete
 * requests out of the buffer, and answer() picks a route, the fallback or a 404 and writes the
 * status line and headers. pump() then feeds the body in chunks on each bytesWritten, applying the
 * stall, drop and pacing limits. Pipelined requests wait in the buffer until the current answer is
 * flushed; pump() then queues another parse. A disconnect removes the socket from all three
 * hashes.
 */
#include "support/HttpTestServer.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace TestSupport
{

// Content-Type is the only header, and the status stays at 200.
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

// No body, so the announced Content-Length is 0.
HttpResponse HttpResponse::redirect(const QByteArray &location, int status)
{
    HttpResponse response;
    response.status = status;
    response.headers.append(qMakePair(QByteArray("Location"), location));
    return response;
}

// Body bytes come from patternBytes rather than `body`, so sizes far beyond memory can be served.
HttpResponse HttpResponse::pattern(qint64 size)
{
    HttpResponse response;
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/octet-stream")));
    response.generatedSize = size;
    response.generator = &HttpTestServer::patternBytes;
    response.acceptRanges = true;
    return response;
}

namespace
{

// A prime period, so that bytes written at a wrong offset almost never match.
constexpr int kPatternPeriod = 65521;

// Built once: one period of a linear congruential sequence, using the top byte of each state. It
// is stored twice in a row, so any window of up to one period that starts in the first copy is
// contiguous.
const QByteArray &patternTable()
{
    static const QByteArray table = [] {
        QByteArray bytes(kPatternPeriod * 2, Qt::Uninitialized);
        quint32 state = 0x12345678u;
        for (int i = 0; i < kPatternPeriod; ++i) {
            state = state * 1664525u + 1013904223u;
            bytes[i] = char(state >> 24);
        }
        for (int i = 0; i < kPatternPeriod; ++i) {
            bytes[kPatternPeriod + i] = bytes[i];
        }
        return bytes;
    }();
    return table;
}

} // namespace

// Copies at most one period per step from the doubled table. Example: offset 65520, length 3 reads
// table bytes 65520..65522; the last two are copies of bytes 0 and 1.
QByteArray HttpTestServer::patternBytes(qint64 offset, qint64 length)
{
    const QByteArray &table = patternTable();
    QByteArray bytes(int(length), Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const int start = int((offset + done) % kPatternPeriod);
        const int chunk = int(qMin<qint64>(length - done, kPatternPeriod));
        memcpy(bytes.data() + done, table.constData() + start, size_t(chunk));
        done += chunk;
    }
    return bytes;
}

// One answer being written to its connection.
struct HttpTestServer::Outgoing {
    // A copy, so resumeStalled() changes only this answer, not the route's.
    HttpResponse response;
    qint64 first = 0; // first body byte (of the whole body) to send
    qint64 length = 0; // body bytes to send
    // Body bytes handed to the socket so far, counted from first.
    qint64 sent = 0;
    bool closeAfter = false;
    // Started when the head is written; pacing is measured against it.
    QElapsedTimer clock;
    // Created on first need as a child of the socket, so it goes with the socket.
    QTimer *timer = nullptr;
};

// An unknown code still gets a reason phrase, so the status line keeps its shape.
static QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 103:
        return "Early Hints";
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

HttpTestServer::HttpTestServer(QTcpServer *server, const QString &scheme, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_scheme(scheme)
{
    // The server becomes a child of this object and is deleted with it.
    m_server->setParent(this);
    connect(m_server, &QTcpServer::newConnection, this, &HttpTestServer::onNewConnection);
}

HttpTestServer::~HttpTestServer()
{
    m_server->close();
}

bool HttpTestServer::start()
{
    return start(QHostAddress(QHostAddress::LocalHost));
}

bool HttpTestServer::start(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

quint16 HttpTestServer::port() const
{
    return m_server->serverPort();
}

QUrl HttpTestServer::url(const QString &pathAndQuery) const
{
    const QHostAddress address = m_server->serverAddress();
    // A server that is not listening reports a null address, so URLs fall back to 127.0.0.1. IPv6
    // hosts get the brackets that URLs require.
    const QString host = address.isNull()                     ? QStringLiteral("127.0.0.1")
        : address.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                                                              : address.toString();
    return QUrl(QStringLiteral("%1://%2:%3%4").arg(m_scheme, host).arg(port()).arg(pathAndQuery));
}

void HttpTestServer::route(const QString &path, const HttpResponse &response)
{
    // Captured by value, so every request gets the same answer.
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

void HttpTestServer::resumeStalled()
{
    const QList<QTcpSocket *> sockets = m_outgoing.keys();
    for (QTcpSocket *socket : sockets) {
        const QSharedPointer<Outgoing> outgoing = m_outgoing.value(socket);
        // Clearing stallAfter on the in-flight copy and pumping resumes only answers already sent;
        // the routes still stall.
        if (outgoing && outgoing->response.stallAfter >= 0) {
            outgoing->response.stallAfter = -1;
            pump(socket);
        }
    }
}

void HttpTestServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Ids count up from 1 and are never reused.
        m_connectionIds.insert(socket, ++m_lastConnectionId);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // Each flushed write counts toward bytesSent and lets pump() queue more body.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64 written) {
            m_bytesSent += written;
            pump(socket);
        });
        // Dropping the Outgoing ends any further pumping, and its timer goes with the socket.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            m_connectionIds.remove(socket);
            m_outgoing.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        // One answer per connection at a time; later pipelined requests stay in the buffer.
        if (m_outgoing.contains(socket)) {
            return; // the next request is answered when this answer is out
        }
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            return;
        }
        // Lines split on "\n" and trimmed of "\r". Names are lower-cased, and a repeated name
        // keeps its last value.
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
        // A missing or unparsable Content-Length gives 0, so the request counts as bodiless.
        const int length = request.headers.value("content-length").toInt();
        if (buffer.size() < headerEnd + 4 + length) {
            return;
        }
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        request.connectionId = m_connectionIds.value(socket);
        // Absolute-form targets keep their own URL; origin-form ones are resolved against this
        // server's URL.
        if (request.target.startsWith("http://") || request.target.startsWith("https://")) {
            request.viaProxy = true;
            request.url = QUrl(QString::fromLatin1(request.target));
        } else {
            request.url = url(QString::fromLatin1(request.target));
        }
        request.path = request.url.path();
        m_requests.append(request);
        emit requestReceived(request.path);
        answer(socket, request);
        if (socket->state() != QAbstractSocket::ConnectedState) {
            return;
        }
        // The loop goes on only when no answer is in flight, as after neverReply.
        if (m_outgoing.contains(socket)) {
            return;
        }
    }
}

void HttpTestServer::answer(QTcpSocket *socket, const HttpRequest &request)
{
    const auto route = m_routes.constFind(request.path);
    // An exact path match comes first, then the fallback, then 404.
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

    const qint64 total = response.generatedSize >= 0 ? response.generatedSize : response.body.size();
    qint64 first = 0;
    qint64 length = total;
    int status = response.status;
    QList<QPair<QByteArray, QByteArray>> headers = response.headers;
    if (response.acceptRanges) {
        headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
        // Only one "bytes=a-b" range is read; "-n" means the last n bytes and "a-" runs to the
        // end. With total 1000, "bytes=-100" gives 900..999 and "bytes=200-5000" gives 200..999.
        static const QRegularExpression rangePattern(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
        const auto match = rangePattern.match(QString::fromLatin1(request.headers.value("range")));
        if (status == 200 && match.hasMatch()) {
            qint64 from =
                match.captured(1).isEmpty() ? total - match.captured(2).toLongLong() : match.captured(1).toLongLong();
            qint64 last =
                match.captured(1).isEmpty() || match.captured(2).isEmpty() ? total - 1 : match.captured(2).toLongLong();
            last = qMin(last, total - 1);
            if (from < 0 || from >= total || from > last) {
                status = 416;
                headers.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(total)));
                length = 0;
            } else {
                status = 206;
                headers.append(qMakePair(QByteArray("Content-Range"),
                    "bytes " + QByteArray::number(from) + '-' + QByteArray::number(last) + '/'
                        + QByteArray::number(total)));
                first = from;
                length = last - from + 1;
            }
        }
    }

    // Overrides any computed range and replaces its Content-Range. A start past total is clamped,
    // leaving an empty tail.
    if (response.forcedRangeFirst >= 0) {
        status = 206;
        first = qMin(response.forcedRangeFirst, total);
        length = total - first;
        headers.erase(std::remove_if(headers.begin(),
                          headers.end(),
                          [](const QPair<QByteArray, QByteArray> &header) { return header.first == "Content-Range"; }),
            headers.end());
        headers.append(qMakePair(QByteArray("Content-Range"),
            "bytes " + QByteArray::number(first) + '-' + QByteArray::number(total - 1) + '/'
                + QByteArray::number(total)));
    }
    // Adds lines until their size, counting ": " and "\r\n" as 4, reaches paddingHeaderBytes. With
    // 3000 and a limit of 1000, the values are 1000, 1000 and 970 bytes, 3015 bytes in all.
    for (int filled = 0, line = 0; filled < response.paddingHeaderBytes; ++line) {
        const QByteArray name = "X-Padding-" + QByteArray::number(line);
        const QByteArray value(qBound(1, response.paddingHeaderBytes - filled, response.paddingLineBytes), 'p');
        headers.append(qMakePair(name, value));
        filled += name.size() + value.size() + 4;
    }

    auto outgoing = QSharedPointer<Outgoing>::create();
    outgoing->response = response;
    outgoing->first = first;
    // HEAD gets the full headers but no body.
    outgoing->length = request.method == "HEAD" ? 0 : length;
    // A response that says "Connection: close" gets it: the connection ends after the body.
    const bool closeAsked = std::any_of(headers.cbegin(), headers.cend(), [](const QPair<QByteArray, QByteArray> &h) {
        return h.first.toLower() == "connection" && h.second.toLower() == "close";
    });
    // A declared length, or a response's own Connection: close header, ends the connection after
    // the body.
    outgoing->closeAfter = response.declaredLength >= 0 || closeAsked;

    QByteArray reply;
    // Interim answers go first, each a status line and a blank line; a 103 also carries one Link
    // header.
    for (int interim : response.interimStatuses) {
        reply += "HTTP/1.1 " + QByteArray::number(interim) + ' ' + reasonPhrase(interim) + "\r\n";
        reply += interim == 103 ? "Link: </style.css>; rel=preload\r\n\r\n" : "\r\n";
    }
    reply += "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto &header : headers) {
        reply += header.first + ": " + header.second + "\r\n";
    }
    // Content-Length follows the route's headers, using declaredLength when it is set. Keep-alive
    // is announced unless the route asked to close.
    const qint64 announced = response.declaredLength >= 0 ? response.declaredLength : length;
    reply += "Content-Length: " + QByteArray::number(announced) + "\r\n";
    reply += closeAsked ? "\r\n" : "Connection: keep-alive\r\n\r\n";
    socket->write(reply);
    outgoing->clock.start();
    m_outgoing.insert(socket, outgoing);
    pump(socket);
}

void HttpTestServer::pump(QTcpSocket *socket)
{
    // Called after the head, on each bytesWritten, on the pacing timer and from resumeStalled. It
    // returns at once when no answer is in flight.
    const QSharedPointer<Outgoing> outgoing = m_outgoing.value(socket);
    if (!outgoing) {
        return;
    }
    const HttpResponse &response = outgoing->response;
    constexpr qint64 chunkSize = 256 * 1024;
    // Stops queueing once a megabyte waits in the socket, so a generated body is produced only as
    // fast as the client reads.
    constexpr qint64 highWater = 1024 * 1024;
    while (outgoing->sent < outgoing->length && socket->bytesToWrite() < highWater) {
        qint64 chunk = qMin(chunkSize, outgoing->length - outgoing->sent);
        // A stall returns with the answer still registered, so nothing more is parsed on this
        // connection.
        if (response.stallAfter >= 0) {
            if (outgoing->sent >= response.stallAfter) {
                return; // stalled: nothing more, the connection stays open
            }
            chunk = qMin(chunk, response.stallAfter - outgoing->sent);
        }
        if (response.dropAfter >= 0) {
            if (outgoing->sent >= response.dropAfter) {
                break;
            }
            chunk = qMin(chunk, response.dropAfter - outgoing->sent);
        }
        if (response.bytesPerSecond > 0) {
            // The allowance is rate times elapsed time, plus a 4096-byte head start, minus what
            // was sent. At 10000 bytes/s after 500 ms with 8000 sent: 5000+4096-8000 = 1096.
            const qint64 allowed = response.bytesPerSecond * outgoing->clock.elapsed() / 1000 + 4096 - outgoing->sent;
            if (allowed <= 0) {
                // Over budget, a single-shot 5 ms timer retries; it is reused across waits.
                if (!outgoing->timer) {
                    outgoing->timer = new QTimer(socket);
                    outgoing->timer->setSingleShot(true);
                    connect(outgoing->timer, &QTimer::timeout, this, [this, socket] { pump(socket); });
                }
                if (!outgoing->timer->isActive()) {
                    outgoing->timer->start(5);
                }
                return;
            }
            chunk = qMin(chunk, allowed);
        }
        const qint64 offset = outgoing->first + outgoing->sent;
        socket->write(response.generatedSize >= 0 ? response.generator(offset, chunk)
                                                  : response.body.mid(int(offset), int(chunk)));
        outgoing->sent += chunk;
        m_bodyBytesSent += chunk;
    }
    // The abort waits until the bytes up to dropAfter have left the socket's buffer.
    if (response.dropAfter >= 0 && outgoing->sent >= response.dropAfter && outgoing->sent < outgoing->length) {
        if (socket->bytesToWrite() == 0) {
            m_outgoing.remove(socket);
            socket->abort();
        }
        return;
    }
    // Finished only once the body is both queued and flushed.
    if (outgoing->sent < outgoing->length || socket->bytesToWrite() > 0) {
        return;
    }
    m_outgoing.remove(socket);
    if (outgoing->closeAfter) {
        socket->disconnectFromHost();
        return;
    }
    // A pipelined request that arrived during this answer gets no new readyRead, so it is parsed
    // on a later event-loop turn. The QPointer skips the call if the socket is gone by then.
    if (!m_buffers.value(socket).isEmpty()) {
        QPointer<QTcpSocket> guard(socket);
        QMetaObject::invokeMethod(
            this,
            [this, guard] {
                if (guard) {
                    onReadyRead(guard);
                }
            },
            Qt::QueuedConnection);
    }
}

} // namespace TestSupport
