#pragma once

// Posts the download records (the quality of each started download) to the maker's backend, fire and forget, and
// only when a backend is configured (EditionSettings::isRealServiceUrl: no reserved ".invalid" host, as a default
// build has) at an address ServiceUrl::isAllowed accepts (https, or plain http on this machine). Lives on the GUI
// thread, where the records are built; a call from another thread is carried over to it. The requests go out on a
// thread of the records' own, which owns the network manager: every record opens a fresh connection (the manager's
// caches are cleared first, which waits for the manager's own network thread to end and drops what runs there), so
// the records go out one after another, each once the one before it has finished, and that wait never stops the GUI
// thread. At its end the records still waiting get a short while to go out; what has not gone by then is dropped
// (and logged), so the owner's end is never held longer.

#include "common/OwnedThread.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class QDeadlineTimer;
class QNetworkAccessManager;
class QNetworkReply;

class DownloadRecords final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadRecords)

public:
    DownloadRecords();
    // Waits at most kQuitWaitMs for the records still waiting, then stops the records' thread before anything it
    // uses goes.
    ~DownloadRecords() override;

    // One record, e.g. "720p" or "320k".
    void post(const QString &quality);
    // The records of one batch in one request.
    void postBatch(const QStringList &qualities);

private:
    // Checks the address and hands the request to the records' thread.
    void postBody(const QString &url, const QByteArray &body);
    // On the records' thread: queues the record; one goes out at a time.
    void send(const QString &url, const QByteArray &body);
    void sendNext();
    // On the records' thread, at the end: lets what waits go out until the deadline, then drops the rest.
    void finish(const QDeadlineTimer &deadline);
    void dropRemaining();

    struct Record {
        QString url;
        QByteArray body;
    };
    static constexpr int kMaxWaiting = 1000;
    static constexpr int kTransferTimeoutMs = 30000;
    static constexpr int kQuitWaitMs = 3000;
    static constexpr int kQuitMarginMs = 1000;

    OwnedThread m_thread;
    QObject *m_sender = nullptr; // lives on m_thread, freed as it ends; parent of the network manager
    // Used on m_thread only.
    QNetworkAccessManager *m_networkManager = nullptr; // made by the first record
    QList<Record> m_waiting;
    QNetworkReply *m_reply = nullptr; // the record under way
    bool m_sending = false;
    bool m_finishing = false;
};
