#include "app/ProxyHandOff.h"

#include "common/SystemProxy.h"
#include "engine/Brelvox.h"
#include "services/GAnalytics.h"

#include <QMutex>
#include <QThreadPool>

namespace
{

QMutex g_proxyLock;
bool g_proxyStarted = false;
// Set by the quit sequence: from then on the engine gets no proxy. Under g_proxyLock.
bool g_engineStopping = false;

// Hands the system proxy to the media engine once and reports it; a task on the global thread pool at start.
void hand_system_proxy_to_engine()
{
    QString server;
    QString credentials;
    // Reading the system's settings can take a while; the lock is taken only for the hand-over itself.
    if (!system_proxy_server(server, credentials)) {
        return;
    }
    {
        QMutexLocker locker(&g_proxyLock);
        if (g_engineStopping) {
            return;
        }
        Brelvox::Instance()->SetProxyServer(server, credentials);
    }
    // The analytics client belongs to the GUI thread.
    QMetaObject::invokeMethod(
        GAnalytics::instance(),
        [] { GAnalytics::instance()->sendEvent(QStringLiteral("user_proxy")); },
        Qt::QueuedConnection);
}

} // namespace

namespace StartupProxyHandOff
{

void start()
{
    QMutexLocker locker(&g_proxyLock);
    if (g_proxyStarted) {
        return;
    }
    g_proxyStarted = true;
    QThreadPool::globalInstance()->start(&hand_system_proxy_to_engine);
}

void stopHandingOff()
{
    // Waits at most for a hand-over in progress, which only stores the setting in the engine.
    QMutexLocker locker(&g_proxyLock);
    g_engineStopping = true;
}

} // namespace StartupProxyHandOff
