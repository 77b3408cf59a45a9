#include "app/Startup.h"

#include "app/AppLog.h"
#include "app/AppObjects.h"
#include "app/GlobalApplication.h"
#include "app/ProxyHandOff.h"
#include "app/SingleInstance.h"
#include "app/UnwrittenChangesBox.h"
#include "common/SystemHelpers.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/ConfigKeys.h"
#include "data/Database.h"
#include "data/DatabaseConnections.h"
#include "data/DatabaseFileCheck.h"
#include "data/SecretStore.h"
#include "dialogs/HandOffFailedNotice.h"
#include "dialogs/ReportAnIssue.h"
#include "engine/Brelvox.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "services/GAnalytics.h"
#include "system/PrivateFiles.h"
#include "system/QuitSignals.h"
#include "web/CefBridge.h"
#include "web/WebAppScheme.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <memory>

namespace
{

const char *const kFontFiles[] = {
    "OpenSans-Semibold.ttf",
    "OpenSans-Light.ttf",
    "OpenSans-Regular.ttf",
    "Poppins-Black.ttf",
    "Poppins-BlackItalic.ttf",
    "Poppins-Bold.ttf",
    "Poppins-BoldItalic.ttf",
    "Poppins-ExtraBold.ttf",
    "Poppins-ExtraBoldItalic.ttf",
    "Poppins-ExtraLight.ttf",
    "Poppins-ExtraLightItalic.ttf",
    "Poppins-Italic.ttf",
    "Poppins-Light.ttf",
    "Poppins-LightItalic.ttf",
    "Poppins-Medium.ttf",
    "Poppins-MediumItalic.ttf",
    "Poppins-Regular.ttf",
    "Poppins-SemiBold.ttf",
    "Poppins-SemiBoldItalic.ttf",
    "Poppins-Thin.ttf",
    "Poppins-ThinItalic.ttf",
};

bool loadEdition()
{
    const QString folder = qEnvironmentVariable("KORVANE_EDITION_DIR");
    if (!folder.isEmpty()) {
        return InitSkinFrom(folder, EditionSettings::productKey());
    }
    return InitSkin();
}

void fillBrowserConfig(QCefConfig &config)
{
    config.setUserAgent(QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like "
                                       "Gecko) Chrome/127.0.0.0 Safari/537.36"));
    config.setLogLevel(99);
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setBuiltinSchemeName(QStringLiteral("CefView"));
    config.setRemoteDebuggingPort(9000);
    config.setWindowlessRenderingEnabled(true);
    config.setSandboxDisabled(true);
    config.addCommandLineSwitch(QStringLiteral("use-mock-keychain"));
    config.addCommandLineSwitch(QStringLiteral("allow-file-access-from-files"));
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    config.addCommandLineSwitch(QStringLiteral("allow-universal-access-from-file-urls"));
    config.addCommandLineSwitch(QStringLiteral("enable-begin-frame-scheduling"));
    config.addCommandLineSwitch(QStringLiteral("disable-pinch"));
    config.addCommandLineSwitchWithValue(QStringLiteral("remote-allow-origins"), QStringLiteral("*"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"), QStringLiteral("no-user-gesture-required"));
    config.setCachePath(QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QStringLiteral("/Cache"));
}

void applyStyleSheet(QApplication &app)
{
    QFile file(QStringLiteral(":/qss/%1").arg(QStringLiteral("vellumcrest_%1.qss").arg(EditionSettings::productKey())));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes.truncate(nul);
    }
    app.setStyleSheet(QString::fromUtf8(bytes));
}

void loadFonts()
{
    for (const char *name : kFontFiles) {
        const QString family = loadFontFamilyFromFiles(QStringLiteral(":/font/%1").arg(QLatin1String(name)));
        qCDebug(lcStartup) << "strFont:" << name << family;
    }
}

} // namespace

namespace StartupSteps
{

void fillBrowserConfig(QCefConfig &config)
{
    ::fillBrowserConfig(config);
}

void applyLook(QApplication &app)
{
    applyStyleSheet(app);
    loadFonts();
    QFont font;
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("PingFangSC-Regular")});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

} // namespace StartupSteps

