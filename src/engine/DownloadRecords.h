#pragma once

// Posts the download records (the quality of each started download) to the maker's backend, fire and forget, and
// only when a backend is configured (EditionSettings::isRealServiceUrl: no reserved ".invalid" host, as a default
// build has) at an address ServiceUrl::isAllowed accepts (https, or plain http on this machine). Lives on the GUI
// thread, which owns its network manager; a call from another thread is carried over to it.

#include <QObject>
#include <QStringList>

class QNetworkAccessManager;

class DownloadRecords final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadRecords)

public:
    DownloadRecords();

    // One record, e.g. "720p" or "320k".
    void post(const QString &quality);
    // The records of one batch in one request.
    void postBatch(const QStringList &qualities);

private:
    void postBody(const QString &url, const QByteArray &body);

    QNetworkAccessManager *m_networkManager = nullptr;
};
