/*
 * Reads every address, switch and text from the URL table through a copy taken under a read-write
 * lock, so the accessors may run on any thread while parseConfig replaces the table. The address
 * builders join an origin, chosen by the partner-mode switch, with a path from the table. Language
 * variants first look for a key suffixed with the language code. getConfig fetches the remote
 * configuration with ClientConfigFetch. parseConfig deciphers it, empties the addresses ServiceUrl
 * refuses and swaps the table in under the write lock. getConfigInBackground runs the fetch on the
 * global thread pool and reports back on the application object's thread.
 */
#include "config/AppUrl.h"

#include "common/JsonHelpers.h"
#include "common/ProcessObject.h"
#include "common/QAESEncryption.h"
#include "common/ServiceUrl.h"
#include "config/AppInfo.h"
#include "config/ClientConfigFetch.h"
#include "config/ConfigLog.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QPointer>
#include <QReadWriteLock>
#include <QThreadPool>
#include <QUrl>

namespace
{

// The table can be replaced while the program runs (a remote configuration that arrives after the start), and any
// thread reads it: readers take a copy under the read lock, the one writer swaps it under the write lock.
QReadWriteLock g_tableLock;

QJsonObject table()
{
    QReadLocker locker(&g_tableLock);
    // The object is copied while the lock is held. QJsonObject is implicitly shared, so the copy
    // is cheap and stays valid after a later swap.
    return urlInfo;
}

QJsonValue value_of(const QString &key)
{
    return table().value(key);
}

QString text_of(const char *key)
{
    return value_of(QLatin1String(key)).toString();
}

// Text of UTF-8 bytes up to the first NUL byte.
QString utf8_until_nul(const QByteArray &bytes)
{
    // A NUL and everything after it are dropped: the bytes a, b, NUL, c give "ab". Bytes without a
    // NUL are decoded whole.
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul >= 0 ? bytes.left(nul) : bytes);
}

// The bytes without their PKCS#7 padding; false when the padding is not whole and consistent.
bool strip_pkcs7(QByteArray *bytes)
{
    if (bytes->isEmpty()) {
        return false;
    }
    // The last byte states the padding length. With AES's 16-byte blocks that length must be 1 to
    // 16, and it cannot exceed the text's own length.
    const int count = static_cast<quint8>(bytes->back());
    if (count < 1 || count > 16 || count > bytes->size()) {
        return false;
    }
    // Each of the last count bytes must equal count: a text ending in three bytes of value 3 has
    // those three checked and then chopped.
    for (int i = bytes->size() - count; i < bytes->size(); ++i) {
        if (static_cast<quint8>(bytes->at(i)) != count) {
            return false;
        }
    }
    bytes->chop(count);
    return true;
}

// An http or https address that the service rule refuses (plain http to another machine, or credentials in it).
bool is_refused_address(const QString &text)
{
    // The text is trimmed first so that surrounding spaces do not hide the scheme. Only http and
    // https are judged; other schemes and plain texts are kept as they are.
    const QUrl url(text.trimmed());
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !ServiceUrl::isAllowed(url);
}

// The value with every text that is a refused address emptied, at any depth; `refused` counts them.
QJsonValue without_refused_addresses(const QJsonValue &value, int *refused)
{
    // Strings are judged and arrays and objects are walked element by element. Numbers, booleans
    // and null come back unchanged.
    if (value.isString()) {
        if (is_refused_address(value.toString())) {
            // A refused string becomes empty rather than removed, so its key or array position
            // stays and a reader sees an empty value.
            ++*refused;
            return QString();
        }
        return value;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            array[i] = without_refused_addresses(array.at(i), refused);
        }
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            it.value() = without_refused_addresses(it.value(), refused);
        }
        return object;
    }
    return value;
}

} // namespace

namespace
{
ProcessObject<AppUrl> g_instance("AppUrl");
} // namespace

AppUrl *AppUrl::Instance()
{
    return g_instance.get();
}

void AppUrl::createInstance()
{
    g_instance.set(new AppUrl);
}

void AppUrl::destroyInstance()
{
    delete g_instance.take();
}

QString AppUrl::pageServer() const
{
    return text_of("pageServer");
}

QString AppUrl::oemJsServer() const
{
    return text_of("oemJsServer");
}

QString AppUrl::oemApiServer() const
{
    return text_of("oemApiServer");
}