namespace
{

void setUpAnalytics()
{
    Config *config = Config::Instance();
    QString clientId = config->getGAClientId();
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString();
        config->setGAClientId(clientId);
    }
    GAnalytics *analytics = GAnalytics::instance();
    analytics->setClientID(clientId);
    analytics->setMeasurementId(AppInfo::Instance()->gaMeasurementIdMac());
    analytics->setApiSecret(AppInfo::Instance()->gaApiSecretMac());
    analytics->enable(true);
    analytics->setSendInterval(3000);
    analytics->setLogLevel(static_cast<GAnalytics::LogLevel>(0));
}

// How long a second start waits for the running program to take its command line.
const int kHandOverTimeoutMs = 10000;
// How long a start waits for the data folder's lock, held by a program of another session that may be ending.
const int kDataFolderWaitMs = 2000;

QString startupText(const char *text)
{
    return QCoreApplication::translate("Startup", text);
}

// The first web link among the arguments after the program's own path; empty when there is none.
QString linkOnCommandLine(const QStringList &arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QUrl url(arguments.at(i), QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && !url.host().isEmpty()
            && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
            return arguments.at(i);
        }
    }
    return QString();
}

// A later start of the program handed its command line over: it is handled as this start's own, except that the
// window is brought to the front unless that start was one at login.
void takeOverLaterStart(MainWindow *window, const QStringList &arguments)
{
    // The window must not come back while the program ends.
    if (window->isQuitting()) {
        qCInfo(lcStartup) << "a later start handed over while the program ends; ignored";
        return;
    }
    const bool atLogin = isStartedOnBoot(arguments);
    if (!atLogin) {
        window->onShowTrayWindow();
    }
    const QString link = linkOnCommandLine(arguments);
    if (!link.isEmpty()) {
        window->onSearchKeyword(link);
    }
    qCInfo(lcStartup).noquote() << "a later start handed over:"
                                << (atLogin ? "window left as it is," : "window raised,")
                                << (link.isEmpty() ? "no link" : "a link searched");
}

void showAlreadyRunningBox()
{
    QMessageBox box(QMessageBox::Warning,
        AppInfo::Instance()->appName(),
        startupText(QT_TRANSLATE_NOOP("Startup",
                        "%1 is already running but does not answer. Close it, or end it in the system monitor, and "
                        "start %1 again."))
            .arg(AppInfo::Instance()->appName()),
        QMessageBox::Ok);
    box.exec();
}

// The box is in the user's language, although start-up has not set it yet at this point.
void useSavedLanguage()
{
    LinkTranslatorManage::Instance()->changeLanguage(StoragePath::getLang());
}

// The holder as the box names it: its process, and its session where it runs on this computer and said which.
QString holderDescription(const ProcessLock::Holder &holder)
{
    if (!holder.named) {
        return startupText(QT_TRANSLATE_NOOP("Startup", "no process"));
    }
    if (holder.thisComputer && !holder.session.isEmpty()) {
        return startupText(QT_TRANSLATE_NOOP("Startup", "process %1 in session %2"))
            .arg(holder.pid)
            .arg(holder.session);
    }
    return startupText(QT_TRANSLATE_NOOP("Startup", "process %1")).arg(holder.pid);
}

// Says who holds the library and what to do. A run on this computer is closed where it runs, and its lock file is
// never offered for deletion (deleting it would let a second run onto the library); only a run on another computer
// (which cannot be seen from here and may have been switched off) or a file that names nobody gets that advice.
void showDataFolderInUseBox(const QString &lockFile, const ProcessLock::Holder &holder)
{
    useSavedLanguage();
    const QString appName = AppInfo::Instance()->appName();
    const QString file = QDir::toNativeSeparators(lockFile);
    QString text;
    if (holder.named && holder.thisComputer) {
        text = startupText(QT_TRANSLATE_NOOP("Startup",
                               "%1 is already running on this computer on the same library (%2), in another session "
                               "or sandbox. Close it there, then start %1 again."))
                   .arg(appName, holderDescription(holder));
    } else if (holder.named) {
        text = startupText(QT_TRANSLATE_NOOP("Startup",
                               "%1 is already running on the same library on the computer %2 (%3). Close it there, "
                               "then start %1 again.\n\nIf that computer was switched off without closing %1, the lock "
                               "file\n\n%4\n\nmay be deleted; then start %1 again."))
                   .arg(appName, holder.host, holderDescription(holder), file);
    } else {
        text = startupText(QT_TRANSLATE_NOOP("Startup",
                               "The library is held by the lock file\n\n%1\n\nwhich names %2. Once that run has "
                               "ended (for example, its computer was switched off), this file may be deleted; then "
                               "start %3 again."))
                   .arg(file, holderDescription(holder), appName);
    }
    QMessageBox box(QMessageBox::Warning, appName, text, QMessageBox::Ok);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setObjectName(QStringLiteral("dataFolderInUseBox"));
    box.exec();
}

