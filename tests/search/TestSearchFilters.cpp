// The search page's filters and site choice: the filter chips built from an answer's filter data and the search a
// chip repeats (only on the site itself), the panel rebuilt on every reopening, the duration and upload-date list,
// "Show all >", the site list repeating the search on another site, and the site and filter bar.

#include "app/AppObjects.h"
#include "config/AppInfo.h"
#include "config/EditionSettings.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/SouceInfo.h"
#include "engine/Brelvox.h"
#include "qcef/QCefConfig.h"
#include "qcef/QCefContext.h"
#include "search/FilterList.h"
#include "search/SearchCache.h"
#include "search/SearchPage.h"
#include "search/SearchPages.h"
#include "search/SearchTitleWd.h"
#include "search/SearchTitlesWd.h"
#include "search/SourceList.h"
#include "search/filterItemBtn.h"
#include "search/filterWd.h"
#include "support/FakeCefViewBackend.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using TestSupport::FakeCefViewBackend;

namespace
{
QJsonObject fitEntry(const QString &label, const QString &status, const QString &url)
{
    // Builds one filter-data entry in the shape the page reads: the label nested under simpleText,
    // the status string, and, when a url is given, that url nested three objects deep under
    // navigationEndpoint.commandMetadata.webCommandMetadata.
    QJsonObject entry{{QStringLiteral("label"), QJsonObject{{QStringLiteral("simpleText"), label}}},
        {QStringLiteral("status"), status}};
    // Only a null QString leaves the address out; an empty but non-null string would still add the
    // endpoint.
    if (!url.isNull()) {
        entry.insert(QStringLiteral("navigationEndpoint"),
            QJsonObject{{QStringLiteral("commandMetadata"),
                QJsonObject{{QStringLiteral("webCommandMetadata"), QJsonObject{{QStringLiteral("url"), url}}}}}});
    }
    return entry;
}

QString fitAnswer(const QJsonArray &fit)
{
    // Wraps the filter array into a full answer with the same error code as finishOpenSearch's
    // answer, one result item so the page has something to list, and the entries under data.fit.
    const QJsonObject answer{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"),
            QJsonObject{
                {QStringLiteral("items"),
                    QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=f")},
                        {QStringLiteral("title"), QStringLiteral("filtered")}}}},
                {QStringLiteral("fit"), fit}}}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// Answers the site's open request the way the engine does, with a result-less answer, so the site search takes
// the same address again.
void finishOpenSearch(Search::SiteType site)
{
    // The record of the search just begun holds the request id, so the answer below is matched to
    // that request.
    const QSharedPointer<Search::SearchInfo> open = Search::Instance()->getSearchRecord(site);
    // QVERIFY returns from this helper only, so the calling test goes on after a failure here.
    QVERIFY(open);
    Search::Instance()->onSearchResult(
        open->requestId, 0, site, 200, QStringLiteral("{\"code\":{\"error\":\"0000\"},\"data\":{\"items\":[]}}"));
}

// Finds a chip by object name anywhere under the panel; the result is null when no chip has that
// name.
filterItemBtn *chip(filterWd *panel, const char *name)
{
    return panel->findChild<filterItemBtn *>(QLatin1String(name));
}
} // namespace

// The tests share one engine, one CEF context and the Search singleton, and each builds its own
// page or bar so no widget state passes from one test to the next.
class TestSearchFilters : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before the QApplication exists, which Qt requires for
    // AA_ShareOpenGLContexts to take effect.
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test runs these slots in declaration order; each begins its own search on
    // Search::Instance(), so the last search record is always the current test's.
    void chipsFromFilterData();
    void filterAddressStaysOnTheSite_data();
    void filterAddressStaysOnTheSite();
    void panelRebuiltOnlyAfterHide();
    void durationAndDateList();
    void showAllTakesHeldBackResults();
    void siteListRepeatsTheSearch();
    void siteAndFilterBar();

