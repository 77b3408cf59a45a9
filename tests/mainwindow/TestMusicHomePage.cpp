// The home page: the web page's height rule and its fallback, scrolling passed back from the page, the quick-start
// tip, submitting searches and the search-type buttons, the suggestion list, the URL-table banners with pictures
// from a loopback server (and a picture that keeps failing), and the advert feed's item.

#include "../dialogs/DialogTestUtil.h"
#include "account/User.h"
#include "config/InitSkin.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "engine/Search.h"
#include "mainwindow/MusicHomePage.h"
#include "qcef/QCefContext.h"
#include "search/SearchMusicHistoryList.h"
#include "services/Ad.h"
#include "support/FakeCefViewBackend.h"
#include "support/HttpTestServer.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/Pages.h"
#include "widgets/StdLabel.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using TestSupport::FakeCefViewBackend;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

namespace
{
// Encodes a picture filled with one colour as PNG into memory, so a test can serve it over HTTP or
// write it into the picture cache. The default size is 40 by 20.
QByteArray pngBytes(const QColor &colour, const QSize &size = QSize(40, 20))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG codec is asked for by name, so the bytes are PNG whatever the buffer is called; if
    // saving fails, the array stays empty.
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds one entry of the URL table's banner array: the link opened on click, the picture's
// address under the key "converUrl", and the x, y, w and h the page is expected to give the
// banner's label.
QJsonObject bannerEntry(const QString &url, const QString &picture, int x, int y, int w, int h)
{
    return QJsonObject{{QStringLiteral("url"), url},
        {QStringLiteral("converUrl"), picture},
        {QStringLiteral("x"), x},
        {QStringLiteral("y"), y},
        {QStringLiteral("w"), w},
        {QStringLiteral("h"), h}};
}
} // namespace

// Records the links handed to the desktop.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Every URL handed to the desktop, as text, in arrival order. init clears it before each case.
    QStringList urls;

public slots:
    // QDesktopServices calls this slot by name for each scheme registered in initTestCase, so
    // openUrl lands here instead of in a real browser or mail client.
    void open(const QUrl &url) { urls << url.toString(); }
};

// Tests MusicHomePage against a fake CEF backend. Page events are raised by emitting CefBridge
// signals directly, and banner pictures come from a loopback HttpTestServer or from files written
// straight into the snapshot cache.
class TestMusicHomePage : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it creates the QApplication, so the environment is in place
    // before any Qt object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void contentHeightRule_data();
    void contentHeightRule();
    void fallbackWhenThePageNeverReports();
    void pageScrollMovesTheScrollArea();
    void quickStartTip_data();
    void quickStartTip();
    void submitSearch_data();
    void submitSearch();
    void clearButton();
    void searchTypeButtons();
    void suggestionList();
    void urlTableBanners();
    void bannersOff();
    void failingBannerPictureIsBounded();
    void feedPicture();
    void feedClickTypes_data();
    void feedClickTypes();
    void feedTextLink();
    void lateUpdatesAfterTheQuitReleasedTheFeed();

private:
    // Creates, sizes and shows a page and stores it in m_page, which cleanup deletes. It must be
    // shown, because many checks rely on isVisible.
    MusicHomePage *makePage(int width = 1000, int height = 700);
    template <typename T>
    T *child(const char *name) const
    {
        // Finds a descendant by object name; it returns null when no child has that name or the
        // type does not match.
        return m_page->findChild<T *>(QLatin1String(name));
    }

    // Holds the application objects for the whole run; makeAppObjects creates them in initTestCase
    // and they are released last in cleanupTestCase.
    std::unique_ptr<AppObjects> m_objects;
    // Created in initTestCase and deleted in cleanupTestCase, before the fake backend is
    // uninstalled.
    QCefContext *m_context = nullptr;
    MusicHomePage *m_page = nullptr;
    // Receives the desktop's link calls. It is a plain member, so it lives as long as the fixture,
    // which covers the time its handlers stay registered.
    OpenedUrls m_opened;
};

void TestMusicHomePage::initTestCase()
{
    // The variable is set before the application objects are built, so anything that reads it sees
    // this origin.
    qputenv("KORVANE_WEBAPP_ORIGIN", "https://app.example.test");
    m_objects = DialogTest::makeAppObjects();
    QVERIFY(InitSkin());
    // The fake backend goes in before QCefContext is constructed, so the context and every web
    // view the page creates use it.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
    // Routes the five schemes used by banner and feed links to m_opened. This includes file,
    // javascript and mailto, so a test can show that such links never reach the desktop.
    for (const char *scheme : {"http", "https", "javascript", "file", "mailto"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_opened, "open");
    }
}

