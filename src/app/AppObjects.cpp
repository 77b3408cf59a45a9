#include "app/AppObjects.h"

#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/Database.h"
#include "data/SecretStore.h"

#include <QCoreApplication>
#include <QThread>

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

    m_database = std::make_unique<Database>(m_paths.get());
    m_database->init(StoragePath::defaultDBPathName());
    m_paths->setLocationRows(m_database.get());
    Database::setInstance(m_database.get());
    // Rows still queued when the event loop ends are written before the program goes on to its exit.
    Database *database = m_database.get();
    m_writeQueueAtQuit =
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [database] { database->shutdown(); });

    m_secrets = std::move(secrets);
    SecretStore::setInstance(m_secrets.get());

    m_config = std::make_unique<Config>(m_database.get(), m_secrets.get());
    Config::setInstance(m_config.get());
}

AppObjects::~AppObjects()
{
    QObject::disconnect(m_writeQueueAtQuit);
    Config::setInstance(nullptr);
    m_config.reset();
    SecretStore::setInstance(nullptr);
    m_secrets.reset();
    Database::setInstance(nullptr);
    m_paths->setLocationRows(nullptr);
    m_database.reset();
    StoragePath::setInstance(nullptr);
    m_paths.reset();
}
