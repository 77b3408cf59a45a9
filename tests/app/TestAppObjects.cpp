// The process-wide objects: every one exists once start-up made its stages, lives on the GUI thread, and goes in
// reverse; asking for one before start-up ends the program with its name instead of making it on the spot.

#include "support/TestAppObjects.h"

#include "account/User.h"
#include "app/AppObjects.h"
#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/AppUrl.h"
#include "config/LinkTranslatorManage.h"
#include "config/SouceInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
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
#include "support/TestEnvironment.h"
#include "upgrade/Upgrade.h"
#include "web/CefBridge.h"
#include "web/CefCookiesManage.h"
#include "web/DownloadManager.h"
#include "widgets/Pages.h"

#include <QApplication>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstring>
#include <functional>
#include <type_traits>

namespace
{

// Checks the table of process-wide objects against AppObjects: their start-up order per stage,
// their thread, their identity across calls, and a stop and restart of the engine stage. It also
// checks that asking for any one of them before start-up ends the process with an error naming it.
// The second check reruns this executable with kBeforeStartUp and one name. main sends that child
// to callBeforeStartUp instead of the test runner, and the parent reads the child's output, exit
// and standard error.
const char kBeforeStartUp[] = "--instance-before-start-up";

// One entry per object. address erases the type so any getter can be checked for null and compared
// between calls.
struct Accessor {
    const char *name;
    AppObjects::Stage stage;
    std::function<const void *()> address;
    // Null for an object that is not a QObject.
    std::function<QObject *()> object;
};

template <typename T>
Accessor accessor(const char *name, AppObjects::Stage stage, T *(*get)())
{
    // if constexpr keeps the QObject cast from compiling for types that are not QObjects, whose
    // entries keep an empty object.
    Accessor entry{name, stage, [get] { return static_cast<const void *>(get()); }, {}};
    if constexpr (std::is_base_of<QObject, T>::value) {
        entry.object = [get] { return static_cast<QObject *>(get()); };
    }
    return entry;
}

// Every process-wide object, in the order start-up makes it.
QVector<Accessor> accessors()
{
    using S = AppObjects::Stage;
    // madeInOrder is compared with prefixes of this list, so its order must match start-up order:
    // 7 Edition, then 4 Data, then 15 Engine entries, 26 in all.
    return {
        accessor("AppInfo", S::Edition, &AppInfo::Instance),
        accessor("AppColor", S::Edition, &AppColor::Instance),
        accessor("AppUrl", S::Edition, &AppUrl::Instance),
        accessor("SouceInfo", S::Edition, &SouceInfo::instance),
        accessor("LinkTranslatorManage", S::Edition, &LinkTranslatorManage::Instance),
        accessor("NetworkErrorCode", S::Edition, &NetworkErrorCode::Instance),
        accessor("Pages", S::Edition, &Pages::Instance),
        accessor("StoragePath", S::Data, &StoragePath::Instance),
        accessor("Database", S::Data, &Database::Instance),
        accessor("SecretStore", S::Data, &SecretStore::instance),
        accessor("Config", S::Data, &Config::Instance),
        accessor("GAnalytics", S::Engine, &GAnalytics::instance),
        accessor("Ad", S::Engine, &Ad::Instance),
        accessor("IPCClient", S::Engine, &IPCClient::instance),
        accessor("CefCookiesManage", S::Engine, &CefCookiesManage::Instance),
        accessor("Brelvox", S::Engine, &Brelvox::Instance),
        accessor("Upgrade", S::Engine, &Upgrade::Instance),
        accessor("HightSpeedManage", S::Engine, &HightSpeedManage::Instance),
        accessor("SubtitleDownloader", S::Engine, &SubtitleDownloader::Instance),
        accessor("Search", S::Engine, &Search::Instance),
        accessor("PlaylistLoadMananger", S::Engine, &PlaylistLoadMananger::instance),
        accessor("DataManage", S::Engine, &DataManage::Instance),
        accessor("Playlist", S::Engine, &Playlist::Instance),
        accessor("CefBridge", S::Engine, &CefBridge::Instance),
        accessor("DownloadManager", S::Engine, &DownloadManager::getInstance),
        accessor("User", S::Engine, &User::Instance),
    };
}

// Picks the entries whose stage is at most last, in table order. With Data it gives the 7 Edition
// names followed by StoragePath, Database, SecretStore and Config, 11 names, which relies on Stage
// comparing Edition < Data < Engine.
QStringList namesUpTo(AppObjects::Stage last)
{
    QStringList names;
    for (const Accessor &entry : accessors()) {
        if (entry.stage <= last) {
            names.append(QString::fromLatin1(entry.name));
        }
    }
    return names;
}

// The child: asks for one object with nothing made, which must end the process before the line after it.
int callBeforeStartUp(int argc, char **argv)
{
    // A QApplication exists but no AppObjects does, so the getter meets the not-yet-made case.
    // main has already checked that argv[2] exists.
    QApplication app(argc, argv);
    const QString wanted = QString::fromLatin1(argv[2]);
    for (const Accessor &entry : accessors()) {
        if (wanted == QLatin1String(entry.name)) {
            // This call must end the process; the printf after it is reached only if a getter
            // hands out an object, which the parent then sees as "made".
            const void *made = entry.address();
            printf("made %p\n", made);
            return 0;
        }
    }
    // An unknown name exits with 2 and no "Name::" message, so the parent's check on standard
    // error fails.
    return 2;
}

} // namespace

