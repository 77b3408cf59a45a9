/*
 * Checks QReplyTimeout against a local HTTP server with two routes: one that never answers and one
 * that answers "ok". A stalled reply must be aborted once, a reply that finishes in time must stay
 * alive and readable, and an already finished or null reply must arm nothing. initTestCase
 * registers both routes and starts the server before any slot runs, and all slots share that
 * server and one network manager.
 */
#include "common/QReplyTimeout.h"
#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QtTest>

using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

class TestQReplyTimeout : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void stalledReplyIsAborted();
    void replyFinishedInTimeIsLeftAlone();
    void finishedOrNullReplyArmsNothing();

private:
    HttpTestServer m_server;
    QNetworkAccessManager m_network;
};

void TestQReplyTimeout::initTestCase()
{
    HttpResponse stall;
    // neverReply leaves the request open, so only the guard can end it.
    stall.neverReply = true;
    m_server.route(QStringLiteral("/stall"), stall);
    m_server.route(QStringLiteral("/quick"), HttpResponse::text("ok"));
    QVERIFY(m_server.start());
}

void TestQReplyTimeout::stalledReplyIsAborted()
{
    QNetworkReply *reply = m_network.get(QNetworkRequest(m_server.url(QStringLiteral("/stall"))));
    // The limit of 200 is far below the 5000 the spy waits, so a missed abort shows up as a failed
    // wait and not as a hang.
    auto *guard = new QReplyTimeout(reply, 200);
    QSignalSpy timeout(guard, &QReplyTimeout::timeout);
    QList<QNetworkReply::NetworkError> errorsAtFinish;
    int timeoutsAtFinish = -1;
    // Captured by reference, this records the error and the number of timeouts seen at the moment
    // finished fires, which tells the test which signal came first.
    connect(reply, &QNetworkReply::finished, this, [&] {
        errorsAtFinish << reply->error();
        timeoutsAtFinish = timeout.count();
    });
    // The test never deletes this reply, so the destroyed signal it waits for must come from the
    // abort path.
    QSignalSpy destroyed(reply, &QObject::destroyed);

    QVERIFY(timeout.wait(5000));
    QCOMPARE(timeout.count(), 1);
    // finished() came first and reported the cancel.
    QCOMPARE(errorsAtFinish, QList<QNetworkReply::NetworkError>{QNetworkReply::OperationCanceledError});
    // 0 means timeout had not yet been emitted when finished ran, and the initial -1 would mean
    // finished never fired.
    QCOMPARE(timeoutsAtFinish, 0);
    QVERIFY(destroyed.wait(5000));
}

void TestQReplyTimeout::replyFinishedInTimeIsLeftAlone()
{
    QNetworkReply *reply = m_network.get(QNetworkRequest(m_server.url(QStringLiteral("/quick"))));
    auto *guard = new QReplyTimeout(reply, 300);
    QSignalSpy timeout(guard, &QReplyTimeout::timeout);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    // The QPointer turns null if the reply is deleted, so checking it proves the guard left the
    // reply alone.
    QPointer<QNetworkReply> alive(reply);
    // Past the limit, the timer has found the reply finished and done nothing.
    QVERIFY(!timeout.wait(800));
    QVERIFY(alive);
    QCOMPARE(reply->readAll(), QByteArray("ok"));
    delete reply;
}

void TestQReplyTimeout::finishedOrNullReplyArmsNothing()
{
    QNetworkReply *reply = m_network.get(QNetworkRequest(m_server.url(QStringLiteral("/quick"))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    // The reply has already finished before the guard is made, so even a limit of 1 must not fire.
    auto *guard = new QReplyTimeout(reply, 1);
    QSignalSpy timeout(guard, &QReplyTimeout::timeout);
    QVERIFY(!timeout.wait(100));
    delete reply;

    // A null reply guarded on the stack must also stay silent.
    QReplyTimeout orphan(nullptr, 1);
    QSignalSpy orphanTimeout(&orphan, &QReplyTimeout::timeout);
    QVERIFY(!orphanTimeout.wait(100));
}

QTEST_GUILESS_MAIN(TestQReplyTimeout)
#include "TestQReplyTimeout.moc"
