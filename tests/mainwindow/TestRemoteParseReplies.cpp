// The engine's answers to parse requests for a download: HTTP failures, login errors and other parse errors mark
// the waiting item failed, an answer that is not a JSON object does too, a login error restarts the items waiting
// for a login only when the site is already logged in, and a 429 page-parse answer opens only web addresses.

#include "app/AppObjects.h"
#include "data/SecretStore.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/RemoteParseReplies.h"
#include "support/MemorySecretBackend.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/Pages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// Builds the engine's compact JSON answer with the error, redirect and source page under
// downloadInfo.code; the source page is the one the cookie check in failedAnswers accepts, and an
// empty `error` with a real `ext` makes a good answer.
QString loginAnswer(const QString &param, const QString &error, const QString &ext = QString())
{
    const QJsonObject code{{QStringLiteral("error"), error},
        {QStringLiteral("redirect_url"), QStringLiteral("https://login.example/signin")},
        {QStringLiteral("source_url"), QStringLiteral("https://site.example/watch/1")}};
    const QJsonObject answer{{QStringLiteral("ext"), ext},
        {QStringLiteral("param"), param},
        {QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("code"), code}}}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}
} // namespace

class TestRemoteParseReplies : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // Set to empty here, before initTestCase creates the application objects, so everything
        // built afterwards sees it.
        qputenv("BRELVOX_EXTRACTOR", "");
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fileIdOfParam_data();
    void fileIdOfParam();
    void failedAnswers_data();
    void failedAnswers();
    void goodAnswerIsNoError();
    void tooManyRequests_data();
    void tooManyRequests();

private:
    LibraryItemPtr newItem();

    std::unique_ptr<AppObjects> m_objects;
    // The process-wide hub, kept so each test can map call ids to items and watch its update
    // signal.
    DataManage *m_hub = nullptr;
};

void TestRemoteParseReplies::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    m_hub = DataManage::Instance();
}

void TestRemoteParseReplies::cleanupTestCase()
{
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

// Each call adds a new record, so every data row gets its own file id and its call id (90000 or
// 80000 plus that id) does not collide with an earlier row's.
LibraryItemPtr TestRemoteParseReplies::newItem()
{
    return m_hub->insertLibraryWithSnapshot(QString(),
        QString(),
        0,
        0,
        0,
        QStringLiteral("https://site.example/watch/1"),
        0,
        QString(),
        QString(),
        QStringLiteral("https://site.example/watch/1"),
        QStringLiteral("mp4"),
        QString(),
        FILE_DOWNLOADING_VIDEO,
        1,
        QString(),
        false,
        QString());
}

void TestRemoteParseReplies::fileIdOfParam_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<int>("fileId");
    QTest::newRow("plain") << "57" << 57;
    // Only the number before the "#audiotrack:" suffix is the file id, so
    // "1234#audiotrack:English" gives 1234; empty or non-numeric text gives 0.
    QTest::newRow("with an audio track") << "1234#audiotrack:English" << 1234;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "abc" << 0;
}

void TestRemoteParseReplies::fileIdOfParam()
{
    QFETCH(QString, param);
    QFETCH(int, fileId);
    QCOMPARE(RemoteParseReplies::fileIdOfParam(param), fileId);
}

void TestRemoteParseReplies::failedAnswers_data()
{
    QTest::addColumn<int>("http");
    // "%1" stands for the item's file id.
    QTest::addColumn<QString>("response");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("restarts");

    const QString login = QStringLiteral("https://login.example/signin");
    // A failed HTTP request keeps its own code as the status and has no redirect, so the cookie
    // check is never asked.
    QTest::newRow("HTTP 404") << 404 << "" << 404 << QString() << false << false;
    // A body that is valid JSON but not an object fails with 10001, as unparsable text does.
    QTest::newRow("not an object") << 200 << "[1,2,3]" << 10001 << QString() << false << false;
    QTest::newRow("not JSON") << 200 << "<html>" << 10001 << QString() << false << false;
    // The redirect is stored and the cookie check asked once, but without a login nothing
    // restarts.
    QTest::newRow("login wanted, not logged in")
        << 200 << loginAnswer("%1", "10003") << 10003 << login << false << false;
    // "100032" counts as a login error too, and with the site logged in the waiting items restart
    // once.
    QTest::newRow("login wanted, logged in") << 200 << loginAnswer("%1", "100032") << 100032 << login << true << true;
    // The audio-track suffix must not stop the answer from being matched to its item.
    QTest::newRow("audio track in param")
        << 200 << loginAnswer("%1#audiotrack:English", "10003") << 10003 << login << true << true;
    // A non-login error keeps its code but stores no redirect, even though the answer carries one,
    // so the cookie check is skipped.
    QTest::newRow("other parse error") << 200 << loginAnswer("%1", "500") << 500 << QString() << true << false;
}

