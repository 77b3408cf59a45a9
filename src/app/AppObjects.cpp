/*
 * Creates the process-wide singletons and undoes them in reverse. Every creation is followed by a
 * call to made(), which pushes a name, a stage and a free function onto m_made. freeLast pops the
 * newest entry and runs its function, so stopEngine and the destructor unwind in the exact reverse
 * of creation. Stages are recognised only by scanning m_made; this is how openData refuses a
 * second run and startEngine demands the data stage. Entries with no name stand for hooks and
 * connections that must be undone at that point of the unwind.
 */
#include "app/AppObjects.h"

#include "account/User.h"
#include "app/AppLog.h"
#include "app/ProxyHandOff.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/LinkTranslatorManage.h"
#include "config/SouceInfo.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "data/NetworkErrorCode.h"
#include "data/SecretStore.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/HightSpeedManage.h"
#include "engine/PlaylistLoadMananger.h"
#include "engine/Search.h"
#include "engine/SubtitleDownloader.h"
#include "player/Playlist.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "services/IPCClient.h"
#include "upgrade/Upgrade.h"
#include "web/CacheClearing.h"
#include "web/CefBridge.h"
#include "web/CefCookiesManage.h"
#include "web/DownloadManager.h"
#include "web/WebFunctions.h"
#include "widgets/Pages.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

// Each hook is a lambda that reaches the singletons through Instance() at call time, so the hooks
// can be built before they run.
Config::Hooks configHooks()
{
    Config::Hooks hooks;
    hooks.killApp = [] {
        // The engine must not get the system proxy after it was told to stop.
        StartupProxyHandOff::stopHandingOff();
        Ad::KillInstance();
        CefBridge::Instance()->deleteLaters();
        qCDebug(lcStartup) << "asking the event loop to quit";
        // Only posts the end: the loop returns once control is back in it.
        QCoreApplication::quit();
        // Stopping the engine comes after the quit request, still inside this call.
        Brelvox::Instance()->TerminationAll();
    };
    hooks.sendEvent = [](const QString &name) { GAnalytics::instance()->sendEvent(name); };
    hooks.downloadQualityChanged = [](int quality) { WebFunctions::setDownloadDefaultQuality(quality); };
    hooks.subtitleLanguageChanged = [](const QString &language) {
        WebFunctions::setDownloadSubtitlesLanguage(language);
    };
    return hooks;
}

void connectUserSession(User *user)
{
    User::Hooks hooks;
    // The session's relayed requests become engine requests; their answers come back through the
    // connection below.
    hooks.performRemoteUrl = [](const QString &url, const QString &body) {
        return Brelvox::Instance()->PerformRemoteUrl(url, body, true);
    };
    hooks.setPageUserInfo = [](const QString &record) { WebFunctions::sitesPageSetUserInfo(record); };
    hooks.sendEvent = [](const QString &name) { GAnalytics::instance()->sendEvent(name); };
    user->setHooks(std::move(hooks));
    // User::onPerformRemoteUrl receives every engine answer, not just the session's own.
    QObject::connect(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl, user, &User::onPerformRemoteUrl);
}

namespace
{
// The engine reaches the browser's site logins only through these: its cookie hook, the re-run after a login, and
// the site-login table it announces once its callbacks are registered.
void connectEngineToBrowser(Brelvox *engine, CefCookiesManage *cookies)
{
    // The hook looks up CefCookiesManage::Instance() on each call rather than capturing the
    // cookies argument.
    Brelvox::setSiteCookiesHook(
        [](const QString &url, QString &text) { return CefCookiesManage::Instance()->checkCookies(url, text); });
    QObject::connect(cookies,
        &CefCookiesManage::toBrelvoxOpearate,
        engine,
        [engine](const QString &webUrl,
            const QString &text,
            CefCookiesManage::BrelvoxOperate op,
            const QString &param,
            int oldCallbackId) { engine->onToBrelvoxOpearate(webUrl, text, int(op), param, oldCallbackId); });
    QObject::connect(engine, &Brelvox::sSitesLoginUrlInfo, cookies, &CefCookiesManage::onSitesLoginUrlInfo);
}

void requireGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no GUI thread to compare with, so both cases end the
    // program.
    if (!app || QThread::currentThread() != app->thread()) {
        qFatal("AppObjects must be made on the GUI thread, after the application object");
    }
}
} // namespace

