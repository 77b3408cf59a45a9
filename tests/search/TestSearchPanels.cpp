// The search page's status panels and its site-login panel: the footer's loading and retry states, the no-result
// panels' titles by search type, the login panel's pages, and what each looks like.

#include "config/InitSkin.h"
#include "search/RequestLoginWd.h"
#include "search/SearchListNextWd.h"
#include "search/SearchLoadingWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchNoFoundUrl.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/Button.h"
#include "widgets/Pages.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

// Each slot builds its own panel on the stack, so no widget state carries between slots; only
// m_objects and the skin loaded in initTestCase are shared.
class TestSearchPanels : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the application object, so the test environment
    // is ready before any Qt state exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase();
    void footerStates();
    void footerRetryAndHover();
    void noFoundContactOpensHelp();
    void noFoundUrlTitles_data();
    void noFoundUrlTitles();
    void noFoundUrlTitleFollowsLanguageChange();
    void loadingOverlay();
    void loginPanelPages();

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestSearchPanels::initTestCase()
{
    // Every panel needs the app objects and the skin before it is built; if initTestCase fails,
    // QtTest skips all the other slots.
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition);
    QVERIFY(InitSkin());
}

void TestSearchPanels::footerStates()
{
    // A fresh footer is already in its loading state: the spinner is shown and running, and the
    // retry button is hidden.
    SearchListNextWd footer;
    auto *spinner = footer.findChild<StdLoading *>(QStringLiteral("loadingLabel"));
    auto *retry = footer.findChild<Button *>(QStringLiteral("retryBtn"));
    QVERIFY(spinner && retry);
    // Built loading.
    QVERIFY(!spinner->isHidden());
    QVERIFY(retry->isHidden());
    QVERIFY(spinner->isRunning());
    // A fixed size keeps each screenshot the same dimensions from run to run.
    footer.resize(661, 51);
    TestSupport::saveScreenshot(&footer, QStringLiteral("search_footer_loading"));

    // stopLoading and startLoading swap the spinner and the retry button, one visible at a time.
    footer.stopLoading();
    QVERIFY(spinner->isHidden());
    QVERIFY(!retry->isHidden());
    TestSupport::saveScreenshot(&footer, QStringLiteral("search_footer_retry"));
    footer.startLoading();
    QVERIFY(!spinner->isHidden());
    QVERIFY(retry->isHidden());

    // setNothing(false) leaves a hidden footer hidden and a shown footer shown, while
    // setNothing(true) hides a shown footer.
    footer.hide();
    footer.setNothing(false);
    QVERIFY(footer.isHidden());
    footer.show();
    footer.setNothing(false);
    QVERIFY(!footer.isHidden());
    footer.setNothing(true);
    QVERIFY(footer.isHidden());
}

void TestSearchPanels::footerRetryAndHover()
{
    SearchListNextWd footer;
    // The retry state must be active before clicking. Each click emits sRetry once, so two quick
    // clicks count 2.
    footer.stopLoading();
    footer.show();
    QSignalSpy retried(&footer, &SearchListNextWd::sRetry);
    auto *retry = footer.findChild<Button *>(QStringLiteral("retryBtn"));
    QTest::mouseClick(retry, Qt::LeftButton);
    QTest::mouseClick(retry, Qt::LeftButton);
    QCOMPARE(retried.count(), 2);

    auto *title = footer.findChild<QLabel *>(QStringLiteral("retryBtnTitle"));
    QCOMPARE(title->text(), QStringLiteral("Retry"));
    // sEnter and sLeave are emitted directly rather than by moving the mouse, so this checks only
    // that the title's style sheet switches between the two colours.
    emit retry->sEnter();
    QVERIFY(title->styleSheet().contains(QStringLiteral("rgba(28, 141, 252, 1)")));
    emit retry->sLeave();
    QVERIFY(title->styleSheet().contains(QStringLiteral("#9C9C9C")));
}

void TestSearchPanels::noFoundContactOpensHelp()
{
    SearchNoFound panel;
    QCOMPARE(panel.title(), QStringLiteral("No results found"));
    // The ">" is escaped as "&gt;", so the contact text is markup, not plain text.
    QVERIFY(panel.contactText().contains(QStringLiteral("contact us &gt;")));
    // The contact label talks to the Pages singleton: one click gives exactly one sGotoHelp.
    QSignalSpy help(Pages::Instance(), &Pages::sGotoHelp);
    QTest::mouseClick(panel.findChild<StdLabel *>(QStringLiteral("label_contact")), Qt::LeftButton);
    QCOMPARE(help.count(), 1);
    panel.resize(661, 467);
    TestSupport::saveScreenshot(&panel, QStringLiteral("search_no_result_keyword"));
}

