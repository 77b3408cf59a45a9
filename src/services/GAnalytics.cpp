/*
 * Wraps a GAnalyticsWorker that this object creates and parents to itself. Each setter and getter
 * here reads or writes the worker's fields directly, and each sendEvent builds one event payload,
 * which the worker queues with the current time. The process-wide object is made by createInstance
 * and freed by destroyInstance; instance() only returns what is held. The stream operators save
 * and restore the worker's queue as a list of strings.
 */
#include "services/GAnalytics.h"

#include "common/ProcessObject.h"
#include "services/GAnalyticsWorker.h"
#include "services/ServicesLog.h"
#include "system/OsVersion.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QTimer>

namespace
{
ProcessObject<GAnalytics> g_instance("GAnalytics");
} // namespace

GAnalytics *GAnalytics::instance()
{
    return g_instance.get();
}

void GAnalytics::createInstance()
{
    g_instance.set(new GAnalytics);
}

void GAnalytics::destroyInstance()
{
    delete g_instance.take();
}

GAnalytics::GAnalytics(QObject *parent)
    : QObject(parent)
    , m_worker(new GAnalyticsWorker(this))
{
}

GAnalytics::~GAnalytics() = default;

void GAnalytics::setClientID(const QString &clientId)
{
    m_worker->m_clientID = clientId;
}

void GAnalytics::setMeasurementId(const QString &measurementId)
{
    m_worker->m_measurementId = measurementId;
}

void GAnalytics::setApiSecret(const QString &apiSecret)
{
    m_worker->m_apiSecret = apiSecret;
}

void GAnalytics::enable(bool enabled)
{
    m_worker->enable(enabled);
}

bool GAnalytics::isEnabled() const
{
    return m_worker->m_isEnabled;
}

void GAnalytics::setSendInterval(int milliseconds)
{
    m_worker->m_timer->setInterval(milliseconds);
}

void GAnalytics::setMaxRetryDelay(int milliseconds)
{
    m_worker->setMaxRetryDelay(milliseconds);
}

int GAnalytics::sendInterval() const
{
    return m_worker->m_timer->interval();
}

void GAnalytics::setLogLevel(GAnalytics::LogLevel level)
{
    m_worker->m_logLevel = level;
}

GAnalytics::LogLevel GAnalytics::logLevel() const
{
    return static_cast<LogLevel>(m_worker->m_logLevel);
}

void GAnalytics::setViewportSize(const QString &size)
{
    m_worker->m_viewportSize = size;
}

QString GAnalytics::viewportSize() const
{
    return m_worker->m_viewportSize;
}

void GAnalytics::setLanguage(const QString &language)
{
    m_worker->m_language = language;
}

QString GAnalytics::language() const
{
    return m_worker->m_language;
}

void GAnalytics::setAnonymizeIPs(bool anonymize)
{
    m_worker->m_anonymizeIp = anonymize;
}

bool GAnalytics::anonymizeIPs() const
{
    return m_worker->m_anonymizeIp;
}

void GAnalytics::setVertion(int version)
{
    m_worker->m_version = version;
}

int GAnalytics::version() const
{
    return m_worker->m_version;
}

// The old manager is deleted only when this object or its worker owns it; a manager supplied from
// outside stays with its owner. The deletion is deferred, so a request that manager is still
// handling is not cut off by a direct delete.
void GAnalytics::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    QNetworkAccessManager *current = m_worker->m_networkManager;
    if (manager == current) {
        return;
    }
    if (current && (current->parent() == this || current->parent() == m_worker)) {
        current->deleteLater();
    }
    m_worker->m_networkManager = manager;
}

QNetworkAccessManager *GAnalytics::networkAccessManager() const
{
    return m_worker->m_networkManager;
}

void GAnalytics::setClock(std::function<QDateTime()> clock)
{
    m_worker->setClock(std::move(clock));
}

int GAnalytics::queuedEvents() const
{
    return m_worker->queueSize();
}

void GAnalytics::sendEvent(const QString &eventName)
{
    // The event's name only (the other parts' tests read these lines); never its client id.
    qCDebug(lcServices) << "event:" << eventName;
    queueEvent(QString(), eventName);
}

// The parameter value is joined to the name: "click", "home" gives "click_home", and with an empty
// value the name stays "click". eventParamName only appears in the log and never in the payload.
void GAnalytics::sendEvent(
    const QString &category, const QString &eventName, const QString &eventParamName, const QString &eventParamValue)
{
    const QString name = eventParamValue.isEmpty() ? eventName : eventName + QLatin1Char('_') + eventParamValue;
    qCDebug(lcServices) << "event:" << category << name << eventParamName;
    queueEvent(category, name);
}

// Every event carries a fixed engagement time of 100 ms, uses the client id as its session id, and
// is sent as a one-element events array under that client id.
void GAnalytics::queueEvent(const QString &category, const QString &name)
{
    // Read on the calling thread; start-up sets the id before any other thread exists.
    const QString clientId = m_worker->m_clientID;
    const QJsonObject params{
        {QStringLiteral("category"), category},
        {QStringLiteral("engagement_time_msec"), 100},
        {QStringLiteral("session_id"), clientId},
        {QStringLiteral("operation_system"), platformOsName()},
    };
    const QJsonObject event{
        {QStringLiteral("client_id"), clientId},
        {QStringLiteral("events"),
            QJsonArray{QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("params"), params}}}},
    };
    m_worker->enqueQueryWithCurrentTime(event);
}

QDataStream &operator<<(QDataStream &out, const GAnalytics &analytics)
{
    out << analytics.m_worker->persistMessageQueue();
    return out;
}

// Restores whatever string list the stream holds, in the form that operator<< wrote from the
// worker's queue.
QDataStream &operator>>(QDataStream &in, GAnalytics &analytics)
{
    QStringList list;
    in >> list;
    analytics.m_worker->readMessagesFromFile(list);
    return in;
}
