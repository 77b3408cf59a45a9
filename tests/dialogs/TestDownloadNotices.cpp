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

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestDownloadNotices : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void completeCardPlacement();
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
    m_main->show();
}

void TestDownloadNotices::cleanupTestCase()
{
    delete m_main;
}

void TestDownloadNotices::completeCardPlacement()
{
    QPointer<DownloadCompleteTips> card = new DownloadCompleteTips(nullptr);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(card->pos(), QPoint(available.right() - 338, available.top()));
    QCOMPARE(card->windowFlags(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QVERIFY(card->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(card->findChild<QTimer *>(QStringLiteral("closeTimer"))->interval(), 5000);
    QCOMPARE(card->findChild<QLabel *>(QStringLiteral("complete"))->text(), QStringLiteral("File download completed."));
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card));
    TestSupport::saveScreenshot(card, QStringLiteral("dialogs-downloadcompletetips"));
    delete card;
}

void TestDownloadNotices::checkBringsUpTheDownloadedPage()
{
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
    QSignalSpy downloaded(Pages::Instance(), &Pages::sGotoDownloaded);
    card->findChild<QPushButton *>(QStringLiteral("downloadcompletetips_checkBtn"))->click();
    QCOMPARE(downloaded.count(), 1);
    QVERIFY(!m_main->isMinimized());
    QVERIFY(m_main->isVisible());
    QTRY_VERIFY(card.isNull());
}

void TestDownloadNotices::closeButtonEndsTheCard()
{
    QPointer<DownloadCompleteTips> card = new DownloadCompleteTips(nullptr);
    card->show();
    QSignalSpy downloaded(Pages::Instance(), &Pages::sGotoDownloaded);
    card->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QTRY_VERIFY(card.isNull());
    QCOMPARE(downloaded.count(), 0);
}

void TestDownloadNotices::bannerHeight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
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
    LinkTranslatorManage::Instance()->changeLanguage(language);
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), language);
    QWidget window;
    window.resize(width, 400);
    auto *banner = new DownloadWarningWd(&window);
    banner->setGeometry(0, 300, width, 52);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int settled = banner->height();
    // Passes over an unchanged width keep the height: it follows the text, never the banner's own height.
    for (int round = 0; round < 3; ++round) {
        banner->resetHeight();
        QCOMPARE(banner->height(), settled);
    }
    if (fixed78) {
        QCOMPARE(settled, 78);
    } else {
        QLabel *label = banner->textLabel();
        QTRY_COMPARE(label->width(), width - 94);
        QCOMPARE(settled, qMax(label->heightForWidth(label->width()), 44) + 22);
        QVERIFY(settled >= 66);
        // The wrapped text fits the label.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }
    QVERIFY(banner->textLabel()->text().startsWith(QStringLiteral("For YouTube download")));
    if (language == QLatin1String("en") && width == 1200) {
        TestSupport::saveScreenshot(&window, QStringLiteral("dialogs-downloadwarningwd"));
    }
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
}

void TestDownloadNotices::bannerCloseOnlyHides()
{
    QWidget window;
    window.resize(900, 400);
    QPointer<DownloadWarningWd> banner = new DownloadWarningWd(&window);
    window.show();
    QVERIFY(banner->isVisible());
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
