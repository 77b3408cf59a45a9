#pragma once

// The usage-analytics client. Sending an event never blocks and reports nothing.

#include <QObject>
#include <QString>

class QTimer;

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

    void setClientID(const QString &clientId);
    void setMeasurementId(const QString &measurementId);
    void setApiSecret(const QString &apiSecret);
    // Starts or stops the send timer; nothing changes when it is already in that state.
    void enable(bool enabled);
    void setSendInterval(int milliseconds);
    void setLogLevel(GAnalytics::LogLevel level);

public slots:
    // Queues one event with an empty category; returns at once.
    void sendEvent(const QString &eventName);
    // Queues one event named eventName, or eventName_eventParamValue when the value is not empty, with the
    // category; returns at once.
    void sendEvent(const QString &category,
        const QString &eventName,
        const QString &eventParamName,
        const QString &eventParamValue);

private:
    GAnalytics();

    QTimer *m_sendTimer = nullptr;
    bool m_enabled = false;
    LogLevel m_logLevel = Error;
    QString m_clientId;
    QString m_measurementId;
    QString m_apiSecret;
};