void TestRemoteParseReplies::failedAnswers()
{
    QFETCH(int, http);
    QFETCH(QString, response);
    QFETCH(int, status);
    QFETCH(QString, redirect);
    QFETCH(bool, loggedIn);
    QFETCH(bool, restarts);

    const LibraryItemPtr item = newItem();
    QVERIFY(item);
    const int callId = 90000 + item->fileId;
    // The item and the hub must both know the call id: the handler finds the item through the
    // hub's map and clears both afterwards.
    item->resetParseCallbackId(callId);
    m_hub->saveParseItemInfo(callId, item);

    RemoteParseReplies replies;
    int checks = 0;
    int restarted = 0;
    // Counts calls and accepts only the source page, and only in rows marked as logged in.
    replies.setCookieCheck([&checks, loggedIn](const QString &url) {
        ++checks;
        return loggedIn && url == QLatin1String("https://site.example/watch/1");
    });
    replies.setReParseLogin([&restarted] { ++restarted; });
    QSignalSpy updated(m_hub, &DataManage::sUpdateLibraryItem);

    // Only rows whose text holds "%1" get the file id put in; the plain-text rows are passed as
    // they stand.
    replies.onRequestFromRemoteWwebServer(
        callId, http, response.contains(QLatin1String("%1")) ? response.arg(item->fileId) : response);

    QVERIFY(item->getProgressState() & PROGRESS_FAILED);
    QCOMPARE(item->getHttpCode(), status);
    QCOMPARE(item->redirectUrl, redirect);
    // Every failure clears the item's call id to -1 and drops the hub's entry, so a late second
    // answer finds no item.
    QCOMPARE(item->parseCallbackId, -1);
    QVERIFY(!m_hub->getLibraryItemPtrByCallbackId(callId));
    QVERIFY(!updated.isEmpty());
    QCOMPARE(restarted, restarts ? 1 : 0);
    // The cookie check runs exactly when a redirect was stored, once per answer.
    QCOMPARE(checks, redirect.isEmpty() ? 0 : 1);
}

void TestRemoteParseReplies::goodAnswerIsNoError()
{
    const LibraryItemPtr item = newItem();
    const int callId = 80000 + item->fileId;
    item->resetParseCallbackId(callId);
    m_hub->saveParseItemInfo(callId, item);

    RemoteParseReplies replies;
    int checks = 0;
    replies.setCookieCheck([&checks](const QString &) {
        ++checks;
        return true;
    });
    // A good answer whose "param" names the item, NUL-terminated as the engine's text may be.
    QString answer = loginAnswer(QString::number(item->fileId), QString(), QStringLiteral("mp4"));
    // Text after a NUL must be ignored: the answer before it still has to parse as a good one.
    answer.append(QChar(0)).append(QStringLiteral("garbage"));
    replies.onRequestFromRemoteWwebServer(callId, 200, answer);

    QVERIFY(!(item->getProgressState() & PROGRESS_FAILED));
    QCOMPARE(checks, 0);
    // The hub's entry is dropped on success as well as on failure.
    QVERIFY(!m_hub->getLibraryItemPtrByCallbackId(callId));
}

void TestRemoteParseReplies::tooManyRequests_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("response");
    QTest::addColumn<bool>("opened");
    // Only a 429 answer naming a web page is opened; file and script addresses are refused, and a
    // 200 is not opened by this method.
    QTest::newRow("429 with a page") << 429 << "https://site.example/verify?x=1" << true;
    QTest::newRow("200 is left to the rows") << 200 << "https://site.example/verify" << false;
    QTest::newRow("429 with a local file") << 429 << "file:///etc/passwd" << false;
    QTest::newRow("429 with script") << 429 << "javascript:alert(1)" << false;
}

void TestRemoteParseReplies::tooManyRequests()
{
    QFETCH(int, code);
    QFETCH(QString, response);
    QFETCH(bool, opened);

    RemoteParseReplies replies;
    QSignalSpy browse(Pages::Instance(), &Pages::sBrowseUrl);
    replies.onParseUtubedlUrl(5, code, response, 1, -1);
    QCOMPARE(browse.count(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(browse.first().value(0).toString(), response);
        // The page goes out as the signal's first argument, with false as the second.
        QCOMPARE(browse.first().value(1).toBool(), false);
    }
}

QTEST_MAIN(TestRemoteParseReplies)
#include "TestRemoteParseReplies.moc"