void TestMusicHomePage::init()
{
    // Each case starts without URL-table banners; only the cases that insert "homePageAd"
    // themselves get them.
    urlInfo.remove(QStringLiteral("homePageAd"));
    m_opened.urls.clear();
}

// Deleting the page here covers cases that fail part-way; the null reset lets a later case call
// makePage again.
void TestMusicHomePage::cleanup()
{
    delete m_page;
    m_page = nullptr;
    // Each case starts with an empty advertisement feed.
    Ad::KillInstance();
    // The feed singleton is recreated right after it is killed, because the next page and the next
    // test expect Ad::Instance to exist.
    Ad::createInstance();
}

void TestMusicHomePage::cleanupTestCase()
{
    // The URL handlers are removed first, so nothing opened during teardown reaches m_opened.
    for (const char *scheme : {"http", "https", "javascript", "file", "mailto"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // The bridge and engine are stopped before the engine objects and the CEF context go away. The
    // context is deleted before the fake backend is uninstalled, the reverse of setup.
    CefBridge::Instance()->terminationAll();
    Brelvox::Instance()->TerminationAll();
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

MusicHomePage *TestMusicHomePage::makePage(int width, int height)
{
    m_page = new MusicHomePage;
    m_page->resize(width, height);
    m_page->show();
    return m_page;
}

void TestMusicHomePage::contentHeightRule_data()
{
    QTest::addColumn<QList<int>>("reports"); // -1: the wait for the first report runs out
    QTest::addColumn<QList<int>>("minimumHeights");

    // Reports are whole heights plus 0.6 (see contentHeightRule), so each expected height is the
    // report rounded down. 900 sets 900 and 3000 grows it. 2500 is lower and not under 1000, so
    // 3000 is kept. 800 is under 1000, so it lowers to 800.
    QTest::newRow("grows, keeps, lowers only under 1000")
        << QList<int>{900, 3000, 2500, 800} << QList<int>{900, 3000, 3000, 800};
    // The timed-out wait sets 4700 (kFallbackContentHeight, per fallbackWhenThePageNeverReports).
    // 3000 is lower but not under 1000, so 4700 stays; 5000 grows it, and 800 lowers it.
    QTest::newRow("fallback then reports") << QList<int>{-1, 3000, 5000, 800} << QList<int>{4700, 4700, 5000, 800};
    // Once a real report has set 1200, a wait that runs out later leaves the height at 1200.
    QTest::newRow("a report after the fallback point") << QList<int>{1200, -1} << QList<int>{1200, 1200};
}

// Checks the minimum height given to the block that holds the web view, after each report or
// timed-out wait. It also checks that the view stays hidden until the first size is known and
// visible from then on.
void TestMusicHomePage::contentHeightRule()
{
    QFETCH(QList<int>, reports);
    QFETCH(QList<int>, minimumHeights);

    makePage();
    auto *block = child<QWidget>("homeBlockWd");
    auto *view = child<QWidget>("cef_view_wid");
    QVERIFY(m_page->webView());
    // Before any size is known, the web view is hidden and the size counts as unknown.
    QVERIFY(!view->isVisibleTo(m_page));
    QVERIFY(!m_page->isContentSizeKnown());

    // Other pages' reports do nothing.
    emit CefBridge::Instance()->sContentsSizeChanged(PAGE_SEARCH, QSizeF(0, 2000));
    QVERIFY(!m_page->isContentSizeKnown());

    for (int i = 0; i < reports.size(); ++i) {
        if (reports.at(i) < 0) {
            m_page->reloadCefView();
        } else {
            // Adding 0.6 shows that fractions are dropped rather than rounded up: 900.6 must give
            // 900.
            emit CefBridge::Instance()->sContentsSizeChanged(PAGE_HOME_SITES, QSizeF(0, reports.at(i) + 0.6));
        }
        QCOMPARE(block->minimumHeight(), minimumHeights.at(i));
        QVERIFY(view->isVisibleTo(m_page));
        QVERIFY(m_page->isContentSizeKnown());
    }
}

// Covers both ends of the wait for the first size report: the single-shot timer running out, and a
// report that arrives first.
void TestMusicHomePage::fallbackWhenThePageNeverReports()
{
    makePage();
    QTimer *wait = m_page->contentSizeTimer();
    // The wait starts when the page is built, as a single-shot timer of kContentSizeWaitMs.
    QVERIFY(wait->isActive());
    QVERIFY(wait->isSingleShot());
    QCOMPARE(wait->interval(), MusicHomePage::kContentSizeWaitMs);
    // The real timer path, shortened.
    wait->start(1);
    QTRY_VERIFY(m_page->isContentSizeKnown());
    QCOMPARE(m_page->contentSize(), QSizeF(0, MusicHomePage::kFallbackContentHeight));
    // The fallback size is applied like a report: the block gets 4700 and the view is shown.
    QCOMPARE(child<QWidget>("homeBlockWd")->minimumHeight(), 4700);
    QVERIFY(child<QWidget>("cef_view_wid")->isVisibleTo(m_page));

    // A report before the wait runs out stops it.
    delete m_page;
    makePage();
    emit CefBridge::Instance()->sContentsSizeChanged(PAGE_HOME_SITES, QSizeF(0, 1500));
    // The report stops the timer, so the fallback cannot later overwrite the reported 1500.
    QVERIFY(!m_page->contentSizeTimer()->isActive());
    QCOMPARE(m_page->contentSize(), QSizeF(0, 1500));
}

// A 4700 report makes the content taller than the 700-pixel page, so the scroll area gets a range.
// Scroll reports from the page then move the outer scroll bar.
void TestMusicHomePage::pageScrollMovesTheScrollArea()
{
    makePage();
    emit CefBridge::Instance()->sContentsSizeChanged(PAGE_HOME_SITES, QSizeF(0, 4700));
    QScrollBar *bar = child<QScrollArea>("scrollArea")->verticalScrollBar();
    // The scroll range is set after layout, so the test waits for the maximum rather than reading
    // it at once.
    QTRY_VERIFY(bar->maximum() > 1000);
    bar->setValue(100);
    // The test expects 25 pixels per report, opposite in sign to the first argument: -1 with 0
    // moves 100 to 125. Two reports of 1 with 400 move 125 to 75, so 400 does not change the step.
    emit CefBridge::Instance()->sPageScrolled(-1, 0);
    QCOMPARE(bar->value(), 125);
    emit CefBridge::Instance()->sPageScrolled(1, 400);
    emit CefBridge::Instance()->sPageScrolled(1, 400);
    QCOMPARE(bar->value(), 75);
    TestSupport::saveScreenshot(m_page, QStringLiteral("home_page"));
}

// The stored value counts the starts on which the tip was shown. It is shown while the value is
// under 2, and the value goes up by one each time it is shown.
void TestMusicHomePage::quickStartTip_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("storedAfter");

    QTest::newRow("first start") << 0 << true << 1;
    QTest::newRow("second start") << 1 << true << 2;
    // At 2 the tip stays hidden and the count is not raised further.
    QTest::newRow("third start") << 2 << false << 2;
}

void TestMusicHomePage::quickStartTip()
{
    QFETCH(int, stored);
    QFETCH(bool, shown);
    QFETCH(int, storedAfter);

    // The count is set before the page is built, because the page reads and raises it in its
    // constructor or first show.
    Config::Instance()->setFirstShowHomeHowtoDownloadTooltip(stored);
    makePage();
    auto *tip = child<QWidget>("widget_tip");
    QCOMPARE(tip->isVisible(), shown);
    QCOMPARE(Config::Instance()->getFirstShowHomeHowtoDownloadTooltip(), storedAfter);
    QCOMPARE(child<StdLabel>("howToDownloadTip")->text(), QStringLiteral("Get a quick start guide"));
    if (shown) {
        // The tip stands above the link it points at and leaves all of the link free; its pointer ends at the link.
        auto *link = child<QWidget>("homeHowToDownloadBtn");
        // The link may be laid out or shown after the tip, so its visibility is awaited with a
        // longer timeout.
        QTRY_VERIFY_WITH_TIMEOUT(link->isVisible(), 5000);
        // Converts a widget's rectangle to page coordinates through global positions, so widgets
        // with different parents can be compared.
        const auto onPage = [this](QWidget *widget) {
            return QRect(m_page->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))), widget->size());
        };
        const QRect linkRect = onPage(link);
        const QRect pointer = onPage(child<QWidget>("label_4"));
        QVERIFY2(!onPage(tip).intersects(linkRect), "the tip covers the link");
        // The pointer's bottom edge sits above the link's top, at most 4 pixels away.
        QVERIFY(pointer.bottom() < linkRect.top() && linkRect.top() - pointer.bottom() <= 4);
        // The pointer is centred over the link to within 2 pixels horizontally.
        QVERIFY(qAbs(pointer.center().x() - linkRect.center().x()) <= 2);
        TestSupport::saveScreenshot(m_page, QStringLiteral("home_page_tip"));
        // Clicking the tip's text dismisses the whole tip.
        QTest::mouseClick(child<StdLabel>("howToDownloadTip"), Qt::LeftButton);
        QVERIFY(!tip->isVisible());
    }
}

