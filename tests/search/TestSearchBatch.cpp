// Batch mode of the search page and its bar: the bar's format, quality, folder, skip box, double-click guard and
// disk-space check; ticks, select all and the selection count; the batch request made from the ticked records;
// loading every remaining page with its cap, its retry and its ends; and a three-page playlist loaded by the real
// engine (a stand-in extractor program) into one batch request.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/SouceInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "search/BatchTitleWd.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchCache.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchTitlesWd.h"
#include "support/BrelvoxCallLog.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/Pages.h"
#include "widgets/StdLoading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using TestSupport::BrelvoxCallLog;

namespace
{
const QString kPlaylistUrl = QStringLiteral("https://www.youtube.com/playlist?list=long");

// Names page N of a test playlist. Answers carry it as their next page, and tests compare it with
// the URL of the last engine search to see which page the loop asked for.
QString pageUrl(int page)
{
    return QStringLiteral("https://www.youtube.com/playlist?list=t&brelvox_page=%1").arg(page);
}

// Result i has a URL ending in "r" followed by i, which batchRequest reads back to find its
// source. The duration wraps at 60, so i = 5 and i = 65 both give "03:05". A nonzero bit marks the
// result parsed and adds a one-link download list, keyed "images" for bit 4 and "videos" for any
// other bit.
QJsonObject item(int i, int bit = 0)
{
    QJsonObject result{
        {QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=r%1").arg(i)},
        {QStringLiteral("title"), QStringLiteral("result %1").arg(i)},
        {QStringLiteral("thumbnail"), QStringLiteral("https://i.example/r%1.jpg").arg(i)},
        {QStringLiteral("duration"), QStringLiteral("03:%1").arg(i % 60, 2, 10, QLatin1Char('0'))},
        {QStringLiteral("viewCount"), QString::number(1000 + i)},
        {QStringLiteral("creator"), QStringLiteral("Someone")},
        {QStringLiteral("publishedAt"), QStringLiteral("2024-01-02")},
        {QStringLiteral("isParsed"), bit != 0},
    };
    if (bit != 0) {
        result.insert(QStringLiteral("bit"), bit);
        // Only bit 4 gets the "images" key. Bits 1, 2, 3 and 7 all get "videos".
        const QString kind = bit == 4 ? QStringLiteral("images") : QStringLiteral("videos");
        result.insert(QStringLiteral("download_info"),
            QJsonObject{{kind,
                QJsonArray{
                    QJsonObject{{QStringLiteral("url"), QStringLiteral("https://cdn.example/%1.bin").arg(i)}}}}});
    }
    return result;
}

// An answer of results first..last; a playlist answer carries its list header.
QString answerText(int first, int last, const QString &nextPage, bool playlist, QList<int> bits = {})
{
    // The bits cycle over the results. With bits {4,2,7,1,3} and first 1, result 1 gets 4 and a
    // sixth result would get 4 again. An empty list leaves every bit at 0. With first greater than
    // last, as in answerText(1, 0, ...), the items array stays empty.
    QJsonArray items;
    for (int i = first; i <= last; ++i) {
        items.append(item(i, bits.isEmpty() ? 0 : bits.at((i - first) % bits.size())));
    }
    // is_next_page follows whether nextPage is empty, so passing an empty string makes this the
    // last page.
    QJsonObject data{{QStringLiteral("items"), items},
        {QStringLiteral("is_next_page"), !nextPage.isEmpty()},
        {QStringLiteral("next_page"), nextPage}};
    // Only a playlist answer carries the type and the header. Its title "Test list" is what loop
    // pages are later expected to keep on their records.
    if (playlist) {
        data.insert(QStringLiteral("type"), QStringLiteral("playlist"));
        data.insert(QStringLiteral("header"),
            QJsonObject{{QStringLiteral("title"), QStringLiteral("Test list")},
                {QStringLiteral("videoCount"), QStringLiteral("3000")},
                {QStringLiteral("cover"), QJsonArray()}});
    }
    // Answers with this envelope are stored by the page throughout these tests. The other code in
    // failedAnswer is expected to end the loop with its error line.
    const QJsonObject answer{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"), data}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// An envelope with a different error code and no data. loopRetry expects it to be treated as a
// failed page.
QString failedAnswer()
{
    return QStringLiteral("{\"code\":{\"error\":\"20001\"}}");
}

// QIcon has no equality, so icons are compared as pixels: the On or Off state is rendered at 16x16
// and turned into a QImage.
QImage iconImage(const QIcon &icon, bool on)
{
    return icon.pixmap(QSize(16, 16), QIcon::Normal, on ? QIcon::On : QIcon::Off).toImage();
}

// Runs pending deleteLater deletions at once, so widgets the page dropped are gone before rows are
// listed again.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// Drives a SearchPage without a network. It announces and answers searches by emitting Search's
// own signals with made-up answers, and it catches each batch request through a hook instead of
// starting downloads.
class TestSearchBatch : public QObject
{
    Q_OBJECT

public:
    // Sets up the test environment before the application object exists.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // The bar.
    void barQualityTable_data();
    void barQualityTable();
    void barDoubleClickGuard();
    void barFormatSwitch();
    void barFolderChange();
    void barSkipDownloaded();
    void barDiskFull_data();
    void barDiskFull();
    void barThinState();

    // Batch mode.
    void enterAndLeaveBatchMode();
    void tickUntickSelectAll();
    void untickingEveryRowUnticksSelectAll();
    void rowsShowTheRecordsTick();
    void batchRequest_data();
    void batchRequest();
    void nothingToSend_data();
    void nothingToSend();
    void favicon_data();
    void favicon();
    void closingKeepsOrdinaryPaging();

    // Loading every page.
    void loopLoadsEveryPage();
    void loopCapAndShowAll();
    void loopRetry();
    void loopEnds_data();
    void loopEnds();
    void loopGoesOnWhileThePageIsHidden();
    void downloadedResultsOfLaterPagesAreSkipped();
    void downloadedInAnotherFormatIsSent_data();
    void downloadedInAnotherFormatIsSent();
    void playlistOverLoopbackIntoOneRequest();

private:
    // Replaces the page under test with a freshly built and shown one for the given site.
    void makePage(Search::SiteType site);
    // Announces a request as the site search does; returns its id.
    int announce(bool keyword = true);
    // Answers a first page of results for the given request id, with the given search type.
    void answer(int requestId, const QString &response, const QString &searchType = QStringLiteral("Videos"));
    // A later page of the current keyword search: announced without clearing the list, then answered.
    void answerLaterPage(const QString &response);
    // A playlist whose first page (results 1..count) is on the page, with the next page named.
    void showPlaylist(int count, const QString &nextPage);
    // The last request the page sent through the site search: its URL, or empty.
    QString lastSearchUrl() const;
    // The row widgets the page's list currently holds, in list order.
    QList<SearchListItemWd *> rows() const;
    QPushButton *selectAll() const;
    QString countText() const;
    // Files the library holds for a result page, in a format family.
    void markDownloaded(int fileId, int result, const QString &format);
    // Looks up any widget below the page by its object name, for the error line, the "Show all >"
    // form and others.
    QWidget *form(const char *name) const { return m_page->findChild<QWidget *>(QLatin1String(name)); }

    // Built once for the whole run and destroyed last, in cleanupTestCase.
    std::unique_ptr<AppObjects> m_objects;
    SearchPage *m_page = nullptr;
    // Each request the page passes to the batch download hook, in the order sent. init clears it.
    QList<QJsonObject> m_requests;
    // Request ids are handed out upward from here, so every announced request has an id of its
    // own.
    int m_nextRequest = 7000;
    // The clock BatchTitleWd reads through its hook. Tests move it by hand to control the
    // double-click guard.
    qint64 m_now = 1000000;
    // Temporary folders that barFolderChange creates as save locations.
    QTemporaryDir m_folders;
};

void TestSearchBatch::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", QByteArray(KORVANE_TEST_DATA_DIR "/../fake-extractor"));
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    // Site data is parsed once before any page is made.
    SouceInfo::instance()->parse();
    // Records engine calls, so lastSearchUrl and call counts can see which searches went out.
    BrelvoxCallLog::instance().install();
    // Batch requests go into m_requests instead of reaching any downloader.
    SearchPage::setBatchDownloadHook([this](const QJsonObject &request) { m_requests << request; });
    // The bar's double-click guard reads m_now instead of real time.
    BatchTitleWd::setClock([this] { return m_now; });
    // Free space always suffices unless a test replaces this; barDiskFull does, and cleanup
    // restores it.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
}

void TestSearchBatch::init()
{
    // The engine answers no search unless a test lets it: the test answers in its place.
    BrelvoxCallLog::instance().setSearchFake(
        [](const QString &, const QString &) { return BrelvoxCallLog::unusedCallId(); });
    // Clears the calls recorded by the previous test, so counts start at zero.
    BrelvoxCallLog::instance().clear();
    m_requests.clear();
    // Moves the fake clock by far more than the 1000 ms guard window, so the first Download click
    // of every test counts.
    m_now += 10000;
    // Tests that need downloaded results sent set this themselves. The default is to skip them.
    Config::Instance()->setSkipDownloaded(true);
    Config::Instance()->setDiskFullNeverShow(false);
    // Each test starts on a new YouTube page, with its bar in its starting state.
    makePage(Search::SiteYouTube);
}

void TestSearchBatch::cleanup()
{
    // Deleting the page must also clear Search's loop flag, as the check after it requires.
    // loopGoesOnWhileThePageIsHidden shows this for a page deleted mid-load.
    delete m_page;
    m_page = nullptr;
    QVERIFY(!Search::Instance()->m_bLoopLoading);
    // Drops any dialog answers a test queued but no dialog used.
    DialogRunner::clearAnswers();
    // barDiskFull replaces the free space test with one that always reports a full disk. This puts
    // back the passing one.
    DiskFullDialog::setFreeSpaceTest([](const QString &) { return true; });
    BatchTitleWd::setFolderChooser({});
    // Rows deleted along with the page go now, not in a later test.
    flushDeletes();
}

void TestSearchBatch::cleanupTestCase()
{
    // Each hook is set to empty, so nothing points at this test object after it goes.
    SearchPage::setBatchDownloadHook({});
    BatchTitleWd::setClock({});
    DiskFullDialog::setFreeSpaceTest({});
    BrelvoxCallLog::instance().setSearchFake({});
    Brelvox::Instance()->TerminationAll();
}

void TestSearchBatch::makePage(Search::SiteType site)
{
    // Any previous page is deleted before the new one is built in its place.
    delete m_page;
    m_page = new SearchPage;
    // The page is given its site and an empty default parameter object, then its cache list and
    // its keyword tabs for that site.
    m_page->setSearchPageInfo(site, QSharedPointer<BaseSearchItemObject::BaseItemParam>::create());
    m_page->createSearchCacheList(site);
    m_page->createKeywordSearchTabs(site);
    // The size decides how many rows are live: with 900x900 the list holds 20 rows even when 40
    // records are stored.
    m_page->resize(900, 900);
    m_page->show();
    // Tests click and read widgets, so the page must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

int TestSearchBatch::announce(bool keyword)
{
    // The first id is 7001.
    const int id = ++m_nextRequest;
    // The arguments are the site, whether the list is cleared, whether this is a keyword search, a
    // flag left false here, the search type and the id. The page takes the id as the request it
    // waits for, which loopEnds checks through requestId.
    emit Search::Instance()->sToSource(m_page->siteType(), true, keyword, false, QStringLiteral("Videos"), id);
    return id;
}

void TestSearchBatch::answer(int requestId, const QString &response, const QString &searchType)
{
    // The first two arguments, false and 0, mark a first page. answerLaterPage passes true and 1
    // for a following page. The status is 200 and the URL is kPlaylistUrl.
    emit Search::Instance()->sSearchResult(
        false, 0, m_page->siteType(), 200, response, searchType, kPlaylistUrl, requestId);
    // The page builds its rows a few per turn of the event loop.
    QVERIFY(QTest::qWaitFor([this] { return !m_page->isFillingRows(); }, 10000));
}

void TestSearchBatch::answerLaterPage(const QString &response)
{
    // The second argument false keeps the rows already shown.
    const int id = ++m_nextRequest;
    emit Search::Instance()->sToSource(m_page->siteType(), false, true, false, QStringLiteral("Videos"), id);
    // The same request id is answered as a later page, so its results are added to the current
    // store.
    emit Search::Instance()->sSearchResult(
        true, 1, m_page->siteType(), 200, response, QStringLiteral("Videos"), kPlaylistUrl, id);
    // Like answer, it waits until the page has finished building rows.
    QVERIFY(QTest::qWaitFor([this] { return !m_page->isFillingRows(); }, 10000));
}

void TestSearchBatch::showPlaylist(int count, const QString &nextPage)
{
    // announce(false) makes this a search that is not by keyword. The "playlist" type, together
    // with the header from answerText, makes the store a playlist store.
    answer(announce(false), answerText(1, count, nextPage, true), QStringLiteral("playlist"));
    QCOMPARE(m_page->currentCache()->m_searchType, QStringLiteral("playlist"));
    QCOMPARE(m_page->currentCache()->getItemCnt(), count);
}

QString TestSearchBatch::lastSearchUrl() const
{
    // The first argument of the last recorded "search" call is its URL. With no search call it
    // returns an empty string.
    const QList<TestSupport::EngineCall> calls = BrelvoxCallLog::instance().calls(QStringLiteral("search"));
    return calls.isEmpty() ? QString() : calls.last().args.value(0);
}

QList<SearchListItemWd *> TestSearchBatch::rows() const
{
    QList<SearchListItemWd *> result;
    QListWidget *list = m_page->currentList();
    // A page with no current list gives no rows instead of failing.
    for (int i = 0; list && i < list->count(); ++i) {
        result << qobject_cast<SearchListItemWd *>(list->itemWidget(list->item(i)));
    }
    return result;
}

QPushButton *TestSearchBatch::selectAll() const
{
    // The select-all button is checkable; its checked state and icon show none, some or all
    // ticked.
    return m_page->findChild<QPushButton *>(QStringLiteral("batch_title_all_btn"));
}

QString TestSearchBatch::countText() const
{
    // The label reads "(ticked/total)", for example "(29/30)" after one of 30 is unticked.
    return m_page->findChild<QLabel *>(QStringLiteral("batch_title_number_label"))->text();
}

void TestSearchBatch::markDownloaded(int fileId, int result, const QString &format)
{
    // sourceUrl matches the URL item(result) gives, so the page can match the library record to
    // that result.
    LibraryItemPtr record(new LibraryItem);
    record->fileId = fileId;
    record->format = format;
    record->sourceUrl = QStringLiteral("https://www.youtube.com/watch?v=r%1").arg(result);
    // An mp3 record is filed under music, and any other format under video.
    record->medialocation = format == QLatin1String("mp3") ? FILE_MUSIC : FILE_VIDEO;
    // Every test that calls this removes the record by its fileId afterwards.
    DataManage::Instance()->insertDownloadedItem(record);
}

// ---- The bar ---------------------------------------------------------------------------------------------------

void TestSearchBatch::barQualityTable_data()
{
    // The bar sends a type number and a quality string. MP3 items give type 1 and the item in
    // lower case. MP4 gives type 3, with Best sent as 8640p.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("quality");

    QTest::newRow("320K") << "MP3"
                          << "320K" << 1 << "320k";
    QTest::newRow("192K") << "MP3"
                          << "192K" << 1 << "192k";
    QTest::newRow("128K") << "MP3"
                          << "128K" << 1 << "128k";
    QTest::newRow("Best") << "MP4"
                          << "Best" << 3 << "8640p";
    QTest::newRow("1080P") << "MP4"
                           << "1080P" << 3 << "1080p";
    QTest::newRow("720P") << "MP4"
                          << "720P" << 3 << "720p";
    QTest::newRow("360P") << "MP4"
                          << "360P" << 3 << "360p";
}

void TestSearchBatch::barQualityTable()
{
    QFETCH(QString, format);
    QFETCH(QString, item);

    BatchTitleWd *bar = m_page->batchBar();
    auto *formats = bar->findChild<QComboBox *>(QStringLiteral("fmtCombox"));
    auto *qualities = bar->findChild<QComboBox *>(QStringLiteral("qualityCombox"));
    // The format is chosen first because the quality list depends on it: three items for MP3 and
    // four for MP4.
    formats->setCurrentText(format);
    qualities->setCurrentText(item);
    // A plain QComboBox ignores setCurrentText for text it lacks, so this proves the item is
    // offered.
    QCOMPARE(qualities->currentText(), item);
    QSignalSpy sent(bar, &BatchTitleWd::sDownload);
    bar->findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"))->click();
    QCOMPARE(sent.count(), 1);
    // The first argument of sDownload is the type and the second is the quality.
    QTEST(sent.first().at(0).toInt(), "type");
    QTEST(sent.first().at(1).toString(), "quality");
    // The current save location applies.
    QCOMPARE(sent.first().at(2).toString(), QString());
}

void TestSearchBatch::barDoubleClickGuard()
{
    BatchTitleWd *bar = m_page->batchBar();
    auto *download = bar->findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"));
    QSignalSpy sent(bar, &BatchTitleWd::sDownload);
    // Trace: the first click at time t is sent, t + 999 is ignored, and t + 1000 is sent. The
    // window is measured from the last sent click, not from the ignored one.
    download->click();
    m_now += 999;
    download->click();
    QCOMPARE(sent.count(), 1);
    // The ignored click did not move the window: 1000 ms after the first one a click counts.
    m_now += 1;
    download->click();
    QCOMPARE(sent.count(), 2);
    m_now += 1000;
    download->click();
    QCOMPARE(sent.count(), 3);
}

void TestSearchBatch::barFormatSwitch()
{
    BatchTitleWd *bar = m_page->batchBar();
    auto *formats = bar->findChild<QComboBox *>(QStringLiteral("fmtCombox"));
    auto *qualities = bar->findChild<QComboBox *>(QStringLiteral("qualityCombox"));
    // This edition starts on MP3.
    QCOMPARE(formats->currentText(), QStringLiteral("MP3"));
    // The checked format is reported in lower case, while the combo box shows it in upper case.
    QCOMPARE(bar->getCheckedFormat(), QStringLiteral("mp3"));
    // Two spies: the bar's own signal, and the page's signal that passes the format on.
    QSignalSpy repeat(bar, &BatchTitleWd::sUpdateRepeatDownState);
    QSignalSpy pageRepeat(m_page, &SearchPage::sUpdateRepeatDownState);
    formats->setCurrentText(QStringLiteral("MP4"));
    // On MP4 the list holds Best, 1080P, 720P and 360P, and it starts on Best.
    QCOMPARE(qualities->count(), 4);
    QCOMPARE(qualities->currentText(), QStringLiteral("Best"));
    // One switch emits one repeat-state signal, carrying the new format in lower case.
    QCOMPARE(repeat.count(), 1);
    QCOMPARE(repeat.last().at(0).toString(), QStringLiteral("mp4"));
    // The page passes the bar's format on to every record.
    QCOMPARE(pageRepeat.last().at(0).toString(), QStringLiteral("mp4"));
    formats->setCurrentText(QStringLiteral("MP3"));
    // Back on MP3 the list holds three items and starts on 320K.
    QCOMPARE(qualities->count(), 3);
    QCOMPARE(qualities->currentText(), QStringLiteral("320K"));
    QCOMPARE(repeat.last().at(0).toString(), QStringLiteral("mp3"));

    // The normal header re-selects the format from the settings.
    Config::Instance()->setSettingDownloadFormat(QStringLiteral("mp4"));
    bar->setDownloadFormat();
    QCOMPARE(formats->currentText(), QStringLiteral("MP4"));
    Config::Instance()->setSettingDownloadFormat(QStringLiteral("m4a"));
    // m4a also selects MP4. MP4 is the only non-MP3 entry the combo box offers.
    bar->setDownloadFormat();
    QCOMPARE(formats->currentText(), QStringLiteral("MP4"));
    Config::Instance()->setSettingDownloadFormat(QStringLiteral("mp3"));
    bar->setDownloadFormat();
    QCOMPARE(formats->currentText(), QStringLiteral("MP3"));
}

void TestSearchBatch::barFolderChange()
{
    BatchTitleWd *bar = m_page->batchBar();
    auto *label = bar->findChild<QLabel *>(QStringLiteral("batch_title_path_label"));
    auto *change = bar->findChild<QPushButton *>(QStringLiteral("batch_title_path_btn"));
    auto *download = bar->findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"));
    QSignalSpy sent(bar, &BatchTitleWd::sDownload);

    // Cancelled: nothing changes.
    const QString before = bar->location();
    QString askedStart;
    // The chooser is handed the current save location as its start folder. Returning an empty
    // string means the choice was cancelled.
    BatchTitleWd::setFolderChooser([&askedStart](QWidget *, const QString &, const QString &start) {
        askedStart = start;
        return QString();
    });
    change->click();
    QCOMPARE(askedStart, StoragePath::Instance()->path(false));
    QCOMPARE(bar->location(), before);

    // A new folder becomes the save location of every download; the request then names no folder of its own.
    const QString chosen = m_folders.filePath(QStringLiteral("Batch target"));
    // The folder must exist before the chooser returns it.
    QVERIFY(QDir().mkpath(chosen));
    BatchTitleWd::setFolderChooser([chosen](QWidget *, const QString &, const QString &) { return chosen; });
    change->click();
    // The save location is stored with a trailing slash, and the bar shows the same path.
    QCOMPARE(StoragePath::Instance()->path(false), chosen + QLatin1Char('/'));
    QCOMPARE(bar->location(), chosen + QLatin1Char('/'));
    QVERIFY(label->text().contains(QLatin1String("Batch target")));
    download->click();
    QCOMPARE(sent.count(), 1);
    // The folder goes into the save location, so the Download signal still carries an empty path.
    QCOMPARE(sent.last().at(2).toString(), QString());

    // A location changed elsewhere shows at once, elided in the middle to 400 px.
    const QString deep = m_folders.filePath(QStringLiteral("%1/end").arg(QString(60, QLatin1Char('x'))));
    QVERIFY(QDir().mkpath(deep));
    // The location is changed outside the bar, and the bar is still expected to show it.
    StoragePath::Instance()->useLocationAndGetId(deep);
    QCOMPARE(bar->location(), deep + QLatin1Char('/'));
    // U+2026 is the ellipsis. Because the text is elided in the middle, the "end/" tail stays
    // readable.
    QVERIFY(label->text().contains(QChar(0x2026)));
    QVERIFY(label->text().endsWith(QLatin1String("end/")));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 400);
}

void TestSearchBatch::barSkipDownloaded()
{
    BatchTitleWd *bar = m_page->batchBar();
    auto *box = bar->findChild<QCheckBox *>(QStringLiteral("skipDownCheckbox"));
    // init turned skipping on, so the box starts checked.
    QVERIFY(box->isChecked());
    QSignalSpy changed(Config::Instance(), &Config::sSkipDownloadChange);
    // A click writes the setting and emits the change once.
    box->click();
    QVERIFY(!Config::Instance()->getSkipDownloaded());
    QCOMPARE(changed.count(), 1);
    // A change made elsewhere moves the box without being written back.
    Config::Instance()->setSkipDownloaded(true);
    QVERIFY(box->isChecked());
    // Two signals in all: one from the click and one from this set call. A third would have meant
    // the box wrote the value back.
    QCOMPARE(changed.count(), 2);
    QVERIFY(Config::Instance()->getSkipDownloaded());
}

void TestSearchBatch::barDiskFull_data()
{
    // neverShow stands for the dialog's never-show setting, and alreadyOpen for a disk-full dialog
    // that is already open.
    QTest::addColumn<bool>("neverShow");
    QTest::addColumn<bool>("alreadyOpen");
    QTest::addColumn<int>("answer"); // -1: no dialog expected
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("settings");

    // Accepting the dialog opens the settings page without a download. Rejecting it downloads
    // anyway. In the last two rows no dialog appears and the download goes out.
    QTest::newRow("change folder") << false << false << int(QDialog::Accepted) << false << true;
    QTest::newRow("download anyway") << false << false << int(QDialog::Rejected) << true << false;
    QTest::newRow("never show") << true << false << -1 << true << false;
    QTest::newRow("dialog already open") << false << true << -1 << true << false;
}

void TestSearchBatch::barDiskFull()
{
    QFETCH(bool, neverShow);
    QFETCH(bool, alreadyOpen);
    QFETCH(int, answer);

    QStringList checked;
    // The test reports too little space on every folder it is asked about, and records which
    // folders were asked.
    DiskFullDialog::setFreeSpaceTest([&checked](const QString &folder) {
        checked << folder;
        return false;
    });
    Config::Instance()->setDiskFullNeverShow(neverShow);
    // Sets the flag by hand, as if a disk-full dialog were already showing.
    DiskFullDialog::m_bOpened = alreadyOpen;
    bool asked = false;
    if (answer >= 0) {
        // The queued answer gets the dialog when it appears, saves a screenshot and closes it with
        // the row's result.
        DialogRunner::setNextAnswer([&asked, answer](QDialog *dialog) {
            asked = true;
            TestSupport::saveScreenshot(dialog, QStringLiteral("search_batch_disk_full"));
            dialog->done(answer);
        });
    }
    BatchTitleWd *bar = m_page->batchBar();
    QSignalSpy sent(bar, &BatchTitleWd::sDownload);
    QSignalSpy settings(Pages::Instance(), &Pages::sShowSettingPage);
    bar->findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"))->click();
    // The flag is reset at once, so later rows and tests do not see a dialog as open.
    DiskFullDialog::m_bOpened = false;

    QCOMPARE(asked, answer >= 0);
    // Zero pending answers means the queued answer was used; without a queued answer the count is
    // zero anyway.
    QCOMPARE(DialogRunner::pendingAnswers(), 0);
    QTEST(sent.count() == 1, "sent");
    QTEST(settings.count() == 1, "settings");
    // The checked folders are compared only in the rows where the dialog can appear.
    if (!alreadyOpen && !neverShow) {
        // The folder checked is the save location.
        QCOMPARE(checked, QStringList{StoragePath::Instance()->path(false)});
    }
}

void TestSearchBatch::barThinState()
{
    BatchTitleWd *bar = m_page->batchBar();
    // The bar is drawn at full height first, for the screenshot to compare with.
    bar->resize(860, BatchTitleWd::kFullHeight);
    bar->show();
    TestSupport::saveScreenshot(bar, QStringLiteral("search_batch_bar"));
    bar->showThinState(true);
    // The test sets the thin height itself before the second screenshot.
    bar->setFixedHeight(BatchTitleWd::kThinHeight);
    // The thin state hides widget_2 and the skip box and shows the second Close button.
    QVERIFY(bar->findChild<QWidget *>(QStringLiteral("widget_2"))->isHidden());
    QVERIFY(bar->findChild<QWidget *>(QStringLiteral("skipDownCheckbox"))->isHidden());
    QVERIFY(!bar->findChild<QWidget *>(QStringLiteral("batch_title_close_btn_2"))->isHidden());
    TestSupport::saveScreenshot(bar, QStringLiteral("search_batch_bar_thin"));
    // The second Close closes as well, and Close enables Download again.
    bar->setAllDownBtnEnable(false);
    QSignalSpy closed(bar, &BatchTitleWd::sClose);
    bar->findChild<QPushButton *>(QStringLiteral("batch_title_close_btn_2"))->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(bar->isAllDownBtnEnabled());
    // Leaving the thin state brings widget_2 back and hides the second Close button again.
    bar->showThinState(false);
    QVERIFY(!bar->findChild<QWidget *>(QStringLiteral("widget_2"))->isHidden());
    QVERIFY(bar->findChild<QWidget *>(QStringLiteral("batch_title_close_btn_2"))->isHidden());
}

// ---- Batch mode ------------------------------------------------------------------------------------------------

void TestSearchBatch::enterAndLeaveBatchMode()
{
    // The playlist has no next page, so entering batch mode has nothing further to load.
    showPlaylist(25, QString());
    auto *header = m_page->header();
    // The header's batch button is enabled for a playlist.
    auto *playlistButton = header->findChild<QPushButton *>(QStringLiteral("playlist_batch_down"));
    QVERIFY(playlistButton->isEnabled());
    QSignalSpy batch(m_page, &SearchPage::changeBatchState);
    playlistButton->click();

    // YouTube gets the full bar. batchRequest shows that an Instagram page gets the thin one.
    QCOMPARE(m_page->batchState(), SearchPage::StateBatch);
    QCOMPARE(batch.first().at(0).toBool(), true);
    QVERIFY(header->isHidden());
    QVERIFY(!m_page->batchBar()->isHidden());
    QCOMPARE(m_page->batchBar()->height(), BatchTitleWd::kFullHeight);
    QVERIFY(!form("allSelectWd")->isHidden());
    // All 25 results start ticked.
    QCOMPARE(countText(), QStringLiteral("(25/25)"));
    for (SearchListItemWd *row : rows()) {
        QVERIFY(row->isBatchState());
    }
    // Nothing further to load: no request, Download enabled.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), 0);
    QVERIFY(m_page->batchBar()->isAllDownBtnEnabled());

    // Close undoes each change that entering made.
    m_page->batchBar()->findChild<QPushButton *>(QStringLiteral("batch_title_close_btn"))->click();
    QCOMPARE(m_page->batchState(), SearchPage::StateNormal);
    QCOMPARE(batch.last().at(0).toBool(), false);
    QVERIFY(!header->isHidden());
    QVERIFY(m_page->batchBar()->isHidden());
    QVERIFY(form("allSelectWd")->isHidden());
    for (SearchListItemWd *row : rows()) {
        QVERIFY(!row->isBatchState());
    }
}

void TestSearchBatch::tickUntickSelectAll()
{
    // An empty store: (0/0), the select-all box unchecked, the none-ticked picture.
    m_page->onShowBatchList(false);
    QCOMPARE(countText(), QStringLiteral("(0/0)"));
    QVERIFY(!selectAll()->isChecked());
    // The three icons stand for none, all, and some ticked.
    const QIcon none(QStringLiteral(":/image/batch_chackable@2x.png"));
    const QIcon all(QStringLiteral(":/image/batch_checked@2x_korv.png"));
    const QIcon some(QStringLiteral(":/image/batch_select@2x_korv.png"));
    QCOMPARE(iconImage(selectAll()->icon(), false), iconImage(none, false));
    // Batch mode is left before the results arrive, so the select-all state below is set outside
    // batch mode.
    m_page->onBatchClose();

    // Results arrive ticked while the select-all box is ticked.
    selectAll()->setChecked(true);
    answer(announce(), answerText(1, 30, QString(), false));
    m_page->onShowBatchList(false);
    QCOMPARE(countText(), QStringLiteral("(30/30)"));
    QVERIFY(selectAll()->isChecked());
    QCOMPARE(iconImage(selectAll()->icon(), true), iconImage(all, true));

    // Untick one row by clicking it: n - 1 of n, the box stays checked, the some-ticked picture.
    SearchListItemWd *third = rows().at(2);
    // A click inside the row's body toggles its tick while the page is in batch mode.
    QTest::mouseClick(third, Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
    QVERIFY(!third->itemData()->checked);
    QCOMPARE(countText(), QStringLiteral("(29/30)"));
    // A partial selection keeps the select-all box checked and only changes its picture.
    QVERIFY(selectAll()->isChecked());
    QCOMPARE(iconImage(selectAll()->icon(), true), iconImage(some, true));
    TestSupport::saveScreenshot(m_page, QStringLiteral("search_batch_selection"));
    // Ticking it again: all ticked.
    QTest::mouseClick(third, Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
    QVERIFY(third->itemData()->checked);
    QCOMPARE(countText(), QStringLiteral("(30/30)"));
    QCOMPARE(iconImage(selectAll()->icon(), true), iconImage(all, true));

    // Select all off and on: every record, with or without a live row.
    selectAll()->click();
    QCOMPARE(countText(), QStringLiteral("(0/30)"));
    QVERIFY(!selectAll()->isChecked());
    QCOMPARE(iconImage(selectAll()->icon(), false), iconImage(none, false));
    for (const ListItemPrivateData *record : m_page->currentCache()->records()) {
        QVERIFY(!record->checked);
    }
    for (SearchListItemWd *row : rows()) {
        QVERIFY(!row->findChild<QPushButton *>(QStringLiteral("batchItemCheckbox"))->isChecked());
    }
}

void TestSearchBatch::untickingEveryRowUnticksSelectAll()
{
    selectAll()->setChecked(true);
    // The answer names a next page, which is used below to add results 4 and 5.
    answer(announce(), answerText(1, 3, pageUrl(2), false));
    m_page->onShowBatchList(false);
    QCOMPARE(countText(), QStringLiteral("(3/3)"));

    // Unticking every row by hand unticks the select-all box with the last one.
    const QList<SearchListItemWd *> shown = rows();
    QCOMPARE(shown.size(), 3);
    // The box must still be checked before each click, so only the last untick clears it.
    for (SearchListItemWd *row : shown) {
        QVERIFY(selectAll()->isChecked());
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
    }
    QCOMPARE(countText(), QStringLiteral("(0/3)"));
    QVERIFY(!selectAll()->isChecked());
    QCOMPARE(iconImage(selectAll()->icon(), false),
        iconImage(QIcon(QStringLiteral(":/image/batch_chackable@2x.png")), false));

    // Results of a later page then arrive unticked, in their records and in their rows.
    answerLaterPage(answerText(4, 5, QString(), false));
    QCOMPARE(m_page->currentCache()->getItemCnt(), 5);
    QCOMPARE(countText(), QStringLiteral("(0/5)"));
    QVERIFY(!selectAll()->isChecked());
    const QList<SearchListItemWd *> all = rows();
    QCOMPARE(all.size(), 5);
    for (SearchListItemWd *row : all.mid(3)) {
        QVERIFY(row->isBatchState());
        QVERIFY(!row->itemData()->checked);
        QVERIFY(!row->findChild<QPushButton *>(QStringLiteral("batchItemCheckbox"))->isChecked());
    }
}

void TestSearchBatch::rowsShowTheRecordsTick()
{
    // 40 results but 20 live rows, so the record at index 29 has no row yet.
    answer(announce(), answerText(1, 40, QString(), false));
    m_page->onShowBatchList(false);
    SearchCache *store = m_page->currentCache();
    // A record without a live row is unticked; its row, built as the window moves, shows it unticked.
    ListItemPrivateData *record = store->records().at(29);
    record->setChecked(false);
    // Each scroll to the end builds more rows. The checks below expect ten calls to bring the
    // record at index 29 into the last live row. Deletions are flushed after each call.
    for (int i = 0; i < 10; ++i) {
        m_page->onListWidgetScrollBarMax();
        flushDeletes();
    }
    SearchListItemWd *row = rows().last();
    // The row found is the one built for the record that was unticked.
    QCOMPARE(row->itemData(), record);
    QVERIFY(row->isBatchState());
    QVERIFY(!row->findChild<QPushButton *>(QStringLiteral("batchItemCheckbox"))->isChecked());
    // Showing the tick changed nothing in the record.
    QVERIFY(!record->checked);
    // The live row follows the record both ways.
    record->setChecked(true);
    QVERIFY(row->findChild<QPushButton *>(QStringLiteral("batchItemCheckbox"))->isChecked());
}

void TestSearchBatch::batchRequest_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QList<int>>("bits");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("skip");
    // Each sent entry is written as url, checkedType and checkedExt joined by bars. An empty type
    // shows as "||".
    QTest::addColumn<QStringList>("expected"); // per sent entry: "url|checkedType|checkedExt"

    const auto url = [](int i) { return QStringLiteral("https://www.youtube.com/watch?v=r%1").arg(i); };
    // Results 1 to 5; result 4 is unticked and result 2 counts as downloaded. With skipping on, 1,
    // 3 and 5 are sent; with it off, 2 joins them.
    QTest::newRow("mp3 320k, downloaded skipped")
        << int(Search::SiteYouTube) << QList<int>{} << 1 << "320k"
        << "" << true << QStringList{url(1) + "|music|mp3", url(3) + "|music|mp3", url(5) + "|music|mp3"};
    QTest::newRow("mp4 best, downloaded sent again")
        << int(Search::SiteYouTube) << QList<int>{} << 3 << "8640p"
        << "" << false
        << QStringList{url(1) + "|video|mp4", url(2) + "|video|mp4", url(3) + "|video|mp4", url(5) + "|video|mp4"};
    // A folder of its own is passed through to each entry, and needChangeLocation is set because
    // the path is not empty.
    QTest::newRow("own folder") << int(Search::SiteYouTube) << QList<int>{} << 3 << "720p"
                                << "/media/own/" << true
                                << QStringList{url(1) + "|video|mp4", url(3) + "|video|mp4", url(5) + "|video|mp4"};
    // A photo page takes each result's own kind; a kind outside 1-4 has no type and keeps the extension before.
    QTest::newRow("photo page") << int(Search::SiteInstagram) << QList<int>{4, 2, 7, 1, 3} << 1 << "320k"
                                << "" << false
                                << QStringList{url(1) + "|image|jpg",
                                       url(2) + "|video|mp4",
                                       url(3) + "||mp4",
                                       url(5) + "|video|mp4"};
}

void TestSearchBatch::batchRequest()
{
    QFETCH(int, site);
    QFETCH(QList<int>, bits);
    QFETCH(int, type);
    QFETCH(QString, quality);
    QFETCH(QString, path);
    QFETCH(bool, skip);
    QFETCH(QStringList, expected);

    makePage(Search::SiteType(site));
    Config::Instance()->setSkipDownloaded(skip);
    answer(announce(), answerText(1, 5, QString(), false, bits));
    m_page->onShowBatchList(false);
    // An Instagram page enters the thin batch state, and YouTube the full one.
    QCOMPARE(m_page->batchState(), site == Search::SiteInstagram ? SearchPage::StateBatchThin : SearchPage::StateBatch);
    // Result 4 is unticked; result 2 is already downloaded in the bar's format.
    const QList<ListItemPrivateData *> records = m_page->currentCache()->records();
    records.at(3)->setChecked(false);
    // repeatDown is set directly on the record, standing for a result already downloaded in the
    // bar's format.
    records.at(1)->repeatDown = true;

    // Called directly with the row's type, quality and path, as the bar's Download signal would.
    m_page->onBatchDownload(type, quality, path);
    QCOMPARE(m_requests.size(), 1);
    const QJsonObject request = m_requests.first();
    // The request holds one key, "url", whose array carries the entries.
    QCOMPARE(request.keys(), QStringList{QStringLiteral("url")});
    const QJsonArray entries = request.value(QLatin1String("url")).toArray();
    QStringList got;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        got << entry.value(QLatin1String("checkedUrl")).toString() + QLatin1Char('|')
                + entry.value(QLatin1String("checkedType")).toString() + QLatin1Char('|')
                + entry.value(QLatin1String("checkedExt")).toString();
        // checkedType is left out of an entry exactly when its type is empty.
        QCOMPARE(entry.contains(QLatin1String("checkedType")), !got.last().contains(QLatin1String("||")));
        // The number after the last 'r' is the result: ".../watch?v=r3" gives 3.
        const int i = entry.value(QLatin1String("checkedUrl")).toString().section(QLatin1Char('r'), -1).toInt();
        // item(i) is called without a bit, because title, duration and thumbnail do not depend on
        // it.
        const QJsonObject source = item(i);
        QCOMPARE(
            entry.value(QLatin1String("checkedTitle")).toString(), source.value(QLatin1String("title")).toString());
        QCOMPARE(entry.value(QLatin1String("checkedQuality")).toString(), quality);
        QCOMPARE(entry.value(QLatin1String("checkedLocation")).toString(), path);
        QCOMPARE(entry.value(QLatin1String("needChangeLocation")).toBool(), !path.isEmpty());
        QCOMPARE(entry.value(QLatin1String("checkedNeedSubtitles")).toBool(), false);
        // Every entry gets the favicon of its URL's host.
        QCOMPARE(entry.value(QLatin1String("checkedFavicon")).toString(),
            QStringLiteral("https://www.youtube.com/favicon.ico"));
        QCOMPARE(entry.value(QLatin1String("checkedDuration")).toString(),
            source.value(QLatin1String("duration")).toString());
        QCOMPARE(entry.value(QLatin1String("duration")).toString(), source.value(QLatin1String("duration")).toString());
        QCOMPARE(entry.value(QLatin1String("checkedThumbnail")).toString(),
            source.value(QLatin1String("thumbnail")).toString());
        QCOMPARE(entry.value(QLatin1String("searchType")).toString(), QStringLiteral("Videos"));
        QCOMPARE(entry.value(QLatin1String("isInstagram")).toBool(), site == Search::SiteInstagram);
        // Only an Instagram page adds downloadUrl to its entries.
        QCOMPARE(entry.contains(QLatin1String("downloadUrl")), site == Search::SiteInstagram);
        if (site == Search::SiteInstagram) {
            // The direct link of the result's own download list (kept for pictures and videos).
            const QString direct = records.at(i - 1)->bit == 2 || records.at(i - 1)->bit == 4
                ? QStringLiteral("https://cdn.example/%1.bin").arg(i)
                : QString();
            QCOMPARE(entry.value(QLatin1String("downloadUrl")).toString(), direct);
        }
    }
    QCOMPARE(got, expected);
    // The page stays in batch mode and the ticks stay.
    QVERIFY(m_page->batchState() > SearchPage::StateNormal);
    QVERIFY(!records.at(3)->checked);
    QVERIFY(records.at(0)->checked);
}

void TestSearchBatch::nothingToSend_data()
{
    QTest::addColumn<bool>("anyTicked");
    QTest::addColumn<QString>("notice");

    QTest::newRow("nothing ticked") << false << "Select to download.";
    QTest::newRow("all ticked already downloaded") << true << "Files are already downloaded.";
}

void TestSearchBatch::nothingToSend()
{
    QFETCH(bool, anyTicked);
    QFETCH(QString, notice);

    answer(announce(), answerText(1, 3, QString(), false));
    m_page->onShowBatchList(false);
    // Every record is unticked first.
    for (ListItemPrivateData *record : m_page->currentCache()->records()) {
        record->setChecked(false);
    }
    if (anyTicked) {
        // Results 1 and 3 are ticked again but marked downloaded. With skipping on from init,
        // nothing is left to send.
        for (int i : {0, 2}) {
            m_page->currentCache()->records().at(i)->setChecked(true);
            m_page->currentCache()->records().at(i)->repeatDown = true;
        }
    }
    QString shown;
    QString kind;
    DialogRunner::setNextAnswer([&shown, &kind](QDialog *dialog) {
        // The two boxes tell the two cases apart: nothing ticked shows the failed box, and only
        // downloaded results show the message box.
        if (auto *failed = qobject_cast<AutoCloseFailedBox *>(dialog)) {
            kind = QStringLiteral("failed");
            shown = failed->textLabel()->text();
        } else if (auto *message = qobject_cast<AutoCloseMessageBox *>(dialog)) {
            kind = QStringLiteral("message");
            shown = message->textLabel()->text();
        }
    });
    // No request may reach the hook in either case.
    m_page->onBatchDownload(1, QStringLiteral("320k"), QString());
    QCOMPARE(shown, notice);
    QCOMPARE(kind, anyTicked ? QStringLiteral("message") : QStringLiteral("failed"));
    QVERIFY(m_requests.isEmpty());
}

void TestSearchBatch::favicon_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("favicon");

    QTest::newRow("page") << "https://www.youtube.com/watch?v=r1"
                          << "https://www.youtube.com/favicon.ico";
    QTest::newRow("host only, slash") << "https://a.example/"
                                      << "https://a.example/favicon.ico";
    QTest::newRow("host only") << "https://a.example"
                               << "";
    QTest::newRow("short") << "http://a/b"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSearchBatch::favicon()
{
    QFETCH(QString, url);
    QTEST(SearchPage::faviconOf(url), "favicon");
}

void TestSearchBatch::closingKeepsOrdinaryPaging()
{
    // Bulk download of a keyword search: no full load, the list pages as usual.
    answer(announce(), answerText(1, 20, pageUrl(2), false));
    m_page->onShowBatchList(false);
    QSignalSpy requests(Search::Instance(), &Search::sToSource);
    // Scrolling to the end of a keyword search asks for one ordinary next page.
    m_page->onListWidgetScrollBarMax();
    QCOMPARE(requests.count(), 1);
    QVERIFY(m_page->isNextPageLoading());
    // The id of that page request is kept to answer it after closing.
    const int pageRequest = m_page->requestId();

    // Closing batch mode keeps waiting for that page (the site search would not ask for it twice).
    m_page->onBatchClose();
    // Closing leaves the page waiting for the same request id.
    QCOMPARE(m_page->requestId(), pageRequest);
    emit Search::Instance()->sSearchResult(true,
        1,
        Search::SiteYouTube,
        200,
        answerText(21, 40, pageUrl(3), false),
        QStringLiteral("Videos"),
        pageUrl(2),
        pageRequest);
    // The late answer adds results 21 to 40 after batch mode was closed.
    QCOMPARE(m_page->currentCache()->getItemCnt(), 40);
    QVERIFY(!m_page->isNextPageLoading());
}

// ---- Loading every page ----------------------------------------------------------------------------------------

void TestSearchBatch::loopLoadsEveryPage()
{
    showPlaylist(20, pageUrl(2));
    auto *spinner = m_page->findChild<StdLoading *>(QStringLiteral("loading"));
    QSignalSpy requests(Search::Instance(), &Search::sToSource);
    // With a next page named, the header's batch button starts loading all pages.
    m_page->header()->findChild<QPushButton *>(QStringLiteral("playlist_batch_down"))->click();

    // Page 2 is asked for at once; the spinner turns and Download waits.
    QCOMPARE(requests.count(), 1);
    QCOMPARE(lastSearchUrl(), pageUrl(2));
    QVERIFY(m_page->isLoopLoading());
    QVERIFY(Search::Instance()->m_bLoopLoading);
    QVERIFY(!spinner->isHidden());
    QVERIFY(!m_page->batchBar()->isAllDownBtnEnabled());
    // The page waits for the id carried in the sToSource signal, its sixth argument.
    QCOMPARE(m_page->requestId(), requests.last().at(5).toInt());
    TestSupport::saveScreenshot(m_page, QStringLiteral("search_batch_loading"));

    // While the loop runs, reaching the end of the list asks for no ordinary next page.
    m_page->onNextPage();
    QCOMPARE(requests.count(), 1);

    // Each answer stored, the next page asked for at once; no rows beyond the window.
    answer(m_page->requestId(), answerText(21, 40, pageUrl(3), false), QStringLiteral("playlist"));
    QCOMPARE(requests.count(), 2);
    QCOMPARE(lastSearchUrl(), pageUrl(3));
    QCOMPARE(m_page->currentCache()->getItemCnt(), 40);
    QCOMPARE(countText(), QStringLiteral("(40/40)"));
    // Records grow to 40 while the list keeps its 20 live rows.
    QCOMPARE(m_page->currentList()->count(), 20);
    // This answer names no next page, so the loop sends no further request.
    answer(m_page->requestId(), answerText(41, 45, QString(), false), QStringLiteral("playlist"));
    QCOMPARE(requests.count(), 2);

    // Complete: everything ends, nothing extra shows.
    QCOMPARE(m_page->currentCache()->getItemCnt(), 45);
    QCOMPARE(countText(), QStringLiteral("(45/45)"));
    QVERIFY(!m_page->isLoopLoading());
    QVERIFY(!Search::Instance()->m_bLoopLoading);
    QVERIFY(spinner->isHidden());
    QVERIFY(m_page->batchBar()->isAllDownBtnEnabled());
    // -1 means the page awaits no answer.
    QCOMPARE(m_page->requestId(), -1);
    QVERIFY(form("showAll")->isHidden());
    QVERIFY(form("loadingErrorWd")->isHidden());
    // Loop pages keep the list's title and kind.
    const ListItemPrivateData *last = m_page->currentCache()->records().last();
    QCOMPARE(last->playlistTitle, QStringLiteral("Test list"));
    QCOMPARE(last->searchType, QStringLiteral("playlist"));

    // Download: one request with every result in order.
    m_page->batchBar()->findChild<QComboBox *>(QStringLiteral("fmtCombox"))->setCurrentText(QStringLiteral("MP4"));
    m_page->batchBar()->findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"))->click();
    QCOMPARE(m_requests.size(), 1);
    const QJsonArray entries = m_requests.first().value(QLatin1String("url")).toArray();
    QCOMPARE(entries.size(), 45);
    // The entries follow the results in page order, from r1 to r45.
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries.at(i).toObject().value(QLatin1String("checkedUrl")).toString(),
            QStringLiteral("https://www.youtube.com/watch?v=r%1").arg(i + 1));
    }
}

void TestSearchBatch::loopCapAndShowAll()
{
    // One of the results held back at the cap is downloaded already.
    markDownloaded(1900000102, 1020, QStringLiteral("mp3"));
    // 950 results, so 50 more fill the store to the 1000 cap.
    showPlaylist(950, pageUrl(2));
    QSignalSpy requests(Search::Instance(), &Search::sToSource);
    // true starts the full load at once, without the header button.
    m_page->onShowBatchList(true);
    QCOMPARE(requests.count(), 1);

    // 100 more in one page: the first 50 are stored, 50 held back; the loop ends with "Show all >".
    answer(m_page->requestId(), answerText(951, 1050, pageUrl(3), false), QStringLiteral("playlist"));
    QCOMPARE(requests.count(), 1);
    QCOMPARE(m_page->currentCache()->getItemCnt(), 1000);
    QVERIFY(m_page->currentCache()->hasExceedLimitItems());
    // The count shows stored results only, not the ones held back.
    QCOMPARE(countText(), QStringLiteral("(1000/1000)"));
    QVERIFY(!m_page->isLoopLoading());
    QVERIFY(m_page->batchBar()->isAllDownBtnEnabled());
    QVERIFY(!form("showAll")->isHidden());
    QCOMPARE(m_page->requestId(), -1);

    // Entering batch mode again on a full store loads nothing; "Show all >" shows as results are held back.
    m_page->onBatchClose();
    // On a full store with held-back results, entering batch mode again sends nothing.
    m_page->onShowBatchList(true);
    QCOMPARE(requests.count(), 1);
    QVERIFY(!form("showAll")->isHidden());

    // "Show all >": the held-back results join, and the loop goes on beyond 1000 holding nothing back.
    m_page->onShowAllPage();
    QCOMPARE(m_page->currentCache()->getItemCnt(), 1050);
    QVERIFY(!m_page->currentCache()->hasExceedLimitItems());
    QCOMPARE(requests.count(), 2);
    QCOMPARE(lastSearchUrl(), pageUrl(3));
    QVERIFY(form("showAll")->isHidden());
    answer(m_page->requestId(), answerText(1051, 1150, pageUrl(4), false), QStringLiteral("playlist"));
    QCOMPARE(m_page->currentCache()->getItemCnt(), 1150);
    QCOMPARE(requests.count(), 3);
    // 1150 plus 10 gives 1160, and no next page ends the loop.
    answer(m_page->requestId(), answerText(1151, 1160, QString(), false), QStringLiteral("playlist"));
    QCOMPARE(m_page->currentCache()->getItemCnt(), 1160);
    QCOMPARE(countText(), QStringLiteral("(1160/1160)"));
    QVERIFY(!m_page->isLoopLoading());
    QVERIFY(form("showAll")->isHidden());
    // Results that joined through "Show all >" are in the request like the others, in order, and the downloaded
    // one among them is skipped.
    m_page->onBatchDownload(3, QStringLiteral("720p"), QString());
    // The library record is removed right after the request is built.
    DataManage::Instance()->removeDownloadedItem(1900000102);
    const QJsonArray entries = m_requests.last().value(QLatin1String("url")).toArray();
    // 1160 results less the downloaded one gives 1159 entries.
    QCOMPARE(entries.size(), 1159);
    // Index 1000 is result 1001, the first that joined through "Show all >". Index 1019 is result
    // 1021 because result 1020 was skipped.
    QCOMPARE(entries.at(1000).toObject().value(QLatin1String("checkedUrl")).toString(),
        QStringLiteral("https://www.youtube.com/watch?v=r1001"));
    QCOMPARE(entries.at(1019).toObject().value(QLatin1String("checkedUrl")).toString(),
        QStringLiteral("https://www.youtube.com/watch?v=r1021"));
}

void TestSearchBatch::loopRetry()
{
    showPlaylist(20, pageUrl(2));
    m_page->onShowBatchList(true);
    QSignalSpy requests(Search::Instance(), &Search::sToSource);

    // A failed page ends the loop with the red line; what was stored stays.
    answer(m_page->requestId(), failedAnswer(), QStringLiteral("playlist"));
    auto *error = form("loadingErrorWd");
    QVERIFY(!error->isHidden());
    QVERIFY(!m_page->isLoopLoading());
    QVERIFY(!Search::Instance()->m_bLoopLoading);
    QVERIFY(m_page->batchBar()->isAllDownBtnEnabled());
    QCOMPARE(m_page->currentCache()->getItemCnt(), 20);
    TestSupport::saveScreenshot(m_page, QStringLiteral("search_batch_load_failed"));

    // "Try again": the line goes, and about a second later the same page is asked for again.
    BrelvoxCallLog::instance().clear();
    QElapsedTimer waited;
    waited.start();
    // Emits the "trayAgain" widget's sClicked signal directly, as a press would.
    QMetaObject::invokeMethod(form("trayAgain"), "sClicked");
    QVERIFY(error->isHidden());
    QVERIFY(m_page->isLoopLoading());
    QVERIFY(!m_page->batchBar()->isAllDownBtnEnabled());
    // Nothing goes out at once. The retry comes later, and the spy waits up to ten seconds for it.
    QCOMPARE(requests.count(), 0);
    QVERIFY(requests.wait(10000));
    // The retry must not come before a full second has passed.
    QVERIFY(waited.elapsed() >= 1000);
    QCOMPARE(lastSearchUrl(), pageUrl(2));
    answer(m_page->requestId(), answerText(21, 30, QString(), false), QStringLiteral("playlist"));
    QCOMPARE(m_page->currentCache()->getItemCnt(), 30);
    QVERIFY(!m_page->isLoopLoading());
    QVERIFY(error->isHidden());

    // Not JSON at all counts as a failed page too.
    m_page->currentCache()->m_nextPage = pageUrl(3);
    m_page->startLoopLoading(0);
    answer(m_page->requestId(), QStringLiteral("<html>busy</html>"), QStringLiteral("playlist"));
    QVERIFY(!error->isHidden());
    QVERIFY(!m_page->isLoopLoading());
}

void TestSearchBatch::loopEnds_data()
{
    QTest::addColumn<QString>("end");

    QTest::newRow("no next page") << "none";
    QTest::newRow("batch mode closed") << "close";
    QTest::newRow("new search") << "search";
    QTest::newRow("new search of another site") << "other site";
    QTest::newRow("empty page") << "empty";
}

void TestSearchBatch::loopEnds()
{
    QFETCH(QString, end);

    // The "none" row names no next page, so entering batch mode sends nothing.
    showPlaylist(20, end == QLatin1String("none") ? QString() : pageUrl(2));
    QSignalSpy requests(Search::Instance(), &Search::sToSource);
    auto *spinner = m_page->findChild<StdLoading *>(QStringLiteral("loading"));
    // The id of the list's own request is kept, because the "none" row drops a late answer to it.
    const int listRequest = m_page->requestId();
    m_page->onShowBatchList(true);
    // Without a next page the answer to drop is one to the list's own request.
    const int loopRequest = end == QLatin1String("none") ? listRequest : m_page->requestId();
    if (end == QLatin1String("none")) {
        QCOMPARE(requests.count(), 0);
    } else if (end == QLatin1String("close")) {
        m_page->batchBar()->findChild<QPushButton *>(QStringLiteral("batch_title_close_btn"))->click();
    } else if (end == QLatin1String("search")) {
        // The main window clears the flag before its new search goes out.
        Search::Instance()->m_bLoopLoading = false;
        const int id = announce();
        QCOMPARE(m_page->requestId(), id);
    } else if (end == QLatin1String("other site")) {
        Search::Instance()->m_bLoopLoading = false;
        // A new search of another site hides this page.
        emit Search::Instance()->sToSource(
            Search::SiteSoundCloud, true, true, false, QStringLiteral("Videos"), ++m_nextRequest);
        QVERIFY(m_page->isHidden());
    } else {
        // An empty page that still names a next page ends the loop and clears the next page.
        answer(loopRequest, answerText(1, 0, pageUrl(3), false), QStringLiteral("playlist"));
        QVERIFY(m_page->currentCache()->m_nextPage.isEmpty());
    }
    QVERIFY(!m_page->isLoopLoading());
    QVERIFY(!Search::Instance()->m_bLoopLoading);
    QVERIFY(spinner->isHidden());
    QVERIFY(m_page->batchBar()->isAllDownBtnEnabled());
    // After a new search of its own the page waits for that search's id, so only the other rows
    // are -1.
    if (end != QLatin1String("search")) {
        QCOMPARE(m_page->requestId(), -1);
    }
    // A page still under way is dropped when it comes.
    const int stored = m_page->currentCache()->getItemCnt();
    // The late answer to the ended loop must leave the stored count unchanged.
    answer(loopRequest, answerText(21, 40, pageUrl(3), false), QStringLiteral("playlist"));
    QCOMPARE(m_page->currentCache()->getItemCnt(), stored);
    const bool newSearch = end == QLatin1String("search") || end == QLatin1String("other site");
    // The spy counts sToSource signals: the loop's one request, plus the announce of the new
    // search in both search rows.
    QCOMPARE(requests.count(), end == QLatin1String("none") ? 0 : 1 + (newSearch ? 1 : 0));
    // The page the user left for another site's search does not come back with it.
    QCOMPARE(m_page->isHidden(), end == QLatin1String("other site"));
}

void TestSearchBatch::loopGoesOnWhileThePageIsHidden()
{
    showPlaylist(20, pageUrl(2));
    m_page->onShowBatchList(true);
    const int first = m_page->requestId();
    QSignalSpy requests(Search::Instance(), &Search::sToSource);

    // The user looks at another view of the window (the main window hides the search area): the load goes on.
    m_page->hide();
    QVERIFY(m_page->isLoopLoading());
    QVERIFY(Search::Instance()->m_bLoopLoading);
    QCOMPARE(m_page->requestId(), first);
    // The answer that arrives while hidden is stored, and page 3 is asked for at once.
    answer(first, answerText(21, 40, pageUrl(3), false), QStringLiteral("playlist"));
    QCOMPARE(m_page->currentCache()->getItemCnt(), 40);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(lastSearchUrl(), pageUrl(3));
    QVERIFY(m_page->isLoopLoading());

    // Back on the page nothing is asked again: the answer to the page under way is still awaited.
    const int third = m_page->requestId();
    m_page->show();
    bool settled = false;
    // A zero timer runs after the events that show() posted, so showing the page has taken full
    // effect before the checks.
    QTimer::singleShot(0, this, [&settled] { settled = true; });
    QTRY_VERIFY2(settled, "the events posted by showing the page");
    QCOMPARE(requests.count(), 1);
    QCOMPARE(m_page->requestId(), third);
    answer(third, answerText(41, 45, QString(), false), QStringLiteral("playlist"));
    QCOMPARE(m_page->currentCache()->getItemCnt(), 45);
    QCOMPARE(countText(), QStringLiteral("(45/45)"));
    QVERIFY(!m_page->isLoopLoading());

    // A page that goes while it loads (the window closes) takes its flag with it.
    m_page->currentCache()->m_nextPage = pageUrl(4);
    m_page->startLoopLoading(0);
    QVERIFY(Search::Instance()->m_bLoopLoading);
    delete m_page;
    m_page = nullptr;
    QVERIFY(!Search::Instance()->m_bLoopLoading);
}

void TestSearchBatch::downloadedResultsOfLaterPagesAreSkipped()
{
    // Result 25 comes in on page 2, through the full load.
    markDownloaded(1900000101, 25, QStringLiteral("mp3"));
    showPlaylist(20, pageUrl(2));
    m_page->onShowBatchList(true);
    answer(m_page->requestId(), answerText(21, 30, QString(), false), QStringLiteral("playlist"));
    QCOMPARE(m_page->currentCache()->getItemCnt(), 30);

    // The result stored by the full load is known as downloaded like those stored before batch mode.
    m_page->onBatchDownload(1, QStringLiteral("320k"), QString());
    DataManage::Instance()->removeDownloadedItem(1900000101);
    QCOMPARE(m_requests.size(), 1);
    const QJsonArray entries = m_requests.first().value(QLatin1String("url")).toArray();
    QCOMPARE(entries.size(), 29);
    for (const QJsonValue &entry : entries) {
        QVERIFY(entry.toObject().value(QLatin1String("checkedUrl")).toString()
            != QLatin1String("https://www.youtube.com/watch?v=r25"));
    }
}

void TestSearchBatch::downloadedInAnotherFormatIsSent_data()
{
    QTest::addColumn<QString>("downloadedAs");
    QTest::addColumn<bool>("fromLaterPage");
    QTest::addColumn<bool>("skipped");

    // The result is in the library; the settings say MP3, the bar says MP4.
    QTest::newRow("mp3, row built by scrolling") << "mp3" << false << false;
    QTest::newRow("mp3, row built from a later page") << "mp3" << true << false;
    QTest::newRow("mp4, row built by scrolling") << "mp4" << false << true;
    QTest::newRow("mp4, row built from a later page") << "mp4" << true << true;
}

void TestSearchBatch::downloadedInAnotherFormatIsSent()
{
    QFETCH(QString, downloadedAs);
    QFETCH(bool, fromLaterPage);
    QFETCH(bool, skipped);

    // A row the scroll builds (25), or one built as the later page arrives into a window that is not full (15).
    const int result = fromLaterPage ? 15 : 25;
    const QString resultUrl = QStringLiteral("https://www.youtube.com/watch?v=r%1").arg(result);
    const int fileId = 1900000100 + result;
    markDownloaded(fileId, result, downloadedAs);
    // The guard removes the library record even when a check fails first.
    const auto forget = qScopeGuard([fileId] { DataManage::Instance()->removeDownloadedItem(fileId); });
    QCOMPARE(Config::Instance()->getSettingDownloadFormat(), QStringLiteral("mp3"));

    answer(announce(), answerText(1, fromLaterPage ? 10 : 30, fromLaterPage ? pageUrl(2) : QString(), false));
    m_page->onShowBatchList(false);
    // MP4 is chosen before the row of the result is built.
    m_page->batchBar()->findChild<QComboBox *>(QStringLiteral("fmtCombox"))->setCurrentText(QStringLiteral("MP4"));
    if (fromLaterPage) {
        // The window is not full: the rows of the later page are built as it arrives.
        answerLaterPage(answerText(11, 30, QString(), false));
    } else {
        for (int i = 0; i < 10; ++i) {
            m_page->onListWidgetScrollBarMax();
            flushDeletes();
        }
    }
    QCOMPARE(m_page->currentCache()->getItemCnt(), 30);
    SearchListItemWd *row = nullptr;
    // Finds the live row whose record has the downloaded result's URL.
    for (SearchListItemWd *candidate : rows()) {
        if (candidate->itemData()->url == resultUrl) {
            row = candidate;
        }
    }
    QVERIFY2(row, "the row of the downloaded result in the window");
    // The row's mark and the record's repeatDown flag must both agree with the row's expectation.
    QCOMPARE(row->isRepeatDownShown(), skipped);
    QCOMPARE(row->itemData()->repeatDown, skipped);

    m_page->batchBar()->findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"))->click();
    QCOMPARE(m_requests.size(), 1);
    QStringList urls;
    for (const QJsonValue &entry : m_requests.first().value(QLatin1String("url")).toArray()) {
        urls << entry.toObject().value(QLatin1String("checkedUrl")).toString();
    }
    QCOMPARE(urls.size(), skipped ? 29 : 30);
    QCOMPARE(urls.contains(resultUrl), !skipped);
}

void TestSearchBatch::playlistOverLoopbackIntoOneRequest()
{
    // The real engine answers this time, through the stand-in extractor: 45 entries in pages of 20.
    BrelvoxCallLog::instance().setSearchFake({});
    Search *search = Search::Instance();
    // The call must return a positive id. The page then fills from the engine's answers.
    const int id = search->beginSearchUrl(kPlaylistUrl, false, false, false, Search::SiteYouTube, QString(), true);
    QVERIFY(id > 0);
    // The engine is given up to a minute for the first 20 entries.
    QTRY_COMPARE_WITH_TIMEOUT(m_page->currentCache()->getItemCnt(), 20, 60000);
    QCOMPARE(m_page->currentCache()->m_searchType, QStringLiteral("playlist"));
    QVERIFY(!m_page->currentCache()->m_nextPage.isEmpty());

    m_page->header()->findChild<QPushButton *>(QStringLiteral("playlist_batch_down"))->click();
    QVERIFY(m_page->isLoopLoading());
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->isLoopLoading(), 60000);
    QVERIFY(form("loadingErrorWd")->isHidden());
    QCOMPARE(m_page->currentCache()->getItemCnt(), 45);
    QCOMPARE(countText(), QStringLiteral("(45/45)"));
    // Three engine searches: the first page and two loop pages, giving 20 + 20 + 5.
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("search")), 3);

    m_page->batchBar()->findChild<QPushButton *>(QStringLiteral("batch_title_download_btn"))->click();
    QCOMPARE(m_requests.size(), 1);
    const QJsonArray entries = m_requests.first().value(QLatin1String("url")).toArray();
    QCOMPARE(entries.size(), 45);
    QStringList urls;
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        urls << entry.value(QLatin1String("checkedUrl")).toString();
        QCOMPARE(entry.value(QLatin1String("playlistTitle")).toString(), QStringLiteral("Long list"));
        QCOMPARE(entry.value(QLatin1String("searchType")).toString(), QStringLiteral("playlist"));
        // The bar is on MP3, so every entry is sent as music.
        QCOMPARE(entry.value(QLatin1String("checkedType")).toString(), QStringLiteral("music"));
    }
    QCOMPARE(urls.first(), QStringLiteral("https://www.youtube.com/watch?v=long1"));
    QCOMPARE(urls.last(), QStringLiteral("https://www.youtube.com/watch?v=long45"));
    // After duplicates are removed, 45 URLs must remain, so no entry was sent twice.
    urls.removeDuplicates();
    QCOMPARE(urls.size(), 45);
}

// A full application object, because the page and its dialogs are real widgets.
QTEST_MAIN(TestSearchBatch)
#include "TestSearchBatch.moc"
