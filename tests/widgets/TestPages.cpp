// The navigation hub: one object, and each request reaches its listeners synchronously with its arguments.

#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/Pages.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

class TestPages : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    void oneInstance();
    void eachRequestEmitsItsSignal_data();
    void eachRequestEmitsItsSignal();
    void searchPlaylistUrlReachesBothListenersInOrder();
    void requestBeforeAnyListenerIsLost();

private:
    std::unique_ptr<AppObjects> m_objects;
};

// Instance() must return the same pointer on every call, and an object with no parent, so its
// lifetime is tied to no widget tree.
void TestPages::oneInstance()
{
    Pages *pages = Pages::Instance();
    QVERIFY(pages);
    QCOMPARE(Pages::Instance(), pages);
    QVERIFY(!pages->parent());
}

using Request = std::function<void(Pages *)>;
// Declaring the std::function alias as a metatype lets QTest store each request lambda in a data
// column.
Q_DECLARE_METATYPE(Request)

void TestPages::eachRequestEmitsItsSignal_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");
    // The URL carries '?' and '&', so the rows check that it arrives unchanged.
    const QString url = QStringLiteral("https://v.example/watch?v=1&t=2");
    QTest::newRow("browseFirstPage") << Request([](Pages *p) { p->browseFirstPage(); })
                                     << QByteArray(SIGNAL(sBrowseFirstPage())) << QVariantList();
    QTest::newRow("openFrameUrl") << Request([url](Pages *p) { p->openFrameUrl(url); })
                                  << QByteArray(SIGNAL(sOpenFrameUrl(QString))) << QVariantList{url};
    QTest::newRow("openFullWebviewUrl") << Request([url](Pages *p) { p->openFullWebviewUrl(url); })
                                        << QByteArray(SIGNAL(sOpenFullWebviewUrl(QString))) << QVariantList{url};
    QTest::newRow("gotoHome") << Request([](Pages *p) { p->gotoHome(); }) << QByteArray(SIGNAL(sGotoHome()))
                              << QVariantList();
    QTest::newRow("gotoDownloaded") << Request([](Pages *p) { p->gotoDownloaded(); })
                                    << QByteArray(SIGNAL(sGotoDownloaded())) << QVariantList();
    QTest::newRow("gotoHelp") << Request([](Pages *p) { p->gotoHelp(); }) << QByteArray(SIGNAL(sGotoHelp()))
                              << QVariantList();
    QTest::newRow("openAboutDialog") << Request([](Pages *p) { p->openAboutDialog(); })
                                     << QByteArray(SIGNAL(sOpenAboutDialog())) << QVariantList();
    // Request and signal names differ here: openSettingDialog must emit sShowSettingPage, and
    // openDownloadSettings below must emit sShowDownloadSettingPage.
    QTest::newRow("openSettingDialog") << Request([](Pages *p) { p->openSettingDialog(); })
                                       << QByteArray(SIGNAL(sShowSettingPage())) << QVariantList();
    QTest::newRow("openDownloadSettings") << Request([](Pages *p) { p->openDownloadSettings(); })
                                          << QByteArray(SIGNAL(sShowDownloadSettingPage())) << QVariantList();
    QTest::newRow("searchPlaylistUrl") << Request([url](Pages *p) { p->searchPlaylistUrl(url); })
                                       << QByteArray(SIGNAL(sSearchPlaylistUrl(QString))) << QVariantList{url};
    // A null QString is still forwarded as one argument rather than swallowed.
    QTest::newRow("searchPlaylistUrl empty")
        << Request([](Pages *p) { p->searchPlaylistUrl(QString()); }) << QByteArray(SIGNAL(sSearchPlaylistUrl(QString)))
        << QVariantList{QString()};
    // Both bool values are tried, so the flag is checked to pass through rather than be fixed.
    QTest::newRow("browseUrl new tab") << Request([url](Pages *p) { p->browseUrl(url, true); })
                                       << QByteArray(SIGNAL(sBrowseUrl(QString, bool))) << QVariantList{url, true};
    QTest::newRow("browseUrl same tab") << Request([url](Pages *p) { p->browseUrl(url, false); })
                                        << QByteArray(SIGNAL(sBrowseUrl(QString, bool))) << QVariantList{url, false};
}

// Spies on every other signal of Pages before issuing the request, so a request that emits a
// second signal, or the wrong one, fails.
void TestPages::eachRequestEmitsItsSignal()
{
    QFETCH(Request, request);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    Pages *pages = Pages::Instance();
    // Every other signal must stay silent.
    QList<QSignalSpy *> others;
    const QMetaObject *meta = pages->metaObject();
    // Starting at methodOffset skips signals declared in base classes, such as QObject's
    // destroyed, which would otherwise be spied too.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal
            && method.methodSignature() != QMetaObject::normalizedSignature(signal.mid(1).constData())) {
            // QSignalSpy's string constructor expects the SIGNAL() form, so the "2" prefix is put
            // back.
            others << new QSignalSpy(pages, ("2" + method.methodSignature()).constData());
        }
    }
    QSignalSpy spy(pages, signal.constData());
    request(pages);
    // Synchronous: the listeners have run when the request returns.
    QCOMPARE(spy.count(), 1);
    // takeFirst yields the emitted arguments as a QVariantList, compared element by element, e.g.
    // {url, true} for a new tab.
    QCOMPARE(spy.takeFirst(), arguments);
    for (QSignalSpy *other : others) {
        QCOMPARE(other->count(), 0);
    }
    qDeleteAll(others);
}

// Qt calls direct connections in the order they were made, so the search box listener must see the
// URL before the dispatch listener.
void TestPages::searchPlaylistUrlReachesBothListenersInOrder()
{
    QStringList calls;
    QObject searchBox;
    QObject dispatch;
    // Each lambda captures calls by reference; tying it to a local context object removes the
    // connection when the test returns, since the singleton outlives it.
    connect(Pages::Instance(), &Pages::sSearchPlaylistUrl, &searchBox, [&](const QString &url) {
        calls << QStringLiteral("box:") + url;
    });
    connect(Pages::Instance(), &Pages::sSearchPlaylistUrl, &dispatch, [&](const QString &url) {
        calls << QStringLiteral("search:") + url;
    });
    Pages::Instance()->searchPlaylistUrl(QStringLiteral("https://v.example/list?id=7"));
    QCOMPARE(calls,
        (QStringList{
            QStringLiteral("box:https://v.example/list?id=7"), QStringLiteral("search:https://v.example/list?id=7")}));
}

void TestPages::requestBeforeAnyListenerIsLost()
{
    // A request made while nobody listens is neither queued nor kept for a listener that connects later.
    Pages::Instance()->gotoHelp();
    // helpPage is the connection's context, so the listener goes away with this test even though
    // Pages lives on.
    QObject helpPage;
    int opened = 0;
    connect(Pages::Instance(), &Pages::sGotoHelp, &helpPage, [&opened] { ++opened; });
    QSignalSpy spy(Pages::Instance(), &Pages::sGotoHelp);
    // Posted events and the event loop are flushed, so any queued or deferred delivery of the
    // earlier request would have arrived before the checks below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(opened, 0);
    QCOMPARE(spy.count(), 0);

    // The listener is live: the next request reaches it, once.
    Pages::Instance()->gotoHelp();
    // One request gives exactly one call: the listener and the spy each count 1.
    QCOMPARE(opened, 1);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestPages)
#include "TestPages.moc"
