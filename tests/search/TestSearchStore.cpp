// The result record, the row base and the per-tab result store: what a record reads from a result, which parse
// answers it keeps, the row base's detail bits and shared preview record, and the store's numbering, window
// queries and release of its records and rows.

#include "engine/Brelvox.h"
#include "search/BaseSearchItemObject.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchCache.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/DownloadBaseListWidget.h"

#include <QJsonDocument>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace
{
// A row with nothing but the base: it records which virtual operations ran, in order.
class TraceRow final : public BaseSearchItemObject
{
public:
    // The trace list belongs to the test and must outlive the row, which appends to it from each
    // traced override.
    TraceRow(QListWidgetItem *item, ListItemPrivateData *record, QStringList *trace)
        : BaseSearchItemObject(1, item, record, nullptr)
        , m_trace(trace)
    {
    }
    void stopPlaying() override
    {
        m_trace->append(QStringLiteral("stopPlaying"));
        // Clearing the player bit lets later checks of the detail bits see this row as no longer
        // previewing.
        m_detailShow &= ~quint64(DetailPlayer);
    }
    void stopParse() override
    {
        m_trace->append(QStringLiteral("stopParse"));
        m_detailShow &= ~quint64(DetailParsing);
    }
    void initUiDetail() override {}
    // Encodes the detail bits in the item's height, 100 plus the bit value, so a test can read
    // them back from the size hint; a row built without an item sizes nothing.
    void resizeItem() override
    {
        if (m_listItem) {
            m_listItem->setSizeHint(QSize(0, 100 + int(m_detailShow)));
        }
    }
    void itemClicked() override { m_trace->append(QStringLiteral("itemClicked")); }
    void refreshBatchState() override { m_trace->append(QStringLiteral("refreshBatchState")); }
    // Writes the base's type field directly so playerHeight can be checked for any value.
    void setType(int type) { m_type = type; }

private:
    QStringList *m_trace;
};

// Builds the smallest result the store reads: a url and a title, the title empty unless given.
QJsonObject result(const QString &url, const QString &title = QString())
{
    return QJsonObject{{QStringLiteral("url"), url}, {QStringLiteral("title"), title}};
}

// A store whose list goes with it, as the page's lists go with the page.
struct Store {
    Store(const QString &type, int site)
        : cache(type, site)
    {
    }
    // Deleting the list also deletes the row widgets set on its items, so rows built by showRows
    // end with the store.
    ~Store() { delete cache.m_listWidget; }
    SearchCache cache;
};

// Puts rows for the stored uuids on the store's list, as the search page does.
void showRows(SearchCache &cache, const QList<int> &uuids, QStringList *trace)
{
    for (int uuid : uuids) {
        auto *item = new QListWidgetItem;
        cache.m_listWidget->addItem(item);
        // The row gets the store's record for that uuid, which is null when the uuid was never
        // stored, as with -2 further down.
        auto *row = new TraceRow(item, cache.getItemData(uuid), trace);
        // The store's window queries find the shown results through each row's uuid, so it is set
        // before the row goes on the list.
        row->setUuid(uuid);
        cache.m_listWidget->setItemWidget(item, row);
    }
}
} // namespace

class TestSearchStore : public QObject
{
    Q_OBJECT

public:
    // Runs before QTEST_MAIN creates the application object, so the environment is set before
    // anything reads it.
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    // One set of app objects serves every test function and is released after the last one.
    void initTestCase() { m_objects = TestSupport::makeAppObjects(); }
    void recordFromResult_data();
    void recordFromResult();
    void recordIsParse_data();
    void recordIsParse();
    void recordKeepsOnlyItsOwnParseAnswer();
    void recordConnectsToEngineOnce();
    void recordCheckedAlwaysAnnounces();

    void rowDetailBits();
    void rowBatchStateOrder();
    void rowMouseRelease_data();
    void rowMouseRelease();
    void rowPlayingAndParsingAreOneRowEach();
    void rowDestructionClearsOnlyItsOwnFields();
    void rowPlayerHeight_data();
    void rowPlayerHeight();

