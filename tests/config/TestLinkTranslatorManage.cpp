/*
 * Exercises the language-manager singleton in a headless Qt test. Each case starts from English,
 * set in init, and switches languages through changeLanguage, changeNextLanguage and
 * changePrevLanguage. It then checks three things: the reported code, the translation of one
 * source string, and how many times listeners were notified. A listener counts as registered from
 * construction alone, as these tests show, and stops being called once it is destroyed or removed.
 * The cases rely on this by creating listeners on the stack around the calls they count. The app
 * objects built in initTestCase live until cleanupTestCase, so every case uses the same manager.
 */
#include "config/LanguageNotify.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{
// Counts its notifications and can run a hook inside one, so a test can change registrations while
// the manager is still walking its listeners.
class Listener : public LanguageNotify
{
public:
    // Starts at zero, so the count equals the switches made after this listener was constructed.
    int calls = 0;
    std::function<void()> onNotify;

    void onLanguageChangedNotify() override
    {
        ++calls;
        if (onNotify) {
            onNotify();
        }
    }
};

// Translates one fixed source string in this test's context. Untranslated it reads "Hello", and
// after a switch to "xx" it reads "Hallo", which shows which catalogue is installed.
QString hello()
{
    return QCoreApplication::translate("TestLinkTranslatorManage", "Hello");
}
} // namespace

class TestLinkTranslatorManage : public QObject
{
    Q_OBJECT

public:
    // Called by the test main before the application object exists, so the environment is ready
    // when it is built.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    void init();
    void everyShippedLanguageLoads();
    void emptyCodeLoadsEnglish();
    void cycle_data();
    void cycle();
    void fullCycleNotifiesEachSwitch();
    void failedLoadKeepsTheInstalledLanguage();
    void releaseUninstalls();
    void registrationFollowsLifetime();
    void registrationsChangingDuringNotify();

private:
    LinkTranslatorManage *m_manager = nullptr;

private:
    std::unique_ptr<AppObjects> m_objects;
};

// Checks that the instance is stable across calls and resets to English, so every case's counts
// and cycle positions start from the same code.
void TestLinkTranslatorManage::init()
{
    m_manager = LinkTranslatorManage::Instance();
    QCOMPARE(LinkTranslatorManage::Instance(), m_manager);
    m_manager->changeLanguage(QStringLiteral("en"));
    QCOMPARE(m_manager->currentLanguage(), QStringLiteral("en"));
}

void TestLinkTranslatorManage::everyShippedLanguageLoads()
{
    // For each known code, the compiled catalogue must exist in the resources, and the manager
    // must adopt the code and notify once.
    for (const QString &code : StoragePath::knownLanguages()) {
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(":/ts/%1.qm").arg(code)), qPrintable(code));
        // Made inside the loop so it sees only the single switch that follows, which is why the
        // count must be exactly 1.
        Listener listener;
        m_manager->changeLanguage(code);
        QCOMPARE(m_manager->currentLanguage(), code);
        QCOMPARE(listener.calls, 1);
    }
}

void TestLinkTranslatorManage::emptyCodeLoadsEnglish()
{
    // Leaving English first makes the empty code a real change that must notify once. The reported
    // code stays empty and the text falls back to the untranslated source.
    m_manager->changeLanguage(QStringLiteral("xx"));
    Listener listener;
    m_manager->changeLanguage(QString());
    QCOMPARE(m_manager->currentLanguage(), QString());
    QCOMPARE(listener.calls, 1);
    QCOMPARE(hello(), QStringLiteral("Hello"));
}

void TestLinkTranslatorManage::cycle_data()
{
    // Each row gives a start code and the codes one step forward and one step back. Starts outside
    // the cycle, including the empty code, go forward to "en" and back to "ja", the entry before
    // "en" in the order used by fullCycleNotifiesEachSwitch.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    QTest::newRow("empty") << QString() << "en"
                           << "ja";
    QTest::newRow("en") << "en"
                        << "it"
                        << "ja";
    QTest::newRow("it") << "it"
                        << "de"
                        << "en";
    QTest::newRow("ja") << "ja"
                        << "en"
                        << "nl";
    QTest::newRow("ko, not in the cycle") << "ko"
                                          << "en"
                                          << "ja";
    QTest::newRow("zh-tw, not in the cycle") << "zh-tw"
                                             << "en"
                                             << "ja";
}

void TestLinkTranslatorManage::cycle()
{
    QFETCH(QString, start);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    // The first step changes the current code, so the start is set again before stepping back;
    // both directions are measured from the same code.
    m_manager->changeLanguage(start);
    QCOMPARE(m_manager->changeNextLanguage(), next);
    QCOMPARE(m_manager->currentLanguage(), next);
    m_manager->changeLanguage(start);
    QCOMPARE(m_manager->changePrevLanguage(), previous);
    QCOMPARE(m_manager->currentLanguage(), previous);
}

