// The service notice: which notice the URL table and the remembered flag give, the braced link, the escaping of
// the remote texts, and where a click on the link goes.

#include "account/User.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "dialogs/repair_dialog.h"
#include "support/OpenedUrls.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

namespace
{
// Builds a notice entry: an "open" flag plus, only when language is non-empty, a language key
// holding the title, content and button text.
QJsonObject notice(bool open, const QString &language, const QString &content)
{
    QJsonObject entry{{QStringLiteral("title"), QStringLiteral("Downloads are being repaired")},
        {QStringLiteral("content"), content},
        {QStringLiteral("button"), QStringLiteral("Got It")}};
    QJsonObject object{{QStringLiteral("open"), open}};
    if (!language.isEmpty()) {
        object.insert(language, entry);
    }
    return object;
}
} // namespace

class TestRepairDialog : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void whichNotice_data();
    void whichNotice();
    void completedNoticeOnlyOnce();
    void bracedPartsBecomeOneLink();
    void remoteMarkupIsEscaped();
    void linkClicks();

private:
    std::unique_ptr<AppObjects> m_objects;
    TestSupport::OpenedUrls m_urls{{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")}};
};

void TestRepairDialog::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
}

void TestRepairDialog::init()
{
    // Each test starts from the skin, a cleared remembered flag (YoutubeUpdate) and no opened
    // URLs.
    QVERIFY(InitSkin());
    Config::Instance()->setYoutubeUpdate(false);
    m_urls.opened.clear();
}

void TestRepairDialog::whichNotice_data()
{
    QTest::addColumn<QJsonObject>("progress");
    QTest::addColumn<QJsonObject>("completed");
    QTest::addColumn<bool>("flagBefore");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("flagAfter");
    const QString text = QStringLiteral("We are repairing downloads.");
    // An open in-progress notice with an "en" entry is shown and sets the remembered flag.
    QTest::newRow("in progress") << notice(true, QStringLiteral("en"), text) << QJsonObject() << false << true << true;
    // The only entry is "fr", so nothing is shown and the flag stays cleared.
    QTest::newRow("in progress, no entry for the language")
        << notice(true, QStringLiteral("fr"), text) << QJsonObject() << false << false << false;
    QTest::newRow("in progress switched off")
        << notice(false, QStringLiteral("en"), text) << QJsonObject() << false << false << false;
    // A completed notice with open false is shown only while the flag is set, and showing it
    // clears the flag.
    QTest::newRow("completed after an in-progress notice")
        << QJsonObject() << notice(false, QStringLiteral("en"), text) << true << true << false;
    // A completed notice with open true shows nothing and leaves the flag set.
    QTest::newRow("completed with open true: nothing")
        << QJsonObject() << notice(true, QStringLiteral("en"), text) << true << false << true;
    QTest::newRow("completed without an earlier notice")
        << QJsonObject() << notice(false, QStringLiteral("en"), text) << false << false << false;
}

