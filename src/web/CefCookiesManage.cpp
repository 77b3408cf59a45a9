/*
 * Answers, for a URL or bare domain, whether the browser holds login cookies for that URL's site,
 * and carries a web login through to the engine. hostOf normalises a URL to a host, and siteKey
 * reduces that host to a registrable domain by probing Qt's public-suffix rules. Cookie text is
 * read from the browser context's cache under "." plus the site key, and the engine judges each
 * cookie name. openWebLogin records the pending operation in per-site entries. A later cookie
 * report from a page load runs onDownloadComplete, which, once a login cookie appears, schedules
 * handOff to emit the recorded operation and clear it.
 */
#include "web/CefCookiesManage.h"

#include "common/CommonLog.h"
#include "common/JsonHelpers.h"
#include "common/ProcessObject.h"
#include "engine/Brelvox.h"
#include "qcef/QCefContext.h"
#include "web/WebLog.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace
{
// The enum values equal the engine's re-run codes, so an operation can pass between the two as a
// plain int.
static_assert(int(CefCookiesManage::OperateSearch) == Brelvox::RerunSearch
        && int(CefCookiesManage::OperateParseRow) == Brelvox::RerunParseRow
        && int(CefCookiesManage::OperateParseUrl) == Brelvox::RerunParseUrl
        && int(CefCookiesManage::OperateParsePanel) == Brelvox::RerunParsePanel
        && int(CefCookiesManage::OperateReparseItem) == Brelvox::RerunReparseItem,
    "the engine re-runs the operations the browser names");
// createInstance stores a new object here, Instance() reads it back, and destroyInstance takes it
// out and deletes it.
ProcessObject<CefCookiesManage> g_instance("CefCookiesManage");

// A login through the account pages of this domain is judged by the video site's cookies.
const char kAccountDomain[] = "google.com";
const char kVideoSiteDomain[] = "youtube.com";

// Asks Qt's list of public suffixes through the cookie rules: a cookie may be set for a domain unless that domain
// is a public suffix (or it is the host itself).
class SuffixProbe final : public QNetworkCookieJar
{
public:
    // validateCookie accepts a domain cookie only when the host lies under the domain and the
    // domain is not a public suffix. The probe URL is built from the host so that the first
    // condition holds whenever the host ends with the domain.
    bool mayHoldCookies(const QString &domain, const QString &host) const
    {
        QNetworkCookie cookie;
        cookie.setDomain(QLatin1Char('.') + domain);
        return validateCookie(cookie, QUrl(QStringLiteral("http://") + host + QLatin1Char('/')));
    }
};

bool isUnder(const QString &host, const QString &domain)
{
    // The dot check keeps "notexample.com" from counting as under "example.com".
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

QString withoutQuery(const QString &url)
{
    return loggable_url(url);
}
} // namespace

CefCookiesManage *CefCookiesManage::Instance()
{
    return g_instance.get();
}

void CefCookiesManage::createInstance()
{
    g_instance.set(new CefCookiesManage);
}

void CefCookiesManage::destroyInstance()
{
    delete g_instance.take();
}

CefCookiesManage::CefCookiesManage()
    : QObject(nullptr)
{
    qRegisterMetaType<CefCookiesManage::BrelvoxOperate>("CefCookiesManage::BrelvoxOperate");
    connectContext();
}

void CefCookiesManage::connectContext()
{
    QCefContext *context = QCefContext::instance();
    // The guard keeps the signal from being connected twice to one context, and covers a context
    // that does not exist yet; initAllCookies calls this again so that a context made after
    // construction is picked up.
    if (!context || context == m_context) {
        return;
    }
    m_context = context;
    connect(context, &QCefContext::sGetUrlCookiesComplete, this, &CefCookiesManage::onGetUrlCookiesComplete);
}

void CefCookiesManage::initAllCookies()
{
    connectContext();
    if (m_context) {
        m_context->VisitAllCookies();
    }
}

// ---- Sites and cookies

QString CefCookiesManage::hostOf(const QString &url)
{
    const QString text = url.trimmed();
    QString host = QUrl::fromEncoded(text.toUtf8()).host(QUrl::FullyDecoded);
    if (host.isEmpty()) {
        // A bare domain ("name.tld", "name.tld/path"): its part before any path, query or port.
        host = text.section(QRegularExpression(QStringLiteral("[/?#:]")), 0, 0);
    }
    host = host.toLower();
    // Trailing dots are dropped so that "name.com." and "name.com" give one site.
    while (host.endsWith(QLatin1Char('.'))) {
        host.chop(1);
    }
    if (host.startsWith(QLatin1String("www.")) && host.size() > 4) {
        host.remove(0, 4);
    }
    return host;
}

QString CefCookiesManage::siteKey(const QString &text)
{
    const QString host = hostOf(text);
    // A non-null QHostAddress means the text parsed as an IPv4 or IPv6 address, which has no
    // suffix to strip.
    if (host.isEmpty() || !QHostAddress(host).isNull()) {
        return host;
    }
    const QStringList labels = host.split(QLatin1Char('.'));
    const SuffixProbe probe;
    // The shortest ending of the host that is not a public suffix is the site. A last label alone always counts
    // as a suffix, listed or not (the list's default rule).
    for (int count = 2; count < labels.size(); ++count) {
        // Example: for "a.b.name.co.uk", count 2 tries "co.uk", a public suffix, and count 3
        // returns "name.co.uk". The loop never tries the whole host, so a two-label host such as
        // "name.com" falls through to the return below unchanged.
        const QString domain = labels.mid(labels.size() - count).join(QLatin1Char('.'));
        if (!domain.isEmpty() && probe.mayHoldCookies(domain, host)) {
            return domain;
        }
    }
    return host;
}

QString CefCookiesManage::getCefCookiesInfo(const QString &domain)
{
    const QString key = siteKey(domain);
    qCDebug(lcWeb) << "getCefCookiesInfo:" << key;
    QCefContext *context = QCefContext::instance();
    if (!context || key.isEmpty()) {
        return QString();
    }
    // The cache is keyed by the domain form with a leading dot.
    return context->getUrlCookiesCache(QLatin1Char('.') + key);
}

bool CefCookiesManage::checkCookies(const QString &url, QString &cookies)
{
    const QString host = hostOf(url);
    if (host.isEmpty()) {
        return false;
    }
    const QString text = getCefCookiesInfo(host);
    if (text.isEmpty()) {
        return false;
    }
    for (const QString &piece : text.split(QLatin1Char(';'))) {
        // An index below 1 skips a piece with no "=" (-1) or with an empty name (0). The name is
        // trimmed because pieces after "; " begin with a space, as in "SID=a; lang=en".
        const int equals = piece.indexOf(QLatin1Char('='));
        if (equals < 1) {
            continue;
        }
        if (Brelvox::Instance()->IsLoginCookiesTagMatched(host, piece.left(equals).trimmed())) {
            cookies = text;
            return true;
        }
    }
    return false;
}

QSharedPointer<CefCookiesManage::DomaionInfo> CefCookiesManage::getCookieInfo(const QString &text)
{
    const QString key = siteKey(text);
    qCDebug(lcWeb) << "getCookieInfo:" << key;
    QMutexLocker locker(&m_registryLock);
    // operator[] inserts a null pointer for a new key, which the check below fills. Entries are
    // never removed, and the shared pointer is handed out, so its fields are changed outside this
    // lock.
    QSharedPointer<DomaionInfo> &entry = m_sites[key];
    if (!entry) {
        entry = QSharedPointer<DomaionInfo>::create();
        entry->siteKey = key;
    }
    return entry;
}

void CefCookiesManage::clearAllCookies()
{
    QCefContext *context = QCefContext::instance();
    if (!context) {
        return;
    }
    if (context->hasProfile()) {
        context->profile()->cookieStore()->deleteAllCookies();
    }
    // The context's cookie cache is cleared as well, so getCefCookiesInfo returns empty text at
    // once and does not wait for the store.
    context->cookieCache()->clear();
    qCInfo(lcWeb) << "[cookies] all browser cookies cleared";
}

QString CefCookiesManage::siteLoginUrl(const QString &siteKey) const
{
    QMutexLocker locker(&m_loginUrlsLock);
    return m_siteLoginUrls.value(siteKey);
}

void CefCookiesManage::onSitesLoginUrlInfo(const QString &json)
{
    QJsonArray table;
    // A reply that is not an array leaves the previous table in place.
    if (parse_json_array(json, &table) != 0) {
        qCWarning(lcWeb) << "site-login table is not a JSON array; ignored";
        return;
    }
    QMap<QString, QString> loginUrls;
    for (const QJsonValue &element : table) {
        const QJsonArray pair = element.toArray();
        if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString()) {
            continue;
        }
        // With a duplicate site key, the later pair wins.
        loginUrls.insert(pair.at(0).toString(), pair.at(1).toString());
    }
    QMutexLocker locker(&m_loginUrlsLock);
    // The new table is built first and swapped in whole, so a reader under the lock never sees
    // half a table.
    m_siteLoginUrls = loginUrls;
}

