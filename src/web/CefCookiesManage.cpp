#include "web/CefCookiesManage.h"

#include "common/JsonHelpers.h"
#include "engine/Brelvox.h"
#include "qcef/QCefContext.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QStringList>
#include <QUrl>

#include <mutex>

namespace
{
Q_LOGGING_CATEGORY(lcCookies, "app.web")

std::once_flag g_createOnce;

// The URL's host without its "www." labels; the text itself when it has no host (a bare domain).
QString hostOf(const QString &url)
{
    QString host = QUrl::fromEncoded(url.trimmed().toUtf8()).host(QUrl::FullyDecoded);
    host.remove(QStringLiteral("www."), Qt::CaseInsensitive);
    return host.isEmpty() ? url.trimmed() : host;
}
} // namespace

CefCookiesManage *CefCookiesManage::s_instance = nullptr;

CefCookiesManage *CefCookiesManage::Instance(QObject *parent)
{
    Q_UNUSED(parent)
    std::call_once(g_createOnce, [] { s_instance = new CefCookiesManage; });
    return s_instance;
}

CefCookiesManage::CefCookiesManage()
    : QObject(nullptr)
{
    qRegisterMetaType<CefCookiesManage::BrelvoxOperate>("CefCookiesManage::BrelvoxOperate");
}

bool CefCookiesManage::checkCookies(const QString &url, QString &cookies)
{
    QCefContext *context = QCefContext::instance();
    if (!context || url.trimmed().isEmpty()) {
        return false;
    }
    const QString host = hostOf(url);
    // Exactly the cookies a request to that host would carry (its own domain's and its parent domains'), so a
    // look-alike host never receives another site's cookies.
    const QString text = context->cookieCache()->cookiesForUrl(QUrl(QStringLiteral("https://") + host));
    if (text.isEmpty()) {
        return false;
    }
    for (const QString &piece : text.split(QLatin1Char(';'))) {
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

QString CefCookiesManage::siteLoginUrl(const QString &siteKey) const
{
    QMutexLocker locker(&m_loginUrlsLock);
    return m_siteLoginUrls.value(siteKey);
}

void CefCookiesManage::onSitesLoginUrlInfo(const QString &json)
{
    QJsonArray table;
    if (parse_json_array(json, &table) != 0) {
        qCWarning(lcCookies) << "site-login table is not a JSON array; ignored";
        return;
    }
    QMap<QString, QString> loginUrls;
    for (const QJsonValue &element : table) {
        const QJsonArray pair = element.toArray();
        if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString()) {
            continue;
        }
        loginUrls.insert(pair.at(0).toString(), pair.at(1).toString());
    }
    QMutexLocker locker(&m_loginUrlsLock);
    m_siteLoginUrls = loginUrls;
}
