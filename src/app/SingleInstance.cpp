#include "app/SingleInstance.h"

#include "app/AppLog.h"
#include "system/ProcessLock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <functional>
#include <utility>

namespace
{
const QByteArray kReceipt = QByteArrayLiteral("ok\n");
// A connection that has not sent a whole command line by then is dropped.
const int kReadLimitMs = 5000;
const int kRetryMs = 50;

QByteArray encodeArguments(const QStringList &arguments)
{
    QJsonObject message;
    message.insert(QStringLiteral("arguments"), QJsonArray::fromStringList(arguments));
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

bool decodeArguments(const QByteArray &line, QStringList *arguments)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    const QJsonValue list = document.object().value(QStringLiteral("arguments"));
    if (!list.isArray()) {
        return false;
    }
    arguments->clear();
    for (const QJsonValue &item : list.toArray()) {
        if (!item.isString()) {
            return false;
        }
        arguments->append(item.toString());
    }
    return true;
}
} // namespace

// Takes the command lines of later starts on the receiving thread, so that they are read and answered whatever the
// GUI thread is busy with (the program may still be starting). Each whole, well-formed command line is answered with
// the receipt and handed on once, through `handOver`, which is called on the receiving thread.
class HandOverReceiver final : public QObject
{
public:
    // `server` listens already; it becomes the receiver's own. `pathTakenOver` tells whether another run has taken
    // the lock over, and with it the socket's path.
    HandOverReceiver(
        QLocalServer *server, std::function<void(const QStringList &)> handOver, std::function<bool()> pathTakenOver)
        : m_handOver(std::move(handOver))
        , m_pathTakenOver(std::move(pathTakenOver))
        , m_server(server)
    {
        m_server->setParent(this);
        connect(m_server, &QLocalServer::newConnection, this, &HandOverReceiver::onNewConnection);
    }
    ~HandOverReceiver() override { close(); }

    // On the receiving thread: later starts no longer reach this process. Where another run listens at the socket's
    // path now, closing would remove its socket file: this server is left open and unowned, and its listening
    // socket ends with the process.
    void close()
    {
        if (!m_server) {
            return;
        }
        if (m_pathTakenOver()) {
            m_server->disconnect(this);
            m_server->setParent(nullptr);
            m_server = nullptr;
            return;
        }
        m_server->close();
    }

private:
    void onNewConnection()
    {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            m_buffers.insert(socket, QByteArray());
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
            QTimer::singleShot(kReadLimitMs, socket, [socket] { socket->abort(); });
            onReadyRead(socket);
        }
    }

    void onReadyRead(QLocalSocket *socket)
    {
        auto buffer = m_buffers.find(socket);
        if (buffer == m_buffers.end()) {
            return;
        }
        buffer->append(socket->read(SingleInstance::kMaxMessageBytes + 1 - buffer->size()));
        const int end = buffer->indexOf('\n');
        if (end < 0) {
            if (buffer->size() > SingleInstance::kMaxMessageBytes) {
                qCWarning(lcStartup) << "a later start sent a command line that is too long; ignored";
                m_buffers.erase(buffer);
                socket->abort();
            }
            return;
        }
        QStringList arguments;
        const bool ok = decodeArguments(buffer->left(end), &arguments);
        // Whatever else the connection sends is not read: one command line per connection.
        m_buffers.erase(buffer);
        if (!ok) {
            qCWarning(lcStartup) << "a later start sent something that is not a command line; ignored";
            socket->abort();
            return;
        }
        m_handOver(arguments);
        socket->write(kReceipt);
        socket->disconnectFromServer();
    }

    const std::function<void(const QStringList &)> m_handOver;
    const std::function<bool()> m_pathTakenOver;
    QLocalServer *m_server = nullptr;
    QHash<QLocalSocket *, QByteArray> m_buffers;
};

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
{
    // QStandardPaths checks that the runtime folder belongs to this user and that only this user may enter it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QStringLiteral("korvane-%1")
                             .arg(QString::fromLatin1(
                                 QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16)));
    if (!folder.isEmpty()) {
        m_lockPath = folder + QLatin1Char('/') + name + QStringLiteral(".lock");
        m_socketPath = folder + QLatin1Char('/') + name + QStringLiteral(".socket");
    }
}

SingleInstance::~SingleInstance()
{
    if (m_receivingThread) {
        // The receiver, its server and its connections go with the thread, on it.
        m_receivingThread->quit();
        m_receivingThread->wait();
        m_receiver = nullptr;
    }
    if (m_dataLock) {
        m_dataLock->unlock();
    }
    if (m_lock) {
        m_lock->unlock();
    }
}

