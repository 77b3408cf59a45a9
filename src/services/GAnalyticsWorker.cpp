/*
 * Carries usage events from any calling thread to the collection service. Callers add events
 * stamped with the time and a rising id under m_lock. The send timer, and after a failure the
 * single-shot retry timer, calls postMessage on the GUI thread; it drops expired events, turns the
 * head event into compact JSON and posts it once collectUrl gives an address. postMessageFinished
 * removes the head after a 2xx status and posts the next event at once, or keeps it and arms the
 * retry timer with a doubling delay. m_reply keeps it to one post in flight. The queue can also be
 * turned into pairs of texts and read back.
 */
#include "services/GAnalyticsWorker.h"

#include "common/ServiceUrl.h"
#include "config/EditionSettings.h"
#include "services/GAnalytics.h"
#include "services/ServicesLog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QScreen>
#include <QTimer>
#include <QUrl>

// The format carries no zone or offset, so only the clock reading is kept; readMessagesFromFile
// parses it back with the same format.
const char *const GAnalyticsWorker::dateTimeFormat = "yyyy,MM,dd-hh:mm::ss:zzz";

GAnalyticsWorker::GAnalyticsWorker(GAnalytics *parent)
    : QObject(parent)
    , m_owner(parent)
    , m_timer(new QTimer(this))
    , m_retryTimer(new QTimer(this))
{
    // Only the interval is set here; the send timer first runs when enable(true) starts it.
    m_timer->setInterval(m_timerInterval);
    m_retryTimer->setSingleShot(true);
    // The retry timer is single shot, so each failed post leads to exactly one later attempt.
    connect(m_retryTimer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
    // The cookie fetch is asynchronous: the constructor goes on at once and m_cookie is filled
    // when the reply finishes.
    getGoogleCookis();
    m_appName = QCoreApplication::applicationName();
    m_appVersion = QCoreApplication::applicationVersion();
    // These headers are set once on m_request and reused by every post; postMessage only changes
    // the Connection header, the length and the URL on this same request.
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
    // For example an application named "App" at version "1.2" sends the user agent "App/1.2".
    m_request.setHeader(QNetworkRequest::UserAgentHeader, getUserAgent());
    // A post that never finishes would otherwise hold the queue (and the stopped timer) for good.
    m_request.setTransferTimeout(kPostTimeoutMs);
    // A system locale named "en_US" is kept as "en-us".
    m_language = QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    // Empty when there is no primary screen.
    m_screenResolution = getScreenResolution();
    connect(m_timer, &QTimer::timeout, this, &GAnalyticsWorker::postMessage);
}

void GAnalyticsWorker::getGoogleCookis()
{
    const QString origin = EditionSettings::searchEngineOrigin();
    const QUrl url(origin + QStringLiteral("/"));
    // No request is made unless the build's search engine origin counts as a real service and its
    // home page address passes ServiceUrl::isAllowed.
    if (!EditionSettings::isRealServiceOrigin(origin) || !ServiceUrl::isAllowed(url)) {
        return;
    }
    // A manager and jar of its own keep these cookies apart from the manager used for analytics
    // posts; the jar is a child of the manager, so both go together at the end.
    auto *manager = new QNetworkAccessManager(this);
    auto *jar = new QNetworkCookieJar(manager);
    manager->setCookieJar(jar);
    QNetworkRequest request(url);
    request.setTransferTimeout(kPostTimeoutMs);
    // Redirects of this request follow ServiceUrl's rule, and guardRedirects is attached to the
    // reply before any answer can arrive.
    ServiceUrl::followRedirectsByRule(&request);
    QNetworkReply *reply = manager->get(request);
    ServiceUrl::guardRedirects(reply);
    connect(reply, &QNetworkReply::finished, this, [this, manager, jar, reply, url] {
        // On a failed fetch m_cookie keeps its earlier value, which is empty for the one fetch the
        // constructor makes.
        if (reply->error() != QNetworkReply::NoError) {
            qCDebug(lcServices).noquote()
                << QStringLiteral("[GAnalyticsWorker get cookie error]: ") + reply->errorString();
        } else {
            // Each cookie's whole raw form (name, value and attributes), each followed by ";".
            QString joined;
            const QList<QNetworkCookie> cookies = jar->cookiesForUrl(url);
            for (const QNetworkCookie &cookie : cookies) {
                joined += QString::fromUtf8(cookie.toRawForm(QNetworkCookie::Full)) + QLatin1Char(';');
            }
            m_cookie = joined;
            // A cookie whose full raw form is "NID=abc; path=/" gives the parts "NID=abc" and "
            // path=/", so m_cookie becomes "NID=abc"; when no part contains "NID" the whole joined
            // text stays.
            const QStringList parts = joined.split(QLatin1Char(';'));
            for (const QString &part : parts) {
                if (part.contains(QLatin1String("NID"))) {
                    m_cookie = part;
                    break;
                }
            }
        }
        // The jar goes with its manager.
        reply->deleteLater();
        // deleteLater, because both objects are still in use while their finished signal is
        // delivered.
        manager->deleteLater();
    });
}

QString GAnalyticsWorker::getUserAgent() const
{
    return QStringLiteral("%1/%2").arg(m_appName, m_appVersion);
}

QString GAnalyticsWorker::getScreenResolution() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return QString();
    }
    const QSize size = screen->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Both arguments are discarded, so every logMessage call in this file writes nothing.