    void storeNumbersRowsAcrossShowAll();
    void storeDuplicateUuidKeepsFirstAndReleasesSecond();
    void storeWindowQueries();
    void storeRemoveAndClearReleaseEverything();
    void storeCountsAndPlaylistTitle();

private:
    std::unique_ptr<AppObjects> m_objects;
};

// Each row gives a result as JSON text and what the record must read from it: the kind bit, the
// number of download entries, the download url and the title. Bit 2 reads the videos list and bit
// 4 the images list, so the same download_info gives three entries for bit 2, with the last one,
// v3, as the download url, and one entry, i1, for bit 4.
void TestSearchStore::recordFromResult_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("downloadUrl");
    QTest::addColumn<QString>("title");
    const QString videos = QStringLiteral(
        R"("download_info":{"videos":[{"url":"v1"},{"url":"v2"},{"url":"v3"}],"images":[{"url":"i1"}]})");
    QTest::newRow("not parsed ignores download_info")
        << QStringLiteral(R"({"isParsed":false,"bit":2,%1})").arg(videos) << 2 << 0 << QString() << QString();
    QTest::newRow("parsed video takes the last url")
        << QStringLiteral(R"({"isParsed":true,"bit":2,%1})").arg(videos) << 2 << 3 << QStringLiteral("v3") << QString();
    QTest::newRow("parsed image list") << QStringLiteral(R"({"isParsed":true,"bit":4,%1})").arg(videos) << 4 << 1
                                       << QStringLiteral("i1") << QString();
    QTest::newRow("bit 1 has no list") << QStringLiteral(R"({"isParsed":true,"bit":1,%1})").arg(videos) << 1 << 0
                                       << QString() << QString();
    QTest::newRow("bit 3 has no list") << QStringLiteral(R"({"isParsed":true,"bit":3,%1})").arg(videos) << 3 << 0
                                       << QString() << QString();
    // A bit written as a string is not read as a number, so the kind reads 0 and no list is taken.
    QTest::newRow("bit as text is no kind")
        << QStringLiteral(R"({"isParsed":true,"bit":"2",%1})").arg(videos) << 0 << 0 << QString() << QString();
    // Runs of spaces, tabs and newlines collapse to one space and the ends are trimmed, so the
    // padded text reads "a b c".
    QTest::newRow("title simplified") << QStringLiteral(R"({"title":"  a \t  b\n\nc  "})") << 0 << 0 << QString()
                                      << QStringLiteral("a b c");
    // A value of the wrong JSON type reads as empty text, and isParsed given as a string counts as
    // not parsed.
    QTest::newRow("texts of other kinds read empty")
        << QStringLiteral(R"({"title":5,"url":[],"isParsed":"yes"})") << 0 << 0 << QString() << QString();
}

void TestSearchStore::recordFromResult()
{
    QFETCH(QString, json);
    ListItemPrivateData record(QJsonDocument::fromJson(json.toUtf8()).object(), nullptr);
    QTEST(record.bit, "bit");
    QTEST(record.downloadInfo.size(), "entries");
    QTEST(record.downloadUrl, "downloadUrl");
    QTEST(record.title, "title");
    // Whatever the input, a new record starts with no parse request (-1), untouched, not a repeat
    // download and with no stored parse answer.
    QCOMPARE(record.parseCallbackId, -1);
    QVERIFY(record.checkUntouched);
    QVERIFY(!record.repeatDown);
    QVERIFY(record.parseResponse.isEmpty());
}

// The rows read as parsed have code.error as the text "0000" and at least one video or audio
// entry. An empty videos list, another error text, a numeric 0, a missing code, an array, cut-off
// text or nothing at all read as not parsed.
void TestSearchStore::recordIsParse_data()
{
    QTest::addColumn<QString>("response");
    QTest::addColumn<bool>("parsed");
    QTest::newRow("success") << QStringLiteral(R"({"code":{"error":"0000"},"data":{"videos":[{"ext":"mp4"}]}})")
                             << true;
    QTest::newRow("sound only") << QStringLiteral(R"({"code":{"error":"0000"},"data":{"audios":[{"ext":"m4a"}]}})")
                                << true;
    // The search's answer for a single link: the page, no options.
    QTest::newRow("no options") << QStringLiteral(
        R"({"code":{"error":"0000"},"data":{"info":{"title":"t"},"videos":[]}})")
                                << false;
    QTest::newRow("login") << QStringLiteral(R"({"code":{"error":"10003"}})") << false;
    QTest::newRow("no code") << QStringLiteral(R"({"data":{}})") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("array") << QStringLiteral(R"([{"code":{"error":"0000"}}])") << false;
    QTest::newRow("number code") << QStringLiteral(R"({"code":{"error":0}})") << false;
    QTest::newRow("cut off") << QStringLiteral(R"({"code":{"error":"0000")") << false;
}

