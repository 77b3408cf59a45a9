#include "web/CacheClearing.h"

#include "web/CefCookiesManage.h"
#include "web/WebCache.h"
#include "web/WebLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace
{
// How often the cache is measured while the browser clears it, how long it must stay the same to count as done
// (after shrinking, and when it does not shrink at all), and the longest a clearing is followed.
const int kPollMs = 200;
const qint64 kShrunkSettledMs = 600;
const qint64 kUnchangedSettledMs = 3000;
const qint64 kLimitMs = 15000;

// Present from the confirmation until the clearing has finished. Beside the cache folder, not in it: neither
// measured nor cleared with it.
QString pendingMarker()
{
    return WebCache::cacheFolder() + QStringLiteral(".clearing");
}
} // namespace

CacheClearing *CacheClearing::instance()
{
    static QPointer<CacheClearing> clearing;
    if (!clearing) {
        clearing = new CacheClearing(QCoreApplication::instance());
    }
    return clearing;
}

CacheClearing::CacheClearing(QObject *parent)
    : QObject(parent)
{
}

void CacheClearing::start()
{
    if (m_running) {
        return;
    }
    m_running = true;
    QFile marker(pendingMarker());
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcWeb) << "cache clearing: could not record it until it is done:" << marker.errorString();
    }
    // What the end reports is measured against the size taken now.
    measureThen(&CacheClearing::clearFrom);
}

void CacheClearing::resumeUnfinished()
{
    if (m_running || !QFileInfo::exists(pendingMarker())) {
        return;
    }
    qCInfo(lcWeb) << "cache clearing: the one confirmed before the last quit is carried out now";
    start();
}

void CacheClearing::measureThen(void (CacheClearing::*done)(qint64 bytes))
{
    WebCache::measureCacheFolder(this, [this, done](qint64 bytes) { (this->*done)(bytes); });
}

void CacheClearing::clearFrom(qint64 bytesBefore)
{
    m_sizeBefore = bytesBefore;
    emit measured(bytesBefore);
    // The running browser drops its HTTP cache in the background and says nothing when it is done: the folder is
    // measured until it stops shrinking.
    WebCache::clearBrowserCache();
    CefCookiesManage::Instance()->clearAllCookies();
    m_lastPolled = bytesBefore;
    m_lastChangeMs = 0;
    m_time.start();
    QTimer::singleShot(kPollMs, this, &CacheClearing::poll);
}

void CacheClearing::poll()
{
    measureThen(&CacheClearing::onPolled);
}

void CacheClearing::onPolled(qint64 bytes)
{
    const qint64 elapsed = m_time.elapsed();
    if (bytes != m_lastPolled) {
        m_lastPolled = bytes;
        m_lastChangeMs = elapsed;
    }
    const qint64 quiet = elapsed - m_lastChangeMs;
    const bool settled = bytes < m_sizeBefore ? quiet >= kShrunkSettledMs : quiet >= kUnchangedSettledMs;
    if (!settled && elapsed < kLimitMs) {
        emit measured(bytes);
        QTimer::singleShot(kPollMs, this, &CacheClearing::poll);
        return;
    }
    const qint64 freed = qMax<qint64>(0, m_sizeBefore - bytes);
    m_running = false;
    m_sizeBefore = -1;
    QFile::remove(pendingMarker());
    emit finished(freed, bytes);
}
