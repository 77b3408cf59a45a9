// The road of an advert: the main window asks the loopback HTTPS backend for the feed as it is built, the feed
// object fetches the left bar's picture, and the middle area shows it in its slot.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "services/Ad.h"
#include "support/FakeCefViewBackend.h"
#include "support/HttpsTestServer.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <memory>

using TestSupport::FakeCefViewBackend;
using TestSupport::HttpResponse;

// Keeps what the one test function needs across setup and teardown: the app objects, the loopback
// HTTPS backend, the CEF context and the main window made by the test.
class TestAdvertSlots : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // initMain runs before QTEST_MAIN creates the application object, and this attribute has
        // to be set before that object exists.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void feedFillsTheLeftBarSlot();

private:
    std::unique_ptr<AppObjects> m_objects;
    TestSupport::HttpsTestServer m_server;
    QCefContext *m_context = nullptr;
    MainWindow *m_mainWindow = nullptr;
};

void TestAdvertSlots::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    // The loopback server's certificate must be accepted before any request to it, and the origin
    // is exported before the app objects and main window are made, so the feed request goes to
    // m_server.
    TestSupport::trustTestAuthority();
    QVERIFY(m_server.start());
    qputenv("KORVANE_BACKEND_ORIGIN", m_server.url().toString(QUrl::StripTrailingSlash).toUtf8());

    // The picture is one solid colour with its text in the middle, so a corner pixel such as (2,
    // 2) of the shown pixmap can be compared with the colour exactly.
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(28, 141, 252));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Advert"));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    m_server.route(QStringLiteral("/pic/left.png"), HttpResponse::text(png, "image/png"));

    // One left-bar broadcast of 160 by 120 anchored at LeftBottom with point (5, 10): the test
    // expects x = 5 and y = bar height - 10 - 120, so a bar 600 high puts the box at (5, 470).
    const QJsonObject item{
        {QStringLiteral("Broadcasts"),
            QJsonArray{
                QJsonObject{{QStringLiteral("Picture"), m_server.url(QStringLiteral("/pic/left.png")).toString()},
                    {QStringLiteral("Text"), QStringLiteral("Offer")},
                    {QStringLiteral("Behavior"),
                        QJsonObject{{QStringLiteral("ClickType"), QStringLiteral("explorer")},
                            {QStringLiteral("Url"), QStringLiteral("https://ads.example.test/offer")}}}}}},
        {QStringLiteral("BroadcastRect"),
            QJsonObject{{QStringLiteral("Bar"), QStringLiteral("LeftBar")},
                {QStringLiteral("Width"), QStringLiteral("160")},
                {QStringLiteral("Height"), QStringLiteral("120")},
                {QStringLiteral("Pos"),
                    QJsonObject{{QStringLiteral("Direction"), QStringLiteral("LeftBottom")},
                        {QStringLiteral("Point"), QJsonObject{{QStringLiteral("X"), 5}, {QStringLiteral("Y"), 10}}}}}}},
    };
    const QJsonObject reply{
        {QStringLiteral("code"),
            QJsonObject{{QStringLiteral("error"), QStringLiteral("00000")}, {QStringLiteral("msg"), QString()}}},
        {QStringLiteral("data"), QJsonArray{item}},
    };
    // The item is wrapped in a reply with a code object and a data array; this route and the
    // picture route are each expected to be hit exactly once.
    m_server.route(QStringLiteral("/advertisement/getAdvertisement"),
        HttpResponse::json(QJsonDocument(reply).toJson(QJsonDocument::Compact)));

    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    // The fake CEF backend is installed before the context is created and removed only after the
    // context is deleted in cleanupTestCase.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    // The engine starts last, once the skin and CEF context exist.
    m_objects->startEngine();
}

void TestAdvertSlots::cleanupTestCase()
{
    // Teardown goes roughly in reverse: the window goes before the engine stops and before the CEF
    // context it may use is deleted.
    delete m_mainWindow;
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

void TestAdvertSlots::feedFillsTheLeftBarSlot()
{
    // The window is built here rather than in initTestCase, because building it is what asks for
    // the feed; the request counts below therefore cover this build alone.
    m_mainWindow = new MainWindow;
    m_mainWindow->setGeometry(40, 40, 1100, 700);
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
    MainMidWidget *mid = m_mainWindow->midWd();
    auto *box = mid->findChild<QWidget *>(QStringLiteral("mid_adwd"));
    // The feed and the picture arrive asynchronously, so the test polls for up to 20 seconds until
    // the advert box becomes visible within the middle area.
    QTRY_VERIFY_WITH_TIMEOUT(box->isVisibleTo(mid), 20000);
    QCOMPARE(m_server.requestCount(QStringLiteral("/advertisement/getAdvertisement")), 1);
    QCOMPARE(m_server.requestCount(QStringLiteral("/pic/left.png")), 1);
    // The label is found by object name; the pixmap is taken by value so it can be inspected after
    // the label changes.
    const QPixmap shown = mid->findChild<QLabel *>(QStringLiteral("mid_adpic"))->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.toImage().pixelColor(2, 2), QColor(28, 141, 252));
    auto *leftBar = mid->findChild<QWidget *>(QStringLiteral("mid_leftwd"));
    // Bottom-left anchoring is measured from the left bar's current height, so the expected
    // rectangle is worked out at check time.
    QCOMPARE(box->geometry(), QRect(5, leftBar->height() - 10 - 120, 160, 120));
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("services-advert-left-bar-from-feed"));
}

QTEST_MAIN(TestAdvertSlots)
#include "TestAdvertSlots.moc"
