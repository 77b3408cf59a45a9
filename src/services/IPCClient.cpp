/*
 * Keeps one process-wide client in g_instance, created and destroyed by explicit calls. It writes
 * messages as UTF-8 to m_socket and splits what it reads into single JSON object texts for
 * sDataReceived. Every send and receive path checks m_socket first and returns when it is null,
 * which is always the case here, since nothing in this file sets it.
 */
#include "services/IPCClient.h"

#include "common/JsonHelpers.h"
#include "common/ProcessObject.h"
#include "services/ServicesLog.h"

#include <QLoggingCategory>

namespace
{
ProcessObject<IPCClient> g_instance("IPCClient");
} // namespace

IPCClient *IPCClient::instance()
{
    return g_instance.get();
}

void IPCClient::createInstance()
{
    g_instance.set(new IPCClient);
}

void IPCClient::destroyInstance()
{
    // take() hands the object back, and it is deleted here.
    delete g_instance.take();
}

IPCClient::IPCClient()
    : QObject(nullptr)
{
}

void IPCClient::connectToServer(const QString &serverName)
{
    Q_UNUSED(serverName)
}

void IPCClient::sendData(const QJsonObject &message)
{
    if (!m_socket) {
        return;
    }
    // The object is turned into text and goes through the string overload.
    sendData(cjson::json_to_string(message));
}

void IPCClient::sendData(const QString &message)
{
    if (!m_socket) {
        return;
    }
    const QByteArray bytes = message.toUtf8();
    // Written by the event loop: the GUI thread does not wait for the companion.
    m_socket->write(bytes);
    // Only the byte count is logged, never the message.
    qCDebug(lcServices) << "[korvane][korv=>yr]:" << bytes.size() << "bytes";
}

QStringList IPCClient::splitReceived(const QString &text)
{
    QString joined = text;
    joined.remove(QLatin1Char(' '));
    joined.remove(QLatin1Char('\n'));
    // A read of "{\"a\":1}\n{\"b\":2}" becomes "{\"a\":1}{\"b\":2}" and then the parts "{\"a\":1"
    // and "\"b\":2}", which get back their braces. A read with no "}{" gives one part, and an
    // empty read gives "{}".
    QStringList parts = joined.split(QStringLiteral("}{"));
    for (QString &part : parts) {
        if (!part.startsWith(QLatin1Char('{'))) {
            part.prepend(QLatin1Char('{'));
        }
        if (!part.endsWith(QLatin1Char('}'))) {
            part.append(QLatin1Char('}'));
        }
    }
    return parts;
}

void IPCClient::onDataReceived()
{
    if (!m_socket) {
        return;
    }
    const QString text = QString::fromUtf8(m_socket->readAll());
    qCDebug(lcServices) << "[korvane][yr=>korv]:" << text.size() << "characters";
    for (const QString &part : splitReceived(text)) {
        // One signal for each object text, in the order the objects were read.
        emit sDataReceived(part);
    }
}

void IPCClient::onErrorOccurred(QLocalSocket::LocalSocketError error)
{
    qCDebug(lcServices) << "[korvane]: error:" << error;
}
