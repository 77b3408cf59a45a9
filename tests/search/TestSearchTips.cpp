// The search area's start view, the one-click download tip of the search page (its text from the download
// settings, dismissal for good, shown after a search only while the first-time setting is on) and the history and
// suggestion drop-down of the search boxes over the real media engine's history file.

#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "config/LinkTranslatorManage.h"
#include "config/SouceInfo.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "engine/Brelvox.h"
#include "search/HowToDownloadForSearch.h"
#include "search/SearchHome.h"
#include "search/SearchMusicHistoryList.h"
#include "search/SearchPage.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/StdLabel.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

namespace
{
// Builds a successful search answer as compact JSON: code.error "0000" and a data.items array of
// count entries, each with a numbered url and title; count 0 gives an empty array.
QString listAnswer(int count)
{
    QJsonArray items;
    for (int i = 1; i <= count; ++i) {
        items.append(QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.youtube.com/watch?v=t%1").arg(i)},
            {QStringLiteral("title"), QStringLiteral("tip entry %1").arg(i)}});
    }
    const QJsonObject answer{{QStringLiteral("code"), QJsonObject{{QStringLiteral("error"), QStringLiteral("0000")}}},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("items"), items}}}};
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// Reads the engine's history file as a JSON array of texts; a file that cannot be opened reads as
// an empty list, the same as an empty history.
QStringList historyFile()
{
    QFile file(StoragePath::searchHistoryPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList entries;
    for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array()) {
        // A non-string entry reads as empty text.
        entries << value.toString();
    }
    return entries;
}
} // namespace

class TestSearchTips : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startView();
    void tipText_data();
    void tipText();
    void tipDismissedForGood();
    void tipShownOnlyWhileTheFlagIsOn();
    void dropDownRows_data();
    void dropDownRows();
    void removingAndClearingHistory();

private:
    // Waits until a timer started now has run: every timer the page started before it has run by then.
    static void letEarlierTimersRun(int ms);
    // Delivers a list answer of count rows to the page as if its search had run.
    void answerList(SearchPage *page, int count);

    std::unique_ptr<AppObjects> m_objects;
    // Ids start above 9000 and rise by one for each answer, so no two answers in this test share
    // one.
    int m_nextRequest = 9000;
};

void TestSearchTips::initTestCase()
{
    qputenv("BRELVOX_EXTRACTOR", "");
    m_objects = TestSupport::makeAppObjects();
    QVERIFY(InitSkin());
    SouceInfo::instance()->parse();
    // As at start-up, a translation is installed before any switch; a switch then tells every widget.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    Brelvox::Instance()->CheckUpdateYoutbueDl(StoragePath::defaultAppDataPath() + QLatin1Char('"'));
}

void TestSearchTips::cleanupTestCase()
{
    // Ends all of the engine's work before the test process exits.
    Brelvox::Instance()->TerminationAll();
}