void TestSearchStore::recordIsParse()
{
    QFETCH(QString, response);
    ListItemPrivateData record(QJsonObject(), nullptr);
    // The answer is written straight into the field, so isParse is judged from the stored text
    // alone.
    record.parseResponse = response;
    QTEST(record.isParse(), "parsed");
    // setParse(true) leaves the stored answer as it was; setParse(false) drops it, after which no
    // answer reads as parsed.
    record.setParse(true);
    QCOMPARE(record.parseResponse, response);
    record.setParse(false);
    QVERIFY(!record.isParse());
    QVERIFY(record.parseResponse.isEmpty());
}

void TestSearchStore::recordKeepsOnlyItsOwnParseAnswer()
{
    ListItemPrivateData record(QJsonObject(), nullptr);
    // Only an engine answer carrying this id belongs to the record; 8 stands for another row's
    // request and is ignored with no signal and nothing stored.
    record.setParseCallbackId(7);
    QSignalSpy answers(&record, &ListItemPrivateData::sParseUtubedlUrl);
    record.onParseUtubedlUrl(8, 200, QStringLiteral("other"), 0, 0);
    QCOMPARE(answers.count(), 0);
    QVERIFY(record.parseResponse.isEmpty());
    // The matching answer is stored and passed on with its arguments; argument 3 of the signal
    // carries the fourth value, 3.
    record.onParseUtubedlUrl(7, 200, QStringLiteral("mine"), 3, 4);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(record.parseResponse, QStringLiteral("mine"));
    QCOMPARE(answers.at(0).at(3).toInt(), 3);
}

void TestSearchStore::recordConnectsToEngineOnce()
{
    // A row built again for the same record must not make it take each answer twice.
    auto *record = new ListItemPrivateData(QJsonObject(), nullptr);
    record->setParseCallbackId(41);
    // A second connect must still leave one connection: the engine's single answer below yields
    // exactly one signal from the record.
    record->connectParseAnswers();
    record->connectParseAnswers();
    QSignalSpy answers(record, &ListItemPrivateData::sParseUtubedlUrl);
    emit Brelvox::Instance()->sParseUtubedlUrl(41, 200, QStringLiteral("{}"), 0, 0);
    QCOMPARE(answers.count(), 1);
    delete record;
    // A released record is no longer reached.
    emit Brelvox::Instance()->sParseUtubedlUrl(41, 200, QStringLiteral("{}"), 0, 0);
}

void TestSearchStore::recordCheckedAlwaysAnnounces()
{
    // isChecked in the result sets the record's checked state when it is built.
    ListItemPrivateData record(QJsonObject{{QStringLiteral("isChecked"), true}}, nullptr);
    QVERIFY(record.checked);
    QSignalSpy checked(&record, &ListItemPrivateData::sChecked);
    // setChecked announces even when the value does not change, two calls giving two signals, and
    // the record stops counting as untouched.
    record.setChecked(true);
    record.setChecked(true);
    QCOMPARE(checked.count(), 2);
    QVERIFY(!record.checkUntouched);
}