private:
    SearchPage *youtubePage();

    std::unique_ptr<AppObjects> m_objects;
    QCefContext *m_context = nullptr;
    // Request ids are taken by pre-increment, so the first is 7001; each id pairs an emitted
    // sToSource with the sSearchResult that answers it.
    int m_nextRequest = 7000;
};

void TestSearchFilters::initTestCase()
{
    // No extractor program is named here: the answers come from the tests themselves through
    // Search's signals and onSearchResult.
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Data);
    QVERIFY(InitSkin());
    SouceInfo::instance()->parse();
    // As at start-up, a translation is installed before any switch; a switch then tells every widget.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    // The edition's style sheet gives the tabs their looks, as the program applies it at start.
    QFile sheet(QStringLiteral(":/qss/vellumcrest_%1.qss").arg(EditionSettings::productKey()));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // The view backend is installed before the QCefContext is made; cleanupTestCase undoes these
    // steps in the reverse order.
    FakeCefViewBackend::install();
    QCefConfig config;
    m_context = new QCefContext(qobject_cast<QApplication *>(qApp), 0, nullptr, &config);
    m_objects->startEngine();
}

void TestSearchFilters::cleanupTestCase()
{
    m_objects->stopEngine();
    delete m_context;
    FakeCefViewBackend::uninstall();
    m_objects.reset();
}

// A standalone YouTube page with default item parameters, its cache list and keyword tabs; the
// caller owns it and holds it in a std::unique_ptr.
SearchPage *TestSearchFilters::youtubePage()
{
    auto *page = new SearchPage;
    page->setSearchPageInfo(Search::SiteYouTube, QSharedPointer<BaseSearchItemObject::BaseItemParam>::create());
    page->createSearchCacheList(Search::SiteYouTube);
    page->createKeywordSearchTabs(Search::SiteYouTube);
    page->resize(900, 760);
    page->show();
    return page;
}

void TestSearchFilters::chipsFromFilterData()
{
    std::unique_ptr<SearchPage> page(youtubePage());
    // The keyword search is begun, sent with a fresh id, then answered with that same id, as the
    // engine would answer it.
    Search::Instance()->beginSearch(QStringLiteral("cats"), Search::SiteYouTube, QStringLiteral("Videos"));
    const int id = ++m_nextRequest;
    // Argument 3 is false: this is the plain keyword search, not a filtered one.
    emit Search::Instance()->sToSource(Search::SiteYouTube, true, true, false, QStringLiteral("Videos"), id);
    // Four entries cover a selected, a disabled and a status-less chip, plus a label that matches
    // no chip; the panel still counts 11 chips.
    const QJsonArray fit{
        fitEntry(QStringLiteral("4K"),
            QStringLiteral("FILTER_STATUS_SELECTED"),
            QStringLiteral("/results?search_query=cats&sp=4k")),
        fitEntry(QStringLiteral("Live"), QStringLiteral("FILTER_STATUS_DISABLED"), QStringLiteral("/results?live")),
        fitEntry(QStringLiteral("Today"), QString(), QStringLiteral("/results?search_query=cats&sp=today")),
        fitEntry(QStringLiteral("Nothing like a chip"), QString(), QStringLiteral("/x")),
    };
    // The request address carries type=All; the filtered searches below keep that suffix.
    emit Search::Instance()->sSearchResult(true,
        0,
        Search::SiteYouTube,
        200,
        fitAnswer(fit),
        QStringLiteral("Videos"),
        QStringLiteral("https://www.youtube.com/results?search_query=cats&type=All"),
        id);
    QVERIFY(page->header()->isShowVideoFilter());

    page->onShowFilterWd();
    filterWd *panel = page->filterPanel();
    QVERIFY(panel && panel->isVisible());
    // The panel holds its full set of chips whether or not the data named them.
    QCOMPARE(panel->buttons().size(), 11);
    QCOMPARE(chip(panel, "_4kBtn")->checkState(), filterItemBtn::ChipSelected);
    QVERIFY(!chip(panel, "_4kBtn")->findChild<QPushButton *>(QStringLiteral("closeBtn"))->isHidden());
    QCOMPARE(chip(panel, "liveBtn")->checkState(), filterItemBtn::ChipDisabled);
    QVERIFY(!chip(panel, "liveBtn")->isEnabled());
    QVERIFY(!chip(panel, "liveBtn")->isClickable());
    QVERIFY(chip(panel, "liveBtn")->filter().isEmpty());
    QCOMPARE(chip(panel, "todayBtn")->checkState(), filterItemBtn::ChipNormal);
    QCOMPARE(chip(panel, "todayBtn")->filter(), QStringLiteral("/results?search_query=cats&sp=today"));
    // hdBtn is named by no entry, so it is plain and has no address.
    QVERIFY(chip(panel, "hdBtn")->filter().isEmpty());
    TestSupport::saveScreenshot(page.get(), QStringLiteral("search_filter_panel"));

    // The close button of the selected chip repeats the search through the chip's address.
    QSignalSpy sent(Search::Instance(), &Search::sToSource);
    chip(panel, "_4kBtn")->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QVERIFY(panel->isHidden());
    QCOMPARE(sent.count(), 1);
    QVERIFY(sent.first().at(3).toBool());
    QCOMPARE(Search::Instance()->getSearchRecord(Search::SiteYouTube)->url,
        QStringLiteral("https://www.youtube.com/results?search_query=cats&sp=4k&type=All"));

    // A chip the data did not name searches the plain keyword.
    page->onShowFilterWd();
    panel = page->filterPanel();
    // A press alone sends the request; no release follows.
    QTest::mousePress(chip(panel, "hdBtn"), Qt::LeftButton);
    QCOMPARE(sent.count(), 2);
    QCOMPARE(Search::Instance()->getSearchRecord(Search::SiteYouTube)->url,
        QStringLiteral("https://www.youtube.com/results?search_query=cats&type=All"));
}

