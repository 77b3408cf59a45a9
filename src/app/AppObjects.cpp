#include "app/AppObjects.h"

#include "account/User.h"
#include "app/AppLog.h"
#include "app/Startup.h"
#include "config/StoragePath.h"
#include "data/Database.h"
#include "data/SecretStore.h"
#include "engine/Brelvox.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "web/CefBridge.h"
#include "web/WebFunctions.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

Config::Hooks configHooks()
{
    Config::Hooks hooks;
    hooks.killApp = [] {
        // The engine must not get the system proxy after it was told to stop.
        StartupProxyHandOff::stopHandingOff();
        Ad::KillInstance();
        if (CefBridge *bridge = CefBridge::Instance()) {
            bridge->deleteLaters();
        }
        qCDebug(lcStartup) << "asking the event loop to quit";
        // Only posts the end: the loop returns once control is back in it.
        QCoreApplication::quit();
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
    hooks.performRemoteUrl = [](const QString &url, const QString &body) {
        return Brelvox::Instance()->PerformRemoteUrl(url, body, true);
    };
    hooks.setPageUserInfo = [](const QString &record) { WebFunctions::sitesPageSetUserInfo(record); };
    hooks.sendEvent = [](const QString &name) { GAnalytics::instance()->sendEvent(name); };
    user->setHooks(std::move(hooks));
    QObject::connect(Brelvox::Instance(), &Brelvox::sPerformRemoteUrl, user, &User::onPerformRemoteUrl);
}

AppObjects::AppObjects()
    : AppObjects(SecretStore::createForSystemKeychain())
{
}

AppObjects::AppObjects(std::unique_ptr<SecretStore> secrets)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        qFatal("AppObjects must be made on the GUI thread, after the application object");
    }

    m_paths = std::make_unique<StoragePath>();
    StoragePath::setInstance(m_paths.get());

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

    m_secrets = std::move(secrets);
    SecretStore::setInstance(m_secrets.get());

    m_config = std::make_unique<Config>(m_database.get(), m_secrets.get());
    m_config->setHooks(configHooks());
    Config::setInstance(m_config.get());
}

AppObjects::~AppObjects()
{
    QObject::disconnect(m_writeQueueAtQuit);
    Config::setInstance(nullptr);
    m_config.reset();
    SecretStore::setInstance(nullptr);
    m_secrets.reset();
    LibraryItem::setStateWriter({});
    Database::setInstance(nullptr);
    m_paths->setLocationRows(nullptr);
    m_database.reset();
    StoragePath::setInstance(nullptr);
    m_paths.reset();
}