// TraceRow turns the bits into the item's height, so the last check reads 100 + 8 + 16 = 124.
void TestSearchStore::rowDetailBits()
{
    QStringList trace;
    QListWidgetItem item;
    TraceRow row(&item, nullptr, &trace);
    row.showAd(true);
    row.showPlayer(true);
    row.showParsing(true);
    QVERIFY(row.isDetailShowParsing());
    // Success replaces the parsing state but leaves the ad and player bits alone.
    row.showParseSuccess(true);
    QVERIFY(row.isDetailShowParseSuccess());
    QVERIFY(!row.isDetailShowParsing());
    QVERIFY(!row.isDetailShowParseFailed());
    QVERIFY(row.isDetailShowAd());
    QVERIFY(row.isDetailShowPlayer());
    // With ad and player steady at 8 and 16, one more bit is set after failed is turned on and
    // none after it is turned off, so success did not survive failed and at most one parse state
    // shows.
    row.showParseFailed(true);
    QCOMPARE(row.detailBits(), quint64(2 | 8 | 16));
    row.showParseFailed(false);
    QCOMPARE(row.detailBits(), quint64(8 | 16));
    // Every setter resizes the row's list item.
    QCOMPARE(item.sizeHint().height(), 100 + 8 + 16);
}

void TestSearchStore::rowBatchStateOrder()
{
    QStringList trace;
    // Without a list item nothing is resized; the test watches only the trace.
    TraceRow row(nullptr, nullptr, &trace);
    row.showPlayer(true);
    row.showParsing(true);
    // Entering batch mode stops the preview first, then the parse, and only then refreshes.
    row.setBatchState(true);
    QCOMPARE(trace, (QStringList{"stopPlaying", "stopParse", "refreshBatchState"}));
    QVERIFY(row.isBatchState());
    trace.clear();
    // Leaving batch mode through the slot only refreshes.
    row.onBatchState(false);
    QCOMPARE(trace, QStringList{"refreshBatchState"});
}

// Only a left click on a row in batch mode reaches itemClicked; the right button and any click
// outside batch mode trace nothing.
void TestSearchStore::rowMouseRelease_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("clicked");
    QTest::newRow("left in batch mode") << true << int(Qt::LeftButton) << true;
    QTest::newRow("right in batch mode") << true << int(Qt::RightButton) << false;
    QTest::newRow("left outside batch mode") << false << int(Qt::LeftButton) << false;
}

void TestSearchStore::rowMouseRelease()
{
    QFETCH(bool, batch);
    QFETCH(int, button);
    QStringList trace;
    TraceRow row(nullptr, nullptr, &trace);
    row.setBatchState(batch);
    // Drops what setBatchState traced so only the click's effect is checked.
    trace.clear();
    QTest::mouseClick(&row, Qt::MouseButton(button));
    QTEST(trace.contains(QStringLiteral("itemClicked")), "clicked");
}

void TestSearchStore::rowPlayingAndParsingAreOneRowEach()
{
    // Both rows share one BaseItemParam, which records the one previewing row and the one parsing
    // row for every row holding it.
    auto param = QSharedPointer<BaseSearchItemObject::BaseItemParam>::create();
    QStringList first;
    QStringList second;
    TraceRow a(nullptr, nullptr, &first);
    TraceRow b(nullptr, nullptr, &second);
    a.setWebview(param);
    b.setWebview(param);

    // Nothing was recorded as playing yet, so a is recorded and nothing is stopped.
    a.stopOtherPlaying();
    QCOMPARE(param->playingItem, &a);
    QVERIFY(first.isEmpty());
    // The row recorded as playing is stopped, also when it is the caller.
    a.stopOtherPlaying();
    QCOMPARE(first, QStringList{"stopPlaying"});
    // b takes over: a, still recorded, is stopped a second time and b becomes the playing row.
    b.stopOtherPlaying();
    QCOMPARE(first.count(QStringLiteral("stopPlaying")), 2);
    QCOMPARE(param->playingItem, &b);

    first.clear();
    a.showParsing(true);
    // Unlike playing, a row already recorded as parsing is not stopped when it calls again, so a's
    // two calls leave the trace empty.
    a.stopOtherParsing();
    a.stopOtherParsing();
    QVERIFY(first.isEmpty());
    // b stopping a clears all of a's parse bits, the three lowest, and b is recorded as parsing.
    b.stopOtherParsing();
    QCOMPARE(first, QStringList{"stopParse"});
    QCOMPARE(a.detailBits() & 7, quint64(0));
    QCOMPARE(param->parsingItem, &b);
}