AppObjects::AppObjects()
    : AppObjects(SecretStore::createForSystemKeychain())
{
}

// Delegating to the EditionOnly constructor builds the edition stage and runs the thread check
// before openData adds the data stage.
AppObjects::AppObjects(std::unique_ptr<SecretStore> secrets)
    : AppObjects(EditionOnly{})
{
    openData(std::move(secrets));
}

AppObjects::AppObjects(EditionOnly)
{
    requireGuiThread();
    makeEdition();
}

std::unique_ptr<AppObjects> AppObjects::makeEditionStage()
{
    // This uses new instead of std::make_unique, because the EditionOnly constructor is private
    // and make_unique could not call it.
    return std::unique_ptr<AppObjects>(new AppObjects(EditionOnly{}));
}

void AppObjects::made(const char *name, Stage stage, std::function<void()> free)
{
    // Appending keeps m_made in creation order, which freeLast and madeInOrder rely on.
    m_made.push_back({name, stage, std::move(free)});
}

void AppObjects::makeEdition()
{
    // Each create is registered at once, so whatever exists at an unwind has its free step on the
    // stack.
    AppInfo::createInstance();
    made("AppInfo", Stage::Edition, &AppInfo::destroyInstance);
    AppColor::createInstance();
    made("AppColor", Stage::Edition, &AppColor::destroyInstance);
    AppUrl::createInstance();
    made("AppUrl", Stage::Edition, &AppUrl::destroyInstance);
    SouceInfo::createInstance();
    made("SouceInfo", Stage::Edition, &SouceInfo::destroyInstance);
    LinkTranslatorManage::createInstance();
    made("LinkTranslatorManage", Stage::Edition, &LinkTranslatorManage::destroyInstance);
    NetworkErrorCode::createInstance();
    made("NetworkErrorCode", Stage::Edition, &NetworkErrorCode::destroyInstance);
    Pages::createInstance();
    made("Pages", Stage::Edition, &Pages::destroyInstance);
}

void AppObjects::openData(std::unique_ptr<SecretStore> secrets)
{
    requireGuiThread();
    if (hasStage(Stage::Data)) {
        qFatal("AppObjects: the data stage is open already");
    }
    QCoreApplication *app = QCoreApplication::instance();

    // StoragePath comes first, because the database constructor's callback writes ids and paths
    // into it.
    m_paths = std::make_unique<StoragePath>();
    StoragePath::setInstance(m_paths.get());
    made("StoragePath", Stage::Data, [this] {
        StoragePath::setInstance(nullptr);
        m_paths.reset();
    });

    StoragePath *paths = m_paths.get();
    m_database = std::make_unique<Database>([paths](int id, const QString &path) { paths->setIdAndPath(id, path); });
    m_database->init(StoragePath::defaultDBPathName());
    m_paths->setLocationRows(m_database.get());
    Database::setInstance(m_database.get());
    Database *database = m_database.get();
    LibraryItem::setStateWriter(
        [database](int fileId, FILE_STATE state) { database->libraryChangeFileState(fileId, state); });
    // Rows still queued when the event loop ends are written before the program goes on to its exit.
    m_writeQueueAtQuit =
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [database] { database->shutdown(); });
    // The free step undoes the links in reverse: the quit connection, the state writer and the two
    // pointers go before the database itself.
    made("Database", Stage::Data, [this] {
        QObject::disconnect(m_writeQueueAtQuit);
        LibraryItem::setStateWriter({});
        Database::setInstance(nullptr);
        m_paths->setLocationRows(nullptr);
        m_database.reset();
    });

    m_secrets = std::move(secrets);
    SecretStore::setInstance(m_secrets.get());
    made("SecretStore", Stage::Data, [this] {
        SecretStore::setInstance(nullptr);
        m_secrets.reset();
    });

    // Config is given the database and the secret store, so it is made after both and freed before
    // them.
    m_config = std::make_unique<Config>(m_database.get(), m_secrets.get());
    Config::setInstance(m_config.get());
    made("Config", Stage::Data, [this] {
        Config::setInstance(nullptr);
        m_config.reset();
    });
}

