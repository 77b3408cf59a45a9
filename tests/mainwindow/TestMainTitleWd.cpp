// The title bar: the account area, the clipboard watcher's states with the paste button, the search box, and the
// option menu with the interface languages.

#include "account/User.h"
#include "accountui/UcNormal.h"
#include "app/AppObjects.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/LanguageNotify.h"
#include "config/LinkTranslatorManage.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/SecretStore.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "mainwindow/MainTitleWd.h"
#include "mainwindow/PasteUrlDialog.h"
#include "support/MemorySecretBackend.h"
#include "support/QueuedSpy.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "upgrade/UpgradeChecking.h"
#include "upgrade/UpgradeProgress10Dlg.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/IconRedPointButton.h"
#include "widgets/Pages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Two supported links. initTestCase puts both on the clipboard before the title bar is built.
const QString kVideoA = QStringLiteral("https://www.youtube.com/watch?v=aaa");
const QString kVideoB = QStringLiteral("https://www.youtube.com/watch?v=bbb");
// A link on a site the clipboard watcher does not support.
const QString kUnsupported = QStringLiteral("https://unknown-site.example/page");

void copy(const QString &text)
{
    // Writes the system clipboard; the title bar reads it on its next timeOut tick.
    QGuiApplication::clipboard()->setText(text);
}

// Counts the language notifications every translated widget gets.
class LanguageProbe : public LanguageNotify
{
public:
    void onLanguageChangedNotify() override { ++count; }
    // Each probe starts at zero, so tests compare it with the value read before a change.
    int count = 0;
};
} // namespace

// One window and title bar, built in initTestCase, serve all tests in declaration order. The
// clipboard and language state carry over from test to test; init and cleanup reset only the
// counters, the queued dialog answers and the auto-offer setting. linksAtStartAreNotOffered
// depends on the clipboard set before the title bar existed.
class TestMainTitleWd : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formAndHiddenButtons();
    void windowButtonsActOnTheWindow();
    void accountArea();
    void accountAreaHiddenByEdition();
    void accountPopupPlacement_data();
    void accountPopupPlacement();

    void linksAtStartAreNotOffered();
    void sameLinksInAnotherFormAreOfferedOnce();
    void automaticOfferOff();
    void unsupportedLinksLeaveTheBadge();
    void noSecondDialogWhileOneIsOpen();
    void pasteButtonText_data();
    void pasteButtonText();
    void settingsRequestFromEitherDialog();

    void typingAsksForSuggestions();
    void returnPressed_data();
    void returnPressed();
    void focusExpandsAndReturnCollapses();
    void textFromOutside();
    void shortVideoEdition();

    void optionMenu();
    void languageCheckMark_data();
    void languageCheckMark();
    void everyLanguageLoads();
    void unknownLanguageIsRefused();
    void resizeAppliesOnlyAChangedLanguage();
    void menuEntries();
    void checkForUpdates();

private:
    // Number of paste dialogs answered since init.
    int dialogsOpened() const { return m_opened; }
    // Queues an answer that records the dialog's text and closes it; `during` runs while it is open.
    void answerPasteDialog(const std::function<void(PasteUrlDialog *)> &during = {});
    // The badge is the title bar's "redPoint" child. isVisible needs the window shown, as it is
    // throughout.
    bool badgeShown() const { return m_title->findChild<QWidget *>(QStringLiteral("redPoint"))->isVisible(); }

    std::unique_ptr<AppObjects> m_objects;
    QWidget *m_window = nullptr;
    QWidget *m_container = nullptr;
    MainTitleWd *m_title = nullptr;
    int m_opened = 0;
    // Text the last answered paste dialog showed in parseUrlTextEdit.
    QString m_dialogText;
};