class TestAppObjects : public QObject
{
    Q_OBJECT

private slots:
    void everyObjectLivesOnTheGuiThreadAndGoesInReverse();
    void instanceBeforeStartUpFailsLoudly_data();
    void instanceBeforeStartUpFailsLoudly();
};

void TestAppObjects::everyObjectLivesOnTheGuiThreadAndGoesInReverse()
{
    std::unique_ptr<AppObjects> objects = TestSupport::makeAppObjects();
    // A full start makes all 26 objects, in table order.
    QCOMPARE(objects->madeInOrder(), namesUpTo(AppObjects::Stage::Engine));
    for (const Accessor &entry : accessors()) {
        QVERIFY2(entry.address(), entry.name);
        if (entry.object) {
            // Only QObject entries can be asked for their thread.
            QVERIFY2(entry.object()->thread() == qApp->thread(), entry.name);
        }
    }
    // A second call hands out the same object.
    for (const Accessor &entry : accessors()) {
        // Two calls of the same getter must return the same address.
        QCOMPARE(entry.address(), entry.address());
    }

    // The engine stage goes first, before the browser context would; the rest stays usable.
    objects->stopEngine();
    // After stopEngine only the 11 Edition and Data objects remain, and Config can still be
    // reached.
    QCOMPARE(objects->madeInOrder(), namesUpTo(AppObjects::Stage::Data));
    QVERIFY(Config::Instance());
    objects->startEngine();
    QCOMPARE(objects->madeInOrder(), namesUpTo(AppObjects::Stage::Engine));
    // reset drops the full set before an Edition-only set is made from scratch.
    objects.reset();

    // The edition stage alone, as start-up makes it before the edition's files are loaded.
    objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
    // Only the seven Edition objects are made.
    QCOMPARE(objects->madeInOrder(), namesUpTo(AppObjects::Stage::Edition));
}

void TestAppObjects::instanceBeforeStartUpFailsLoudly_data()
{
    QTest::addColumn<QString>("name");
    // Each object gets its own row, so each is asked for in its own child process.
    for (const Accessor &entry : accessors()) {
        QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
    }
}

void TestAppObjects::instanceBeforeStartUpFailsLoudly()
{
    QFETCH(QString, name);
    QProcess child;
    // The child is this same executable; the flag steers its main to callBeforeStartUp.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kBeforeStartUp), name});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    // No "made" line means the getter never returned.
    QVERIFY2(!output.contains(QLatin1String("made")), qPrintable(output));
    // Either a crash, such as an abort, or a non-zero exit code counts as the process ending.
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    // Standard error must name the class, as "Name::", and say "before start-up".
    QVERIFY2(errors.contains(name + QLatin1String("::")) && errors.contains(QLatin1String("before start-up")),
        qPrintable(errors));
}

int main(int argc, char **argv)
{
    TestSupport::initTestEnvironment();
    // The check comes before a QApplication is made here, because callBeforeStartUp makes its own.
    if (argc > 2 && std::strcmp(argv[1], kBeforeStartUp) == 0) {
        return callBeforeStartUp(argc, argv);
    }
    // Qt reads this attribute only when it is set before the QApplication is constructed.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestAppObjects test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestAppObjects.moc"