// ---- Web login

QString CefCookiesManage::serail(int value, QString &param)
{
    // Example: starting from "", serail(5) gives "5", and serialStr("abc") then gives "5;abc". The
    // text is changed in place and also returned.
    if (!param.isEmpty()) {
        param += QLatin1Char(';');
    }
    param += QString::number(value);
    return param;
}

QString CefCookiesManage::serialStr(const QString &text, QString &param)
{
    if (!param.isEmpty()) {
        param += QLatin1Char(';');
    }
    param += text;
    return param;
}

void CefCookiesManage::openWebLogin(const QString &loginUrl,
    const QString &sourceUrl,
    const QString &param,
    CefCookiesManage::BrelvoxOperate op,
    int oldCallbackId)
{
    // The page opens in a site tab with the user's session; nothing but a web page may be opened there.
    const QString scheme = QUrl(loginUrl).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCWarning(lcWeb) << "web login refused: the login page is not a web address";
        return;
    }
    // Both sites receive the operation, so that whichever site's page load later reports a login
    // finds it. When both URLs share a site, the one entry is written twice with the same values.
    for (const QString &url : {loginUrl, sourceUrl}) {
        const QSharedPointer<DomaionInfo> entry = getCookieInfo(hostOf(url));
        entry->sourceUrl = sourceUrl;
        entry->param = param;
        entry->operate = op;
        entry->oldCallbackId = oldCallbackId;
    }
    qCInfo(lcWeb) << "web login for operation" << int(op) << "at" << withoutQuery(loginUrl);
    emit toWebLogin(loginUrl);
}

