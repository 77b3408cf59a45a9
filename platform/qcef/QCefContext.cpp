/*
 * Implements the process's browser context on Qt WebEngine. The constructor copies the
 * configuration, becomes the global instance if none exists, and writes the Chromium switches to
 * the environment. profile() creates the named profile lazily, applies the cache path, user agent
 * and any scheme handlers added earlier, and routes the cookie store's add and remove signals into
 * the cookie cache. The trusted-origin list has its own mutex and is matched by scheme, host and
 * port, or by cleaned file path.
 */
#include "qcef/QCefContext.h"

#include "qcef/QCefLogging.h"

#include <QApplication>
#include <QDir>
#include <QMetaObject>
#include <QMutexLocker>
#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineUrlSchemeHandler>

#include <unistd.h>

#include <atomic>

Q_LOGGING_CATEGORY(lcQCef, "platform.qcef")

namespace
{
// The first context constructed; only that same context's destructor clears it.
QCefContext *g_context = nullptr;
// Counts contexts constructed and not yet destroyed, including those that did not become the
// global instance.
std::atomic<int> g_liveCount{0};

const char kProfileName[] = "korvane";
} // namespace

void QCefContext::initializeBeforeApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QCefContext::QCefContext(QApplication *app, int argc, char **argv, const QCefConfig *config)
{
    // Not a child of the application: main() owns the context and destroys it before the application.
    Q_UNUSED(app)
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    if (config) {
        // Without a config, the default-constructed one stays: empty settings and no switches.
        m_config = *config;
    }
    if (g_context) {
        qCWarning(lcQCef) << "a second browser context was created; the first stays the process's context";
    } else {
        g_context = this;
    }
    ++g_liveCount;

    applyRuntimeSwitches(m_config);
}

