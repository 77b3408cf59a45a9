#pragma once

// The one wrapper of the media engine: every engine operation goes through this object and every engine answer
// comes back as one of its signals.

#include <QObject>
#include <QString>

class Brelvox : public QObject
{
    Q_OBJECT

public:
    // Never null; safe against concurrent first calls.
    static Brelvox *Instance();

    // `text` is the data folder and the runtime archive, joined by one double-quote character.
    void CheckUpdateYoutbueDl(const QString &text);
    // Stops every download, parse and search of the engine.
    void TerminationAll();
    // `server` is host[:port] or "socks5h://" + host[:port]; `credentials` is user:password or empty.
    void SetProxyServer(const QString &server, const QString &credentials);
    // Whether the engine treats the page as a list of items; a failure is a no.
    bool IsSearchlistUrl(const QString &url);
    // Whether the link is a single video that also names a list; a failure is a no.
    bool IsSearchMixedUlr(const QString &url);
    // Asks for a parse of one batch entry (its sent form, whole); the answer comes through
    // sRequestFromRemoteWwebServer under the returned call id.
    int RequestFromRemoteWwebServer(const QString &text);

signals:
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);

private:
    Brelvox();

    static Brelvox *SbrelvoxIns;
};