void TestLinkTranslatorManage::fullCycleNotifiesEachSwitch()
{
    // Two listeners show that every registered listener, not just the first, gets each switch.
    Listener first;
    Listener second;
    // From "en", ten forward steps visit each cycle entry once and end on "en". The ten backward
    // steps retrace them, so each listener sees 10 + 10 = 20 switches.
    const QStringList forward = {"it", "de", "fr", "pt", "pl", "sv", "es", "nl", "ja", "en"};
    for (int i = 0; i < forward.size(); ++i) {
        QCOMPARE(m_manager->changeNextLanguage(), forward.at(i));
        QCOMPARE(first.calls, i + 1);
        QCOMPARE(second.calls, i + 1);
    }
    const QStringList backward = {"ja", "nl", "es", "sv", "pl", "pt", "fr", "de", "it", "en"};
    for (const QString &code : backward) {
        QCOMPARE(m_manager->changePrevLanguage(), code);
    }
    QCOMPARE(first.calls, 20);
}

void TestLinkTranslatorManage::failedLoadKeepsTheInstalledLanguage()
{
    // Codes with no catalogue, and codes that contain path segments, are refused. The code stays
    // "xx", nobody is notified, and the loop checks this after each attempt.
    m_manager->changeLanguage(QStringLiteral("xx"));
    QCOMPARE(hello(), QStringLiteral("Hallo"));
    Listener listener;
    for (const QString &code : {QStringLiteral("qq"), QStringLiteral("../ts/de"), QStringLiteral("x/../de")}) {
        m_manager->changeLanguage(code);
        QCOMPARE(m_manager->currentLanguage(), QStringLiteral("xx"));
        QCOMPARE(listener.calls, 0);
    }
    // The installed translation still answers, so the texts match the reported language.
    QCOMPARE(hello(), QStringLiteral("Hallo"));

    // A valid switch still works afterwards and notifies exactly once. "de" leaves this string
    // untranslated, so it reads "Hello" again.
    m_manager->changeLanguage(QStringLiteral("de"));
    QCOMPARE(hello(), QStringLiteral("Hello"));
    QCOMPARE(listener.calls, 1);
}

void TestLinkTranslatorManage::releaseUninstalls()
{
    // release removes the installed catalogue, so text falls back to the source string.
    m_manager->changeLanguage(QStringLiteral("xx"));
    QCOMPARE(hello(), QStringLiteral("Hallo"));
    m_manager->release();
    QCOMPARE(hello(), QStringLiteral("Hello"));
    // A second release with nothing installed must not stop the next switch from installing a
    // catalogue again.
    m_manager->release();
    m_manager->changeLanguage(QStringLiteral("xx"));
    QCOMPARE(hello(), QStringLiteral("Hallo"));
}

void TestLinkTranslatorManage::registrationFollowsLifetime()
{
    Listener kept;
    {
        // Registered only for this inner scope. The switch after the scope ends would reach a
        // destroyed object if destruction did not unregister it.
        Listener gone;
        m_manager->changeLanguage(QStringLiteral("de"));
        QCOMPARE(gone.calls, 1);
    }
    m_manager->changeLanguage(QStringLiteral("fr"));
    QCOMPARE(kept.calls, 2);
    // Unregistering twice changes nothing the second time.
    m_manager->removeLanguageNotifyWidget(&kept);
    m_manager->removeLanguageNotifyWidget(&kept);
    m_manager->changeLanguage(QStringLiteral("es"));
    QCOMPARE(kept.calls, 2);
    // Registers kept again after the double removal, so it is registered when it is destroyed at
    // the end of the case, like the other listeners.
    m_manager->addLanguageNotifyWidget(&kept);
}

// A callback that unregisters, destroys or creates other objects during the pass: those that left are not called,
// those that joined are called from the next switch on.
void TestLinkTranslatorManage::registrationsChangingDuringNotify()
{
    // Constructed first, before the listeners its hook affects. The case expects the removed and
    // destroyed listeners never to be called during the pass the hook runs in.
    Listener changer;
    Listener unregistered;
    auto destroyed = std::make_unique<Listener>();
    std::unique_ptr<Listener> created;
    Listener last;
    changer.onNotify = [&] {
        m_manager->removeLanguageNotifyWidget(&unregistered);
        destroyed.reset();
        if (!created) {
            created = std::make_unique<Listener>();
        }
    };
    // The listener created inside the hook is not called in this pass. last, which was registered
    // before the pass, is still called.
    m_manager->changeLanguage(QStringLiteral("de"));
    QCOMPARE(changer.calls, 1);
    QCOMPARE(unregistered.calls, 0);
    QCOMPARE(last.calls, 1);
    QVERIFY(created);
    QCOMPARE(created->calls, 0);

    // The hook runs again but creates nothing new, because created is already set. So the listener
    // made in the first pass counts exactly this one switch.
    m_manager->changeLanguage(QStringLiteral("fr"));
    QCOMPARE(created->calls, 1);
    QCOMPARE(last.calls, 2);
    QCOMPARE(unregistered.calls, 0);
    // Registers unregistered again, so it is registered when it is destroyed at the end of the
    // case.
    m_manager->addLanguageNotifyWidget(&unregistered);
}

QTEST_GUILESS_MAIN(TestLinkTranslatorManage)
#include "TestLinkTranslatorManage.moc"
