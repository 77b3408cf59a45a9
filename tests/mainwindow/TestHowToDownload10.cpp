// The search-box guide: laid over the main window, its help link, its texts after a language switch.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "data/SecretStore.h"
#include "mainwindow/HowToDownload10.h"
#include "mainwindow/MainWindow.h"
#include "support/MemorySecretBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/StdLabel.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Each case builds its own guide as a child of one MainWindow that initTestCase creates and
// cleanupTestCase deletes, so a guide a case does not delete stays alive until the end of the run.
class TestHowToDownload10 : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls a static initMain before it creates the application object, so the test
    // environment is set up before any widget exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_mainWindow; }
    void coversTheMainWindow();
    void buttonsClose_data();
    void buttonsClose();
    void helpLinkAsksBeforeClosing();
    void languageSwitchResetsTexts();

private:
    // Released when the test object is destroyed, which comes after cleanupTestCase has already
    // deleted the window.
    std::unique_ptr<AppObjects> m_objects;
    // Owned by the test: created in initTestCase and deleted in cleanupTestCase; if a QVERIFY in
    // initTestCase fails first it stays null, and deleting null does nothing.
    MainWindow *m_mainWindow = nullptr;
};

void TestHowToDownload10::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    m_mainWindow = new MainWindow;
    m_mainWindow->setGeometry(30, 40, 1024, 660);
}

void TestHowToDownload10::coversTheMainWindow()
{
    // Checked before it is shown: position, size, flags and child geometry must already be right
    // after construction.
    auto *guide = new HowToDownload10(m_mainWindow);
    QCOMPARE(guide->pos(), m_mainWindow->pos());
    QCOMPARE(guide->size(), QSize(1024, 682));
    QVERIFY(guide->isModal());
    QVERIFY(guide->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(guide->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(guide->findChild<QPushButton *>(QStringLiteral("closeBtn"))->pos(), QPoint(20, 20));
    auto *background = guide->findChild<QWidget *>(QStringLiteral("background"));
    QCOMPARE(background->size(), QSize(924, 538));
    QCOMPARE(guide->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("How to Download?"));
    QCOMPARE(guide->findChild<QPushButton *>(QStringLiteral("howtodownload_gotitBtn"))->geometry(),
        QRect(355, 412, 214, 40));
    guide->show();
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    // The panel sits in the middle, the rest of the window is dimmed.
    QCOMPARE(background->x(), (guide->width() - background->width()) / 2);
    // Pixel (5, 5) lies outside the panel: a 924-wide panel centred in 1024 starts at x = (1024 -
    // 924) / 2 = 50, so that pixel shows the dimmed cover with alpha 127.
    const QImage image = guide->grab().toImage();
    QCOMPARE(image.pixelColor(5, 5).alpha(), 127);
    TestSupport::saveScreenshot(guide, QStringLiteral("mainwindow-how-to-download"));
    // Deleted here; as a child of the main window it would otherwise stay until cleanupTestCase.
    delete guide;
}

void TestHowToDownload10::buttonsClose_data()
{
    // Each row names a button by object name; both buttons must close the guide without asking for
    // the help centre.
    QTest::addColumn<QString>("button");
    QTest::newRow("close") << QStringLiteral("closeBtn");
    QTest::newRow("got it") << QStringLiteral("howtodownload_gotitBtn");
}

void TestHowToDownload10::buttonsClose()
{
    QFETCH(QString, button);
    // The QPointer turns null when the guide is deleted, which lets the case wait for the deletion
    // that the click schedules.
    QPointer<HowToDownload10> guide = new HowToDownload10(m_mainWindow);
    QSignalSpy help(guide.data(), &HowToDownload10::sOpenHelpCenter);
    guide->show();
    QTest::mouseClick(guide->findChild<QPushButton *>(button), Qt::LeftButton);
    // Right after the click the guide is either gone already or at least hidden; QTRY_VERIFY then
    // runs the event loop until it is deleted.
    QVERIFY(!guide || !guide->isVisible());
    QTRY_VERIFY(!guide);
    QCOMPARE(help.count(), 0);
}

void TestHowToDownload10::helpLinkAsksBeforeClosing()
{
    QPointer<HowToDownload10> guide = new HowToDownload10(m_mainWindow);
    guide->show();
    // Set from inside the signal: true proves sOpenHelpCenter is emitted while the guide is still
    // on screen, before it hides and is deleted.
    bool visibleWhenAsked = false;
    connect(guide.data(), &HowToDownload10::sOpenHelpCenter, this, [&] { visibleWhenAsked = guide->isVisible(); });
    auto *link = guide->findChild<StdLabel *>(QStringLiteral("stillHaveQuestionLabel"));
    QCOMPARE(link->text(), HowToDownload10::helpCenterText());
    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(visibleWhenAsked);
    QTRY_VERIFY(!guide);
}

void TestHowToDownload10::languageSwitchResetsTexts()
{
    auto *guide = new HowToDownload10(m_mainWindow);
    // Every text is overwritten first, so the checks below prove that the LanguageChange handler
    // sets each one again rather than leaving the old values.
    guide->setLabel1Text(QStringLiteral("one"));
    guide->setLabel2Text(QStringLiteral("two"));
    guide->setLabel3Text(QStringLiteral("three"));
    guide->setHelpText(QStringLiteral("help"));
    // What Qt sends every widget when a translation is installed (the shipped catalogues are still empty, and
    // Qt announces no empty one).
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent delivers the event synchronously, so the labels are updated before the next line
    // reads them.
    QCoreApplication::sendEvent(guide, &languageChange);
    QCOMPARE(guide->findChild<QLabel *>(QStringLiteral("howtodl_label1"))->text(),
        QStringLiteral("Search by keywords or paste URLs. Then, click on the Search button."));
    QCOMPARE(guide->findChild<QLabel *>(QStringLiteral("howtodl_label2"))->text(),
        QStringLiteral("Tip 1. Click \"MP3\" or \"MP4\" button to download directly according to your Settings."));
    QCOMPARE(guide->findChild<QLabel *>(QStringLiteral("howtodl_label3"))->text(),
        QStringLiteral("Tip 2. Click \"Download\" button to select formats and quality, and download."));
    QCOMPARE(guide->findChild<QLabel *>(QStringLiteral("stillHaveQuestionLabel"))->text(),
        HowToDownload10::helpCenterText());
    delete guide;
}

// A Q_OBJECT class declared in a .cpp needs the moc output included below it.
QTEST_MAIN(TestHowToDownload10)
#include "TestHowToDownload10.moc"