void TestSearchTips::letEarlierTimersRun(int ms)
{
    bool ran = false;
    // The wait allows ten seconds beyond the timer's own delay before it fails.
    QTimer::singleShot(ms, Qt::PreciseTimer, [&ran] { ran = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ran, ms + 10000);
}

void TestSearchTips::answerList(SearchPage *page, int count)
{
    // A new id each call; the same id in sToSource and sSearchResult ties the answer to the
    // request just announced.
    const int id = ++m_nextRequest;
    emit Search::Instance()->sToSource(page->siteType(), true, true, false, QStringLiteral("Videos"), id);
    emit Search::Instance()->sSearchResult(true,
        0,
        page->siteType(),
        200,
        listAnswer(count),
        QStringLiteral("Videos"),
        QStringLiteral("https://www.youtube.com/results?search_query=tip"),
        id);
}

void TestSearchTips::startView()
{
    SearchHome home;
    home.show();
    auto *tip1 = home.findChild<QLabel *>(QStringLiteral("label_tip1"));
    auto *tip2 = home.findChild<QLabel *>(QStringLiteral("label_tip2"));
    QCOMPARE(tip1->text(), QStringLiteral("Search for any content you want to download."));
    QCOMPARE(tip2->text(), QStringLiteral("Copy a music or video link, and click \"+ Paste URL\" to download."));
    QCOMPARE(tip1->geometry(), QRect(50, 250, 308, 111));
    QCOMPARE(tip2->pos(), QPoint(450, 210));
    QVERIFY(!home.findChild<QLabel *>(QStringLiteral("label"))->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(home.size(), QSize(939, 593));
    TestSupport::saveScreenshot(&home, QStringLiteral("search_start_view"));

    // Tip 2 moves down for the Chinese interface languages and back for the others.
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("zh-tw"));
    QCOMPARE(LinkTranslatorManage::Instance()->currentLanguage(), QStringLiteral("zh-tw"));
    // QTRY waits, as the move may come after the switch returns rather than within it.
    QTRY_COMPARE(tip2->pos(), QPoint(450, 215));
    LinkTranslatorManage::Instance()->changeLanguage(QStringLiteral("en"));
    QTRY_COMPARE(tip2->pos(), QPoint(450, 210));
}

void TestSearchTips::tipText_data()
{
    // Rows pair the download settings with the sentence the tip must end with: the format
    // upper-cased, a video quality with p, an audio quality with k, and 8640 shown as Best.
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mp4 1080") << "mp4" << 1080 << "Your current format and quality are MP4 and 1080p.";
    QTest::newRow("mp4 best") << "mp4" << 8640 << "Your current format and quality are MP4 and Best.";
    QTest::newRow("mp3 320") << "mp3" << 320 << "Your current format and quality are MP3 and 320k.";
    QTest::newRow("m4a 128") << "m4a" << 128 << "Your current format and quality are M4A and 128k.";
}

void TestSearchTips::tipText()
{
    QFETCH(QString, format);
    QFETCH(int, quality);
    QWidget page;
    page.resize(900, 700);
    HowToDownloadForSearch tip(&page);
    Config::Instance()->setSettingDownloadQuality(quality);
    // A change of the format alone refreshes the text.
    Config::Instance()->setSettingDownloadFormat(format);
    // The tip's HTML is reduced to plain text; it must open with the click instruction naming the
    // format, and everything after "one-click. " is compared whole.
    const QString plain = QTextDocumentFragment::fromHtml(tip.tipText()).toPlainText();
    QVERIFY2(plain.startsWith(QStringLiteral("Click \"%1\" to download").arg(format.toUpper())), qPrintable(plain));
    QTEST(plain.section(QLatin1String("one-click. "), 1), "expected");
}

void TestSearchTips::tipDismissedForGood()
{
    QWidget page;
    page.resize(900, 700);
    auto *tip = new HowToDownloadForSearch(&page);
    page.show();
    // The tip covers the whole page, but never less than its own minimum size.
    QCOMPARE(tip->geometry(), QRect(0, 0, qMax(900, tip->minimumWidth()), qMax(700, tip->minimumHeight())));
    Config::Instance()->setFirstShowSearchHowtoDownloadTooltip(true);
    Config::Instance()->setSettingDownloadFormat(QStringLiteral("mp4"));
    Config::Instance()->setSettingDownloadQuality(1080);
    tip->moved(QPoint(40, 60));
    tip->show();
    TestSupport::saveScreenshot(&page, QStringLiteral("search_one_click_tip"));

    // Keys do nothing to the tip, Escape included.
    QTest::keyClick(tip, Qt::Key_Escape);
    QTest::keyClick(tip, Qt::Key_Return);
    QVERIFY(tip->isVisible());
    QVERIFY(Config::Instance()->isFirstShowSearchHowtoDownloadTooltip());

    // The OK control is a label named close; clicking it hides the tip and clears the first-show
    // setting, so it stays dismissed.
    auto *ok = tip->findChild<StdLabel *>(QStringLiteral("close"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(tip->isHidden());
    QVERIFY(!Config::Instance()->isFirstShowSearchHowtoDownloadTooltip());

    // "Settings" dismisses it as well, and asks for the settings.
    Config::Instance()->setFirstShowSearchHowtoDownloadTooltip(true);
    tip->show();
    QSignalSpy settings(tip, &HowToDownloadForSearch::sOpenSettings);
    tip->findChild<QPushButton *>(QStringLiteral("gotoSettings"))->click();
    QCOMPARE(settings.count(), 1);
    QVERIFY(tip->isHidden());
    QVERIFY(!Config::Instance()->isFirstShowSearchHowtoDownloadTooltip());
}

void TestSearchTips::tipShownOnlyWhileTheFlagIsOn()
{
    // The flag is on before the page is built so the first answer can show the tip.
    Config::Instance()->setFirstShowSearchHowtoDownloadTooltip(true);
    SearchPage page;
    // The page is given its shared preview record, then its store list and keyword tabs, before it
    // is shown.
    page.setSearchPageInfo(Search::SiteYouTube, QSharedPointer<BaseSearchItemObject::BaseItemParam>::create());
    page.createSearchCacheList(Search::SiteYouTube);
    page.createKeywordSearchTabs(Search::SiteYouTube);
    page.resize(900, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *tip = page.findChild<HowToDownloadForSearch *>(QStringLiteral("HowToDownloadForSearch"));
    QVERIFY(tip);

    answerList(&page, 3);
    // The tip does not come with the answer but some time after it, so it is polled for up to 15
    // seconds.
    QVERIFY(tip->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 15000);
    QCOMPARE(tip->geometry().topLeft(), QPoint(0, 0));
    TestSupport::saveScreenshot(&page, QStringLiteral("search_page_one_click_tip"));
    // The bubble leaves every control of the row it explains free, its Download button (Cancel while the row's
    // panel is open) included, and its arrow stands level with the row's buttons.
    const QRect bubble(tip->bubble()->mapToGlobal(QPoint(0, 0)), tip->bubble()->size());
    QListWidget *list = nullptr;
    // The last visible list that has rows is kept.
    for (QListWidget *shown : page.findChildren<QListWidget *>()) {
        if (shown->isVisible() && shown->count() > 0) {
            list = shown;
        }
    }
    QVERIFY(list);
    QWidget *first = list->itemWidget(list->item(0));
    const auto buttons = first->findChildren<QAbstractButton *>();
    QVERIFY(!buttons.isEmpty());
    for (QAbstractButton *button : buttons) {
        if (button->isVisible()) {
            const QRect covered(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(!bubble.intersects(covered), qPrintable(button->objectName()));
        }
    }
    auto *download = first->findChild<QWidget *>(QStringLiteral("searchItemDownloadBtn"));
    const QRect row(download->mapToGlobal(QPoint(0, 0)), download->size());
    // The arrow is taken as 75 pixels below the bubble's top and must fall within the first row's
    // Download button.
    const int arrowY = bubble.top() + 75;
    QVERIFY2(arrowY >= row.top() && arrowY <= row.bottom(), qPrintable(QString::number(arrowY - row.top())));
    QTest::mouseClick(tip->findChild<StdLabel *>(QStringLiteral("close")), Qt::LeftButton);
    QVERIFY(tip->isHidden());

    // Dismissed: later searches show it no more.
    answerList(&page, 2);
    // Any showing the answer scheduled has run by the check, and here it must not come.
    letEarlierTimersRun(2100);
    QVERIFY(tip->isHidden());

    // A search that leaves no row has nothing to point at.
    Config::Instance()->setFirstShowSearchHowtoDownloadTooltip(true);
    answerList(&page, 0);
    letEarlierTimersRun(2100);
    QVERIFY(tip->isHidden());
}

void TestSearchTips::dropDownRows_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    // Rows give the mode, the number of texts, the rows shown and the list height. Suggestions
    // take 26 pixels a row on a base of 24: 6 rows give 180 and 1 row gives 50; history with its
    // title is 209 for six rows. Eight texts stop at six rows, and no texts leave the height at
    // 219.
    QTest::newRow("eight history texts") << true << 8 << 6 << 209;
    QTest::newRow("six suggestions") << false << 6 << 6 << 180;
    QTest::newRow("one suggestion") << false << 1 << 1 << 50;
    QTest::newRow("nothing keeps the size") << true << 0 << 0 << 219;
}

void TestSearchTips::dropDownRows()
{
    QFETCH(bool, history);
    QFETCH(int, texts);
    QWidget owner;
    owner.resize(600, 400);
    auto *list = new SearchMusicHistoryList(&owner);
    list->move(20, 40);
    QVector<QString> words;
    for (int i = 1; i <= texts; ++i) {
        words << QStringLiteral("search words %1").arg(i);
    }
    // Whatever the count, the list stays where it was put and at its fixed width of 460.
    list->setTexts(history, words);
    QTEST(list->rowCount(), "rows");
    QTEST(list->height(), "height");
    QCOMPARE(list->pos(), QPoint(20, 40));
    QCOMPARE(list->width(), 460);
    // The title bar and the close buttons show only in history mode; the inner list hides when
    // there are no texts.
    QCOMPARE(!list->findChild<QWidget *>(QStringLiteral("titleWidget"))->isHidden(), history);
    QCOMPARE(list->findChild<QListWidget *>(QStringLiteral("listWidget"))->isHidden(), texts == 0);
    // Neither the drop-down nor any of its buttons takes keyboard focus.
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    for (QPushButton *button : list->findChildren<QPushButton *>()) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        if (button->objectName() == QLatin1String("closeBtn")) {
            QCOMPARE(!button->isHidden(), history);
        }
    }
    // Screenshots are saved only for lists with rows.
    if (texts > 0) {
        owner.show();
        TestSupport::saveScreenshot(&owner,
            QStringLiteral("search_dropdown_%1")
                .arg(history ? QStringLiteral("history") : QStringLiteral("suggestions")));
    }
}

void TestSearchTips::removingAndClearingHistory()
{
    Brelvox *engine = Brelvox::Instance();
    // Saved in this order, the texts come back newest first; the file may be written later, so it
    // is polled.
    for (const char *word : {"gamma", "beta", "alpha"}) {
        engine->SaveAssociateHistory(QLatin1String(word));
    }
    QTRY_COMPARE(historyFile(), (QStringList{"alpha", "beta", "gamma"}));

    QWidget owner;
    owner.resize(600, 400);
    auto *list = new SearchMusicHistoryList(&owner);
    const QString longText = QStringLiteral("a very long search that cannot fit ") + QString(80, QLatin1Char('x'));
    list->setTexts(true, {QStringLiteral("alpha"), QStringLiteral("beta"), longText});
    owner.show();
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The height with three rows, kept to measure the removal against.
    const int full = list->height();
    auto *rows = list->findChild<QListWidget *>(QStringLiteral("listWidget"));

    // A long text is elided on the row, yet picking it gives the whole text.
    auto *longRow = qobject_cast<SearchMusicHistoryListItem *>(rows->itemWidget(rows->item(2)));
    // The shown text ends with an ellipsis, yet the signal carries the whole text.
    QVERIFY(longRow->shownText().endsWith(QChar(0x2026)));
    QSignalSpy picked(list, &SearchMusicHistoryList::sSearchText);
    longRow->findChild<QPushButton *>(QStringLiteral("itemBtn"))->click();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().at(0).toString(), longText);

    // Removing "beta": the engine forgets it, the row goes and the list shrinks by one row.
    QSignalSpy killed(list, &SearchMusicHistoryList::sKillSearchText);
    auto *betaRow = qobject_cast<SearchMusicHistoryListItem *>(rows->itemWidget(rows->item(1)));
    betaRow->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QCOMPARE(killed.count(), 1);
    QCOMPARE(killed.first().at(0).toString(), QStringLiteral("beta"));
    // Removal drops one row of 26 pixels, and the engine's file loses beta while keeping the
    // others in order.
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->height(), full - 26);
    QTRY_COMPARE(historyFile(), (QStringList{"alpha", "gamma"}));

    // Clear all: every text of the engine's file is erased, the list hides, nothing reports a single removal.
    list->show();
    list->findChild<QPushButton *>(QStringLiteral("clearSearchHistoryListBtn"))->click();
    QVERIFY(list->isHidden());
    // The kill count stays at 1: clearing all sends no single-removal signal.
    QCOMPARE(killed.count(), 1);
    QTRY_COMPARE(historyFile(), QStringList());

    // The last row removed hides the list.
    list->setTexts(true, {QStringLiteral("only")});
    list->show();
    auto *onlyRow = qobject_cast<SearchMusicHistoryListItem *>(rows->itemWidget(rows->item(0)));
    // Removing the only row sends one more removal and hides the list.
    onlyRow->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QVERIFY(list->isHidden());
    QCOMPARE(killed.count(), 2);
}

QTEST_MAIN(TestSearchTips)
#include "TestSearchTips.moc"