// Each row gives the typed text, the way it is submitted ("return", "button" or a "history" pick),
// the text expected in both signals, and whether the "search_home" event is recorded.
void TestMusicHomePage::submitSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("emitted"); // empty: nothing emitted
    QTest::addColumn<bool>("event");

    // Return sends the text with runs of whitespace collapsed and the ends trimmed.
    QTest::newRow("return simplifies") << "  two   words \t"
                                       << "return"
                                       << "two words" << true;
    QTest::newRow("search button") << "https://v.test/watch?v=1"
                                   << "button"
                                   << "https://v.test/watch?v=1" << true;
    QTest::newRow("blanks only") << "   "
                                 << "return"
                                 << "" << false;
    // A pick from the history list submits its text exactly as stored and records no "search_home"
    // event.
    QTest::newRow("history pick unchanged") << "  two   words "
                                            << "history"
                                            << "  two   words " << false;
}

// Checks that one submission emits both searchKeywordOrUrl and updateSearchKeyWord with the same
// text, and that the chosen search type is left as it was.
void TestMusicHomePage::submitSearch()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, emitted);
    QFETCH(bool, event);

    makePage();
    DialogTest::AnalyticsEvents events;
    QSignalSpy submitted(m_page, &MusicHomePage::searchKeywordOrUrl);
    QSignalSpy updated(m_page, &MusicHomePage::updateSearchKeyWord);
    auto *edit = child<FocusLineEdit>("homeSearchEdit");
    // Going through three types leaves "Music" current. The later check shows that a submission
    // keeps it rather than falling back to some other type.
    Search::Instance()->setCurrentSearchType(QStringLiteral("Shorts"));
    Search::Instance()->setCurrentSearchType(QStringLiteral("Videos"));
    Search::Instance()->setCurrentSearchType(QStringLiteral("Music"));
    QCOMPARE(m_page->getCurSearchType(), QStringLiteral("Music"));

    if (how == QLatin1String("history")) {
        // A history pick arrives as the list's sSearchText signal. It first puts the text in the
        // box, unchanged.
        emit m_page->suggestionList()->sSearchText(typed);
        QCOMPARE(edit->text(), typed);
    } else {
        edit->setText(typed);
        if (how == QLatin1String("return")) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            QTest::mouseClick(child<QPushButton>("homeSearchBtn"), Qt::LeftButton);
        }
    }
    if (emitted.isEmpty()) {
        QCOMPARE(submitted.count(), 0);
        QCOMPARE(updated.count(), 0);
    } else {
        QCOMPARE(submitted.count(), 1);
        QCOMPARE(submitted.at(0).at(0).toString(), emitted);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).toString(), emitted);
        // The checked type goes with the search.
        QCOMPARE(Search::Instance()->getCurrentSearchType(), QStringLiteral("Music"));
    }
    // The "search_home" event depends on how the search was started, not only on whether it was
    // sent.
    QCOMPARE(events.events().contains(QStringLiteral("event: \"search_home\"")), event);
}