void GAnalyticsWorker::logMessage(int level, const QString &message) const
{
    // The client's own messages are kept out of the log whatever the level: they would carry event bodies.
    Q_UNUSED(level)
    Q_UNUSED(message)
}

void GAnalyticsWorker::setClock(std::function<QDateTime()> clock)
{
    QMutexLocker locker(&m_lock);
    // Set under the lock because now() may run on the thread that enqueues an event.
    m_clock = std::move(clock);
}

QDateTime GAnalyticsWorker::now() const
{
    QMutexLocker locker(&m_lock);
    // The clock runs while m_lock is held, so a test clock must not call back into the worker;
    // without one the current local time is used.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void GAnalyticsWorker::enable(bool enabled)
{
    // A repeated call with the current value does nothing, so enabling twice does not restart the
    // timer.
    if (enabled == m_isEnabled) {
        return;
    }
    m_isEnabled = enabled;
    if (enabled) {
        m_timer->start();
    } else {
        // Stopping both timers ends all attempts. A post already under way still finishes: its
        // failure path then arms no retry, and its success path reaches postMessage, which returns
        // while disabled.
        m_timer->stop();
        m_retryTimer->stop();
    }
}

void GAnalyticsWorker::enqueQueryWithCurrentTime(const QJsonObject &event)
{
    // now() takes and releases m_lock before append takes it again; QMutex is not recursive, so
    // now() must never be called while the lock is held.
    append({event, now()});
}

void GAnalyticsWorker::append(QueryBuffer entry)
{
    QMutexLocker locker(&m_lock);
    // A full queue gives up its oldest event, even one whose post is under way (its answer then removes nothing).
    if (m_messageQueue.size() >= kMaxQueuedEvents) {
        // With 1000 events waiting, the 1001st pushes out the head, which is the oldest.
        m_messageQueue.removeFirst();
    }
    // Ids start at 1 and only grow, so postMessageFinished can tell whether the head is still the
    // event it posted.
    entry.id = ++m_lastId;
    m_messageQueue.append(entry);
}

int GAnalyticsWorker::queueSize() const
{
    QMutexLocker locker(&m_lock);
    return m_messageQueue.size();
}

QUrl GAnalyticsWorker::collectUrl() const
{
    const QString origin = EditionSettings::analyticsOrigin();
    // Read on every post, so an id or secret set after events were queued still applies to them.
    if (!EditionSettings::isRealServiceOrigin(origin) || m_measurementId.isEmpty() || m_apiSecret.isEmpty()) {
        return QUrl();
    }
    QUrl url(origin + QStringLiteral("/mp/collect"));
    // Both values are percent-encoded before they go into the query; an id "a b" is sent as
    // "a%20b".
    url.setQuery(QStringLiteral("measurement_id=%1&api_secret=%2")
                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(m_measurementId)),
                         QString::fromLatin1(QUrl::toPercentEncoding(m_apiSecret))),
        QUrl::StrictMode);
    // An address that ServiceUrl rejects yields an empty URL, just like a missing setting.
    return ServiceUrl::isAllowed(url) ? url : QUrl();
}