// Set on the GUI thread once another run has taken the library over, with that run as its lock file names it.
bool g_libraryTakenOver = false;
ProcessLock::Holder g_libraryTakenOverBy;

// Another run took the data folder's lock over (it judged this one ended: stopped, or suspended, for long). At once,
// on the lock's own thread, this run stops writing to the library; the GUI thread then quits the program, which says
// why at its end.
void watchLibraryLock(ProcessLock *lock)
{
    lock->setLostHandler([lock] {
        DatabaseConnections::stopWrites();
        const ProcessLock::Holder takenBy = lock->holder();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [takenBy] {
                if (g_libraryTakenOver) {
                    return;
                }
                g_libraryTakenOver = true;
                g_libraryTakenOverBy = takenBy;
                qCWarning(lcStartup) << "another run has taken over the library; this run writes nothing more to it "
                                        "and quits";
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    if (auto *window = qobject_cast<MainWindow *>(widget)) {
                        window->quitApp();
                    }
                }
            },
            Qt::QueuedConnection);
    });
}

void showLibraryTakenOverBox(const ProcessLock::Holder &holder)
{
    useSavedLanguage();
    const QString appName = AppInfo::Instance()->appName();
    QString text;
    if (holder.named && !holder.thisComputer) {
        text = startupText(QT_TRANSLATE_NOOP("Startup",
                               "Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has "
                               "stopped using it and is closing."))
                   .arg(appName, holder.host, holderDescription(holder));
    } else {
        text = startupText(QT_TRANSLATE_NOOP("Startup",
                               "Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is "
                               "closing."))
                   .arg(appName, holderDescription(holder));
    }
    QMessageBox box(QMessageBox::Warning, appName, text, QMessageBox::Ok);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setObjectName(QStringLiteral("libraryTakenOverBox"));
    box.exec();
}

