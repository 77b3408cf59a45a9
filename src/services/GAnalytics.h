#pragma once

// The usage-analytics client. Any part of the program names an event with sendEvent and goes on at once; the client
// queues the event and posts the queue to the collection service one event at a time, oldest first, retrying a
// failed post with a growing delay (the send interval, doubled at each failure up to five minutes) until the event
// is four hours old. Nothing comes back to the caller.
//
// Nothing leaves the program unless the build names a collection origin and start-up gives a measurement id and an
// API secret (EditionSettings); until then events wait in a bounded queue. The address goes through
// ServiceUrl::isAllowed, the id and secret are URL-encoded and never logged, and every post has a time limit.
//
// Threads: the client, its timer and its replies belong to the GUI thread, where start-up makes it. sendEvent may
// be called from any thread (the download manager's batch thread sends events): the queue is behind a lock.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class GAnalyticsWorker;
class QDataStream;
class QNetworkAccessManager;

class GAnalytics final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GAnalytics)

public:
    enum LogLevel {
        Debug = 0,
        Info = 1,
        Error = 2,
    };
    Q_ENUM(LogLevel)

    static GAnalytics *instance();
    // Made by app/AppObjects at start-up on the GUI thread and freed at the end; Instance() never makes it.
    static void createInstance();
    static void destroyInstance();

    // Start-up makes the process-wide client; tests make their own.
    explicit GAnalytics(QObject *parent = nullptr);
    ~GAnalytics() override;

    // Applies to events queued afterwards (each event carries the id it was queued with).
    void setClientID(const QString &clientId);
    // Apply to every later post, also of events queued earlier.
    void setMeasurementId(const QString &measurementId);
    void setApiSecret(const QString &apiSecret);
    // Starts (true) or stops (false) the send timer; nothing happens when the value is the current one. Once
    // stopped, nothing is sent (not even after a post that was under way) until enable(true). Events queue
    // either way.
    void enable(bool enabled);
    bool isEnabled() const;
    // The send timer's interval in milliseconds; a running timer restarts with it.
    void setSendInterval(int milliseconds);
    // The longest wait between two attempts of a failing event (300000 ms unless changed; tests shorten it).
    void setMaxRetryDelay(int milliseconds);
    int sendInterval() const;
    void setLogLevel(GAnalytics::LogLevel level);
    GAnalytics::LogLevel logLevel() const;

    // Kept for the accessors only; no request carries them.
    void setViewportSize(const QString &size);
    QString viewportSize() const;
    void setLanguage(const QString &language);
    QString language() const;
    void setAnonymizeIPs(bool anonymize);
    bool anonymizeIPs() const;
    void setVertion(int version);
    int version() const;

    // The manager used for posts (made on the first post when none was set). A current manager that this client
    // owns is deleted later when replaced.
    void setNetworkAccessManager(QNetworkAccessManager *manager);
    QNetworkAccessManager *networkAccessManager() const;

    // The clock that dates queued events and decides when they expire (tests move it on).
    void setClock(std::function<QDateTime()> clock);
    // Events waiting to be sent.
    int queuedEvents() const;

    // The queue as a list of texts (per event its JSON text, then its queue time) and back; a text that is not
    // JSON is queued as an empty event.
    friend QDataStream &operator<<(QDataStream &out, const GAnalytics &analytics);
    friend QDataStream &operator>>(QDataStream &in, GAnalytics &analytics);

public slots:
    // Queues one event with this name and an empty category.
    void sendEvent(const QString &eventName);
    // Queues one event named eventName, or eventName + "_" + eventParamValue when the value is not empty, with the
    // category as its "category" parameter. eventParamName is not sent.
    void sendEvent(const QString &category,
        const QString &eventName,
        const QString &eventParamName = QString(),
        const QString &eventParamValue = QString());

private:
    void queueEvent(const QString &category, const QString &name);

    GAnalyticsWorker *m_worker;
};
