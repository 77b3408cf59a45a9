// The application object's debug mode: a "debug" folder beside the executable at start switches on the language
// hot keys, which never reach the focused widget. Debug mode is decided once, when the application object is made,
// so this test makes its own application object (with the folder in place) and runs the cases without the folder
// in child processes of itself.

#include "app/GlobalApplication.h"
#include "config/LinkTranslatorManage.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cstring>

namespace
{
const char kProbeArgument[] = "--probe-hot-keys";

// Where the application looks for its "debug" folder, known before the application object exists.
QString executableFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
}

// Removes a "debug" folder or file beside the executable; optionally puts a new one there.
bool prepareDebugEntry(const QString &kind)
{
    const QString path = executableFolder() + QStringLiteral("/debug");
    QDir(path).removeRecursively();
    QFile::remove(path);
    if (kind == QLatin1String("folder")) {
        return QDir().mkpath(path);
    }
    if (kind == QLatin1String("file")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }
    return true;
}

// Records the key presses that reach it.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

void press(QWidget *receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(receiver, &event);
}

// The child's side of the cases without the folder: reports the debug mode and which keys reached a widget.
int probe(int argc, char **argv)
{
    GlobalApplication app(argc, argv);
    std::unique_ptr<AppObjects> objects = TestSupport::makeAppObjects();
    KeyRecorder widget;
    press(&widget, Qt::Key_F10);
    press(&widget, Qt::Key_F9);
    press(&widget, Qt::Key_1, Qt::ControlModifier);
    QTextStream(stdout) << "debug " << int(GlobalApplication::isDebugMode()) << " keys " << widget.keys.size()
                        << " language " << LinkTranslatorManage::Instance()->currentLanguage() << Qt::endl;
    return 0;
}
} // namespace

class TestGlobalApplication : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(); }
    void init();
    void hotKeysCycleTheLanguages();
    void otherKeysReachTheWidget();
    void withoutTheFolderHotKeysAreOrdinaryKeys_data();
    void withoutTheFolderHotKeysAreOrdinaryKeys();

private:
    KeyRecorder m_widget;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestGlobalApplication::init()
{
    QVERIFY(GlobalApplication::isDebugMode());
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    m_widget.keys.clear();
}

void TestGlobalApplication::hotKeysCycleTheLanguages()
{
    LinkTranslatorManage *translations = LinkTranslatorManage::Instance();
    // F10 walks the cycling list of ten languages and comes back to the first.
    QStringList forwards;
    for (int i = 0; i < 10; ++i) {
        press(&m_widget, Qt::Key_F10, i % 2 ? Qt::ShiftModifier : Qt::NoModifier);
        forwards << translations->currentLanguage();
    }
    QCOMPARE(forwards.last(), QStringLiteral("en"));
    QCOMPARE(QSet<QString>(forwards.begin(), forwards.end()).size(), 10);

    // F9 walks it backwards.
    QStringList backwards;
    for (int i = 0; i < 10; ++i) {
        press(&m_widget, Qt::Key_F9);
        backwards << translations->currentLanguage();
    }
    QStringList expected = forwards.mid(0, 9);
    std::reverse(expected.begin(), expected.end());
    expected << QStringLiteral("en");
    QCOMPARE(backwards, expected);

    // A key held down switches again with each repeated press; Ctrl+1 returns to English.
    press(&m_widget, Qt::Key_F10);
    press(&m_widget, Qt::Key_F10, Qt::NoModifier, true);
    QCOMPARE(translations->currentLanguage(), forwards.at(1));
    press(&m_widget, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(translations->currentLanguage(), QStringLiteral("en"));

    QVERIFY2(m_widget.keys.isEmpty(), "a hot key reached the widget");
}

void TestGlobalApplication::otherKeysReachTheWidget()
{
    press(&m_widget, Qt::Key_1);
    press(&m_widget, Qt::Key_F8);
    press(&m_widget, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(m_widget.keys, (QList<int>{Qt::Key_1, Qt::Key_F8, Qt::Key_2}));
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), QStringLiteral("en"));
}

void TestGlobalApplication::withoutTheFolderHotKeysAreOrdinaryKeys_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("no debug folder") << "none";
    QTest::newRow("a file named debug") << "file";
}

void TestGlobalApplication::withoutTheFolderHotKeysAreOrdinaryKeys()
{
    QFETCH(QString, entry);
    QVERIFY(prepareDebugEntry(entry));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProbeArgument)});
    const bool finished = child.waitForFinished(30000);
    prepareDebugEntry(QStringLiteral("none"));
    QVERIFY(finished);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("debug 0 keys 3 language"));
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], kProbeArgument) == 0) {
        return probe(argc, argv);
    }
    TestSupport::initTestEnvironment();
    if (!prepareDebugEntry(QStringLiteral("folder"))) {
        qCritical("cannot make the debug folder beside the test");
        return 1;
    }
    GlobalApplication app(argc, argv);
    // Read once, at construction: the folder is not needed any more and must not outlive the test.
    prepareDebugEntry(QStringLiteral("none"));
    TestGlobalApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestGlobalApplication.moc"
