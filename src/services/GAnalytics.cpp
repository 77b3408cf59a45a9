#include "services/GAnalytics.h"

#include "services/ServicesLog.h"

#include <QLoggingCategory>
#include <QTimer>

namespace
{
} // namespace

GAnalytics *GAnalytics::instance()
{
    static GAnalytics *client = new GAnalytics;
    return client;
}

GAnalytics::GAnalytics()
    : QObject(nullptr)
{
    m_sendTimer = new QTimer(this);
    m_sendTimer->setInterval(30000);
}

void GAnalytics::setClientID(const QString &clientId)
{
    m_clientId = clientId;
}

void GAnalytics::setMeasurementId(const QString &measurementId)
{
    m_measurementId = measurementId;
}

void GAnalytics::setApiSecret(const QString &apiSecret)
{
    m_apiSecret = apiSecret;
}

void GAnalytics::enable(bool enabled)
{
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    if (enabled) {
        m_sendTimer->start();
    } else {
        m_sendTimer->stop();
    }
}

void GAnalytics::setSendInterval(int milliseconds)
{
    m_sendTimer->setInterval(milliseconds);
}

void GAnalytics::setLogLevel(GAnalytics::LogLevel level)
{
    m_logLevel = level;
}

void GAnalytics::sendEvent(const QString &eventName)
{
    // No collection endpoint is configured in this build, so the event ends here.
    qCDebug(lcServices) << "event:" << eventName;
}

void GAnalytics::sendEvent(
    const QString &category, const QString &eventName, const QString &eventParamName, const QString &eventParamValue)
{
    const QString name = eventParamValue.isEmpty() ? eventName : eventName + QLatin1Char('_') + eventParamValue;
    qCDebug(lcServices) << "event:" << category << name << eventParamName;
}