void TestRepairDialog::whichNotice()
{
    QFETCH(QJsonObject, progress);
    QFETCH(QJsonObject, completed);
    QFETCH(bool, flagBefore);
    QFETCH(bool, shown);
    QFETCH(bool, flagAfter);
    // Both table entries are written on every row, so one row's notice never carries over into the
    // next.
    urlInfo.insert(QStringLiteral("fix_dialog_progress"), progress);
    urlInfo.insert(QStringLiteral("fix_dialog_completed"), completed);
    Config::Instance()->setYoutubeUpdate(flagBefore);
    repair_dialog dialog;
    // initContent() returns whether there is a notice to show, and it updates the remembered flag
    // as it decides.
    QCOMPARE(dialog.initContent(), shown);
    QCOMPARE(Config::Instance()->getYoutubeUpdate(), flagAfter);
    if (shown) {
        QCOMPARE(dialog.button()->text(), QStringLiteral("Got It"));
        QVERIFY(dialog.titleLabel()->text().contains(QStringLiteral("Downloads are being repaired")));
        QVERIFY(dialog.contentLabel()->text().contains(QStringLiteral("We are repairing downloads.")));
        // The content is wrapped in a style that sets its colour.
        QVERIFY(dialog.contentLabel()->text().contains(QStringLiteral("color: rgba(16, 20, 23, 0.7)")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TestSupport::saveScreenshot(&dialog, QStringLiteral("dialogs-repair-dialog"));
    }
}

void TestRepairDialog::completedNoticeOnlyOnce()
{
    urlInfo.insert(QStringLiteral("fix_dialog_progress"), QJsonObject());
    urlInfo.insert(
        QStringLiteral("fix_dialog_completed"), notice(false, QStringLiteral("en"), QStringLiteral("Done.")));
    Config::Instance()->setYoutubeUpdate(true);
    repair_dialog first;
    // The first dialog shows the completed notice and clears the flag.
    QVERIFY(first.initContent());
    repair_dialog second;
    // With the flag now cleared, a second dialog shows nothing, so the completed notice appears
    // only once.
    QVERIFY(!second.initContent());

    // The buttons end it: accepted by its button, rejected by the close button.
    first.show();
    first.button()->click();
    // The notice's own button accepts the dialog.
    QCOMPARE(first.result(), int(QDialog::Accepted));
    // Shown again so that the close button has an open dialog to reject.
    first.show();
    first.closeButton()->click();
    QCOMPARE(first.result(), int(QDialog::Rejected));
}

void TestRepairDialog::bracedPartsBecomeOneLink()
{
    // Returns the text inside the first pair of braces, without the braces.
    QCOMPARE(repair_dialog::extractFirstBracedContent(QStringLiteral("Write to {our team} or {us}.")),
        QStringLiteral("our team"));
    // With no braces, the result is a null QString.
    QCOMPARE(repair_dialog::extractFirstBracedContent(QStringLiteral("No braces.")), QString());
    // Each braced part, braces included, is replaced by the given text.
    QCOMPARE(repair_dialog::replaceAllBracedContent(QStringLiteral("a {b} c {d}"), QStringLiteral("%1")),
        QStringLiteral("a %1 c %1"));

    // With contactUs empty, the support e-mail address becomes the link target.
    urlInfo.insert(QStringLiteral("contactUs"), QString());
    urlInfo.insert(QStringLiteral("supportEmail"), QStringLiteral("support@example.test"));
    urlInfo.insert(QStringLiteral("fix_dialog_completed"),
        notice(false, QStringLiteral("en"), QStringLiteral("Fixed. Write to {our team} or {us}.")));
    Config::Instance()->setYoutubeUpdate(true);
    repair_dialog dialog;
    QVERIFY(dialog.initContent());
    const QString content = dialog.contentLabel()->text();
    QCOMPARE(content.count(QStringLiteral("<a ")), 2);
    // Both braced parts become links whose text is the first braced text, " our team ", so "{us}"
    // also shows as that text.
    QCOMPARE(content.count(QStringLiteral("href=\"support@example.test\"> our team </a>")), 2);
    QVERIFY(!content.contains(QLatin1Char('{')));
}

void TestRepairDialog::remoteMarkupIsEscaped()
{
    // Markup in the remote content must come out as text, so the content label holds the escaped
    // form and no live img tag.
    QJsonObject progress = notice(true, QStringLiteral("en"), QStringLiteral("<img src=x onerror=alert(1)> soon"));
    QJsonObject entry = progress.value(QStringLiteral("en")).toObject();
    entry.insert(QStringLiteral("title"), QStringLiteral("<b>Bold</b> title"));
    progress.insert(QStringLiteral("en"), entry);
    urlInfo.insert(QStringLiteral("fix_dialog_progress"), progress);
    repair_dialog dialog;
    QVERIFY(dialog.initContent());
    QVERIFY(dialog.contentLabel()->text().contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt; soon")));
    QVERIFY(!dialog.contentLabel()->text().contains(QStringLiteral("<img")));
    // The title is escaped in the same way as the content.
    QVERIFY(dialog.titleLabel()->text().contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; title")));

    // A link target with a quote cannot leave its attribute.
    urlInfo.insert(QStringLiteral("fix_dialog_progress"), QJsonObject());
    urlInfo.insert(QStringLiteral("contactUs"), QStringLiteral("https://example.test/\"onmouseover=\"x"));
    urlInfo.insert(
        QStringLiteral("fix_dialog_completed"), notice(false, QStringLiteral("en"), QStringLiteral("{Ask}")));
    // The flag must be set for the completed notice to show.
    Config::Instance()->setYoutubeUpdate(true);
    repair_dialog completed;
    QVERIFY(completed.initContent());
    QVERIFY(completed.contentLabel()->text().contains(QStringLiteral("href=\"https://example.test/&quot;onmouseover")));
}

void TestRepairDialog::linkClicks()
{
    repair_dialog dialog;
    // A web address is opened as it stands.
    dialog.contectLink(QStringLiteral("https://example.test/contact"));
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.test/contact"))});

    // Sets the country that the mail body ends with.
    User::Instance()->setUserCountry(QStringLiteral("France"), QStringLiteral("Lyon"));
    m_urls.opened.clear();
    // A bare e-mail address opens a mailto URL with a subject and a prefilled body.
    dialog.contectLink(QStringLiteral("support@example.test"));
    QCOMPARE(m_urls.opened.size(), 1);
    const QUrl mail = m_urls.opened.first();
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), QStringLiteral("support@example.test"));
    const QUrlQuery query(mail);
    QCOMPARE(
        query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Korvane Update Complete"));
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    QVERIFY(body.startsWith(QStringLiteral("Please describe your problem")));
    QVERIFY(body.contains(QStringLiteral("\nProduct: Korvane linux ")));
    // The body names the system with QSysInfo::prettyProductName().
    QVERIFY(body.contains(QStringLiteral("\nOs Version: ") + QSysInfo::prettyProductName()));
    QVERIFY(body.endsWith(QStringLiteral("\nCountry: France")));
    // The whole body is percent-encoded: its line breaks and spaces never reach the address as they stand.
    const QString raw = repair_dialog::supportMailUrl(QStringLiteral("support@example.test"));
    // The raw body starts 6 characters after the index of "&body=", which is that marker's length.
    const QString rawBody = raw.mid(raw.indexOf(QStringLiteral("&body=")) + 6);
    QVERIFY(!rawBody.contains(QLatin1Char(' ')) && !rawBody.contains(QLatin1Char('\n')));
    // %0A is the line break, %3A the colon and %20 the space before the product name.
    QVERIFY(rawBody.contains(QStringLiteral("%0AProduct%3A%20Korvane")));
}

QTEST_MAIN(TestRepairDialog)
#include "TestRepairDialog.moc"