void CefCookiesManage::onGetUrlCookiesComplete(const QString &url, const QString &Cookies)
{
    // Only the number of pieces is logged, never their values: "" gives 0 and "a=1;b=2" gives 2.
    const int count = Cookies.isEmpty() ? 0 : Cookies.count(QLatin1Char(';')) + 1;
    qCDebug(lcWeb) << "::" << withoutQuery(url) << "::" << count << "cookies";
    onDownloadComplete(url);
}

void CefCookiesManage::onDownloadComplete(QString url)
{
    // A login on the account domain is judged by the video site's cookies and hands over that
    // site's entry.
    if (isUnder(hostOf(url), QString::fromLatin1(kAccountDomain))) {
        url = QString::fromLatin1(kVideoSiteDomain);
    }
    QString cookies;
    if (!checkCookies(url, cookies)) {
        return;
    }
    const QSharedPointer<DomaionInfo> entry = getCookieInfo(url);
    // The lambda holds the shared entry, so the entry outlives the delay. The cookie text is
    // captured now, but the entry's fields are read only when the timer fires.
    QTimer::singleShot(m_handOffDelayMs, Qt::CoarseTimer, this, [this, entry, cookies] { handOff(entry, cookies); });
}

void CefCookiesManage::handOff(const QSharedPointer<DomaionInfo> &entry, const QString &cookies)
{
    // The fields are read at fire time, so an openWebLogin made during the delay changes what is
    // handed over.
    const BrelvoxOperate op = entry->operate;
    const QString sourceUrl = entry->sourceUrl;
    qCInfo(lcWeb) << "login to" << entry->siteKey << "handed over, operation" << int(op);
    emit toBrelvoxOpearate(sourceUrl, cookies, op, entry->param, entry->oldCallbackId);
    // The bits are tested in this order, so a value with several bits set takes the first matching
    // branch. OperateNone emits no page signal.
    if (op & (OperateSearch | OperateParseRow | OperateParseUrl)) {
        emit toPage(2);
    } else if (op & OperateParsePanel) {
        emit toPage(4);
    } else if (op & OperateReparseItem) {
        emit toDownloadingWindow(sourceUrl);
    }
    // The entry is cleared after emitting, so a later login notice for this site hands over
    // OperateNone with empty text.
    entry->operate = OperateNone;
    entry->param.clear();
    entry->sourceUrl.clear();
}
