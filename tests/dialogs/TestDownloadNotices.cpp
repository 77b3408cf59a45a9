// The download-complete card and the large-download banner: where the card stands, what "Click to check >" does,
// how it ends, and the banner's height per language.

#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "data/Config.h"
#include "dialogs/DownloadCompleteTips.h"
#include "dialogs/DownloadWarningWd.h"
#include "mainwindow/MainWindow.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/Pages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Qt Test case for DownloadCompleteTips and DownloadWarningWd, sharing one MainWindow across
// tests.
class TestDownloadNotices : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void completeCardPlacement();
    void completeCardCoversNoControl();
    void checkBringsUpTheDownloadedPage();
    void closeButtonEndsTheCard();
    void bannerHeight_data();
    void bannerHeight();
    void bannerCloseOnlyHides();

private:
    std::unique_ptr<AppObjects> m_objects;
    MainWindow *m_main = nullptr;
};

void TestDownloadNotices::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    m_main = new MainWindow;
    // Slots run in declaration order and change this window's state: completeCardCoversNoControl
    // sizes it to the whole available area, and checkBringsUpTheDownloadedPage minimises it.
    m_main->show();
}

void TestDownloadNotices::cleanupTestCase()
{
    delete m_main;
}

void TestDownloadNotices::completeCardPlacement()
{
    // QPointer becomes null if the card deletes itself; it has WA_DeleteOnClose set.
    QPointer<DownloadCompleteTips> card = new DownloadCompleteTips(nullptr);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // With no parent, the card is expected at the top right of the available area; a 1920-wide
    // area starting at x 0 has right() 1919, so x is 1581.
    QCOMPARE(card->pos(), QPoint(available.right() - 338, available.top()));
    QCOMPARE(card->windowFlags(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QVERIFY(card->testAttribute(Qt::WA_DeleteOnClose));
    // The card's close timer is expected to run for 5000 ms.
    QCOMPARE(card->findChild<QTimer *>(QStringLiteral("closeTimer"))->interval(), 5000);
    QCOMPARE(card->findChild<QLabel *>(QStringLiteral("complete"))->text(), QStringLiteral("File download completed."));
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    TestSupport::saveScreenshot(card, QStringLiteral("dialogs-downloadcompletetips"));
    delete card;
}

void TestDownloadNotices::completeCardCoversNoControl()
{
    // The card the middle area shows over a window as large as the screen (maximised, or a desktop that leaves no
    // corner free): no button, drop-down or field of the window lies under it, on the home page nor on the
    // downloading page with its "Max download tasks" box.
    Config::Instance()->setSettingShowNotificationWhenDownloaded(true);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    m_main->showNormal();
    // The window fills the whole available area, so no screen corner is left free for the card.
    m_main->setGeometry(available);
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QWidget *mid = m_main->findChild<QWidget *>(QStringLiteral("mainMidWd"));
    for (const char *page : {"home", "downloading"}) {
        if (qstrcmp(page, "downloading") == 0) {
            m_main->findChild<QAbstractButton *>(QStringLiteral("mid_downloadingbtn"))->click();
            QTRY_VERIFY_WITH_TIMEOUT(
                m_main->findChild<QComboBox *>(QStringLiteral("maxDownloadTasksCombo"))->isVisible(), 5000);
        }
        // Called by name through the meta-object system; this returns false if mainMidWd has no
        // invocable member of that name.
        QVERIFY(QMetaObject::invokeMethod(mid, "onAllTaskFinished"));
        QPointer<DownloadCompleteTips> card;
        // The card is a separate top-level window, so it is found among the top-level widgets; if
        // there is more than one, the last match wins.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<DownloadCompleteTips *>(widget)) {
                card = found;
            }
        }
        QVERIFY(card);
        QVERIFY(QTest::qWaitForWindowExposed(card));
        auto *shown = card->findChild<QWidget *>(QStringLiteral("background"));
        // The global rectangle of the "background" child is taken as the visible card.
        const QRect cardRect(shown->mapToGlobal(QPoint(0, 0)), shown->size());
        QVERIFY(available.contains(cardRect));
        int controls = 0;
        for (QWidget *control : m_main->findChildren<QWidget *>()) {
            const bool isControl = qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
                || qobject_cast<QLineEdit *>(control);
            // Skips widgets that are not controls, controls that are hidden, and controls that
            // belong to another window.
            if (!isControl || !control->isVisible() || control->window() != m_main) {
                continue;
            }
            ++controls;
            const QRect rect(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(!rect.intersects(cardRect),
                qPrintable(
                    QStringLiteral("%1 page: the card covers %2").arg(QLatin1String(page), control->objectName())));
        }
        // Requires more than five controls to be found, so the overlap check cannot pass with
        // nothing compared.
        QVERIFY(controls > 5);
        TestSupport::saveScreenshot(
            m_main, {card.data()}, QStringLiteral("dialogs-downloadcompletetips-over-%1").arg(QLatin1String(page)));
        // Each card is deleted before the next page, so the next search finds only the new one.
        delete card;
    }

    // With a corner of the screen free, the card takes it, the top-right one first.
    const QSize size(338, 94);
    const QRect screen(0, 0, 1600, 1000);
    const QRect quiet(0, 60, 400, 500);
    // This window spans x 300–1323 and y 200–859, so the top-right corner is free: x = 1599 - 338
    // = 1261 and y = 0.
    QCOMPARE(DownloadCompleteTips::clearPosition(screen, size, 11, QRect(300, 200, 1024, 660), quiet),
        QPoint(1599 - 338, 0));
    // This window covers x 600–1599 and y 0–659, which blocks the top right, so the card goes to
    // the bottom right: y = 1000 - 94 = 906.
    QCOMPARE(DownloadCompleteTips::clearPosition(screen, size, 11, QRect(600, 0, 1000, 660), quiet),
        QPoint(1599 - 338, 1000 - 94));
    // The window covers the whole screen, so the quiet rect is used: x 0, with the card's bottom
    // at the rect's bottom, 60 + 500 = 560, so y = 560 - 94 = 466.
    QCOMPARE(
        DownloadCompleteTips::clearPosition(screen, size, 11, QRect(0, 0, 1600, 1000), quiet), QPoint(0, 560 - 94));
}

void TestDownloadNotices::checkBringsUpTheDownloadedPage()
{
    // The window is minimised first, so the test can see that clicking the card restores it.
    m_main->showMinimized();
    QTRY_VERIFY(m_main->isMinimized());
    // The card the middle area shows when the last download finished, with the notification setting on.
    Config::Instance()->setSettingShowNotificationWhenDownloaded(true);
    QWidget *mid = m_main->findChild<QWidget *>(QStringLiteral("mainMidWd"));
    QVERIFY(mid);
    QVERIFY(QMetaObject::invokeMethod(mid, "onAllTaskFinished"));
    QPointer<DownloadCompleteTips> card;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<DownloadCompleteTips *>(widget)) {
            card = found;
        }
    }
    QVERIFY(card);
    // The spy is created before the click, so it can see the single sGotoDownloaded emission.
    QSignalSpy downloaded(Pages::Instance(), &Pages::sGotoDownloaded);
    card->findChild<QPushButton *>(QStringLiteral("downloadcompletetips_checkBtn"))->click();
    QCOMPARE(downloaded.count(), 1);
    QVERIFY(!m_main->isMinimized());
    QVERIFY(m_main->isVisible());
    // QTRY waits because WA_DeleteOnClose deletes the card with deleteLater, after control returns
    // to the event loop.
    QTRY_VERIFY(card.isNull());
}