// The clear button follows whether the box holds any non-blank text. Only its click emits
// updateSearchKeyWord, once and with an empty string.
void TestMusicHomePage::clearButton()
{
    makePage();
    auto *edit = child<FocusLineEdit>("homeSearchEdit");
    auto *clear = child<QPushButton>("homeSearchClearBtn");
    QSignalSpy updated(m_page, &MusicHomePage::updateSearchKeyWord);

    QTest::keyClicks(edit, QStringLiteral("a"));
    QVERIFY(clear->isVisible());
    edit->clear();
    // Text of blanks only counts as empty, so the button hides again.
    QTest::keyClicks(edit, QStringLiteral("   "));
    QVERIFY(!clear->isVisible());

    // A search started elsewhere shows its text here.
    emit Search::Instance()->sSearchKeyword(QStringLiteral("lofi"));
    QCOMPARE(edit->text(), QStringLiteral("lofi"));
    QVERIFY(clear->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!clear->isVisible());
    // Neither typing nor the external keyword emitted updateSearchKeyWord, so the single emission
    // is the clear.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toString(), QString());
}

// The page builds one checkable button per type, in the order Music, Videos, Shorts. Each button's
// label equals its "key" property, and the button for the current type starts checked.
void TestMusicHomePage::searchTypeButtons()
{
    Search::Instance()->setCurrentSearchType(QStringLiteral("Videos"));
    makePage();
    const QList<QPushButton *> buttons = m_page->searchTypeButtons();
    QCOMPARE(buttons.size(), 3);
    QStringList keys;
    for (QPushButton *button : buttons) {
        keys << button->property("key").toString();
        QCOMPARE(button->text(), button->property("key").toString());
    }
    QCOMPARE(keys, (QStringList{"Music", "Videos", "Shorts"}));
    QCOMPARE(m_page->getCurSearchType(), QStringLiteral("Videos"));

    DialogTest::AnalyticsEvents events;
    // The spy and the event recorder start after the page is built, so only the click and the
    // later changes are counted.
    QSignalSpy changed(Search::Instance(), &Search::sChangeSearchType);
    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    QCOMPARE(m_page->getCurSearchType(), QStringLiteral("Shorts"));
    QCOMPARE(Search::Instance()->getCurrentSearchType(), QStringLiteral("Shorts"));
    QCOMPARE(changed.count(), 1);
    // The signal carries 1 and the key. The test fixes both values for the Shorts button.
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(changed.at(0).at(1).toString(), QStringLiteral("Shorts"));
    QCOMPARE(events.events(), QStringList{QStringLiteral("event: \"search_source_YT_Shorts_click\"")});

    // A type chosen elsewhere checks the button without announcing a change again.
    Search::Instance()->setCurrentSearchType(QStringLiteral("Music"));
    QVERIFY(buttons.at(0)->isChecked());
    QCOMPARE(changed.count(), 1);
    // A type with no button here leaves the last checked button as it is.
    Search::Instance()->setCurrentSearchType(QStringLiteral("Playlists"));
    QVERIFY(buttons.at(0)->isChecked());
    // The first event is the Shorts click. The two changes made outside the page add one more
    // event between them.
    QCOMPARE(events.events().size(), 2);
}

