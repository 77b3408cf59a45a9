// The About box: its texts from the edition, the platforms line, the update-check flag, Escape, the Learn More
// link in its three forms, the close button's place and the re-translation.

#include "config/AppColor.h"
#include "config/AppInfo.h"
#include "config/InitSkin.h"
#include "dialogs/AboutDialog.h"
#include "support/OpenedUrls.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/Pages.h"
#include "widgets/StdLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Each test builds an AboutDialog over shared application objects and inspects its named children,
// the signals it emits and the URLs recorded in m_urls.
class TestAboutDialog : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void textsFromTheEdition();
    void platformsLineWithHiddenUser();
    void checkForUpdatesAndEscape();
    void learnMore_data();
    void learnMore();
    void closeButtonStaysInTheCorner();

private:
    // Built once in initTestCase and kept for every test in the case.
    std::unique_ptr<AppObjects> m_objects;
    // Registered for the http and https schemes; its opened list is compared with the URLs the
    // dialog is expected to open.
    TestSupport::OpenedUrls m_urls{{QStringLiteral("http"), QStringLiteral("https")}};
};

void TestAboutDialog::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
}

// init runs before each test function: it reloads the skin and clears the recorded URLs, so one
// row's URL cannot count in the next.
void TestAboutDialog::init()
{
    QVERIFY(InitSkin());
    m_urls.opened.clear();
}

void TestAboutDialog::textsFromTheEdition()
{
    AboutDialog dialog;
    // The texts are compared with the edition data held by AppInfo, not with fixed version
    // strings.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("Korvane"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelVersion"))->text(), AppInfo::Instance()->appVersion());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelDate"))->text(), AppInfo::Instance()->appUpgradeDate());
    const QString line = dialog.findChild<StdLabel *>(QStringLiteral("learnMoreLabel"))->text();
    QVERIFY(line.contains(QStringLiteral("Korvane is available on Windows, macOS and Android.")));
    QVERIFY(line.contains(QStringLiteral("color:rgba(28, 141, 252, 1)")));
    // 80 pixels shorter than the form and its shadow band.
    QCOMPARE(dialog.size(), QSize(427, 420));
    QCOMPARE(dialog.captionHeight(), 365);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The screenshot is taken only after the window is exposed, so it holds the painted dialog.
    TestSupport::saveScreenshot(&dialog, QStringLiteral("dialogs-aboutdialog"));
}

void TestAboutDialog::platformsLineWithHiddenUser()
{
    // hideUser is expected to drop Android from the platforms line, leaving only "Windows, macOS".
    jsInfo.insert(QStringLiteral("hideUser"), true);
    jsInfo.insert(QStringLiteral("appName"), QStringLiteral("Korv <b>Pro</b>"));
    AboutDialog dialog;
    const QString line = dialog.platformsText();
    QVERIFY(line.contains(QStringLiteral("is available on Windows, macOS. ")));
    QVERIFY(!line.contains(QStringLiteral("Android")));
    // A name with markup shows as text, never as markup.
    QVERIFY(line.contains(QStringLiteral("Korv &lt;b&gt;Pro&lt;/b&gt;")));
    // The link colour comes from AppColor's button colour, not from the fixed rgba seen in the
    // default edition.
    QVERIFY(line.contains(QStringLiteral("color: %1;").arg(AppColor::Instance()->appButton())));

    // A language change keeps every value and sets the line again.
    dialog.findChild<StdLabel *>(QStringLiteral("learnMoreLabel"))->clear();
    dialog.findChild<QLabel *>(QStringLiteral("labelVersion"))->setText(QStringLiteral("1.2.3"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(dialog.findChild<StdLabel *>(QStringLiteral("learnMoreLabel"))->text(), line);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelVersion"))->text(), QStringLiteral("1.2.3"));
    // label_3 is set again by the retranslation, while the version label keeps the text the test
    // put there.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_3"))->text(), QStringLiteral("Version:"));
}

void TestAboutDialog::checkForUpdatesAndEscape()
{
    // Three dialogs cover three ways of closing; only the update button sets m_bCheckUpdate, and
    // every way hides the dialog.
    AboutDialog checked;
    checked.show();
    QVERIFY(!checked.m_bCheckUpdate);
    checked.findChild<QPushButton *>(QStringLiteral("checkUpdateBtn"))->click();
    QVERIFY(checked.m_bCheckUpdate);
    QVERIFY(!checked.isVisible());

    AboutDialog escaped;
    escaped.show();
    QVERIFY(QTest::qWaitForWindowExposed(&escaped));
    QTest::keyClick(&escaped, Qt::Key_Escape);
    QVERIFY(!escaped.isVisible());
    QVERIFY(!escaped.m_bCheckUpdate);

    AboutDialog closed;
    closed.show();
    closed.findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QVERIFY(!closed.isVisible());
    QVERIFY(!closed.m_bCheckUpdate);
}

// Without OEM the product page opens externally and the dialog closes. With OEM and the system
// browser the partner page opens externally and the dialog stays. With OEM and no system browser
// nothing opens externally; Pages::sBrowseUrl carries the page instead.
void TestAboutDialog::learnMore_data()
{
    QTest::addColumn<bool>("oem");
    QTest::addColumn<bool>("systemBrowser");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("browsed");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("product page") << false << false << QStringLiteral("https://www.korvane.invalid/youtube-downloader/")
                                  << QString() << false;
    QTest::newRow("partner page, system browser")
        << true << true << QStringLiteral("https://partner.example.test/product") << QString() << true;
    QTest::newRow("partner page, own browser")
        << true << false << QString() << QStringLiteral("https://partner.example.test/product") << true;
}

void TestAboutDialog::learnMore()
{
    QFETCH(bool, oem);
    QFETCH(bool, systemBrowser);
    QFETCH(QString, opened);
    QFETCH(QString, browsed);
    QFETCH(bool, staysOpen);
    // The settings are put in urlInfo before the dialog is built, so the dialog finds them when it
    // reads them.
    urlInfo.insert(QStringLiteral("useOemSitePage"), oem);
    urlInfo.insert(QStringLiteral("useSysBrowseOemSitePage"), systemBrowser);
    urlInfo.insert(QStringLiteral("oemProductPage"), QStringLiteral("https://partner.example.test/product"));
    AboutDialog dialog;
    dialog.show();
    // The spy starts after show, so it counts only emissions caused by the click.
    QSignalSpy browse(Pages::Instance(), &Pages::sBrowseUrl);
    QTest::mouseClick(dialog.findChild<StdLabel *>(QStringLiteral("learnMoreLabel")), Qt::LeftButton);
    QCOMPARE(m_urls.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    QCOMPARE(browse.count(), browsed.isEmpty() ? 0 : 1);
    if (!browsed.isEmpty()) {
        QCOMPARE(browse.first().at(0).toString(), browsed);
        // The second signal argument is expected to be false for this link.
        QCOMPARE(browse.first().at(1).toBool(), false);
    }
    QCOMPARE(dialog.isVisible(), staysOpen);
}

void TestAboutDialog::closeButtonStaysInTheCorner()
{
    AboutDialog dialog;
    dialog.show();
    dialog.resize(500, 520);
    // After a resize to 500 x 520 the close button is still expected at (20, 20) in its parent.
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"))->pos(), QPoint(20, 20));
}

// QTEST_MAIN creates a full application because the tests show widgets.
QTEST_MAIN(TestAboutDialog)
#include "TestAboutDialog.moc"
