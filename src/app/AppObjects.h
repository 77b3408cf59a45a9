#pragma once

// The process-wide objects, made in one visible place: on the GUI thread, in a fixed order, before any worker thread
// can reach them, and freed in reverse. korvane_main owns one for the whole run; a test that needs the process-wide
// objects makes its own (tests/support: TestSupport::makeAppObjects).
//
// Three stages, each needing the one before:
//   edition  AppInfo, AppColor, AppUrl, SouceInfo, LinkTranslatorManage, NetworkErrorCode, Pages: the edition's
//            tables and texts and the page requests; right after the application object, before the edition's files
//            are loaded and before a second start is told that one runs.
//   data     StoragePath (the save location is announced by its timer on this thread), Database (opens the file and
//            restores the save location into StoragePath, which then records new locations in it), SecretStore,
//            Config; once this start owns the data folder and the database file was looked at.
//   engine   GAnalytics, Ad, IPCClient, CefCookiesManage, Brelvox, Upgrade, HightSpeedManage, SubtitleDownloader,
//            Search, PlaylistLoadMananger, DataManage, Playlist, CefBridge, DownloadManager, User (the account
//            session, which logs in through the engine); after the browser context, and freed (stopEngine) before
//            it. The settings' and the account session's hooks into these areas are installed with this stage, and
//            a cache clearing that a run before confirmed but did not finish is taken up again.
// Each Instance() hands out what this made and ends the program when called before (or after) it.

#include "data/Config.h"

#include <QMetaObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Database;
class SecretStore;
class StoragePath;
class User;

// The settings' hooks into the areas above them: the quit sequence (waits briefly for the start-up proxy hand-off,
// releases the site views, ends the event loop, stops the engine), analytics events and the page bridge's download
// defaults. AppObjects installs them with the engine stage; a test of Config over its own file may too.
Config::Hooks configHooks();

// Joins an account session to the areas above it: its relayed login goes through the engine wrapper (whose answers
// reach it), the user record to the in-app pages, its events to analytics. The engine stage does it for
// User::Instance(); a test may do it for a session of its own.
void connectUserSession(User *user);

class AppObjects final
{
    Q_DISABLE_COPY_MOVE(AppObjects)

public:
    enum class Stage {
        Edition,
        Data,
        Engine,
    };

    // The edition and data stages. Must run on the GUI thread, after the application object exists and before any
    // worker starts; only one may exist at a time. Secrets go to the system keychain.
    AppObjects();
    // The same with a secret store of the caller's choice (tests: an in-memory keychain).
    explicit AppObjects(std::unique_ptr<SecretStore> secrets);
    // The edition stage alone; start-up opens the data stage later with openData().
    static std::unique_ptr<AppObjects> makeEditionStage();

    void openData(std::unique_ptr<SecretStore> secrets);
    // The engine stage; needs the data stage. The browser context, when there is one, must exist already.
    void startEngine();
    // Frees the engine stage in reverse (before the browser context goes); nothing when it was not started.
    void stopEngine();

    // Writes out the database's queue, flushes the keychain and frees every stage in reverse order. Worker threads
    // that use the objects must have ended.
    ~AppObjects();

    // The class names of the objects that exist now, in the order they were made.
    QStringList madeInOrder() const;
    bool hasStage(Stage stage) const;

private:
    struct EditionOnly {
    };
    explicit AppObjects(EditionOnly);

    void makeEdition();
    void made(const char *name, Stage stage, std::function<void()> free);
    void freeLast();

    struct Made {
        const char *name; // null for a step that is not an object (hooks, stopping the engine)
        Stage stage;
        std::function<void()> free;
    };
    std::vector<Made> m_made;

    std::unique_ptr<StoragePath> m_paths;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<Config> m_config;
    QMetaObject::Connection m_writeQueueAtQuit;
};