void TestMainTitleWd::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    // The edition's style sheet, as start-up applies it: the screenshots show what the user sees.
    QFile sheet(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // Filled before MainTitleWd is constructed, so the title bar starts with these two links
    // remembered.
    copy(kVideoA + QStringLiteral(" ") + kVideoB);
    m_window = new QWidget;
    m_window->setObjectName(QStringLiteral("MainWindow"));
    m_window->resize(1100, 700);
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_container = new QWidget(m_window);
    m_container->setObjectName(QStringLiteral("mainTitleWd"));
    // Fixed at the 48 px that formAndHiddenButtons expects of the bar.
    m_container->setFixedHeight(48);
    auto *containerLayout = new QVBoxLayout(m_container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new MainTitleWd(m_container);
    m_title->setObjectName(QStringLiteral("titlewd"));
    containerLayout->addWidget(m_title);
    layout->addWidget(m_container);
    // The stretch keeps the title container at the top of the window.
    layout->addStretch(1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainTitleWd::cleanupTestCase()
{
    delete m_window;
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

void TestMainTitleWd::init()
{
    // Per-test counters; answerPasteDialog's answers update them.
    m_opened = 0;
    m_dialogText.clear();
}

void TestMainTitleWd::cleanup()
{
    // Drops answers that were queued but never used; linksAtStartAreNotOffered, for one, queues an
    // answer that no dialog takes.
    DialogRunner::clearAnswers();
    // Turns the automatic offer back on, after tests that switch it off.
    Config::Instance()->setPasteUrlNoAutoClipboard(false);
}

void TestMainTitleWd::answerPasteDialog(const std::function<void(PasteUrlDialog *)> &during)
{
    // The answer runs in place of the dialog's own event loop and gets the dialog. A QVERIFY that
    // fails inside it ends only the answer.
    DialogRunner::setNextAnswer([this, during](QDialog *dialog) {
        auto *paste = qobject_cast<PasteUrlDialog *>(dialog);
        QVERIFY(paste);
        // The open flag has to be set while the dialog is up; sameLinksInAnotherFormAreOfferedOnce
        // checks that it is cleared after.
        QVERIFY(PasteUrlDialog::_bOpen);
        ++m_opened;
        m_dialogText = paste->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText();
        if (during) {
            during(paste);
        }
        // Rejecting closes the dialog without acting on its text.
        paste->reject();
    });
}

void TestMainTitleWd::formAndHiddenButtons()
{
    QCOMPARE(m_title->height(), 48);
    for (const char *name : {"title_searchedit", "title_enterbtn", "title_clearbtn", "title_pasteBtn"}) {
        QVERIFY2(m_title->findChild<QWidget *>(QLatin1String(name)), name);
    }
    QCOMPARE(m_title->findChild<QPushButton *>(QStringLiteral("title_pasteBtn"))->text(), QStringLiteral("Paste URL"));
    QCOMPARE(m_title->searchEditWd()->placeholderText(), QStringLiteral("Search or Paste URL"));
    // The label shows the version string exactly as given.
    m_title->setVersion(QStringLiteral("10.9.5_2025.1"));
    QCOMPARE(m_title->findChild<QLabel *>(QStringLiteral("appVersion"))->text(), QStringLiteral("10.9.5_2025.1"));
    // The help button stays hidden. Linux draws no buttons for a frameless window, so the bar shows its own:
    // minimise, maximise (restore while maximised) and close.
    QVERIFY(!m_title->findChild<QWidget *>(QStringLiteral("title_question_btn"))->isVisible());
    QVERIFY(m_title->hasOwnWindowButtons());
    auto *minimise = m_title->findChild<QPushButton *>(QStringLiteral("title_minbtn"));
    auto *maximise = m_title->findChild<QPushButton *>(QStringLiteral("title_maxbtn"));
    auto *restore = m_title->findChild<QPushButton *>(QStringLiteral("title_resbtn"));
    auto *close = m_title->findChild<QPushButton *>(QStringLiteral("title_closebtn"));
    QVERIFY(m_title->findChild<QWidget *>(QStringLiteral("title_optbtn"))->isVisible());
    QVERIFY(minimise->isVisible() && maximise->isVisible() && close->isVisible());
    QVERIFY(!restore->isVisible());
    // true stands for the maximised state, which swaps the maximise button for the restore button.
    m_title->onWindowShowState(true);
    QVERIFY(restore->isVisible() && !maximise->isVisible());
    m_title->onWindowShowState(false);
    QVERIFY(!restore->isVisible() && maximise->isVisible());

    // Tooltips, pictures and the pointing hand as the edition styles them; no text on the buttons.
    const QList<QPair<QPushButton *, QString>> buttons = {{minimise, QStringLiteral("Minimize")},
        {maximise, QStringLiteral("Maximize")},
        {restore, QStringLiteral("Restore")},
        {close, QStringLiteral("Close")}};
    const QStringList pictures = {QStringLiteral("nav_min"),
        QStringLiteral("nav_max"),
        QStringLiteral("nav_restore"),
        QStringLiteral("nav_close")};
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *button = buttons.at(i).first;
        QVERIFY2(button->toolTip().contains(buttons.at(i).second), qPrintable(button->toolTip()));
        QVERIFY(button->text().isEmpty());
        // Each button is 24 × 24 px and carries its picture only through the style sheet.
        QCOMPARE(button->size(), QSize(24, 24));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        // In the source the doubled backslash leaves a single backslash before @ in the text that
        // is looked for.
        QVERIFY(
            button->styleSheet().contains(QStringLiteral(":/image/title_tool/korv/%1\\@2x.png").arg(pictures.at(i))));
    }
    // The buttons sit at the right end of the bar, after the option button.
    const QWidget *option = m_title->findChild<QWidget *>(QStringLiteral("title_optbtn"));
    // Compares the left edges in the bar's coordinates: option, then minimise, maximise and close,
    // left to right.
    QVERIFY(option->mapTo(m_title, QPoint()).x() < minimise->mapTo(m_title, QPoint()).x());
    QVERIFY(minimise->mapTo(m_title, QPoint()).x() < maximise->mapTo(m_title, QPoint()).x());
    QVERIFY(maximise->mapTo(m_title, QPoint()).x() < close->mapTo(m_title, QPoint()).x());
    // The close button's right edge stays inside the bar.
    QVERIFY(close->mapTo(m_title, QPoint()).x() + close->width() <= m_title->width());
    TestSupport::saveScreenshot(m_title, QStringLiteral("mainwindow-title-bar"));
}

void TestMainTitleWd::windowButtonsActOnTheWindow()
{
    auto *maximise = m_title->findChild<QPushButton *>(QStringLiteral("title_maxbtn"));
    auto *restore = m_title->findChild<QPushButton *>(QStringLiteral("title_resbtn"));
    // Saved so restoring can be checked against the exact geometry from before.
    const QRect normal = m_window->geometry();

    QTest::mouseClick(maximise, Qt::LeftButton);
    QTRY_VERIFY(m_window->isMaximized());
    // Maximised, the frame fills the screen's available area.
    QTRY_COMPARE(m_window->frameGeometry().size(), m_window->screen()->availableGeometry().size());
    QVERIFY(restore->isVisible() && !maximise->isVisible());
    QTest::mouseClick(restore, Qt::LeftButton);
    QTRY_VERIFY(!m_window->isMaximized());
    QTRY_COMPARE(m_window->geometry(), normal);
    QVERIFY(!restore->isVisible() && maximise->isVisible());

    // A double click on the bar's free space maximises and restores as well.
    QWidget *freeSpace = m_title->findChild<QWidget *>(QStringLiteral("widget_3"));
    // y 24 is the middle of the 48 px bar.
    QTest::mouseDClick(freeSpace, Qt::LeftButton, Qt::NoModifier, QPoint(400, 24));
    QTRY_VERIFY(m_window->isMaximized());
    QTest::mouseDClick(freeSpace, Qt::LeftButton, Qt::NoModifier, QPoint(400, 24));
    QTRY_VERIFY(!m_window->isMaximized());
    QTRY_COMPARE(m_window->geometry(), normal);

    QTest::mouseClick(m_title->findChild<QPushButton *>(QStringLiteral("title_minbtn")), Qt::LeftButton);
    QTRY_VERIFY(m_window->isMinimized());
    // The minimised window is restored here for the tests that follow.
    m_window->showNormal();
    QTRY_VERIFY(!m_window->isMinimized());

    // Close closes the window the bar sits in (the main window's close sequence decides what that means).
    QTest::mouseClick(m_title->findChild<QPushButton *>(QStringLiteral("title_closebtn")), Qt::LeftButton);
    QTRY_VERIFY(!m_window->isVisible());
    // Shown again, and the test waits for the exposure that later tests need.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainTitleWd::accountArea()
{
    auto *login = m_title->findChild<QPushButton *>(QStringLiteral("title_login2btn"));
    auto *account = m_title->findChild<QPushButton *>(QStringLiteral("title_userbtn"));
    QCOMPARE(login->text(), QStringLiteral("Login"));
    QVERIFY(login->isVisible());
    QVERIFY(!account->isVisible());
    QSignalSpy loginClicked(m_title, &MainTitleWd::sLoginBtnClicked);
    QTest::mouseClick(login, Qt::LeftButton);
    QCOMPARE(loginClicked.count(), 1);

    // Member type 1 together with the update signal puts the bar in its logged-in state: the
    // account button replaces the login button.
    User::Instance()->m_memberType = 1;
    emit User::Instance()->sUserInfoUpdate(0);
    QVERIFY(!login->isVisible());
    QVERIFY(account->isVisible());
    TestSupport::saveScreenshot(m_title, QStringLiteral("mainwindow-title-bar-logged-in"));
    // Back to logged out, so later tests start from the login button.
    User::Instance()->m_memberType = 0;
    emit User::Instance()->sUserInfoUpdate(1);
    QVERIFY(login->isVisible());
    QVERIFY(!account->isVisible());
}

void TestMainTitleWd::accountAreaHiddenByEdition()
{
    // jsInfo is global edition data; the flag is set back to false below, so the rest of the tests
    // see the account area.
    jsInfo.insert(QStringLiteral("hideUser"), true);
    // The sequence 0, 1, 0 covers both transitions while the flag is set.
    for (int memberType : {0, 1, 0}) {
        User::Instance()->m_memberType = memberType;
        emit User::Instance()->sUserInfoUpdate(memberType);
        QVERIFY(!m_title->findChild<QWidget *>(QStringLiteral("title_login2btn"))->isVisible());
        QVERIFY(!m_title->findChild<QWidget *>(QStringLiteral("title_userbtn"))->isVisible());
    }
    jsInfo.insert(QStringLiteral("hideUser"), false);
    // Re-applies the logged-out state now that the flag is off.
    emit User::Instance()->sUserInfoUpdate(0);
}

void TestMainTitleWd::accountPopupPlacement_data()
{
    QTest::addColumn<int>("windowX");
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    QTest::newRow("reaches past the screen") << 0;
    // Data functions run after initTestCase, so m_window exists; 1100 is its width from
    // initTestCase. The window's right edge lands mid-screen: a 1920 px wide screen gives x =
    // -1100 + 960 = -140.
    QTest::newRow("fits") << -(m_window ? m_window->width() : 1100) + screenWidth / 2;
}

void TestMainTitleWd::accountPopupPlacement()
{
    QFETCH(int, windowX);
    m_window->move(windowX, 0);
    User::Instance()->m_memberType = 1;
    User::Instance()->m_userName = QStringLiteral("Ann");
    emit User::Instance()->sUserInfoUpdate(1);
    auto *account = m_title->findChild<QPushButton *>(QStringLiteral("title_userbtn"));
    QSignalSpy changePwd(m_title, &MainTitleWd::sChangePwd);
    QTest::mouseClick(account, Qt::LeftButton);
    QPointer<UcNormal> popup = m_title->findChild<UcNormal *>();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    const QPoint p = account->mapToGlobal(QPoint(0, 0));
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    // The popup's inclusive right pixel if it sat 160 px left of the button.
    const int right = p.x() - 160 + popup->width() - 1;
    // Shifted left by any overflow. With p.x 1000, a popup width of 300 and a screen width of
    // 1100, right is 1139, the overflow is 39, and x becomes 801.
    const int expectedX = p.x() - 160 - qMax(0, right - screenWidth);
    QCOMPARE(popup->pos(), QPoint(expectedX, p.y() + account->height() + 10));
    if (right > screenWidth) {
        // After the shift, right equals screenWidth by construction, since x + width - 1 = right -
        // (right - screenWidth).
        QCOMPARE(popup->geometry().right(), screenWidth);
    }
    // Change Password is passed on, and the popup goes away.
    QTest::mouseClick(popup->findChild<QPushButton *>(QStringLiteral("changePwdBtn")), Qt::LeftButton);
    QCOMPARE(changePwd.count(), 1);
    // The popup is deleted after the click, so the QPointer turns null later.
    QTRY_VERIFY(!popup);
    User::Instance()->m_memberType = 0;
    emit User::Instance()->sUserInfoUpdate(0);
    // Back at the origin, where the other tests expect the window.
    m_window->move(0, 0);
}

void TestMainTitleWd::linksAtStartAreNotOffered()
{
    // The clipboard held two supported links when the title bar was built.
    QCOMPARE(m_title->pastedUrls(), kVideoA + QStringLiteral("\n") + kVideoB + QStringLiteral("\n"));
    answerPasteDialog();
    // Calls the watcher's tick directly instead of waiting for its timer.
    m_title->timeOut();
    QCOMPARE(dialogsOpened(), 0);
    QVERIFY(!badgeShown());
    // Plain text without links hides the badge too.
    copy(QStringLiteral("just words"));
    m_title->timeOut();
    QCOMPARE(dialogsOpened(), 0);
    QVERIFY(!badgeShown());
}

void TestMainTitleWd::sameLinksInAnotherFormAreOfferedOnce()
{
    const QString first = kVideoB + QStringLiteral(" https://www.youtube.com/watch?v=ccc");
    copy(first);
    answerPasteDialog();
    m_title->timeOut();
    QCOMPARE(dialogsOpened(), 1);
    // The dialog receives the clipboard text as it was copied, separators included.
    QCOMPARE(m_dialogText, first);
    QVERIFY(!PasteUrlDialog::_bOpen);

    // The same links, other order, other separator, a repeat: nothing new.
    copy(QStringLiteral("https://www.youtube.com/watch?v=ccc|") + kVideoB + QStringLiteral(",") + kVideoB);
    answerPasteDialog();
    m_title->timeOut();
    QCOMPARE(dialogsOpened(), 1);
    QVERIFY(!badgeShown());
}

void TestMainTitleWd::automaticOfferOff()
{
    // With the automatic offer off, new links only show the badge.
    Config::Instance()->setPasteUrlNoAutoClipboard(true);
    copy(QStringLiteral("https://www.youtube.com/watch?v=ddd look"));
    answerPasteDialog();
    m_title->timeOut();
    QCOMPARE(dialogsOpened(), 0);
    QVERIFY(badgeShown());
    TestSupport::saveScreenshot(m_title, QStringLiteral("mainwindow-title-bar-badge"));
    // The next tick keeps the badge; the paste button opens the dialog with the whole text.
    m_title->timeOut();
    QVERIFY(badgeShown());
    // The paste button's dialog shows the whole clipboard text, trailing words included.
    QTest::mouseClick(m_title->findChild<QPushButton *>(QStringLiteral("title_pasteBtn")), Qt::LeftButton);
    QCOMPARE(dialogsOpened(), 1);
    QCOMPARE(m_dialogText, QStringLiteral("https://www.youtube.com/watch?v=ddd look"));
    // The links are remembered: the next tick hides the badge.
    m_title->timeOut();
    QVERIFY(!badgeShown());
}

void TestMainTitleWd::unsupportedLinksLeaveTheBadge()
{
    Config::Instance()->setPasteUrlNoAutoClipboard(true);
    copy(QStringLiteral("https://www.youtube.com/watch?v=eee"));
    m_title->timeOut();
    QVERIFY(badgeShown());
    // The remembered links once eee has been seen.
    const QString remembered = m_title->pastedUrls();
    copy(kUnsupported);
    answerPasteDialog();
    // Three ticks with an unsupported link change neither the badge nor the remembered links.
    for (int tick = 0; tick < 3; ++tick) {
        m_title->timeOut();
        QVERIFY(badgeShown());
        QCOMPARE(m_title->pastedUrls(), remembered);
    }
    QCOMPARE(dialogsOpened(), 0);

    // With the badge hidden the unsupported links leave it hidden.
    copy(QStringLiteral("no links"));
    m_title->timeOut();
    copy(kUnsupported);
    m_title->timeOut();
    QVERIFY(!badgeShown());
    QCOMPARE(dialogsOpened(), 0);
}

void TestMainTitleWd::noSecondDialogWhileOneIsOpen()
{
    const QString copiedWhileOpen = QStringLiteral("https://www.youtube.com/watch?v=fff");
    bool badgeWhileOpen = true;
    // Runs while the first dialog is open: copying a new link and ticking twice.
    answerPasteDialog([&](PasteUrlDialog *) {
        copy(copiedWhileOpen);
        // The main window's timer keeps ticking while the dialog runs.
        m_title->timeOut();
        m_title->timeOut();
        badgeWhileOpen = badgeShown();
    });
    // A second answer would show a second dialog.
    answerPasteDialog();
    m_title->onPasteAndQuery();
    QCOMPARE(dialogsOpened(), 1);
    QVERIFY(!badgeWhileOpen);
    // One answer still queued shows that no second dialog was opened.
    QCOMPARE(DialogRunner::pendingAnswers(), 1);
    // What was copied meanwhile is remembered, never offered.
    QCOMPARE(m_title->pastedUrls(), copiedWhileOpen + QStringLiteral("\n"));
    // Once the dialog is closed, the link copied meanwhile is already remembered, so this tick
    // offers nothing.
    m_title->timeOut();
    QCOMPARE(dialogsOpened(), 1);
    QVERIFY(!badgeShown());
}

void TestMainTitleWd::pasteButtonText_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain words") << QStringLiteral("plain words") << QString();
    // Text is passed on when it begins with a link, words after it included.
    QTest::newRow("link and words") << QStringLiteral("https://www.youtube.com/watch?v=g1 and more")
                                    << QStringLiteral("https://www.youtube.com/watch?v=g1 and more");
    QTest::newRow("words before a link") << QStringLiteral("see https://www.youtube.com/watch?v=g1") << QString();
    QTest::newRow("unsupported link") << kUnsupported << kUnsupported;
    QTest::newRow("empty") << QString() << QString();
}

void TestMainTitleWd::pasteButtonText()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    copy(clipboard);
    QPoint start;
    QRect placed;
    // Start point and geometry are read while the dialog is up, before the answer rejects it.
    answerPasteDialog([&](PasteUrlDialog *dialog) {
        start = dialog->animationStartPos();
        placed = dialog->geometry();
    });
    m_title->onPasteAndQuery();
    QCOMPARE(dialogsOpened(), 1);
    QCOMPARE(m_dialogText, shown);
    auto *paste = m_title->findChild<QPushButton *>(QStringLiteral("title_pasteBtn"));
    // The animation starts at local point (50, 15) of the paste button.
    QCOMPARE(start, paste->mapToGlobal(QPoint(50, 15)));
    // Centred over the title container, its middle 315 px below the container's top.
    const QPoint centre = m_container->mapToGlobal(QPoint(m_container->width() / 2, 315));
    // A tolerance of 1 px allows for the rounding of odd sizes: a 1100 px wide container puts the
    // centre at x 550.
    QVERIFY(qAbs(placed.center().x() - centre.x()) <= 1);
    QVERIFY(qAbs(placed.center().y() - centre.y()) <= 1);
}

void TestMainTitleWd::settingsRequestFromEitherDialog()
{
    QSignalSpy settings(m_title, &MainTitleWd::sShowSettingPage);
    // Makes the dialog ask for the settings page; the title bar has to pass the request on.
    auto askForSettings = [](PasteUrlDialog *dialog) { emit dialog->sShowSettingPage(); };
    answerPasteDialog(askForSettings);
    // First through the paste button, then through the automatic offer on a tick with a new link.
    m_title->onPasteAndQuery();
    QCOMPARE(settings.count(), 1);

    copy(QStringLiteral("https://www.youtube.com/watch?v=hhh"));
    answerPasteDialog(askForSettings);
    m_title->timeOut();
    // Two dialogs so far: the one from the button and the one from the tick.
    QCOMPARE(dialogsOpened(), 2);
    QCOMPARE(settings.count(), 2);
}

void TestMainTitleWd::typingAsksForSuggestions()
{
    FocusLineEdit *box = m_title->searchEditWd();
    auto *clear = m_title->findChild<QPushButton *>(QStringLiteral("title_clearbtn"));
    // Suggestions come back from the engine's thread.
    TestSupport::QueuedSpy answers(Brelvox::Instance(), &Brelvox::sAssociate);
    QSignalSpy hide(m_title, &MainTitleWd::showAssociate);

    // Blanks only: no clear button, but the blanks are still sent for suggestions.
    m_title->onSearchKeyword(QStringLiteral("   "));
    QVERIFY(!clear->isVisible());
    // Blanks still count as a request, so the engine answers once.
    QTRY_COMPARE(answers.count(), 1);
    QCOMPARE(hide.count(), 0);

    m_title->onSearchKeyword(QStringLiteral("ab"));
    QVERIFY(clear->isVisible());
    QTRY_COMPARE(answers.count(), 2);

    // Deleting the last character hides the list and asks nothing.
    m_title->onSearchKeyword(QString());
    QCOMPARE(hide.count(), 1);
    // Hiding is signalled with false.
    QCOMPARE(hide.takeFirst().at(0).toBool(), false);
    QVERIFY(!clear->isVisible());
    m_title->onSearchKeyword(QStringLiteral("c"));
    QTRY_COMPARE(answers.count(), 3);
    // Lets pending events run so that a late extra answer would show up in the count.
    QTest::qWait(0);
    QCOMPARE(answers.count(), 3);

    // The clear button empties the box without a signal.
    box->setText(QStringLiteral("c"));
    clear->show();
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(box->text().isEmpty());
    QVERIFY(!clear->isVisible());
    // Clearing sends no showAssociate.
    QCOMPARE(hide.count(), 0);
}

void TestMainTitleWd::returnPressed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("emitted"); // empty: nothing emitted
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks") << QStringLiteral("  \t ") << QString();
    // Outer blanks are dropped and inner runs collapse: "  two   words " becomes "two words".
    QTest::newRow("two words") << QStringLiteral("  two   words ") << QStringLiteral("two words");
    QTest::newRow("link") << QStringLiteral(" https://www.youtube.com/watch?v=x ")
                          << QStringLiteral("https://www.youtube.com/watch?v=x");
}

void TestMainTitleWd::returnPressed()
{
    QFETCH(QString, typed);
    QFETCH(QString, emitted);
    FocusLineEdit *box = m_title->searchEditWd();
    box->setText(typed);
    // Expanded first, so the collapse on Return is something the test can see.
    m_title->focusSearchEditWd(true);
    QSignalSpy search(m_title, &MainTitleWd::searchKeyword);
    QSignalSpy hide(m_title, &MainTitleWd::showAssociate);
    emit box->returnPressed();
    QVERIFY(!m_title->isSearchExpanded());
    // Blank or empty input emits no search at all.
    QCOMPARE(search.count(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty()) {
        QCOMPARE(search.takeFirst().at(0).toString(), emitted);
    }
    // The box keeps what was typed; the list goes 200 ms later.
    QCOMPARE(box->text(), typed);
    QCOMPARE(hide.count(), 0);
    // wait() waits up to five seconds, well beyond the delay.
    QVERIFY(hide.wait());
    QCOMPARE(hide.takeFirst().at(0).toBool(), false);
}

void TestMainTitleWd::focusExpandsAndReturnCollapses()
{
    FocusLineEdit *box = m_title->searchEditWd();
    auto *pasteGroup = m_title->findChild<QWidget *>(QStringLiteral("title_pasteWidget"));
    // Without an active window, setFocus would not give the box keyboard focus.
    QApplication::setActiveWindow(m_window);
    QTRY_COMPARE(QApplication::activeWindow(), m_window);
    TestSupport::QueuedSpy history(Brelvox::Instance(), &Brelvox::sAssociateHistory);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(m_title->isSearchExpanded());
    // Expanded, the box is 420 px wide; collapsed, it is 240 px, and the paste group hides while
    // it is expanded.
    QCOMPARE(box->width(), 420);
    QVERIFY(!pasteGroup->isVisible());
    // Gaining focus asks the engine for the search history once.
    QTRY_COMPARE(history.count(), 1);
    TestSupport::saveScreenshot(m_title, QStringLiteral("mainwindow-title-bar-search"));

    box->setText(QStringLiteral("song"));
    emit box->returnPressed();
    // Return collapses the box but leaves the focus in it; only the click below expands it again.
    QVERIFY(box->hasFocus());
    QVERIFY(!m_title->isSearchExpanded());
    QCOMPARE(box->width(), 240);
    QVERIFY(pasteGroup->isVisible());
    // A click in the box expands it again and asks for the history again.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(m_title->isSearchExpanded());
    QTRY_COMPARE(history.count(), 2);

    m_title->setFocus();
    // Focus moving away collapses the box.
    QTRY_VERIFY(!m_title->isSearchExpanded());
    // Emptied for the tests that follow.
    box->clear();
}

void TestMainTitleWd::textFromOutside()
{
    FocusLineEdit *box = m_title->searchEditWd();
    auto *clear = m_title->findChild<QPushButton *>(QStringLiteral("title_clearbtn"));
    const QString link = QStringLiteral("https://www.youtube.com/watch?v=a-rather-long-identifier&list=PL1");
    m_title->setSearchText(link);
    QCOMPARE(box->text(), link);
    // The long link is shown from its start, cursor at 0.
    QCOMPARE(box->cursorPosition(), 0);
    QVERIFY(clear->isVisible());
    m_title->setSearchText(QStringLiteral("keyword"));
    // Other text leaves the cursor at its end: "keyword" has 7 characters.
    QCOMPARE(box->cursorPosition(), 7);

    m_title->onOtherSearchTextChanged(QString());
    QVERIFY(box->text().isEmpty());
    QVERIFY(!clear->isVisible());
    // Empty text from elsewhere also takes the focus away from the box.
    QVERIFY(!box->hasFocus());

    QStringList order;
    // Records the box's text at the moment the search is emitted.
    connect(m_title, &MainTitleWd::searchKeyword, this, [&](const QString &text) {
        order << QStringLiteral("search:%1 box:%2").arg(text, box->text());
    });
    m_title->onSearchPlaylistUrl(link);
    // The search goes out while the box is still empty; the link is put into the box only
    // afterwards.
    QCOMPARE(order, QStringList{QStringLiteral("search:%1 box:").arg(link)});
    QCOMPARE(box->text(), link);
    // Removes the lambda, which captures locals of this test.
    disconnect(m_title, &MainTitleWd::searchKeyword, this, nullptr);
}

void TestMainTitleWd::shortVideoEdition()
{
    // Saved and put back at the end, because jsInfo is shared by every test.
    const QJsonValue original = jsInfo.value(QStringLiteral("appName"));
    jsInfo.insert(QStringLiteral("appName"), QStringLiteral("Pimbly"));
    QWidget container;
    // Built after the name change, so this title bar is made for that edition.
    MainTitleWd title(&container);
    // The logo label and the app logo are both 44 × 44 px in this edition.
    QCOMPARE(title.findChild<QLabel *>(QStringLiteral("label_logo"))->size(), QSize(44, 44));
    QCOMPARE(title.findChild<QWidget *>(QStringLiteral("appLogo"))->size(), QSize(44, 44));
    // No suggestions in this edition: the history answer, asked for later, arrives without a suggestion answer.
    TestSupport::QueuedSpy suggestions(Brelvox::Instance(), &Brelvox::sAssociate);
    TestSupport::QueuedSpy history(Brelvox::Instance(), &Brelvox::sAssociateHistory);
    title.onSearchKeyword(QStringLiteral("song"));
    title.onSearchEditFocused();
    QTRY_COMPARE(history.count(), 1);
    QCOMPARE(suggestions.count(), 0);
    jsInfo.insert(QStringLiteral("appName"), original);
}

void TestMainTitleWd::optionMenu()
{
    m_title->onOptBtnClicked();
    // The QPointer tracks the menu's deletion when the next click replaces it.
    QPointer<QMenu> menu = m_title->optionMenu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("option_menu"));
    QVERIFY(menu->isVisible());
    QStringList entries;
    for (QAction *action : menu->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(entries,
        (QStringList{QStringLiteral("Language"),
            QStringLiteral("-"),
            QStringLiteral("Settings"),
            QStringLiteral("-"),
            QStringLiteral("Help Center"),
            QStringLiteral("-"),
            QStringLiteral("Check for Updates"),
            QStringLiteral("-"),
            QStringLiteral("About")}));
    // The first entry, Language, holds the language submenu.
    QMenu *languages = menu->actions().constFirst()->menu();
    QCOMPARE(languages->objectName(), QStringLiteral("option_menu_lang"));
    QStringList names;
    for (QAction *action : languages->actions()) {
        if (!action->isSeparator()) {
            names << action->text();
        }
    }
    QCOMPARE(names,
        (QStringList{QStringLiteral("English"),
            QStringLiteral("Italiano"),
            QStringLiteral("Deutsch"),
            QString::fromUtf8("Français"),
            QString::fromUtf8("Português"),
            QStringLiteral("Polski"),
            QString::fromUtf8("Español"),
            QString::fromUtf8("日本語"),
            QString::fromUtf8("한국어"),
            QString::fromUtf8("中文简体"),
            QString::fromUtf8("中文繁體")}));
    // Each language is named in its own script, and some installed font draws every character of it (without one
    // the menu shows boxes).
    const struct {
        const char *name;
        QFontDatabase::WritingSystem system;
    } scripts[] = {
        {"日本語", QFontDatabase::Japanese},
        {"한국어", QFontDatabase::Korean},
        {"中文简体", QFontDatabase::SimplifiedChinese},
        {"中文繁體", QFontDatabase::TraditionalChinese},
    };
    // Lists the installed font families for each writing system.
    const QFontDatabase fonts;
    for (const auto &script : scripts) {
        const QString name = QString::fromUtf8(script.name);
        bool drawn = false;
        for (const QString &family : fonts.families(script.system)) {
            const QFontMetrics metrics{QFont(family)};
            // A family counts only if it draws every character of the name.
            drawn = std::all_of(name.cbegin(), name.cend(), [&metrics](QChar c) { return metrics.inFont(c); });
            if (drawn) {
                break;
            }
        }
        QVERIFY2(drawn, qPrintable(QStringLiteral("no installed font draws %1").arg(name)));
    }
    // Separators between the entries, not after the last.
    QCOMPARE(languages->actions().size(), 21);
    // The submenu's small icon metric, 12 px, sets the size of the icon that languageCheckMark
    // reads as the check mark.
    QCOMPARE(languages->style()->pixelMetric(QStyle::PM_SmallIconSize), 12);
    // Placed from the option button: 140 px to its left, 30 px under its bottom.
    auto *button = m_title->findChild<QPushButton *>(QStringLiteral("title_optbtn"));
    // The option button's coordinates are relative to title_userwd, so the point is mapped from
    // that widget.
    const QPoint expected = m_title->findChild<QWidget *>(QStringLiteral("title_userwd"))
                                ->mapToGlobal(QPoint(button->x() - 140, button->geometry().bottom() + 30));
    // Either within 1 px of the point, or pushed further left, as happens when the menu would run
    // past the screen.
    QVERIFY((menu->pos() - expected).manhattanLength() <= 1 || menu->pos().x() < expected.x());
    TestSupport::saveScreenshot(menu, QStringLiteral("mainwindow-option-menu"));
    // Opened by hand to the right of the menu so it can be captured.
    languages->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
    QVERIFY(QTest::qWaitForWindowExposed(languages));
    TestSupport::saveScreenshot(languages, QStringLiteral("mainwindow-language-menu"));
    languages->hide();

    // Each click builds a new menu; the old one goes with its submenu.
    QPointer<QMenu> oldLanguages = languages;
    m_title->onOptBtnClicked();
    QVERIFY(m_title->optionMenu() != menu);
    // The old menu is deleted later, so the check retries; its submenu goes with it.
    QTRY_VERIFY(!menu);
    QVERIFY(!oldLanguages);
    // A resize hides an open menu.
    QVERIFY(m_title->optionMenu()->isVisible());
    // A resize hides the menu that is open.
    m_window->resize(m_window->width() + 10, m_window->height());
    QTRY_VERIFY(!m_title->optionMenu()->isVisible());
    // Back to the earlier width.
    m_window->resize(m_window->width() - 10, m_window->height());
}

void TestMainTitleWd::languageCheckMark_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked"); // empty: no entry has the mark
    QTest::newRow("nothing saved") << QString() << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Deutsch");
    QTest::newRow("traditional Chinese") << QStringLiteral("zh-tw") << QString::fromUtf8("中文繁體");
    // Swedish and Dutch have no entry; 14 known codes compare with 11 entries in the menu.
    QTest::newRow("Swedish has no entry") << QStringLiteral("sv") << QString();
    QTest::newRow("Dutch has no entry") << QStringLiteral("nl") << QString();
}

void TestMainTitleWd::languageCheckMark()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    // Without the file, nothing is saved, and English carries the mark.
    QFile::remove(StoragePath::UiLanguageFile());
    if (!stored.isEmpty()) {
        // lan stores the code and returns it.
        QCOMPARE(StoragePath::lan(stored), stored);
    }
    m_title->onOptBtnClicked();
    QStringList marked;
    for (QAction *action : m_title->optionMenu()->actions().constFirst()->menu()->actions()) {
        // An entry with an icon is the marked one.
        if (!action->icon().isNull()) {
            marked << action->text();
        }
    }
    QCOMPARE(marked, checked.isEmpty() ? QStringList() : QStringList{checked});
    m_title->optionMenu()->hide();
    // Removed again so that later tests start with nothing saved.
    QFile::remove(StoragePath::UiLanguageFile());
}

