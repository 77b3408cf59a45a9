#pragma once

// The inside of the analytics client (GAnalytics.h): the queue of events with the time each was queued, the send
// timer, the request and the settings. Only GAnalytics uses it.
//
// The queue is shared: enqueQueryWithCurrentTime runs on the calling thread, everything else on the GUI thread,
// where the worker lives; m_lock guards the queue and the clock. One post at most is in flight.

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QNetworkRequest>
#include <QObject>
#include <QStringList>

#include <functional>

class GAnalytics;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class GAnalyticsWorker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GAnalyticsWorker)

public:
    // An event that has waited longer than this (ms) is dropped unsent.
    static constexpr qint64 kMaxEventAgeMs = 14400000;
    // At most this many events wait; the oldest goes when a new one would pass it (they would expire first).
    static constexpr int kMaxQueuedEvents = 1000;
    // Time limit of one post, and of the cookie fetch.
    static constexpr int kPostTimeoutMs = 30000;
    // A failed post is tried again after the send interval, then after twice the wait before, up to this limit (the
    // advert feed's); a delivered event ends the back-off.
    static constexpr int kMaxRetryDelayMs = 300000;
    static const char *const dateTimeFormat;

    explicit GAnalyticsWorker(GAnalytics *parent);

    void enable(bool enabled);
    void enqueQueryWithCurrentTime(const QJsonObject &event);
    QStringList persistMessageQueue() const;
    void readMessagesFromFile(const QStringList &list);
    int queueSize() const;
    void setClock(std::function<QDateTime()> clock);
    void setMaxRetryDelay(int milliseconds) { m_maxRetryDelayMs = milliseconds; }

    GAnalytics *m_owner;
    QNetworkAccessManager *m_networkManager = nullptr;
    QTimer *m_timer;
    QTimer *m_retryTimer; // single shot: the next attempt after a failed post
    QNetworkRequest m_request;
    int m_logLevel = 2;
    QString m_measurementId;
    QString m_apiSecret;
    QString m_clientID;
    QString m_appName;
    QString m_appVersion;
    QString m_language;
    QString m_screenResolution;
    QString m_viewportSize;
    bool m_anonymizeIp = false;
    bool m_isEnabled = false;
    int m_timerInterval = 30000;
    int m_version = 0;
    // The search engine's "NID" cookie (or all its cookies' text when none is named so), fetched once after
    // construction. Never sent, never logged.
    QString m_cookie;

public slots:
    void postMessage();
    void postMessageFinished();

private:
    struct QueryBuffer {
        QJsonObject postQuery;
        QDateTime time;
        quint64 id = 0; // tells the event a post carries from the one that took its place at the head
    };

    void append(QueryBuffer entry);

    // Fetches the search engine's home page with a network manager and cookie jar of its own, to fill m_cookie.
    // Asks nothing when the build names no search engine (EditionSettings::searchEngineOrigin).
    void getGoogleCookis();
    QString getUserAgent() const;
    QString getScreenResolution() const;
    void logMessage(int level, const QString &message) const;
    QDateTime now() const;
    // The collection address, or an empty URL when no service, id or secret is configured or the address is not
    // one a service request may go to.
    QUrl collectUrl() const;

    mutable QMutex m_lock;
    QList<QueryBuffer> m_messageQueue;
    std::function<QDateTime()> m_clock;
    QNetworkReply *m_reply = nullptr;
    quint64 m_lastId = 0;
    quint64 m_postedId = 0; // the event of the post under way
    bool m_toldNotConfigured = false;
    int m_retryDelayMs = 0; // the wait after the last failed post; 0 after a delivered one
    int m_maxRetryDelayMs = kMaxRetryDelayMs;
};