void TestSearchStore::rowDestructionClearsOnlyItsOwnFields()
{
    auto param = QSharedPointer<BaseSearchItemObject::BaseItemParam>::create();
    QWidget home;
    // The player container starts as a child of home, the widget it must return to.
    auto *player = new QWidget(&home);
    param->playerWidget = player;
    param->playerHome = &home;
    QStringList trace;
    TraceRow playing(nullptr, nullptr, &trace);
    playing.setWebview(param);
    playing.stopOtherPlaying();
    // The playing row is made the container's host and its parent, as when a preview runs inside
    // it.
    param->playerHost = &playing;
    player->setParent(&playing);
    player->show();

    // Built on the heap so its deletion can be checked while the playing row lives on.
    auto *parsing = new TraceRow(nullptr, nullptr, &trace);
    parsing->setWebview(param);
    parsing->stopOtherParsing();
    delete parsing;
    // The row still previewing keeps its record; only the parsing row's field went.
    QCOMPARE(param->playingItem, &playing);
    QVERIFY(!param->parsingItem);
    QCOMPARE(player->parentWidget(), &playing);

    {
        // This row becomes host and parent without being recorded as playing; leaving the block
        // destroys it.
        TraceRow gone(nullptr, nullptr, &trace);
        gone.setWebview(param);
        param->playerHost = &gone;
        player->setParent(&gone);
    }
    // The container outlives the row that held it, hidden and back home, not a window of its own.
    QCOMPARE(player->parentWidget(), &home);
    QVERIFY(player->isHidden());
    QVERIFY(!player->isWindow());
    QVERIFY(!param->playerHost);
}

void TestSearchStore::rowPlayerHeight_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("height");
    // Types 2, 5 and 6 have their own heights; every other type listed, the unknown 42 included,
    // gets 296.
    const QList<QPair<int, int>> table{
        {0, 296}, {1, 296}, {2, 152}, {3, 296}, {4, 296}, {5, 100}, {6, 284}, {7, 296}, {8, 296}, {42, 296}};
    for (const auto &entry : table) {
        QTest::addRow("type %d", entry.first) << entry.first << entry.second;
    }
}

void TestSearchStore::rowPlayerHeight()
{
    QFETCH(int, type);
    QStringList trace;
    TraceRow row(nullptr, nullptr, &trace);
    row.setType(type);
    QTEST(row.playerHeight(), "height");
}

void TestSearchStore::storeNumbersRowsAcrossShowAll()
{
    // Six results take uuids 10 to 15; with no rows shown the forward query offers the first of
    // them as row 1, so rows are numbered from 1.
    Store store(QStringLiteral("Videos"), 1);
    SearchCache &cache = store.cache;
    for (int uuid = 10; uuid < 16; ++uuid) {
        cache.addItemToMap(uuid, result(QStringLiteral("u%1").arg(uuid)));
    }
    QCOMPARE(cache.getFreeItemByMap(true).value("row").toInt(), 1);
    // Two results are held back; addLimitItemsToMap stores them under uuids drawn from counter,
    // 100 and 101, and leaves it at 102, so the store holds 6 + 2 = 8.
    cache.saveExceedLimitItems(QJsonArray{result(QStringLiteral("held1")), result(QStringLiteral("held2"))});
    int counter = 100;
    cache.addLimitItemsToMap(counter);
    QCOMPARE(counter, 102);
    QCOMPARE(cache.getItemCnt(), 8);
    QVERIFY(cache.getItemData(101));
    QCOMPARE(cache.getItemData(101)->url, QStringLiteral("held2"));
    // The held-back results are numbered after the others; nothing is held any more.
    cache.addLimitItemsToMap(counter);
    QCOMPARE(counter, 102);

    QStringList trace;
    showRows(cache, {101}, &trace);
    // With only the row for 101, the eighth result, shown, the backward query offers the result
    // just before it: row 7, uuid 100.
    QCOMPARE(cache.getFreeItemByMap(false).value("row").toInt(), 7);
    QCOMPARE(cache.getFreeItemByMap(false).value("uuid").toInt(), 100);
}