// Suggestion answers are shown only while the search box has focus and holds text, and only if
// they are a non-empty JSON array. History answers are shown even for an empty box. The list is
// placed just under the box and as wide as it.
void TestMusicHomePage::suggestionList()
{
    makePage();
    m_page->activateWindow();
    // The window must be active, or setFocus on the edit would not make it the focus widget.
    QVERIFY(QTest::qWaitForWindowActive(m_page));
    // The page's own first focus step is over before the test moves the focus.
    QTRY_VERIFY(!m_page->initialFocusTimer()->isActive());
    auto *edit = child<FocusLineEdit>("homeSearchEdit");
    SearchMusicHistoryList *list = m_page->suggestionList();
    const QString two = QStringLiteral("[\"cat\",\"car\"]");

    // Without the focus in the box, answers are dropped.
    edit->setText(QStringLiteral("ca"));
    m_page->setFocus();
    // The box holds "ca" but the page has the focus, so this answer is dropped.
    m_page->onAssociate(1, two);
    QVERIFY(!list->isVisible());

    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    // An object instead of an array, and an empty array, both leave the list hidden.
    m_page->onAssociate(1, QStringLiteral("{\"not\":\"an array\"}"));
    m_page->onAssociate(1, QStringLiteral("[]"));
    QVERIFY(!list->isVisible());

    m_page->onAssociate(1, two);
    QVERIFY(list->isVisible());
    QCOMPARE(list->texts(), (QVector<QString>{"cat", "car"}));
    QVERIFY(!list->isHistory());
    const QRect box(edit->mapTo(m_page, QPoint(0, 0)), edit->size());
    // The list's top-left is 5 pixels below the box's bottom edge, at the box's left edge.
    QCOMPARE(list->geometry().topLeft(), QPoint(box.left(), box.bottom() + 5));
    QCOMPARE(list->width(), box.width());
    TestSupport::saveScreenshot(m_page, QStringLiteral("home_page_suggestions"));

    // Already shown: the rows change, the list stays where it is.
    m_page->onAssociateHistory(2, QStringLiteral("[\"older search\"]"));
    QCOMPARE(list->texts(), QVector<QString>{"older search"});
    QVERIFY(list->isHistory());
    QCOMPARE(list->geometry().topLeft(), QPoint(box.left(), box.bottom() + 5));
    QCOMPARE(list->width(), box.width());

    // An empty box drops suggestions but shows the history.
    list->hide();
    edit->clear();
    // With the box empty, suggestions are dropped even while it has focus.
    m_page->onAssociate(3, two);
    QVERIFY(!list->isVisible());
    m_page->onAssociateHistory(4, two);
    QVERIFY(list->isVisible());

    // Deleting the last character hides the list.
    m_page->onSearchEditTextChange(QString());
    QVERIFY(!list->isVisible());
}

