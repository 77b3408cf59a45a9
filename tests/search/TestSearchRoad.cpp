// The keyword search road, end to end in the main window: a keyword typed in the title bar's search box goes
// through the site search and the real media engine to a stand-in extractor program, whose results (pictures on a
// server at the other machine's address of a network of the test's own) come back as rows of the searched site's page;
// scrolling to the end fetches the next page; a second keyword without results shows the no-result panel.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "dialogs/OpenFrameWebview.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "mainwindow/MainMidWidget.h"
#include "mainwindow/MainWindow.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "search/SearchCache.h"
#include "search/SearchListItemWd.h"
#include "search/SearchNoFound.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "support/FakeCefViewBackend.h"
#include "support/HttpTestServer.h"
#include "support/OwnNetwork.h"
#include "support/Prerequisites.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using TestSupport::FakeCefViewBackend;
using TestSupport::HttpResponse;

class TestSearchRoad : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // A keyword search asks a site elsewhere, so its pictures are elsewhere too: they stand on the other
        // machine's address in a network of the test's own, entered before any second thread.
        TestSupport::enterOwnNetworkFromInitMain();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keywordToRowsToNextPageToNoResult();

private:
    void typeSearch(const QString &text);

    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    MainWindow *m_mainWindow = nullptr;
    TestSupport::HttpTestServer m_pictures;
};

void TestSearchRoad::initTestCase()
{
    QString error;
    REQUIRE_PREREQUISITE(TestSupport::ownNetworkEntered(&error),
        QStringLiteral("a network of the test's own (root or user namespaces): %1").arg(error));
    QVERIFY(m_pictures.start(TestSupport::otherMachineAddress()));
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(0x3D, 0x8E, 0xC9));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    HttpResponse reply;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
    reply.body = png;
    m_pictures.setFallback([reply](const TestSupport::HttpRequest &) { return reply; });

    qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    qputenv("FAKE_EXTRACTOR_THUMBNAILS", m_pictures.url(QStringLiteral("/thumb/")).toString().toUtf8());
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    SouceInfo::instance()->parse();
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    m_mainWindow = new MainWindow;
    m_mainWindow->setGeometry(40, 40, 1100, 800);
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
}

void TestSearchRoad::cleanupTestCase()
{
    delete m_mainWindow;
    Brelvox::Instance()->TerminationAll();
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
}

void TestSearchRoad::typeSearch(const QString &text)
{
    auto *edit = m_mainWindow->findChild<QLineEdit *>(QStringLiteral("title_searchedit"));
    QVERIFY(edit);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void TestSearchRoad::keywordToRowsToNextPageToNoResult()
{
    SearchPages *pages = m_mainWindow->midWd()->searchPages();
    QVERIFY(pages);
    SearchPage *youtube = pages->page(Search::SiteYouTube);
    QVERIFY(youtube);

    typeSearch(QStringLiteral("cats"));
    QTRY_VERIFY_WITH_TIMEOUT(pages->isVisible() && youtube->isVisible(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(youtube->currentCache() ? youtube->currentCache()->getItemCnt() : 0, 20, 60000);
    QListWidget *list = youtube->currentList();
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 20, 10000);
    auto *first = qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(0)));
    QVERIFY(first);
    QCOMPARE(first->rowText(), QStringLiteral("01"));
    QCOMPARE(first->titleText(), QStringLiteral("found entry 1"));
    QCOMPARE(first->durationText(), QStringLiteral("01:01"));
    QVERIFY(first->viewText().contains(QStringLiteral("1001")));
    // The pictures come from the server elsewhere through the engine.
    QTRY_VERIFY_WITH_TIMEOUT(first->hasThumbnail(), 30000);
    QVERIFY(youtube->findChild<QWidget *>(QStringLiteral("searchNoFound"))->isHidden());
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("search_road_results"));

    // The wheel at the end of the list asks for the next page.
    list->scrollToBottom();
    QTRY_COMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    QWheelEvent wheel(QPointF(50, 50),
        list->viewport()->mapToGlobal(QPoint(50, 50)),
        QPoint(),
        QPoint(0, -120),
        Qt::NoButton,
        Qt::NoModifier,
        Qt::NoScrollPhase,
        false);
    QApplication::sendEvent(list->viewport(), &wheel);
    QTRY_COMPARE_WITH_TIMEOUT(youtube->currentCache()->getItemCnt(), 40, 60000);
    QCOMPARE(list->count(), 21);
    auto *last = qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(list->count() - 1)));
    QCOMPARE(last->titleText(), QStringLiteral("found entry 21"));
    QCOMPARE(last->row(), 21);

    // A keyword without results: the no-result panel, and no rows left from the first search.
    typeSearch(QStringLiteral("nothing at all"));
    auto *noFound = youtube->findChild<SearchNoFound *>(QStringLiteral("searchNoFound"));
    QTRY_VERIFY_WITH_TIMEOUT(noFound->isVisible(), 60000);
    QCOMPARE(youtube->currentCache()->getItemCnt(), 0);
    QCOMPARE(youtube->currentList()->count(), 0);
    TestSupport::saveScreenshot(m_mainWindow, QStringLiteral("search_road_no_result"));
}

QTEST_MAIN(TestSearchRoad)
#include "TestSearchRoad.moc"