void TestSearchStore::storeDuplicateUuidKeepsFirstAndReleasesSecond()
{
    Store store(QStringLiteral("Videos"), 1);
    SearchCache &cache = store.cache;
    // A second result under an existing uuid is dropped: the count stays 1 and the query still
    // offers the first url at row 1.
    cache.addItemToMap(1, result(QStringLiteral("first")));
    cache.addItemToMap(1, result(QStringLiteral("second")));
    QCOMPARE(cache.getItemCnt(), 1);
    QCOMPARE(cache.getFreeItemByMap(true).value("url").toString(), QStringLiteral("first"));
    QCOMPARE(cache.getFreeItemByMap(true).value("row").toInt(), 1);

    auto *kept = new ListItemPrivateData(result(QStringLiteral("first")), nullptr);
    QPointer<ListItemPrivateData> dropped = new ListItemPrivateData(result(QStringLiteral("second")), nullptr);
    // Records follow the same rule, but the dropped record is released later rather than at once,
    // so its guarded pointer is polled; passing the kept record again does not release it.
    cache.addItemDataToMap(1, kept);
    cache.addItemDataToMap(1, dropped);
    cache.addItemDataToMap(1, kept);
    QCOMPARE(cache.getItemData(1), kept);
    QTRY_VERIFY(dropped.isNull());
    QCOMPARE(cache.recordCount(), 1);
}

void TestSearchStore::storeWindowQueries()
{
    Store store(QStringLiteral("Videos"), 1);
    SearchCache &cache = store.cache;
    QStringList trace;
    // An empty store offers nothing in either direction and counts 0 free results.
    QVERIFY(cache.getFreeItemByMap(true).isEmpty());
    QCOMPARE(cache.getFreeItemCnt(), 0);
    for (int uuid = 1; uuid <= 30; ++uuid) {
        cache.addItemToMap(uuid, result(QString::number(uuid)));
    }
    // No rows: both directions start at the first result.
    QCOMPARE(cache.getFreeItemByMap(true).value("url").toString(), QStringLiteral("1"));
    QCOMPARE(cache.getFreeItemByMap(false).value("url").toString(), QStringLiteral("1"));
    QCOMPARE(cache.getFreeItemCnt(), 30);

    // With rows for 1 to 3, forward offers 4, backward has nothing before the first row, and the
    // free count is the 27 results after the last row.
    showRows(cache, {1, 2, 3}, &trace);
    QCOMPARE(cache.getFreeItemByMap(true).value("url").toString(), QStringLiteral("4"));
    QVERIFY(cache.getFreeItemByMap(false).isEmpty());
    QCOMPARE(cache.getFreeItemCnt(), 27);
    // After removeItem(false) no row shows result 1 any more, so the backward query finds it
    // again.
    cache.removeItem(false);
    QCOMPARE(cache.getFreeItemByMap(false).value("url").toString(), QStringLiteral("1"));

    Store tailStore(QStringLiteral("Videos"), 1);
    SearchCache &tail = tailStore.cache;
    for (int uuid = 1; uuid <= 3; ++uuid) {
        tail.addItemToMap(uuid, result(QString::number(uuid)));
    }
    // Only the row for the last result is shown, so nothing follows it and the free count is 0.
    showRows(tail, {3}, &trace);
    QVERIFY(tail.getFreeItemByMap(true).isEmpty());
    QCOMPARE(tail.getFreeItemCnt(), 0);
    // A row whose result is not stored (a single result) counts as unknown.
    showRows(tail, {-2}, &trace);
    QCOMPARE(tail.getFreeItemCnt(), -1);
    QVERIFY(tail.getFreeItemByMap(true).isEmpty());
}