// Reads the banner entries from the URL table. Pictures already in the snapshot cache are placed
// at once, and the rest are fetched. When the last fetch ends, the layout runs again, and clicks
// open only web links.
void TestMusicHomePage::urlTableBanners()
{
    HttpTestServer server;
    QVERIFY(server.start());
    const QByteArray red = pngBytes(Qt::red);
    server.route(QStringLiteral("/b2.png"), HttpResponse::text(pngBytes(Qt::green), "image/png"));
    server.route(QStringLiteral("/b3.png"), HttpResponse::text(pngBytes(Qt::blue), "image/png"));
    // "/b1.png" has no route on the server, so this entry can only get its picture from the cache
    // file written next.
    const QString first = server.url(QStringLiteral("/b1.png")).toString();
    // The first picture is cached already.
    QFile cached(StoragePath::urlSnapshotPath(first));
    QVERIFY(cached.open(QIODevice::WriteOnly));
    cached.write(red);
    cached.close();

    urlInfo.insert(QStringLiteral("homePageAd"),
        QJsonObject{{QStringLiteral("show"), true},
            {QStringLiteral("arry"),
                QJsonArray{bannerEntry(QStringLiteral("https://ads.test/one"), first, 10, 20, 80, 40),
                    bannerEntry(QStringLiteral("javascript:alert(1)"),
                        server.url(QStringLiteral("/b2.png")).toString(),
                        120,
                        20,
                        80,
                        40),
                    bannerEntry(QStringLiteral("https://ads.test/three"),
                        server.url(QStringLiteral("/b3.png")).toString(),
                        0,
                        30,
                        50,
                        70)}}});
    DialogTest::AnalyticsEvents events;
    makePage();
    auto *strip = child<QWidget>("homeAdWd");
    auto *banner1 = child<StdLabel>("homeAdPic_2");
    auto *banner2 = child<StdLabel>("homeAdPic_3");
    // The cached picture is placed at once; the other two are fetched.
    QCOMPARE(m_page->pendingPictures(), 2);
    QCOMPARE(banner1->geometry(), QRect(10, 20, 80, 40));
    QVERIFY(strip->isVisible());
    // With only the first banner placed, the strip's height is its y plus h: 20 + 40 = 60.
    QCOMPARE(strip->maximumHeight(), 60);

    // When the last one is in, the whole layout runs again.
    QTRY_COMPARE(m_page->pendingPictures(), 0);
    QTRY_COMPARE(banner2->geometry(), QRect(120, 20, 80, 40));
    QVERIFY(!banner2->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(banner2->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::green));
    // The last entry whose picture exists sets the strip's height; entries from the third on place no picture.
    QCOMPARE(strip->minimumHeight(), 100);
    QCOMPARE(strip->maximumHeight(), 100);
    // Each fetched picture is asked for exactly once, and the cached one not at all.
    QCOMPARE(server.requestCount(QStringLiteral("/b2.png")), 1);
    QCOMPARE(server.requestCount(QStringLiteral("/b3.png")), 1);
    // The first banner is counted on both layout runs. The second is counted only on the run after
    // its picture arrived.
    QCOMPARE(events.events().count(QStringLiteral("event: \"ad_view_home_banner1\"")), 2);
    QCOMPARE(events.events().count(QStringLiteral("event: \"ad_view_home_banner2\"")), 1);
    TestSupport::saveScreenshot(m_page, QStringLiteral("home_page_banners"));

    QTest::mouseClick(banner1, Qt::LeftButton);
    QCOMPARE(m_opened.urls, QStringList{QStringLiteral("https://ads.test/one")});
    QVERIFY(events.events().contains(QStringLiteral("event: \"ad_click_home_banner1\"")));
    // A banner whose link is not a web link opens nothing.
    QTest::mouseClick(banner2, Qt::LeftButton);
    // The javascript: link of the second banner does not reach the desktop, so the list still
    // holds one URL.
    QCOMPARE(m_opened.urls.size(), 1);
}

// With "show" false, the entries are ignored: nothing is fetched and neither the strip nor its
// labels are shown.
void TestMusicHomePage::bannersOff()
{
    HttpTestServer server;
    QVERIFY(server.start());
    urlInfo.insert(QStringLiteral("homePageAd"),
        QJsonObject{{QStringLiteral("show"), false},
            {QStringLiteral("arry"),
                QJsonArray{bannerEntry(QStringLiteral("https://ads.test/"),
                    server.url(QStringLiteral("/x.png")).toString(),
                    0,
                    0,
                    9,
                    9)}}});
    makePage();
    QCOMPARE(m_page->pendingPictures(), 0);
    QVERIFY(!child<QWidget>("homeAdWd")->isVisible());
    QVERIFY(!child<QWidget>("homeAdPic_2")->isVisibleTo(m_page));
    QVERIFY(!child<QWidget>("homeAdPic_3")->isVisibleTo(m_page));
    // No request reached the server, so no fetch was started for "/x.png".
    QCOMPARE(server.requests().size(), 0);
}