void TestMainTitleWd::everyLanguageLoads()
{
    LanguageProbe probe;
    const QStringList codes = StoragePath::knownLanguages();
    // 14 known languages, more than the menu's 11 entries.
    QCOMPARE(codes.size(), 14);
    for (const QString &code : codes) {
        const int before = probe.count;
        m_title->onUseLang(code);
        QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), code);
        // English is stored as an empty value; every other language is stored as its code.
        QCOMPARE(StoragePath::getLang(), code == QLatin1String("en") ? QString() : code);
        // Each change sends exactly one notification.
        QCOMPARE(probe.count, before + 1);
    }
    // Through the menu: the entry's language is applied.
    m_title->onOptBtnClicked();
    const QList<QAction *> entries = m_title->optionMenu()->actions().constFirst()->menu()->actions();
    for (QAction *action : entries) {
        if (action->text() == QString::fromUtf8("中文繁體")) {
            // Triggering the entry applies its language just as onUseLang does.
            action->trigger();
        }
    }
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), QStringLiteral("zh-tw"));
    m_title->optionMenu()->hide();
    // An empty code means English.
    m_title->onUseLang(QString());
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), QStringLiteral("en"));
}

void TestMainTitleWd::unknownLanguageIsRefused()
{
    m_title->onUseLang(QStringLiteral("de"));
    LanguageProbe probe;
    // An unknown code, a code with a path part, and a code with quotes and punctuation.
    for (const QString &code : {QStringLiteral("xx"), QStringLiteral("../de"), QStringLiteral("de');alert(1);//")}) {
        m_title->onUseLang(code);
        QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), QStringLiteral("de"));
        QCOMPARE(StoragePath::getLang(), QStringLiteral("de"));
    }
    // A refused code sends no notification.
    QCOMPARE(probe.count, 0);
    // Back to English for the tests that follow.
    m_title->onUseLang(QStringLiteral("en"));
}

