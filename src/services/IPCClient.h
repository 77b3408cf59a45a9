#pragma once

// The program's end of a local-socket link to a companion video-tools application (converter, compressor, trimmer,
// merger). The link is never opened in this program: connectToServer does nothing, no socket exists, and sendData
// returns at once. The client is kept because the finished-downloads rows hand it messages ({"type", "filePath"}) and
// the parse guide emits sDataReceived itself. GUI thread only.
//
// Should the link ever be opened, the socket must be one only this user can reach and its peer checked before a
// file path is written to it.

#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QStringList>

class IPCClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IPCClient)

public:
    static IPCClient *instance();
    // Made by app/AppObjects at start-up on the GUI thread; instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // Does nothing: the companion's server name and connection are not settled.
    void connectToServer(const QString &serverName);

    // The objects of one read: spaces and line feeds removed, split at "}{", each part given back its braces.
    static QStringList splitReceived(const QString &text);

public slots:
    // Write the message to the companion; without a link they return at once and write nothing, not even a log line.
    void sendData(const QJsonObject &message);
    void sendData(const QString &message);
    void onDataReceived();
    void onErrorOccurred(QLocalSocket::LocalSocketError error);

signals:
    // One JSON object as text.
    void sDataReceived(const QString &message);

private:
    IPCClient();

    QLocalSocket *m_socket = nullptr;
};