void TestSearchFilters::filterAddressStaysOnTheSite_data()
{
    // Only a path on the site gives an address; any other host, a user part, an absolute address,
    // backslashes or a path without a leading slash gives an empty string.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("url");
    const QString site = QStringLiteral("https://www.youtube.com/");
    QTest::newRow("site path") << "/results?search_query=a&sp=EgIQAQ%253D%253D"
                               << "https://www.youtube.com/results?search_query=a&sp=EgIQAQ%253D%253D";
    QTest::newRow("other host") << "//evil.example/results?x"
                                << "";
    QTest::newRow("user part") << "@evil.example/results"
                               << "";
    QTest::newRow("path with user part") << "/results@evil.example"
                                         << "";
    QTest::newRow("absolute") << "https://evil.example/results"
                              << "";
    QTest::newRow("backslashes") << "/\\evil.example/results"
                                 << "";
    QTest::newRow("relative without slash") << "results?x"
                                            << "";
    QTest::newRow("dot segments stay on the site") << "/a/../results?x=1"
                                                   << "https://www.youtube.com/results?x=1";
}

void TestSearchFilters::filterAddressStaysOnTheSite()
{
    QFETCH(QString, filter);
    // QTEST compares the built address with the row's "url" column.
    QTEST(Search::filterSearchUrl(QStringLiteral("https://www.youtube.com/"), filter), "url");
}

void TestSearchFilters::panelRebuiltOnlyAfterHide()
{
    std::unique_ptr<SearchPage> page(youtubePage());
    page->onShowFilterWd();
    // A QPointer turns null once the panel is deleted, which shows whether the old panel is really
    // gone.
    QPointer<filterWd> first = page->filterPanel();
    QVERIFY(first);
    // Asking again while the panel is visible returns the same panel.
    page->onShowFilterWd();
    QCOMPARE(page->filterPanel(), first.data());
    first->hide();
    page->onShowFilterWd();
    QVERIFY(page->filterPanel() != first.data());
    // The old panel is gone only after deferred deletions run, so they are flushed before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    // Every chip of a panel built without filter data is plain and has no address.
    for (filterItemBtn *button : page->filterPanel()->buttons()) {
        QCOMPARE(button->checkState(), filterItemBtn::ChipNormal);
        QVERIFY(button->filter().isEmpty());
    }
}

