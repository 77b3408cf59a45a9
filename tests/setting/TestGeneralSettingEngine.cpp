// Clearing the cache with the real browser running (Qt WebEngine, headless, pages from a loopback server): the
// browser drops its HTTP cache in the background, and the page reports what went only once it has, with the line
// showing the size left on disk.

#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/DialogRunner.h"
#include "qcef/QCefContext.h"
#include "setting/GeneralSetting.h"
#include "support/HttpTestServer.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/WebCache.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>

#include <memory>

using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
const int kWait = 30000;
const int kBlobs = 8;
const qint64 kBlobBytes = 384 * 1024;

// The first "<number> MB" of a text, in bytes (two decimals, as the page writes it).
qint64 megabytesIn(const QString &text)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(\\d+\\.\\d\\d) MB")).match(text);
    return match.hasMatch() ? qint64(match.captured(1).toDouble() * 1048576.0) : -1;
}
} // namespace

class TestGeneralSettingEngine : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void clearingTellsWhatTheBrowserDropped();

private:
    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    HttpTestServer m_site;
};

void TestGeneralSettingEngine::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(m_site.start());
    // A page that fetches a few large answers the browser may keep for a day.
    QByteArray script;
    for (int i = 0; i < kBlobs; ++i) {
        script += "fetch('/blob/" + QByteArray::number(i) + "');";
    }
    m_site.route(QStringLiteral("/page"),
        HttpResponse::text("<html><body><h1>Cached</h1><script>" + script + "</script></body></html>", "text/html"));
    for (int i = 0; i < kBlobs; ++i) {
        HttpResponse blob = HttpResponse::pattern(kBlobBytes);
        blob.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
        blob.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/octet-stream")));
        m_site.route(QStringLiteral("/blob/%1").arg(i), blob);
    }
    QCefConfig config;
    config.setCachePath(WebCache::cacheFolder());
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
}

void TestGeneralSettingEngine::cleanupTestCase()
{
    DialogRunner::clearAnswers();
    delete m_context;
    m_objects.reset();
}

void TestGeneralSettingEngine::clearingTellsWhatTheBrowserDropped()
{
    const qint64 empty = WebCache::getCacheSize();
    {
        QWebEnginePage browser(m_context->profile());
        QSignalSpy loaded(&browser, &QWebEnginePage::loadFinished);
        browser.load(m_site.url(QStringLiteral("/page")));
        QVERIFY2(loaded.wait(kWait), "the page loading");
        QTRY_VERIFY2_WITH_TIMEOUT(m_site.requestCount(QStringLiteral("/blob/%1").arg(kBlobs - 1)) == 1,
            "the page fetching its answers",
            kWait);
        // The browser writes its cache entries as the answers arrive.
        QTRY_VERIFY2_WITH_TIMEOUT(WebCache::getCacheSize() - empty >= kBlobs * kBlobBytes,
            qPrintable(QStringLiteral("the cache holding the answers (%1 bytes)").arg(WebCache::getCacheSize())),
            kWait);
    }

    GeneralSetting page;
    page.resize(488, 450);
    page.show();
    auto *line = page.findChild<QLabel *>(QStringLiteral("claear_label"));
    QTRY_VERIFY2_WITH_TIMEOUT(megabytesIn(line->text()) >= 0, "the line's first size", kWait);
    const qint64 shownBefore = megabytesIn(line->text());

    QString notice;
    QString lineWhileClearing;
    DialogRunner::setNextAnswer(
        [](QDialog *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"))->click(); });
    DialogRunner::setNextAnswer([&](QDialog *dialog) {
        auto *box = qobject_cast<AutoCloseMessageBox *>(dialog);
        QVERIFY(box);
        notice = box->textLabel()->text();
        TestSupport::saveScreenshot(&page, {box}, QStringLiteral("settings-general-cache-cleaned-browser"));
    });
    QTest::mouseClick(line, Qt::LeftButton);
    lineWhileClearing = line->text();
    TestSupport::saveScreenshot(&page, QStringLiteral("settings-general-cache-clearing-browser"));
    QTRY_COMPARE_WITH_TIMEOUT(DialogRunner::pendingAnswers(), 0, kWait);

    // The browser dropped the answers: the notice says how much went, the line shows what is left, and that is
    // what the folder holds.
    const qint64 cleaned = megabytesIn(notice);
    const qint64 shownAfter = megabytesIn(line->text());
    QVERIFY2(notice.endsWith(QStringLiteral(" MB of cache cleaned.")), qPrintable(notice));
    // Most of what the answers took went (the browser keeps its index and some bookkeeping).
    QVERIFY2(cleaned >= kBlobs * kBlobBytes / 2, qPrintable(notice));
    QVERIFY2(line->text().contains(QStringLiteral("clear now&gt;")), qPrintable(line->text()));
    QVERIFY2(shownAfter <= shownBefore - cleaned + 65536,
        qPrintable(QStringLiteral("before: %1 bytes, after: %2 bytes, cleaned: %3")
                       .arg(shownBefore)
                       .arg(shownAfter)
                       .arg(notice)));
    // Under way, the line said so.
    QVERIFY2(lineWhileClearing.contains(QStringLiteral("clearing...")), qPrintable(lineWhileClearing));
    QVERIFY2(qAbs(WebCache::getCacheSize() - shownAfter) <= 65536,
        qPrintable(
            QStringLiteral("%1 bytes on disk, the line shows %2").arg(WebCache::getCacheSize()).arg(shownAfter)));
}

QTEST_MAIN(TestGeneralSettingEngine)
#include "TestGeneralSettingEngine.moc"