QString AppUrl::downloadPage() const
{
    return text_of("downloadPageLinux");
}

QString AppUrl::downloadFileUrl() const
{
    return text_of("downloadFileUrlLinux");
}

QString AppUrl::upgradeJson() const
{
    return text_of("upgradeJsonLinux");
}

QString AppUrl::productPageUrl() const
{
    return text_of("productTabUrl");
}

QString AppUrl::shareFacebook() const
{
    return text_of("shareFacebook");
}

QString AppUrl::shareTwitter() const
{
    return text_of("shareTwitter");
}

QString AppUrl::shareYoutube() const
{
    return text_of("shareYoutube");
}

QString AppUrl::supportEmail() const
{
    return text_of("supportEmail");
}

QString AppUrl::contactUs() const
{
    return text_of("contactUs");
}

QString AppUrl::argProductName() const
{
    return text_of("argProductName");
}

QString AppUrl::argPlatformName() const
{
    // The name a user and support read in reports and mails, and the adverts are chosen by: this platform's. A
    // client configuration from the service carries only the other platforms' names.
    const QString name = text_of("argPlatformNameLinux");
    return name.isEmpty() ? QStringLiteral("linux") : name;
}

QString AppUrl::about() const
{
    const QString value = text_of("about");
    qCDebug(lcConfigFiles) << "[appUrl about:]" << value;
    return value;
}

QString AppUrl::productPage() const
{
    const QString value = text_of("productPage");
    qCDebug(lcConfigFiles) << "[appUrl productPage:]" << value;
    return value;
}

QString AppUrl::jsServerDirectory() const
{
    const QString value = text_of("jsServerDirectory");
    qCDebug(lcConfigFiles) << "[appUrl jsServerDirectory:]" << value;
    return value;
}

QString AppUrl::sitesDefaultUrl() const
{
    const QString value = text_of("sitesDefaultUrl");
    qCDebug(lcConfigFiles) << "[appUrl sitesDefaultUrl:]" << value;
    return value;
}

int AppUrl::argSite() const
{
    return value_of(QLatin1String("argSite")).toInt();
}

int AppUrl::argProduct() const
{
    return value_of(QLatin1String("argProduct")).toInt();
}

int AppUrl::argPlatform() const
{
    return value_of(QLatin1String("argPlatformMac")).toInt();
}

bool AppUrl::useOemSitePage() const
{
    return value_of(QLatin1String("useOemSitePage")).toBool();
}

bool AppUrl::useSysBrowseOemSitePage() const
{
    return value_of(QLatin1String("useSysBrowseOemSitePage")).toBool();
}

bool AppUrl::showProductTab() const
{
    return value_of(QLatin1String("showProductTab")).toBool();
}

QString AppUrl::apiOrigin() const
{
    // Partner mode picks the table's oemApiServer, otherwise the build's backend origin. The path
    // keys below are appended with no separator added, so an origin without a trailing slash joins
    // with a path that starts with one.
    return useOemSitePage() ? oemApiServer() : EditionSettings::backendOrigin();
}

QString AppUrl::jsServer() const
{
    return useOemSitePage() ? oemJsServer() : EditionSettings::webAppOrigin();
}

QString AppUrl::getAdvertisement() const
{
    const QString address = apiOrigin() + text_of("getAdvertisement");
    qCDebug(lcConfigFiles) << "[appUrl getAdvertisement:]" << address;
    return address;
}

QString AppUrl::getOnlineSearch() const
{
    return apiOrigin() + text_of("getOnlineSearch");
}

QString AppUrl::downloadRecord() const
{
    return apiOrigin() + text_of("downloadRecord");
}

QString AppUrl::addFeedback() const
{
    return apiOrigin() + text_of("addFeedback");
}

QString AppUrl::homeSitesData() const
{
    const QString address = apiOrigin() + text_of("homeSitesData");
    qCDebug(lcConfigFiles) << "[appUrl homeSitesData:]" << address;
    return address;
}

QString AppUrl::registerUser() const
{
    return apiOrigin() + text_of("registerUser");
}

QString AppUrl::resetPassword() const
{
    return apiOrigin() + text_of("resetPassword");
}

QString AppUrl::changeEmail() const
{
    return apiOrigin() + text_of("changeEmail");
}

QString AppUrl::checkEmail() const
{
    return apiOrigin() + text_of("checkEmail");
}

QString AppUrl::login() const
{
    return apiOrigin() + text_of("login");
}