void TestSearchFilters::durationAndDateList()
{
    std::unique_ptr<SearchPage> page(youtubePage());
    // A new search resets the filter, so the keyword goes out (and is answered) first.
    Search::Instance()->beginSearch(QStringLiteral("birds"), Search::SiteYouTube, QStringLiteral("Videos"));
    finishOpenSearch(Search::SiteYouTube);
    auto *list = page->findChild<FilterList *>(QStringLiteral("FilterList"));
    QVERIFY(list);
    // The list sits 100 px further left when hideUser() is true: x is 32 instead of 132.
    QCOMPARE(list->geometry(), QRect(AppInfo::Instance()->hideUser() ? 32 : 132, 44, 215, 349));
    // Index 2 is set while the list is hidden, to show that a hidden list puts no filter in force.
    list->setDurationIndex(2);
    // Hidden, the list puts no filter in force whatever it holds.
    QVERIFY(!list->isFilterValid());
    page->onShowFilterList(true);
    QVERIFY(list->isFilterValid());
    // With index 5 all four duration labels take the grey #9C9C9C.
    list->setDurationIndex(5);
    for (const char *name : {"durAllBtnText", "durUnder4BtnText", "dur4to20BtnText", "durOver20BtnText"}) {
        QCOMPARE(list->findChild<QLabel *>(QLatin1String(name))->styleSheet(), QStringLiteral("color: #9C9C9C;"));
    }
    QVERIFY(list->isFilterValid());

    QSignalSpy chosen(list, &FilterList::sUseDurationAndDate);
    QSignalSpy sent(Search::Instance(), &Search::sToSource);
    // Choosing a date emits the pair (duration, date), here (5, 1), hides the list and repeats the
    // search with argument 3 true.
    list->findChild<QPushButton *>(QStringLiteral("dateWeekBtn"))->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).toInt(), 5);
    QCOMPARE(chosen.first().at(1).toInt(), 1);
    QVERIFY(list->isHidden());
    // The page repeats the search as a filtered one.
    QCOMPARE(sent.count(), 1);
    QVERIFY(sent.first().at(3).toBool());

    // Choosing "all" for duration keeps the date: the pair becomes (0, 1).
    list->findChild<QPushButton *>(QStringLiteral("durAllBtn"))->click();
    QCOMPARE(chosen.last().at(0).toInt(), 0);
    QCOMPARE(chosen.last().at(1).toInt(), 1);
    page->onShowFilterList(true);
    TestSupport::saveScreenshot(page.get(), QStringLiteral("search_duration_date_list"));

    // Dutch widens the list, and nothing narrows it again.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("nl"));
    // The width changes through language-change events, so it is polled rather than read at once.
    QTRY_COMPARE(list->width(), 230);
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    QTRY_COMPARE(LinkTranslatorManage::Instance()->currentLanguage(), QStringLiteral("en"));
    // Pending language-change events are delivered first, so the width read next already reflects
    // the switch back to English.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(list->width(), 230);

    // A new search resets both groups without searching.
    emit Search::Instance()->sClearFilter();
    QCOMPARE(list->durationIndex(), 0);
    QCOMPARE(list->dateIndex(), 0);
}

