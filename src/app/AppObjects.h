#pragma once

// The process-wide objects of the foundation, made in one visible place: on the GUI thread, in a fixed order, before
// any worker thread can reach them, and freed in reverse. korvane_main owns one for the whole run; a test that needs
// the process-wide objects makes its own.
//
// Order: StoragePath (the save location is announced by its timer on this thread), Database (opens the file and
// restores the save location into StoragePath, which then records new locations in it), SecretStore, Config.
// Each Instance() hands out what this made and refuses to make anything itself.

#include "data/Config.h"

#include <QMetaObject>

#include <memory>

class Database;
class SecretStore;
class StoragePath;
class User;

// The settings' hooks into the areas above them: the quit sequence (waits briefly for the start-up proxy hand-off,
// releases the advertisement feed and the site views, ends the event loop, stops the engine), analytics events and
// the page bridge's download defaults. AppObjects installs them; a test of Config over its own file may too.
Config::Hooks configHooks();

// Joins an account session to the areas above it: its relayed login goes through the engine wrapper (whose answers
// reach it), the user record to the in-app pages, its events to analytics. Start-up does it for User::Instance().
void connectUserSession(User *user);

class AppObjects final
{
    Q_DISABLE_COPY_MOVE(AppObjects)

public:
    // Must run on the GUI thread, after the application object exists and before any worker starts; only one may
    // exist at a time. Secrets go to the system keychain.
    AppObjects();
    // The same with a secret store of the caller's choice (tests: an in-memory keychain).
    explicit AppObjects(std::unique_ptr<SecretStore> secrets);
    // Writes out the database's queue, flushes the keychain and frees the objects in reverse order. Worker threads
    // that use them must have ended.
    ~AppObjects();

private:
    std::unique_ptr<StoragePath> m_paths;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<Config> m_config;
    QMetaObject::Connection m_writeQueueAtQuit;
};