QString AppUrl::getUserInfo() const
{
    return apiOrigin() + text_of("getUserInfo");
}

QString AppUrl::forgetPasswordEmail() const
{
    return apiOrigin() + text_of("forgetPasswordEmail");
}

QString AppUrl::setPassword() const
{
    return apiOrigin() + text_of("setPassword");
}

QString AppUrl::languagePage(const QString &baseKey) const
{
    // For the base key "oemProductPage" and the language "de", it looks up "oemProductPage_de"
    // first. When that key is absent or empty, it falls back to "oemProductPage".
    const QString localised = value_of(baseKey + QLatin1Char('_') + getLang()).toString();
    return localised.isEmpty() ? value_of(baseKey).toString() : localised;
}

QString AppUrl::oemHelpCenterPage() const
{
    return languagePage(QStringLiteral("oemHelpCenterPage"));
}

QString AppUrl::oemProductPage() const
{
    return languagePage(QStringLiteral("oemProductPage"));
}

QString AppUrl::oemProductsRecommendPage() const
{
    return languagePage(QStringLiteral("oemProductsRecommendPage"));
}

QJsonObject AppUrl::homePageAd() const
{
    return value_of(QLatin1String("homePageAd")).toObject();
}

QJsonObject AppUrl::getAdvertisementObj() const
{
    // Reads target.downloaded. An absent target, or a target without downloaded, gives an empty
    // object.
    const QJsonObject target = value_of(QLatin1String("target")).toObject();
    if (target.isEmpty()) {
        return QJsonObject();
    }
    return target.value(QLatin1String("downloaded")).toObject();
}

QJsonObject AppUrl::getFixProgress() const
{
    const QJsonObject progress = value_of(QLatin1String("fix_dialog_progress")).toObject();
    if (progress.isEmpty()) {
        return progress;
    }
    // The entry for the current language is returned only while "open" is true. With "open" false
    // or absent, the result is empty.
    if (progress.value(QLatin1String("open")).toBool()) {
        return progress.value(getLang()).toObject();
    }
    return QJsonObject();
}

QJsonObject AppUrl::getFixCompleted() const
{
    const QJsonObject completed = value_of(QLatin1String("fix_dialog_completed")).toObject();
    if (completed.isEmpty()) {
        return completed;
    }
    if (!completed.value(QLatin1String("open")).toBool()) {
        return completed.value(getLang()).toObject();
    }
    return QJsonObject();
}

QString AppUrl::getLang() const
{
    const QString code = StoragePath::lan(QString());
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString AppUrl::getUrlLang() const
{
    const QString code = getLang().toLower();
    // English and simplified Chinese share the unprefixed pages. A code such as "DE" is lowered to
    // "de" and becomes "/de".
    if (code.isEmpty() || code == QLatin1String("en") || code == QLatin1String("zh-cn")) {
        return QString();
    }
    return QLatin1Char('/') + code;
}

QString AppUrl::configName(const QString &applicationName)
{
    // The name is compared in lower case, so any capitalisation matches. A few names map to
    // another configuration name, and any other name is sent lowered: an application named "MyApp"
    // sends "myapp".
    const QString name = applicationName.toLower();
    if (name == QLatin1String("selkfall")) {
        return QStringLiteral("harlow");
    }
    if (name == QLatin1String("selkrun")) {
        return QStringLiteral("frostq");
    }
    if (name == QLatin1String("quadrove")) {
        return QStringLiteral("quadro");
    }
    return name; // "yrdownload" maps to itself
}

bool AppUrl::isConfigServiceConfigured()
{
    return EditionSettings::isRealServiceOrigin(EditionSettings::configServiceOrigin());
}

bool AppUrl::getConfigInBackground(QObject *receiver, std::function<void(bool)> done)
{
    // This is checked before anything is queued, so without a service no task runs and done is
    // never called.
    if (!isConfigServiceConfigured()) {
        qCInfo(lcConfigFiles) << "[getConfig] no configuration service configured; the edition table stays";
        return false;
    }
    // The receiver is captured as a QPointer, not as a raw pointer, so the final check can tell
    // whether it has been destroyed.
    QPointer<QObject> target(receiver);
    // The task captures this, so the AppUrl must outlive the pool's tasks.
    QThreadPool::globalInstance()->start([this, target, done] {
        const bool ok = getConfig();
        // Posted to the application object, which outlives the pool's tasks; whether the receiver still exists is
        // asked on the receiver's own thread.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app,
                [target, done, ok] {
                    // done is skipped when the receiver has been destroyed or when an empty
                    // function was passed.
                    if (target && done) {
                        done(ok);
                    }
                },
                Qt::QueuedConnection);
        }
    });
    // True means only that the fetch was queued, not that it succeeded.
    return true;
}