// A picture answered with 404 is retried kBannerPictureAttempts times in all and then given up on.
// It counts as finished for pendingPictures, so the picture that did arrive is still laid out.
void TestMusicHomePage::failingBannerPictureIsBounded()
{
    HttpTestServer server;
    QVERIFY(server.start());
    server.route(QStringLiteral("/gone.png"), HttpResponse::notFound());
    server.route(QStringLiteral("/ok.png"), HttpResponse::text(pngBytes(Qt::green), "image/png"));
    urlInfo.insert(QStringLiteral("homePageAd"),
        QJsonObject{{QStringLiteral("show"), true},
            {QStringLiteral("arry"),
                QJsonArray{bannerEntry(QStringLiteral("https://ads.test/a"),
                               server.url(QStringLiteral("/gone.png")).toString(),
                               0,
                               0,
                               50,
                               50),
                    bannerEntry(QStringLiteral("https://ads.test/b"),
                        server.url(QStringLiteral("/ok.png")).toString(),
                        60,
                        0,
                        50,
                        30)}}});
    makePage();
    // The retry delay is shortened after construction. The first request may already be under way,
    // but the later attempts use 5 ms.
    m_page->setBannerRetryDelay(5);
    QTRY_COMPARE(server.requestCount(QStringLiteral("/gone.png")), MusicHomePage::kBannerPictureAttempts);
    QTRY_COMPARE(m_page->pendingPictures(), 0);
    // The picture that arrived is placed; the failing one is not written and not asked for again.
    QTRY_COMPARE(child<StdLabel>("homeAdPic_3")->geometry(), QRect(60, 0, 50, 30));
    QVERIFY(!QFile::exists(StoragePath::urlSnapshotPath(server.url(QStringLiteral("/gone.png")).toString())));
    // Parsing again re-reads the table. The ok picture now comes from the cache, and the failed
    // one is not requested again, so neither request count rises.
    m_page->parseAds();
    QCOMPARE(m_page->pendingPictures(), 0);
    QCOMPARE(server.requestCount(QStringLiteral("/gone.png")), MusicHomePage::kBannerPictureAttempts);
    QCOMPARE(server.requestCount(QStringLiteral("/ok.png")), 1);
}

// A feed item with a cached picture is placed in the strip, and the view event is recorded. Once
// the URL table shows its own banners, later items no longer change the label.
void TestMusicHomePage::feedPicture()
{
    makePage();
    const QString picture = StoragePath::urlSnapshotPath(QStringLiteral("https://ads.test/feed.png"));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngBytes(Qt::magenta, QSize(780, 100)));
    file.close();
    // The picture's placement depends on the width of the widget named "widget", so the test waits
    // for it to reach 800 first.
    QTRY_COMPARE(child<QWidget>("widget")->width(), 800);

    DialogTest::AnalyticsEvents events;
    auto item = QSharedPointer<AdItem>::create();
    item->bar = QStringLiteral("Home");
    item->x = 20;
    item->y = 5;
    // A width of 0 lets the picture's own 780 pixels set the label's width.
    item->width = 0;
    item->height = 100;
    item->picturePath = picture;
    Ad::Instance()->setReadyItem(item);

    auto *pictureLabel = child<StdLabel>("homeAdPic");
    // The label's x is 10, not the item's 20. 10 is what (800 - 780) / 2 gives. The y is 5 and the
    // height 100, taken from the item.
    QCOMPARE(pictureLabel->geometry(), QRect(10, 5, 780, 100));
    QVERIFY(!pictureLabel->pixmap(Qt::ReturnByValue).isNull());
    // The strip's maximum height is the item's y plus its height: 5 + 100 = 105.
    QCOMPARE(child<QWidget>("homeAdWd")->maximumHeight(), 105);
    QVERIFY(child<QWidget>("homeAdWd")->isVisible());
    QCOMPARE(events.events(), QStringList{QStringLiteral("event: \"ad_view_home_banner\"")});

    // While the URL table shows its own banners, the feed leaves the strip alone.
    urlInfo.insert(QStringLiteral("homePageAd"), QJsonObject{{QStringLiteral("show"), true}});
    item->width = 300;
    Ad::Instance()->setReadyItem(item);
    // The label keeps 780 even though the new item asks for 300, so the feed did not lay out
    // again.
    QCOMPARE(pictureLabel->width(), 780);
}

// Each row names one click type and its URL, and at most one expected result: a URL handed to the
// desktop, a sBrowseUrl, or a sOpenFrameUrl. Empty columns mean none.
void TestMusicHomePage::feedClickTypes_data()
{
    QTest::addColumn<int>("clickType");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("browsed");
    QTest::addColumn<QString>("framed");

    QTest::newRow("explorer") << int(AdItem::Explorer) << "https://ads.test/x"
                              << "https://ads.test/x"
                              << ""
                              << "";
    // Explorer hands only web links to the desktop. The file: and javascript: links here are not
    // opened, though the click is still counted.
    QTest::newRow("explorer local file") << int(AdItem::Explorer) << "file:///etc/passwd"
                                         << ""
                                         << ""
                                         << "";
    QTest::newRow("explorer script") << int(AdItem::Explorer) << "javascript:alert(1)"
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("browse") << int(AdItem::Browse) << "https://ads.test/b"
                            << ""
                            << "https://ads.test/b"
                            << "";
    QTest::newRow("box dialog") << int(AdItem::BoxDialog) << "https://ads.test/f"
                                << ""
                                << ""
                                << "https://ads.test/f";
    // 7 is not one of the named click types, so the click has no effect beyond the event.
    QTest::newRow("unknown type") << 7 << "https://ads.test/u"
                                  << ""
                                  << ""
                                  << "";
}