void TestSearchPanels::noFoundUrlTitles_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("contactShown");
    // An empty type falls back to the generic title with the contact shown. The three channel
    // types hide the contact, as does account videos, while liked and favorites keep it.
    QTest::newRow("none") << QString() << "No results found" << true;
    QTest::newRow("channel videos") << "yt_channel_videos"
                                    << "This channel has no videos." << false;
    QTest::newRow("channel shorts") << "yt_channel_shorts"
                                    << "This channel has no videos." << false;
    QTest::newRow("channel streams") << "yt_channel_streams"
                                     << "This channel has no videos." << false;
    QTest::newRow("account videos") << "tiktok_account_videos"
                                    << "This user has not published any videos." << false;
    QTest::newRow("account liked") << "tiktok_account_liked"
                                   << "This user's liked videos are private or empty." << true;
    QTest::newRow("account favorites") << "tiktok_account_favorites"
                                       << "This user's favorites are empty." << true;
    // Type matching is case-sensitive: the upper-case channel type gets the generic title.
    QTest::newRow("letter case differs") << "YT_CHANNEL_VIDEOS"
                                         << "No results found" << true;
}

void TestSearchPanels::noFoundUrlTitles()
{
    QFETCH(QString, type);
    SearchNoFoundUrl panel;
    // The contact is switched on first, so the contactShown column records whether setType hides
    // an already-shown contact.
    panel.showLabelContact(true);
    panel.setType(type);
    QTEST(panel.title(), "title");
    QTEST(panel.isContactShown(), "contactShown");
    // Only the empty-type row saves a screenshot, so the data rows produce one image.
    if (type.isEmpty()) {
        panel.resize(661, 467);
        TestSupport::saveScreenshot(&panel, QStringLiteral("search_no_result_link"));
    }
}

void TestSearchPanels::noFoundUrlTitleFollowsLanguageChange()
{
    SearchNoFoundUrl panel;
    // Both the type and a custom contact text are set before the language change. The title is
    // then rebuilt from the type, and the contact stays hidden.
    panel.setType(QStringLiteral("tiktok_account_videos"));
    panel.setContact(QStringLiteral("something else"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers synchronously, so the panel has retranslated before the checks run.
    QCoreApplication::sendEvent(&panel, &change);
    QCOMPARE(panel.title(), QStringLiteral("This user has not published any videos."));
    QVERIFY(!panel.isContactShown());
}

void TestSearchPanels::loadingOverlay()
{
    QWidget page;
    page.resize(664, 500);
    // The page owns the overlay through its parent and deletes it. The animation keeps its 48x48
    // size whatever the overlay's geometry.
    auto *overlay = new SearchLoadingWd(&page);
    overlay->setGeometry(page.rect());
    auto *gif = overlay->findChild<StdLoading *>(QStringLiteral("gif"));
    QVERIFY(gif && gif->isRunning());
    QCOMPARE(gif->size(), QSize(48, 48));
    TestSupport::saveScreenshot(&page, QStringLiteral("search_loading_overlay"));
}

void TestSearchPanels::loginPanelPages()
{
    // A new panel starts on the login page with its default title.
    RequestLoginWd panel;
    panel.resize(600, 553);
    auto *title = panel.findChild<QLabel *>(QStringLiteral("label"));
    QCOMPARE(title->text(), QStringLiteral("This content is private or unavailable"));
    QVERIFY(panel.isLoginPage());
    TestSupport::saveScreenshot(&panel, QStringLiteral("search_login_panel"));

    // The title is changed while the no-access page is showing. Switching back shows the custom
    // title, not the default.
    panel.setLoginWdTitle(QStringLiteral("Other title"));
    panel.switchLoginPage(false);
    QVERIFY(!panel.isLoginPage());
    // setPrivateContent fills label_5 with its first argument and shows label_6.
    panel.setPrivateContent(QStringLiteral("first"), QStringLiteral("second"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("label_5"))->text(), QStringLiteral("first"));
    QVERIFY(!panel.findChild<QLabel *>(QStringLiteral("label_6"))->isHidden());
    TestSupport::saveScreenshot(&panel, QStringLiteral("search_no_access_panel"));
    panel.switchLoginPage(true);
    QCOMPARE(title->text(), QStringLiteral("Other title"));

    // The form's texts come back with a language change; this edition keeps them.
    panel.showMixcloudLab(false);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&panel, &change);
    QCOMPARE(title->text(), QStringLiteral("This content is private or unavailable"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("label_5"))->text(),
        QStringLiteral("Please kindly ask the uploader to grant you access, and"));
    QVERIFY(panel.findChild<QLabel *>(QStringLiteral("mixcloudLab"))->isHidden());

    QSignalSpy login(&panel, &RequestLoginWd::sLogin);
    auto *button = panel.findChild<QPushButton *>(QStringLiteral("loginBtn"));
    // Each click on the login button emits sLogin once.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(login.count(), 2);
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSearchPanels)
#include "TestSearchPanels.moc"