void TestMainTitleWd::resizeAppliesOnlyAChangedLanguage()
{
    m_title->onUseLang(QStringLiteral("fr"));
    LanguageProbe probe;
    for (int step = 1; step <= 5; ++step) {
        m_window->resize(m_window->width() + 1, m_window->height());
        // Waits until the layout has resized the title bar.
        QTRY_COMPARE(m_title->width(), m_window->width());
    }
    // Five resizes with the language unchanged send no notification.
    QCOMPARE(probe.count, 0);

    // The stored language changed elsewhere: the next resize applies it.
    QCOMPARE(StoragePath::lan(QStringLiteral("it")), QStringLiteral("it"));
    m_window->resize(m_window->width() + 1, m_window->height());
    QTRY_COMPARE(LinkTranslatorManage::Instance()->currentLanguage(), QStringLiteral("it"));
    QCOMPARE(probe.count, 1);
    m_title->onUseLang(QStringLiteral("en"));
    // Resets the language and the window size used by the other tests.
    m_window->resize(1100, 700);
}

void TestMainTitleWd::menuEntries()
{
    QSignalSpy settings(m_title, &MainTitleWd::sShowSettingPage);
    QSignalSpy help(Pages::Instance(), &Pages::sGotoHelp);
    QSignalSpy about(Pages::Instance(), &Pages::sOpenAboutDialog);
    m_title->onOptBtnClicked();
    QMenu *menu = m_title->optionMenu();
    // Returns the first top-level action with that text, or null.
    auto entry = [menu](const QString &text) {
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        // Both returns must have the same type for the lambda's return type to be deduced.
        return static_cast<QAction *>(nullptr);
    };
    entry(QStringLiteral("Settings"))->trigger();
    entry(QStringLiteral("Help Center"))->trigger();
    entry(QStringLiteral("About"))->trigger();
    QCOMPARE(settings.count(), 1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(about.count(), 1);
    menu->hide();
}

void TestMainTitleWd::checkForUpdates()
{
    // No package download running: a manual check over the title bar.
    int flag = -1;
    QWidget *parent = nullptr;
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *checking = qobject_cast<UpgradeChecking *>(dialog);
        QVERIFY(checking);
        flag = checking->flag();
        parent = checking->parentWidget();
    });
    m_title->onOptCheckUpdate();
    QCOMPARE(flag, 0);
    // The manual check is parented to the title bar.
    QCOMPARE(parent, m_title);

    // A package download running: its window comes to the front and no check starts.
    auto *progress = new UpgradeProgress10Dlg;
    QVERIFY(!progress->isVisible());
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *checking = qobject_cast<UpgradeChecking *>(dialog);
        QVERIFY(checking);
        flag = checking->flag();
        parent = checking->parentWidget();
    });
    m_title->onOptCheckUpdate();
    QVERIFY(progress->isVisible());
    // flag still holds 0 from the first call, so this passes only if an UpgradeChecking dialog is
    // answered again, now with a non-zero flag and no parent.
    QVERIFY(flag != 0);
    QCOMPARE(parent, nullptr);
    // Unparented, so the test deletes it.
    delete progress;
}

QTEST_MAIN(TestMainTitleWd)
#include "TestMainTitleWd.moc"