// The click event is recorded once for every type. Only the action depends on the type and the
// link.
void TestMusicHomePage::feedClickTypes()
{
    QFETCH(int, clickType);
    QFETCH(QString, url);
    QFETCH(QString, opened);
    QFETCH(QString, browsed);
    QFETCH(QString, framed);

    makePage();
    QSignalSpy browse(Pages::Instance(), &Pages::sBrowseUrl);
    QSignalSpy frame(Pages::Instance(), &Pages::sOpenFrameUrl);
    auto *pictureLabel = child<StdLabel>("homeAdPic");

    // Before the feed has an item, a click does nothing.
    QTest::mouseClick(pictureLabel, Qt::LeftButton);
    // The recorder starts after the first click, so that click's events are not counted. The spies
    // started before it, so they also show that the click emitted nothing.
    DialogTest::AnalyticsEvents events;
    auto item = QSharedPointer<AdItem>::create();
    item->bar = QStringLiteral("Home");
    item->width = 200;
    item->height = 50;
    item->clickType = clickType;
    item->url = url;
    Ad::Instance()->setReadyItem(item);
    QTest::mouseClick(pictureLabel, Qt::LeftButton);

    QCOMPARE(events.events().count(QStringLiteral("event: \"ad_click_home_banner\"")), 1);
    QCOMPARE(m_opened.urls, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(browse.count(), browsed.isEmpty() ? 0 : 1);
    if (!browsed.isEmpty()) {
        QCOMPARE(browse.at(0).at(0).toString(), browsed);
        // The second argument of sBrowseUrl is expected to be false for a feed click.
        QCOMPARE(browse.at(0).at(1).toBool(), false);
    }
    QCOMPARE(frame.count(), framed.isEmpty() ? 0 : 1);
    if (!framed.isEmpty()) {
        QCOMPARE(frame.at(0).at(0).toString(), framed);
    }
}

// The feed's text link is shown only for a web URL. Its text and href are HTML-escaped before
// being put into a rich-text label that opens links itself.
void TestMusicHomePage::feedTextLink()
{
    makePage();
    auto *link = child<StdLabel>("bannerLab");
    DialogTest::AnalyticsEvents events;
    auto item = QSharedPointer<AdItem>::create();
    item->bar = QStringLiteral("Home");
    item->showBanner = true;
    item->bannerUrl = QStringLiteral("javascript:alert(1)");
    item->bannerText = QStringLiteral("Sale");
    Ad::Instance()->setReadyItem(item);
    // With a javascript: URL the link stays hidden, and no view event is recorded.
    QVERIFY(!link->isVisible());

    item->bannerUrl = QStringLiteral("https://ads.test/sale?a=1&b=2");
    item->bannerText = QStringLiteral("<img src=x onerror=alert(1)> 50% & more");
    Ad::Instance()->setReadyItem(item);
    QVERIFY(link->isVisible());
    QVERIFY(link->openExternalLinks());
    // The markup in the text arrives as plain characters: < becomes &lt;, > becomes &gt; and &
    // becomes &amp;.
    QVERIFY(link->text().contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt; 50% &amp; more")));
    // The & between query parameters is escaped as &amp; inside the href as well.
    QVERIFY(link->text().contains(QStringLiteral("href=\"https://ads.test/sale?a=1&amp;b=2\"")));
    QVERIFY(!link->text().contains(QStringLiteral("<img")));
    QCOMPARE(events.events(), QStringList{QStringLiteral("event: \"ad_view_home_anchor\"")});
    // The picture strip is not touched by the text link.
    QVERIFY(!child<QWidget>("homeAdWd")->isVisible());
    // The click lands at (1, 1), inside the label, so the label's own click handling runs and
    // records the click event.
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QVERIFY(events.events().contains(QStringLiteral("event: \"ad_click_home_anchor\"")));
}

// The quit releases the advert feed first; a user-info answer or a settings change that comes later leaves the
// home page as it is.
void TestMusicHomePage::lateUpdatesAfterTheQuitReleasedTheFeed()
{
    makePage();
    // The feed is released while the page still exists, as at quit. The two updates below must
    // then leave the strip hidden.
    Ad::KillInstance();
    emit User::Instance()->sUserInfoUpdate(1);
    Config::Instance()->showAdWidget();
    QVERIFY(!child<QWidget>("homeAdWd")->isVisible());
}

QTEST_MAIN(TestMusicHomePage)
#include "TestMusicHomePage.moc"