void showDatabaseUnusableBox(const QString &reason)
{
    QMessageBox box(QMessageBox::Critical,
        QStringLiteral("Error"),
        startupText(QT_TRANSLATE_NOOP("Startup",
                        "%1 cannot use its library database, so it will quit without changing anything.\n\n%2\n\nMake "
                        "sure the file and its folder can be read and written, then start %1 again."))
            .arg(AppInfo::Instance()->appName(), reason),
        QMessageBox::Ok);
    box.setObjectName(QStringLiteral("databaseUnusableBox"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

// The data folder cannot be made or locked: the box names the system's reason, not the database, which is never
// reached.
void showDataFolderUnusableBox(const QString &reason)
{
    QMessageBox box(QMessageBox::Critical,
        QStringLiteral("Error"),
        startupText(QT_TRANSLATE_NOOP(
                        "Startup", "%1 cannot use its data folder, so it will quit without changing anything.\n\n%2"))
            .arg(AppInfo::Instance()->appName(), reason),
        QMessageBox::Ok);
    box.setObjectName(QStringLiteral("dataFolderUnusableBox"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

// Told once the window exists; does not wait for the user.
void showDatabaseMovedAsideBox(MainWindow *window, const QString &movedTo)
{
    auto *box = new QMessageBox(QMessageBox::Warning,
        AppInfo::Instance()->appName(),
        startupText(QT_TRANSLATE_NOOP("Startup",
                        "The library database was damaged and could not be read. It has been moved aside and kept as:"
                        "\n\n%1\n\n%2 has started a new, empty library. Downloaded files stay where they are."))
            .arg(QDir::toNativeSeparators(movedTo), AppInfo::Instance()->appName()),
        QMessageBox::Ok,
        window->isVisible() ? window : nullptr);
    box->setObjectName(QStringLiteral("databaseMovedAsideBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

} // namespace

int korvane_main(int &argc, char **argv)
{
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1.5");
    // Qt's network layer otherwise lists every network interface every 10 s for as long as the program runs, to
    // report connectivity changes that nothing here reads.
    if (!qEnvironmentVariableIsSet("QT_BEARER_POLL_TIMEOUT")) {
        qputenv("QT_BEARER_POLL_TIMEOUT", "-1");
    }
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCefContext::initializeBeforeApplication();
    WebAppScheme::registerBeforeApplication();

    auto app = std::make_unique<GlobalApplication>(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The process-wide objects, stage by stage (app/AppObjects): the edition's tables first.
    std::unique_ptr<AppObjects> objects = AppObjects::makeEditionStage();

    if (!loadEdition()) {
        QMessageBox box(QMessageBox::Critical,
            QStringLiteral("Error"),
            QStringLiteral("Something lost, please reinstall software."),
            QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        objects.reset();
        app.reset();
        return -1;
    }

    // One program per user and data folder: a later start hands its command line to the running one and ends
    // before it touches the data folder.
    auto instance = std::make_unique<SingleInstance>(StoragePath::defaultAppDataPath());
    const SingleInstance::Role role = instance->claim(arguments, kHandOverTimeoutMs);
    if (role == SingleInstance::Role::HandedOver || role == SingleInstance::Role::Unreachable) {
        if (role == SingleInstance::Role::Unreachable) {
            qCWarning(lcStartup) << "the running program did not take the command line";
            showAlreadyRunningBox();
        }
        instance.reset();
        objects.reset();
        app.reset();
        return role == SingleInstance::Role::HandedOver ? 0 : 1;
    }

    // The data folder is the user's alone, and the database file is looked at before anything opens it: a damaged
    // one is moved aside, an unusable one ends the start with nothing changed.
    QString folderError;
    if (!makePrivateFolder(StoragePath::defaultAppDataPath(), &folderError)) {
        // A folder that is not there (a read-only home) is the cause of all that follows; one that only kept rights
        // for others is still used.
        if (!QFileInfo(StoragePath::defaultAppDataPath()).isDir()) {
            qCWarning(lcStartup).noquote() << folderError << "; this start ends";
            showDataFolderUnusableBox(folderError);
            instance.reset();
            objects.reset();
            app.reset();
            return 1;
        }
        qCWarning(lcStartup).noquote() << "the data folder:" << folderError;
    }
    // A program of another session (another runtime folder) may run on the same data folder; its records and ours
    // would overwrite each other.
    QString lockError;
    const SingleInstance::DataFolderLock dataLock =
        instance->lockDataFolder(StoragePath::defaultAppDataPath(), kDataFolderWaitMs, &lockError);
    if (dataLock == SingleInstance::DataFolderLock::InUse) {
        qCWarning(lcStartup).noquote() << lockError << "; this start ends";
        showDataFolderInUseBox(
            SingleInstance::dataFolderLockPath(StoragePath::defaultAppDataPath()), instance->dataFolderHolder());
        instance.reset();
        objects.reset();
        app.reset();
        return 1;
    }
    if (dataLock == SingleInstance::DataFolderLock::Unavailable) {
        // No lock at all, not even a lock file of its own: nothing would keep another session off the library.
        qCWarning(lcStartup).noquote() << lockError << "; this start ends";
        showDataFolderUnusableBox(lockError);
        instance.reset();
        objects.reset();
        app.reset();
        return 1;
    }
    watchLibraryLock(instance->dataFolderLock());
    const DatabaseFileCheck::Result databaseCheck = DatabaseFileCheck::run(StoragePath::defaultDBPathName());
    if (databaseCheck.outcome == DatabaseFileCheck::Outcome::Unusable) {
        showDatabaseUnusableBox(databaseCheck.reason);
        instance.reset();
        objects.reset();
        app.reset();
        return 1;
    }

    // The settings, the database and the restored save location are made here, on the GUI thread, before any worker
    // thread starts: the remote configuration fetch and the location lookup below reach them from other threads.
    StoragePath::defaultStoragePath();
    objects->openData(SecretStore::createForSystemKeychain());

    // The edition's table serves at once; a remote one replaces it when (and if) it arrives.
    AppUrl::Instance()->getConfigInBackground(app.get(),
        [](bool ok) { qCInfo(lcStartup) << "remote client configuration" << (ok ? "received" : "not received"); });

    auto browserConfig = std::make_unique<QCefConfig>();
    fillBrowserConfig(*browserConfig);
    auto browserContext = std::make_unique<QCefContext>(app.get(), argc, argv, browserConfig.get());

    applyStyleSheet(*app);
    loadFonts();
    auto font = std::make_unique<QFont>();
    font->setFamilies({QStringLiteral("Poppins"), QStringLiteral("PingFangSC-Regular")});
    font->setPixelSize(12);
    font->setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(*font);

    // The engine, the browser bridge and the services need the browser context.
    objects->startEngine();
    Brelvox::Instance()->CheckUpdateYoutbueDl(StoragePath::defaultAppDataPath() + QLatin1Char('"')
        + StoragePath::applicationResourcesPath() + QStringLiteral("python3.zip"));

    const QString language = StoragePath::lan(QString());
    LinkTranslatorManage::Instance()->changeLanguage(language);
    CefBridge::Instance()->changeLanguage(language);

    ReportAnIssue::getCityInfos();
    setUpAnalytics();
    StartupProxyHandOff::start();

    if (isStartedOnBoot(QCoreApplication::arguments())) {
        Config::Instance()->setConfigKeyValue(
            ConfigKeys::name(ConfigKeys::Key::ClearWebCacheFlag), QStringLiteral("0"));
    }

    // An address or file the desktop cannot open is shown to the user to copy, whichever control handed it over.
    HandOffFailedNotice::install();
    auto window = std::make_unique<MainWindow>(nullptr);
    QCoreApplication::instance()->installEventFilter(window.get());
    MainWindow *mainWindow = window.get();
    QObject::connect(
        mainWindow, &MainWindow::sFirstShown, mainWindow, [] { qCInfo(lcStartup) << "main window mapped"; });
    watchQuitSignals(app.get(), [mainWindow] { mainWindow->quitApp(); });
    if (arguments.contains(QStringLiteral("-m"))) {
        window->setAutoOpenApp(true);
        window->hide();
        qCInfo(lcStartup) << "main window hidden (started at login)";
    } else {
        window->show();
        qCInfo(lcStartup) << "main window shown";
    }
    if (databaseCheck.outcome == DatabaseFileCheck::Outcome::MovedAside) {
        showDatabaseMovedAsideBox(mainWindow, databaseCheck.movedTo);
    }
    QObject::connect(
        instance.get(), &SingleInstance::argumentsReceived, mainWindow, [mainWindow](const QStringList &later) {
            takeOverLaterStart(mainWindow, later);
        });
    QObject::connect(mainWindow, &MainWindow::sQuitStarted, instance.get(), &SingleInstance::stopListening);
    instance->startDelivering();
    const QString link = linkOnCommandLine(arguments);
    if (!link.isEmpty()) {
        QTimer::singleShot(0, mainWindow, [mainWindow, link] { mainWindow->onSearchKeyword(link); });
    }

    // Lost before the window was there to quit: the run ends at once.
    const int code = g_libraryTakenOver ? 0 : QApplication::exec();
    if (g_libraryTakenOver) {
        showLibraryTakenOverBox(g_libraryTakenOverBy);
    } else if (const int unwritten = Database::Instance()->unwrittenCount(); unwritten > 0) {
        // The quit wrote what it could; what the disk had no room for ends with this run, and the user hears of it.
        showUnwrittenChangesBox(unwritten);
    }

    // Worker threads keep per-thread database connections that close when the thread ends; they must end while
    // the database layer still exists, not among the process's exit handlers.
    QThreadPool::globalInstance()->waitForDone(5000);
    window.reset();
    objects->stopEngine();
    font.reset();
    browserContext.reset();
    browserConfig.reset();
    objects.reset();
    // Only now may a new start open the data folder.
    instance.reset();
    app.reset();
    return code;
}