SingleInstance::Role SingleInstance::claim(const QStringList &arguments, int timeoutMs)
{
    if (m_lockPath.isEmpty()) {
        qCWarning(lcStartup) << "no runtime folder: other starts of the program are not kept out";
        return Role::Unguarded;
    }
    m_lock = std::make_unique<ProcessLock>(m_lockPath);
    const QDeadlineTimer deadline(timeoutMs);
    bool reported = false;
    for (;;) {
        QString error;
        const ProcessLock::Result result = m_lock->tryLock(0, &error);
        if (result == ProcessLock::Result::Taken) {
            startReceiving();
            return Role::Primary;
        }
        if (result == ProcessLock::Result::Failed) {
            qCWarning(lcStartup).noquote() << error << "; other starts of the program are not kept out";
            m_lock.reset();
            return Role::Unguarded;
        }
        if (!reported) {
            qCInfo(lcStartup) << "the program is already running; handing over to it";
            reported = true;
        }
        if (sendTo(arguments, int(qMax<qint64>(0, deadline.remainingTime())))) {
            m_lock.reset();
            return Role::HandedOver;
        }
        if (deadline.hasExpired()) {
            m_lock.reset();
            return Role::Unreachable;
        }
        // The holder may still be starting (not listening yet) or may just have ended.
        QThread::msleep(kRetryMs);
    }
}

QString SingleInstance::dataFolderLockPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("instance.lock"));
}

SingleInstance::DataFolderLock SingleInstance::lockDataFolder(const QString &folder, int timeoutMs, QString *error)
{
    auto lock = std::make_unique<ProcessLock>(dataFolderLockPath(folder));
    QString failure;
    switch (lock->tryLock(timeoutMs, &failure)) {
    case ProcessLock::Result::Taken:
        m_dataLock = std::move(lock);
        return DataFolderLock::Taken;
    case ProcessLock::Result::Held: {
        m_dataFolderHolder = lock->holder();
        QString who;
        if (m_dataFolderHolder.named) {
            who = QStringLiteral(" (process %1").arg(m_dataFolderHolder.pid);
            if (!m_dataFolderHolder.thisComputer) {
                who += QStringLiteral(" on %1").arg(m_dataFolderHolder.host);
            } else if (!m_dataFolderHolder.session.isEmpty()) {
                who += QStringLiteral(" in session %1").arg(m_dataFolderHolder.session);
            }
            who += QLatin1Char(')');
        }
        // The file that keeps this start out, for the log.
        *error = QStringLiteral("the data folder %1 is in use by another running program%2; its lock file is %3")
                     .arg(QDir::toNativeSeparators(folder), who, QDir::toNativeSeparators(lock->path()));
        return DataFolderLock::InUse;
    }
    case ProcessLock::Result::Failed:
        break;
    }
    *error = failure;
    return DataFolderLock::Unavailable;
}

void SingleInstance::startReceiving()
{
    // Listening here, before claim() returns, a later start can connect at once; its connection waits in the
    // system's queue until the receiving thread takes it.
    auto *server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_socketPath)) {
        // A socket file left by a run that crashed; this process holds the lock, so nobody else listens on it.
        QLocalServer::removeServer(m_socketPath);
        if (!server->listen(m_socketPath)) {
            qCWarning(lcStartup) << "cannot listen for later starts:" << server->errorString();
        }
    }
    // Called on the receiving thread; what it hands on waits on this object's (the GUI) thread.
    ProcessLock *lock = m_lock.get();
    m_receiver = new HandOverReceiver(
        server,
        [this](const QStringList &arguments) {
            QMetaObject::invokeMethod(
                this, [this, arguments] { deliver(arguments); }, Qt::QueuedConnection);
        },
        [lock] { return lock && lock->isLost(); });
    m_receivingThread = new QThread(this);
    m_receivingThread->setObjectName(QStringLiteral("hand-over"));
    m_receiver->moveToThread(m_receivingThread);
    connect(m_receivingThread, &QThread::finished, m_receiver, &QObject::deleteLater);
    m_receivingThread->start();
}

bool SingleInstance::sendTo(const QStringList &arguments, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    auto remaining = [&deadline] { return int(qMax<qint64>(1, deadline.remainingTime())); };
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(remaining())) {
        return false;
    }
    socket.write(encodeArguments(arguments));
    if (!socket.waitForBytesWritten(remaining())) {
        return false;
    }
    // The receipt says the first process read the whole command line; without it this start may not end quietly.
    QByteArray answer;
    while (!answer.contains('\n') && !deadline.hasExpired()) {
        const bool more = socket.waitForReadyRead(remaining());
        answer += socket.readAll();
        if (!more) {
            break;
        }
    }
    socket.abort();
    return answer.startsWith(kReceipt);
}

// From the event loop. Command lines go out in the order they came, the held ones first.
void SingleInstance::deliver(const QStringList &arguments)
{
    m_held.append(arguments);
    if (m_delivering) {
        deliverHeld();
    }
}

void SingleInstance::deliverHeld()
{
    const QList<QStringList> held = std::exchange(m_held, {});
    for (const QStringList &arguments : held) {
        emit argumentsReceived(arguments);
    }
}

void SingleInstance::startDelivering()
{
    if (m_delivering) {
        return;
    }
    m_delivering = true;
    QMetaObject::invokeMethod(this, &SingleInstance::deliverHeld, Qt::QueuedConnection);
}

void SingleInstance::stopListening()
{
    if (m_receiver) {
        HandOverReceiver *receiver = m_receiver;
        QMetaObject::invokeMethod(
            receiver, [receiver] { receiver->close(); }, Qt::QueuedConnection);
    }
}