void TestSearchFilters::showAllTakesHeldBackResults()
{
    std::unique_ptr<SearchPage> page(youtubePage());
    SearchCache *cache = page->currentCache();
    // Three held-back entries, each already ticked, which gives the count label (3/3) once shown.
    QJsonArray held;
    for (int i = 0; i < 3; ++i) {
        held.append(
            QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=held%1").arg(i)},
                {QStringLiteral("title"), QStringLiteral("held %1").arg(i)},
                {QStringLiteral("isChecked"), true}});
    }
    cache->saveExceedLimitItems(held);
    auto *showAll = page->findChild<QLabel *>(QStringLiteral("showAll"));
    showAll->show();
    // Each item added by "Show all" takes one id from the page's counter, so three items move it
    // by exactly 3.
    const int before = SearchPage::nextItemUuid();
    page->onShowAllPage();
    QVERIFY(showAll->isHidden());
    QVERIFY(cache->m_showAll);
    QCOMPARE(cache->getItemCnt(), 3);
    QCOMPARE(SearchPage::nextItemUuid(), before + 3);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("batch_title_number_label"))->text(), QStringLiteral("(3/3)"));
}

void TestSearchFilters::siteListRepeatsTheSearch()
{
    // A full set of pages, so the site list can switch between them.
    SearchPages pages;
    pages.resize(900, 760);
    pages.show();
    SearchPage *youtube = pages.page(Search::SiteYouTube);
    SearchPage *soundCloud = pages.page(Search::SiteSoundCloud);
    auto *list = youtube->findChild<SourceList *>(QStringLiteral("SourceList"));
    QVERIFY(list);
    QVERIFY(list->minimumWidth() >= 160);
    // This edition offers three sites.
    QStringList offered;
    for (QPushButton *entry : list->findChildren<QPushButton *>()) {
        if (!entry->isHidden()) {
            offered << entry->objectName();
        }
    }
    // The visible buttons, in layout order, are the sites this edition offers.
    QCOMPARE(offered, (QStringList{"youtubeBtn", "youtubeMusicBtn", "soundCloudBtn"}));
    youtube->show();
    youtube->onShowSourceList(true);
    QVERIFY(list->isVisible());
    TestSupport::saveScreenshot(youtube, QStringLiteral("search_site_list"));

    Search::Instance()->beginSearch(QStringLiteral("rain"), Search::SiteYouTube, QStringLiteral("Videos"));
    // A result-less answer leaves the YouTube page showing its not-found view before the switch.
    finishOpenSearch(Search::SiteYouTube);
    QVERIFY(!youtube->findChild<QWidget *>(QStringLiteral("searchNoFound"))->isHidden());
    QSignalSpy sent(Search::Instance(), &Search::sToSource);
    // Choosing SoundCloud sends one request for that site, shows its page, hides YouTube's and
    // closes the list.
    list->findChild<QPushButton *>(QStringLiteral("soundCloudBtn"))->click();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().at(0).value<Search::SiteType>(), Search::SiteSoundCloud);
    QVERIFY(!soundCloud->isHidden());
    QVERIFY(youtube->isHidden());
    QVERIFY(list->isHidden());
    for (SearchPage *page : pages.pages()) {
        auto *pageList = page->findChild<SourceList *>(QStringLiteral("SourceList"));
        const bool untouched = page->siteType() == Search::SiteTikTok || page->siteType() == Search::SiteAdult;
        // Every page's site list moves to index 3, except those of the TikTok and Adult pages,
        // which stay at 0.
        QCOMPARE(pageList->index(), untouched ? 0 : 3);
    }

    // A site whose page already holds results is only shown again.
    const int id = sent.first().at(5).toInt();
    emit Search::Instance()->sSearchResult(true,
        0,
        Search::SiteSoundCloud,
        200,
        QStringLiteral(
            "{\"code\":{\"error\":\"0000\"},\"data\":{\"items\":[{\"url\":\"https://soundcloud.com/a/b\",\"title\":\"b\"}]}}"),
        QStringLiteral("Videos"),
        QStringLiteral("https://soundcloud.com/search/sounds?q=rain"),
        id);
    QCOMPARE(soundCloud->currentList()->count(), 1);
    // YouTube Music sends a second request and brings back the YouTube page, whose list now stands
    // at index 0.
    list->findChild<QPushButton *>(QStringLiteral("youtubeMusicBtn"))->click();
    QVERIFY(!youtube->isHidden());
    QCOMPARE(list->index(), 0);
    QCOMPARE(sent.count(), 2);
    soundCloud->findChild<SourceList *>(QStringLiteral("SourceList"))
        ->findChild<QPushButton *>(QStringLiteral("soundCloudBtn"))
        ->click();
    // The count stays at 2: SoundCloud's page already holds a result, so it is only shown again.
    QCOMPARE(sent.count(), 2);
    QVERIFY(!soundCloud->isHidden());
}