void AppObjects::startEngine()
{
    requireGuiThread();
    if (!hasStage(Stage::Data)) {
        qFatal("AppObjects: the engine stage needs the data stage");
    }
    // A second call returns quietly, unlike openData, which ends the program.
    if (hasStage(Stage::Engine)) {
        return;
    }
    GAnalytics::createInstance();
    made("GAnalytics", Stage::Engine, &GAnalytics::destroyInstance);
    Ad::createInstance();
    made("Ad", Stage::Engine, &Ad::KillInstance);
    IPCClient::createInstance();
    made("IPCClient", Stage::Engine, &IPCClient::destroyInstance);
    // The site logins the engine asks about live in the browser's cookies.
    CefCookiesManage::createInstance();
    made("CefCookiesManage", Stage::Engine, &CefCookiesManage::destroyInstance);
    Brelvox::createInstance();
    made("Brelvox", Stage::Engine, &Brelvox::destroyInstance);
    // The engine is connected before registerCallbacks, so the site-login table it announces then
    // already reaches the cookie manager.
    connectEngineToBrowser(Brelvox::Instance(), CefCookiesManage::Instance());
    // This step is pushed after Brelvox, so the cookie hook is cleared before the engine is
    // destroyed.
    made(nullptr, Stage::Engine, [] { Brelvox::setSiteCookiesHook({}); });
    Brelvox::Instance()->registerCallbacks();
    // The update check downloads its package through the engine.
    Upgrade::createInstance();
    made("Upgrade", Stage::Engine, &Upgrade::destroyInstance);
    HightSpeedManage::createInstance();
    made("HightSpeedManage", Stage::Engine, &HightSpeedManage::destroyInstance);
    SubtitleDownloader::createInstance();
    made("SubtitleDownloader", Stage::Engine, &SubtitleDownloader::destroyInstance);
    Search::createInstance();
    made("Search", Stage::Engine, &Search::destroyInstance);
    PlaylistLoadMananger::createInstance();
    made("PlaylistLoadMananger", Stage::Engine, &PlaylistLoadMananger::destroyInstance);
    DataManage::createInstance();
    made("DataManage", Stage::Engine, &DataManage::destroyInstance);
    Playlist::createInstance();
    // DataManage was made before Playlist and so outlives it; its remove-music hook is cleared
    // before Playlist is destroyed.
    made("Playlist", Stage::Engine, [] {
        DataManage::setRemoveMusicHook({});
        Playlist::destroyInstance();
    });
    CefBridge::initCefBridge(nullptr);
    made("CefBridge", Stage::Engine, [] { delete CefBridge::Instance(); });
    DownloadManager::createInstance();
    made("DownloadManager", Stage::Engine, &DownloadManager::destroyInstance);
    // The account session restores its last record and logs in through the engine, so it comes last.
    User::createInstance();
    made("User", Stage::Engine, &User::destroyInstance);
    connectUserSession(User::Instance());

    m_config->setHooks(configHooks());
    // Config belongs to the data stage and outlives this one, so its hooks are removed during the
    // engine unwind.
    made(nullptr, Stage::Engine, [this] { m_config->setHooks({}); });
    // Freed first: once the engine stopped, no callback reaches the objects of this stage while they go.
    made(nullptr, Stage::Engine, [] { Brelvox::Instance()->TerminationAll(); });
    // A cache clearing the user confirmed in a run that quit before it had finished.
    CacheClearing::instance()->resumeUnfinished();
}

void AppObjects::stopEngine()
{
    // Engine entries are all pushed after the data ones, so popping from the back while the stage
    // is Engine removes exactly that stage. After a full start, the first step run is the engine
    // stop, then the config-hook removal.
    while (!m_made.empty() && m_made.back().stage == Stage::Engine) {
        freeLast();
    }
}

void AppObjects::freeLast()
{
    // The entry is taken out before its free step runs, so hasStage and madeInOrder no longer see
    // it during the step.
    Made last = std::move(m_made.back());
    m_made.pop_back();
    // Nameless steps run without a log line.
    if (last.name) {
        qCDebug(lcStartup) << "freeing" << last.name;
    }
    last.free();
}

AppObjects::~AppObjects()
{
    while (!m_made.empty()) {
        freeLast();
    }
}

QStringList AppObjects::madeInOrder() const
{
    QStringList names;
    for (const Made &entry : m_made) {
        // Hook steps have no name and are left out.
        if (entry.name) {
            names.append(QString::fromLatin1(entry.name));
        }
    }
    return names;
}

bool AppObjects::hasStage(Stage stage) const
{
    for (const Made &entry : m_made) {
        if (entry.stage == stage) {
            return true;
        }
    }
    return false;
}