void QCefContext::applyRuntimeSwitches(const QCefConfig &config)
{
    // Chromium reads its switches once, when the first profile or page comes up; set them before that.
    const bool asRoot = ::geteuid() == 0;
    QStringList switches = config.effectiveSwitches(asRoot);
    const QByteArray inherited = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").trimmed();
    if (!inherited.isEmpty()) {
        const QStringList flags = QString::fromLocal8Bit(inherited).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Walking the inherited flags backwards while prepending keeps their order ahead of the
        // computed ones: inherited "--a --b" with computed "--c" gives "--a --b --c". Refused
        // flags are dropped, except "--no-sandbox" when running as root.
        for (auto it = flags.crbegin(); it != flags.crend(); ++it) {
            if (!QCefConfig::isRefusedSwitch(*it) || (asRoot && *it == QLatin1String("--no-sandbox"))) {
                switches.prepend(*it);
            }
        }
    }
    // removeDuplicates keeps the first occurrence, so a flag both inherited and configured stays
    // at its inherited place.
    switches.removeDuplicates();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", switches.join(QLatin1Char(' ')).toLocal8Bit());
    // Never let an inherited variable open the debugging endpoint.
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
    if (asRoot) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

QCefContext::~QCefContext()
{
    // Views must be gone before the profile; the program destroys its windows before the context.
    delete m_profile;
    m_profile = nullptr;
    // Only the registered context clears the global pointer, so destroying a second context leaves
    // the first one reachable.
    if (g_context == this) {
        g_context = nullptr;
    }
    --g_liveCount;
}

QCefContext *QCefContext::instance()
{
    return g_context;
}

int QCefContext::liveCount()
{
    return g_liveCount.load();
}

QString QCefContext::bridgeObjectName() const
{
    // An empty configured name falls back to "CefViewClient".
    return m_config.bridgeObjectName().isEmpty() ? QStringLiteral("CefViewClient") : m_config.bridgeObjectName();
}

QWebEngineProfile *QCefContext::profile()
{
    if (m_profile) {
        return m_profile;
    }
    m_profile = new QWebEngineProfile(QString::fromLatin1(kProfileName));
    if (!m_config.cachePath().isEmpty()) {
        // Cache and stored site data (cookies among them) share the one folder the program measures and clears.
        QDir().mkpath(m_config.cachePath());
        m_profile->setCachePath(m_config.cachePath());
        m_profile->setPersistentStoragePath(m_config.cachePath());
    }
    if (!m_config.userAgent().isEmpty()) {
        m_profile->setHttpUserAgent(m_config.userAgent());
    }
    // Handlers added before the profile existed are installed here; later ones go in directly
    // through installSchemeHandler().
    for (const auto &entry : qAsConst(m_schemeHandlers)) {
        m_profile->installUrlSchemeHandler(entry.first, entry.second);
    }
    QWebEngineCookieStore *store = m_profile->cookieStore();
    // These connections are made only once, because later calls return early above; from here on
    // the cache follows the store.
    connect(store, &QWebEngineCookieStore::cookieAdded, this, &QCefContext::onCookieAdded);
    connect(store, &QWebEngineCookieStore::cookieRemoved, this, &QCefContext::onCookieRemoved);
    return m_profile;
}

void QCefContext::installSchemeHandler(const QByteArray &scheme, QWebEngineUrlSchemeHandler *handler)
{
    if (!handler || scheme.isEmpty() || hasSchemeHandler(scheme)) {
        return;
    }
    // The context becomes the handler's parent and deletes it along with itself. A handler turned
    // away above is neither reparented nor kept.
    handler->setParent(this);
    m_schemeHandlers.append({scheme, handler});
    if (m_profile) {
        m_profile->installUrlSchemeHandler(scheme, handler);
    }
}

bool QCefContext::hasSchemeHandler(const QByteArray &scheme) const
{
    for (const auto &entry : m_schemeHandlers) {
        if (entry.first == scheme) {
            return true;
        }
    }
    return false;
}

void QCefContext::VisitAllCookies()
{
    // profile() creates the profile if needed; loadAllCookies makes the store report its cookies
    // through cookieAdded, which fills the cache.
    profile()->cookieStore()->loadAllCookies();
}

void QCefContext::VisitUrlCookies(const QString &url)
{
    // Answers from the cache only, so cookies the store has not reported yet are not included.
    const QString cookies = m_cookies.cookiesForUrl(QUrl(url));
    QMetaObject::invokeMethod(
        this, [this, url, cookies] { emit sGetUrlCookiesComplete(url, cookies); }, Qt::QueuedConnection);
}

QString QCefContext::getUrlCookiesCache(const QString &domain) const
{
    return m_cookies.cookiesForDomain(domain);
}

void QCefContext::onCookieAdded(const QNetworkCookie &cookie)
{
    m_cookies.insert(cookie);
}

void QCefContext::onCookieRemoved(const QNetworkCookie &cookie)
{
    m_cookies.remove(cookie);
}

void QCefContext::setTrustedOrigins(const QList<QUrl> &urls)
{
    QMutexLocker locker(&m_originLock);
    m_trustedOrigins.clear();
    for (const QUrl &url : urls) {
        if (url.isValid() && !url.isEmpty()) {
            m_trustedOrigins.append(url);
        }
    }
}

void QCefContext::addTrustedOrigin(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty()) {
        return;
    }
    QMutexLocker locker(&m_originLock);
    if (!m_trustedOrigins.contains(url)) {
        m_trustedOrigins.append(url);
    }
}

bool QCefContext::sameOrigin(const QUrl &trusted, const QUrl &url)
{
    // Schemes must match first, with case ignored.
    if (trusted.scheme().compare(url.scheme(), Qt::CaseInsensitive) != 0) {
        return false;
    }
    if (trusted.isLocalFile()) {
        // File URLs match on the cleaned local path, so "/a/./b.html" and "/a/b.html" are the same
        // file, and any other file is not.
        return url.isLocalFile() && QDir::cleanPath(trusted.toLocalFile()) == QDir::cleanPath(url.toLocalFile());
    }
    // Only schemes with hosts have origins worth trusting: data:, about:, blob: and the like never match.
    const QString scheme = trusted.scheme().toLower();
    if (scheme.isEmpty() || trusted.host().isEmpty()) {
        return false;
    }
    const int defaultPort = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    return !url.host().isEmpty() && trusted.host().compare(url.host(), Qt::CaseInsensitive) == 0
        && trusted.port(defaultPort) == url.port(defaultPort);
}

bool QCefContext::isTrustedOrigin(const QUrl &url) const
{
    QMutexLocker locker(&m_originLock);
    for (const QUrl &trusted : m_trustedOrigins) {
        if (sameOrigin(trusted, url)) {
            return true;
        }
    }
    return false;
}