bool AppUrl::getConfig()
{
    const QString name = configName(QCoreApplication::applicationName());
    // The configuration name is percent-encoded, so a name with spaces or slashes stays one path
    // segment after "/cliconf/".
    const QUrl address(EditionSettings::configServiceOrigin() + QStringLiteral("/cliconf/")
        + QString::fromLatin1(QUrl::toPercentEncoding(name)));
    // The assembled address is checked against the service rule before any request is made.
    if (!ServiceUrl::isAllowed(address)) {
        qCWarning(lcConfigFiles) << "[getConfig] configuration service refused (https, or plain http on this machine "
                                    "only); the edition table stays";
        return false;
    }
    QJsonObject body;
    // The body carries only the current language code; the application version is passed to the
    // fetch separately.
    body.insert(QStringLiteral("lang"), getLang());

    ClientConfigFetch fetch(
        address, AppInfo::Instance()->appVersion().toUtf8(), cjson::json_to_string(body).toUtf8(), m_configTimeoutMs);
    fetch.runAndWait();
    if (!fetch.succeeded()) {
        qCInfo(lcConfigFiles) << "[getConfig] no remote client configuration:"
                              << (fetch.timedOut() ? "timed out" : "request failed");
        return false;
    }
    // A reply that parseConfig rejects still counts as success here: the table stays unchanged and
    // getConfig returns true.
    parseConfig(utf8_until_nul(fetch.replyBody()));
    return true;
}

void AppUrl::parseConfig(const QString &reply)
{
    // The reply is a JSON object whose "data" member holds Base64 cipher text; a reply without
    // that member changes nothing.
    const QString data = cjson::string_to_json(reply).value(QLatin1String("data")).toString();
    if (data.isEmpty()) {
        return;
    }
    const QByteArray cipherText = QByteArray::fromBase64(data.toUtf8());
    // AES-CBC works on whole 16-byte blocks, so an empty payload, or one of 40 bytes, cannot be
    // cipher text and is rejected before deciphering.
    if (cipherText.isEmpty() || cipherText.size() % 16 != 0) {
        qCWarning(lcConfigFiles) << "[parseConfig] payload is not whole cipher blocks; the edition table stays";
        return;
    }
    // The key is cut to its first 32 bytes, the AES-256 key length.
    QByteArray plainText = QAESEncryption::Decrypt(QAESEncryption::AES_256,
        QAESEncryption::CBC,
        cipherText,
        EditionSettings::clientConfigKey().left(32),
        EditionSettings::clientConfigIv(),
        QAESEncryption::PKCS7);
    if (!strip_pkcs7(&plainText)) {
        qCWarning(lcConfigFiles) << "[parseConfig] payload does not decipher; the edition table stays";
        return;
    }
    QJsonObject remote;
    // A non-zero result from parse_json means the text is not JSON. An empty object is rejected as
    // well, so a reply can never clear the table.
    if (parse_json(utf8_until_nul(plainText), &remote) != 0 || remote.isEmpty()) {
        qCWarning(lcConfigFiles) << "[parseConfig] payload is not a URL table; the edition table stays";
        return;
    }
    // Addresses in it are used as they stand (requests, pictures, the pages' origin): one the service rule refuses
    // is emptied, as if the table did not have it.
    int refused = 0;
    // The filter is applied to the whole object, so refused addresses nested in arrays or
    // sub-objects are emptied too.
    remote = without_refused_addresses(remote, &refused).toObject();
    if (refused > 0) {
        qCWarning(lcConfigFiles) << "[parseConfig]" << refused
                                 << "addresses in the remote URL table refused (https, or plain http on this machine "
                                    "only)";
    }
    // The table itself is not logged: it is the maker's configuration, deciphered.
    {
        // This swap is the only write to the table. Readers holding an earlier copy keep using it
        // until their next lookup.
        QWriteLocker locker(&g_tableLock);
        urlInfo = remote;
    }
    qCInfo(lcConfigFiles) << "[parseConfig] remote URL table adopted," << remote.size() << "keys";
}