void TestSearchStore::storeRemoveAndClearReleaseEverything()
{
    // Held in a unique_ptr rather than a Store, so the list is deleted by hand at the end, before
    // the cache itself goes.
    auto cache = std::make_unique<SearchCache>(QStringLiteral("Videos"), 1);
    // Set so the test can show which fields clear() resets and which it keeps.
    cache->m_isImageResult = true;
    cache->m_nextPage = QStringLiteral("next");
    cache->m_showAll = true;
    QList<QPointer<ListItemPrivateData>> records;
    for (int uuid = 1; uuid <= 25; ++uuid) {
        cache->addItemToMap(uuid, result(QString::number(uuid)));
        auto *record = new ListItemPrivateData(result(QString::number(uuid)), nullptr);
        records << record;
        cache->addItemDataToMap(uuid, record);
    }
    auto *single = new ListItemPrivateData(QJsonObject(), nullptr);
    records << single;
    // keepRecord holds a record under no uuid; clear() must release it with the others.
    cache->keepRecord(single);
    QStringList trace;
    QList<int> shown;
    for (int uuid = 1; uuid <= 20; ++uuid) {
        shown << uuid;
    }
    // Twenty of the twenty-five results get rows; guarded pointers to them tell when each is
    // deleted.
    showRows(*cache, shown, &trace);
    QList<QPointer<QWidget>> rows;
    for (int i = 0; i < 20; ++i) {
        rows << cache->m_listWidget->itemWidget(cache->m_listWidget->item(i));
    }

    // removeItem(true) takes the bottom row off: 20 items become 19.
    cache->removeItem(true);
    QCOMPARE(cache->m_listWidget->count(), 19);
    QVERIFY(rows.last());
    // The row lives until the current event is done, and no longer points at the list item that is gone.
    QVERIFY(!qobject_cast<BaseSearchItemObject *>(rows.last())->listItem());
    QTRY_VERIFY(rows.last().isNull());

    cache->removeItem(false);
    // clear() empties the list, the results and the records and resets the next page and show-all,
    // yet keeps the image-result flag and the search type.
    cache->clear();
    QCOMPARE(cache->m_listWidget->count(), 0);
    QCOMPARE(cache->getItemCnt(), 0);
    QVERIFY(!cache->getItemData(5));
    QVERIFY(cache->m_nextPage.isEmpty());
    QVERIFY(!cache->m_showAll);
    QVERIFY(cache->m_isImageResult);
    QCOMPARE(cache->m_searchType, QStringLiteral("Videos"));
    QCOMPARE(cache->recordCount(), 0);
    // Rows and records, the kept single one included, are deleted later, so each guarded pointer
    // is polled until it is null.
    for (const auto &row : qAsConst(rows)) {
        QTRY_VERIFY(row.isNull());
    }
    for (const auto &record : qAsConst(records)) {
        QTRY_VERIFY(record.isNull());
    }
    // One more removal with no rows left must not fail.
    cache->removeItem(true);
    delete cache->m_listWidget;
}

void TestSearchStore::storeCountsAndPlaylistTitle()
{
    // Before anything is stored both counts are written as 0, overwriting the -1 they started
    // with, and there is no playlist title.
    Store store(QStringLiteral("playlist"), 1);
    SearchCache &cache = store.cache;
    int checked = -1;
    int unchecked = -1;
    cache.getCheckedCount(checked, unchecked);
    QCOMPARE(checked, 0);
    QCOMPARE(unchecked, 0);
    QVERIFY(!cache.isExistCheckedItem());
    QVERIFY(cache.getPlaylistTitle().isEmpty());

    for (int uuid = 1; uuid <= 3; ++uuid) {
        QJsonObject stored = result(QString::number(uuid));
        stored.insert(QStringLiteral("playlistTitle"), QStringLiteral("List %1").arg(uuid));
        stored.insert(QStringLiteral("isChecked"), uuid != 2);
        cache.addItemToMap(uuid, stored);
        cache.addItemDataToMap(uuid, new ListItemPrivateData(stored, nullptr));
    }
    // The playlist title comes from the first stored result, "List 1".
    QCOMPARE(cache.getPlaylistTitle(), QStringLiteral("List 1"));
    // Results 1 and 3 were stored checked and 2 unchecked, giving 2 and 1.
    cache.getCheckedCount(checked, unchecked);
    QCOMPARE(checked, 2);
    QCOMPARE(unchecked, 1);
    // setAllChecked(false) leaves no checked item and the records stop counting as untouched.
    cache.setAllChecked(false);
    QVERIFY(!cache.isExistCheckedItem());
    QVERIFY(!cache.getItemData(1)->checkUntouched);
}

QTEST_MAIN(TestSearchStore)
#include "TestSearchStore.moc"