void TestSearchFilters::siteAndFilterBar()
{
    // A standalone bar, checked apart from any page.
    SearchTitleWd bar;
    bar.resize(605, 56);
    bar.show();
    auto *sourceBtn = bar.findChild<QPushButton *>(QStringLiteral("search_title_source_btn"));
    auto *sourceTitle = bar.findChild<QLabel *>(QStringLiteral("sourceBtnTitle"));
    bar.showSourceList(true);
    // The site button is hidden exactly when hideUser() is true.
    QCOMPARE(sourceBtn->isHidden(), AppInfo::Instance()->hideUser());
    bar.setSearchSource(Search::SiteSoundCloud);
    QCOMPARE(sourceTitle->text(), QStringLiteral("SoundCloud"));
    // The button shows the site name with a space between letters, while the title label shows it
    // plain.
    QCOMPARE(sourceBtn->text(), QStringLiteral("S o u n d C l o u d"));
    bar.setSearchSource(Search::SiteArchive);
    // Archive leaves the title at SoundCloud.
    QCOMPARE(sourceTitle->text(), QStringLiteral("SoundCloud"));
    bar.showFilterList(false);
    QVERIFY(bar.findChild<QPushButton *>(QStringLiteral("search_title_filter_btn"))->isHidden());
    QVERIFY(bar.isBatchDownloadBtnShow());

    QSignalSpy sourceList(&bar, &SearchTitleWd::sShowSourceList);
    QSignalSpy batch(&bar, &SearchTitleWd::sShowBatchList);
    sourceBtn->click();
    bar.findChild<QPushButton *>(QStringLiteral("search_title_batch_btn"))->click();
    QCOMPARE(sourceList.count(), 1);
    // The site button asks for the list to open, with argument true.
    QVERIFY(sourceList.first().at(0).toBool());
    QCOMPARE(batch.count(), 1);
    bar.showFilterList(true);
    TestSupport::saveScreenshot(&bar, QStringLiteral("search_site_filter_bar"));

    // The Batch Download button is at least 159 px wide, 190 px in the languages with longer texts, and always
    // holds its title.
    auto *batchButton = bar.findChild<QPushButton *>(QStringLiteral("search_title_batch_btn"));
    auto *batchTitle = batchButton->findChild<QLabel *>(QStringLiteral("batchBtnTitle"));
    // Japanese needs 190 px; German and English need 159 px, and the title label must fit its text
    // in each.
    const QList<QPair<QString, int>> widths = {
        {QStringLiteral("ja"), 190}, {QStringLiteral("de"), 159}, {QStringLiteral("en"), 159}};
    for (const auto &language : widths) {
        LinkTranslatorManage::Instance()->changeLanguage(language.first);
        QTRY_COMPARE(LinkTranslatorManage::Instance()->currentLanguage(), language.first);
        // Polled, because both the language switch and the relayout arrive through events.
        QTRY_VERIFY2(batchButton->width() >= language.second
                && batchTitle->width() >= batchTitle->fontMetrics().horizontalAdvance(batchTitle->text()),
            qPrintable(QStringLiteral("%1: \"%2\" in %3 px, button %4 px")
                           .arg(language.first, batchTitle->text())
                           .arg(batchTitle->width())
                           .arg(batchButton->width())));
    }
}

// Makes main(), which calls initMain before building the QApplication and then runs the slots in
// declared order.
QTEST_MAIN(TestSearchFilters)
#include "TestSearchFilters.moc"