void TestDownloadNotices::closeButtonEndsTheCard()
{
    QPointer<DownloadCompleteTips> card = new DownloadCompleteTips(nullptr);
    card->show();
    QSignalSpy downloaded(Pages::Instance(), &Pages::sGotoDownloaded);
    card->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QTRY_VERIFY(card.isNull());
    // Closing the card must not emit sGotoDownloaded.
    QCOMPARE(downloaded.count(), 0);
}

void TestDownloadNotices::bannerHeight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    // fixed78 rows expect a height of exactly 78 at any width; the other rows expect a height that
    // follows the wrapped text.
    QTest::addColumn<bool>("fixed78");
    QTest::newRow("French, wide") << QStringLiteral("fr") << 1200 << true;
    QTest::newRow("German, narrow") << QStringLiteral("de") << 500 << true;
    QTest::newRow("English, wide") << QStringLiteral("en") << 1200 << false;
    QTest::newRow("English, narrow") << QStringLiteral("en") << 400 << false;
    QTest::newRow("Japanese") << QStringLiteral("ja") << 900 << false;
}

void TestDownloadNotices::bannerHeight()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    QFETCH(bool, fixed78);
    // The language is switched for the whole application, and reset to English at the end of each
    // row.
    LinkTranslatorManage::Instance()->changeLanguage(language);
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), language);
    QWidget window;
    window.resize(width, 400);
    auto *banner = new DownloadWarningWd(&window);
    // The banner starts 52 tall; the height read after showing is the one it settled on.
    banner->setGeometry(0, 300, width, 52);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int settled = banner->height();
    // Passes over an unchanged width keep the height: it follows the text, never the banner's own height.
    for (int round = 0; round < 3; ++round) {
        // Repeated resets at the same width must not drift; for example, they must not add the 22
        // margin again each time.
        banner->resetHeight();
        QCOMPARE(banner->height(), settled);
    }
    if (fixed78) {
        QCOMPARE(settled, 78);
    } else {
        QLabel *label = banner->textLabel();
        // The label is expected to be 94 narrower than the banner; at 1200 wide that gives 1106.
        QTRY_COMPARE(label->width(), width - 94);
        // Height = max(text height, 44) + 22, so it is at least 66: text needing 36 px gives 66,
        // and text needing 60 px gives 82.
        QCOMPARE(settled, qMax(label->heightForWidth(label->width()), 44) + 22);
        QVERIFY(settled >= 66);
        // The wrapped text fits the label.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }
    // The banner speaks the chosen language.
    QVERIFY(!banner->textLabel()->text().isEmpty());
    // Only the English text is expected to start with this phrase, which shows the label was
    // translated.
    QCOMPARE(banner->textLabel()->text().startsWith(QStringLiteral("For YouTube download")),
        language == QLatin1String("en"));
    // Only the wide English row saves a screenshot.
    if (language == QLatin1String("en") && width == 1200) {
        TestSupport::saveScreenshot(&window, QStringLiteral("dialogs-downloadwarningwd"));
    }
    // Restores English, so the rows and tests that follow start in a known language.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
}

void TestDownloadNotices::bannerCloseOnlyHides()
{
    QWidget window;
    window.resize(900, 400);
    QPointer<DownloadWarningWd> banner = new DownloadWarningWd(&window);
    window.show();
    QVERIFY(banner->isVisible());
    // The close button only hides the banner; the QPointer stays non-null, and the banner can be
    // shown again.
    banner->closeButton()->click();
    QVERIFY(banner && !banner->isVisible());
    banner->show();
    QVERIFY(banner->isVisible());

    // A language change sets the text and the height again.
    banner->textLabel()->clear();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(banner, &change);
    QVERIFY(!banner->textLabel()->text().isEmpty());
}

QTEST_MAIN(TestDownloadNotices)
#include "TestDownloadNotices.moc"