void GAnalyticsWorker::postMessage()
{
    // Returns while disabled or while a reply is pending, so a second post never starts on top of
    // the first.
    if (!m_isEnabled || m_reply) {
        return;
    }
    QByteArray body;
    bool moreWaiting = false;
    {
        // The time is read before the lock is taken, because now() takes the lock itself.
        const QDateTime current = now();
        QMutexLocker locker(&m_lock);
        // Events older than four hours leave unsent, in the order they were queued.
        while (!m_messageQueue.isEmpty() && m_messageQueue.first().time.msecsTo(current) > kMaxEventAgeMs) {
            m_messageQueue.removeFirst();
        }
        if (m_messageQueue.isEmpty()) {
            // The lock is released before the timer is touched; start() on the running timer
            // begins a fresh interval.
            locker.unlock();
            m_timer->start();
            return;
        }
        // keep-alive is asked for only when at least one more event waits behind the head.
        moreWaiting = m_messageQueue.size() >= 2;
        body = QJsonDocument(m_messageQueue.first().postQuery).toJson(QJsonDocument::Compact);
        // The id is recorded so that the answer removes this event and no other.
        m_postedId = m_messageQueue.first().id;
    }
    const QUrl url = collectUrl();
    // When nothing is configured the head stays queued and is tried again on the next tick; the
    // notice below is logged once per worker.
    if (url.isEmpty()) {
        if (!m_toldNotConfigured) {
            m_toldNotConfigured = true;
            qCInfo(lcServices) << "analytics: no collection service configured; usage events are not sent";
        }
        m_timer->start();
        return;
    }
    // No tick while the post is under way: one post at a time.
    m_timer->stop();
    m_request.setRawHeader(QByteArrayLiteral("Connection"), moreWaiting ? "keep-alive" : "close");
    // The same request object is reused, so the length has to be set again for each body.
    m_request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    m_request.setUrl(url);
    if (m_measurementId.isEmpty()) {
        logMessage(GAnalytics::Error, QStringLiteral("google analytics measurement id was not set!"));
    }
    if (m_apiSecret.isEmpty()) {
        logMessage(GAnalytics::Error, QStringLiteral("google analytics api seceret was not set!"));
    }
    logMessage(GAnalytics::Debug, QStringLiteral("GA Query string = ") + QString::fromUtf8(body));
    if (!m_networkManager) {
        // Made on the first post unless setNetworkAccessManager supplied one; the worker is its
        // parent.
        m_networkManager = new QNetworkAccessManager(this);
    }
    m_reply = m_networkManager->post(m_request, body);
    connect(m_reply, &QNetworkReply::finished, this, &GAnalyticsWorker::postMessageFinished);
}

void GAnalyticsWorker::postMessageFinished()
{
    QNetworkReply *reply = m_reply;
    // m_reply is cleared first so that the postMessage call on the success path below can start
    // the next post.
    m_reply = nullptr;
    if (!reply) {
        return;
    }
    // deleteLater keeps the reply readable for the rest of this call.
    reply->deleteLater();
    // The status is 0 when no HTTP answer came, for example on a network error or when the time
    // limit ran out, so such a reply takes the failure path.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status <= 299) {
        logMessage(GAnalytics::Debug, QStringLiteral("Message sent"));
        m_retryDelayMs = 0;
        {
            QMutexLocker locker(&m_lock);
            // A full queue may already have dropped the posted event, leaving a different event at
            // the head; the id check leaves that one in place.
            if (!m_messageQueue.isEmpty() && m_messageQueue.first().id == m_postedId) {
                m_messageQueue.removeFirst();
            }
        }
        // The next event goes out at once; with none left this restarts the timer.
        postMessage();
        return;
    }
    // The reply's error text names the address, whose query holds the secret: only the codes are logged.
    qCDebug(lcServices) << "analytics post failed: network error" << reply->error() << "status" << status;
    logMessage(GAnalytics::Error, QStringLiteral("Error posting message: %1").arg(int(reply->error())));
    // The same event is tried again, later each time while it keeps failing; the send timer waits meanwhile, so the
    // events behind it wait too.
    m_retryDelayMs = m_retryDelayMs <= 0 ? qMax(1, m_timer->interval())
                                         : qMin(m_retryDelayMs * 2, qMax(m_maxRetryDelayMs, m_timer->interval()));
    qCDebug(lcServices) << "analytics post tried again in" << m_retryDelayMs << "ms";
    // While disabled no retry is armed; the delay is kept and goes on growing after enable(true)
    // until a post succeeds.
    if (m_isEnabled) {
        m_retryTimer->start(m_retryDelayMs);
    }
}

QStringList GAnalyticsWorker::persistMessageQueue() const
{
    QStringList list;
    QMutexLocker locker(&m_lock);
    // Two texts per event, in queue order: the compact JSON, then the time in dateTimeFormat.
    for (const QueryBuffer &entry : m_messageQueue) {
        list << QString::fromUtf8(QJsonDocument(entry.postQuery).toJson(QJsonDocument::Compact))
             << entry.time.toString(QString::fromLatin1(dateTimeFormat));
    }
    return list;
}

void GAnalyticsWorker::readMessagesFromFile(const QStringList &list)
{
    // The list is read in pairs; with an odd count the last text has no time and is ignored, so
    // five texts give two events.
    for (int i = 0; i + 1 < list.size(); i += 2) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(list.at(i).toUtf8(), &error);
        // Only the length of the bad text is logged, so no event body reaches the log; the event
        // is still queued, as an empty object.
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qCDebug(lcServices) << "===> please check the string (" << list.at(i).size() << "characters)";
        }
        // append gives each read event a new id and can push out the oldest when the queue holds
        // 1000; a time that fails to parse gives an invalid QDateTime, which never expires.
        append({document.object(), QDateTime::fromString(list.at(i + 1), QString::fromLatin1(dateTimeFormat))});
    }
}
