/*
 * Tests the source-tab lookups of the SouceInfo singleton. Before each case, init reparses the
 * edition's own sources. Cases either compare the edition's keyword, URL and channel tab lists for
 * each site type, or pass parseFile JSON written to a temporary folder. A TabList is an ordered
 * list of key and name pairs. getKeywordSearchMap also sets its second argument to the key whose
 * entry is marked as selected.
 */
#include "config/SouceInfo.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TabList = SouceInfo::TabList;

namespace
{

// Builds a TabList from a braced list of key and name pairs, so expected rows can be written
// inline.
TabList tabs(std::initializer_list<QPair<QString, QString>> pairs)
{
    return TabList(pairs);
}

} // namespace

class TestSouceInfo : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void cleanupTestCase() { m_objects.reset(); }
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    // parse reloads the edition data, undoing any file that an earlier case loaded with parseFile.
    void init() { SouceInfo::instance()->parse(); }
    void editionKeywordTabs_data();
    void editionKeywordTabs();
    void editionUrlTabs_data();
    void editionUrlTabs();
    void lookupRules();
    void unreadableFiles();

private:
    // QTemporaryDir deletes the folder and the file written into it when the test object is
    // destroyed.
    QTemporaryDir m_folder;
    // Truncate makes each call replace the earlier content, so parseFile reads only the latest
    // text.
    QString writeSources(const QByteArray &json)
    {
        const QString path = m_folder.filePath(QStringLiteral("sources.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(json);
        return path;
    }

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestSouceInfo::editionKeywordTabs_data()
{
    QTest::addColumn<int>("siteType");
    QTest::addColumn<TabList>("expected");
    QTest::addColumn<QString>("selected");

    // selected is the key marked in the file. It is "unchanged" where no tab is marked, because
    // the argument then keeps the sentinel set in the test.
    QTest::newRow("other") << 0 << tabs({{"Videos", "Videos"}}) << "unchanged";
    QTest::newRow("YouTube") << 1 << tabs({{"Music", "Music"}, {"Videos", "Videos"}, {"Shorts", "Shorts"}}) << "Videos";
    QTest::newRow("SoundCloud") << 4 << tabs({{"Videos", "Videos"}}) << "unchanged";
    QTest::newRow("TikTok") << 7 << tabs({{"tiktok_videos", "Videos"}, {"tiktok_live", "Live"}}) << "tiktok_videos";
    QTest::newRow("adult sites") << 8
                                 << tabs({{"Pornhub", "Pornhub"},
                                        {"XVideos", "XVideos"},
                                        {"xHamster", "xHamster"},
                                        {"XNXX", "XNXX"},
                                        {"YouPorn", "YouPorn"},
                                        {"RedTube", "RedTube"}})
                                 << "Pornhub";
    // A type with no entry gives an empty list and leaves the argument alone.
    QTest::newRow("not in the file") << 9 << TabList() << "unchanged";
}

void TestSouceInfo::editionKeywordTabs()
{
    QFETCH(int, siteType);
    QFETCH(TabList, expected);
    QFETCH(QString, selected);

    // A sentinel, so the test can tell an argument left alone from one that was assigned.
    QString selectedKey = QStringLiteral("unchanged");
    QCOMPARE(SouceInfo::instance()->getKeywordSearchMap(siteType, selectedKey), expected);
    QCOMPARE(selectedKey, selected);
}

void TestSouceInfo::editionUrlTabs_data()
{
    QTest::addColumn<int>("siteType");
    QTest::addColumn<TabList>("expected");

    // The same four pairs are expected for two site types, including duplicate names under
    // different keys.
    const TabList channelTabs = tabs({{"yt_channel_videos", "Videos"},
        {"yt_channel_shorts", "Videos"},
        {"yt_channel_streams", "Videos"},
        {"playlist", "playlist"}});
    QTest::newRow("YouTube") << 1 << channelTabs;
    // A type whose entry has no URL tabs gives an empty list, just like a missing type.
    QTest::newRow("4shared has none") << 2 << TabList();
    QTest::newRow("TikTok") << 7
                            << tabs({{"tiktok_account_videos", "Videos"},
                                   {"tiktok_account_image", "Image"},
                                   {"tiktok_account_favorites", "Favorites"},
                                   {"tiktok_account_liked", "Liked"},
                                   {"tiktok_tag", "tiktok_tag"},
                                   {"playlist", "playlist"},
                                   {"slideshow", "slideshow"}});
    QTest::newRow("adult sites") << 8 << channelTabs;
    QTest::newRow("not in the file") << 9 << TabList();
}

void TestSouceInfo::editionUrlTabs()
{
    QFETCH(int, siteType);
    QFETCH(TabList, expected);
    QCOMPARE(SouceInfo::instance()->getUrlSearchMap(siteType), expected);
    // This edition has no channel tabs.
    QCOMPARE(SouceInfo::instance()->getYoutobeChannelMap(), TabList());
}

void TestSouceInfo::lookupRules()
{
    SouceInfo *sources = SouceInfo::instance();
    // Each entry tests one rule: a missing type, a duplicate type, a tab that is not an object,
    // isCheck marks, a type written as text, and a tab list that is not an array.
    sources->parseFile(writeSources(R"([
        {"keywordSerch": [{"key": "untyped", "name": "Untyped"}]},
        {"searchSiteType": 0, "keywordSerch": [{"key": "second zero"}]},
        {"searchSiteType": 1,
         "keywordSerch": [{"key": "a", "name": "A", "isCheck": false}, 7, {"key": "b", "name": "B", "isCheck": 0}],
         "channel": [{"key": "c", "name": "C"}]},
        {"searchSiteType": 1, "keywordSerch": [{"key": "later duplicate"}]},
        {"searchSiteType": "3", "keywordSerch": [{"key": "text type"}]},
        {"searchSiteType": 4, "keywordSerch": {"key": "not an array"}}
    ])"));

    QString selected;
    // An entry without a type counts as type 0, and the first entry of a type is the only one used.
    QCOMPARE(sources->getKeywordSearchMap(0, selected), tabs({{"untyped", "Untyped"}}));
    // Any "isCheck" marks its tab, a later mark wins; a non-object tab gives an empty pair.
    QCOMPARE(sources->getKeywordSearchMap(1, selected), tabs({{"a", "A"}, {"", ""}, {"b", "B"}}));
    // selected is assigned even though both marks hold false values, so only the key's presence
    // counts.
    QCOMPARE(selected, QStringLiteral("b"));
    // The channel list comes from this file too, from the single entry that has one.
    QCOMPARE(sources->getYoutobeChannelMap(), tabs({{"c", "C"}}));
    // A type written as text counts as 0, so type 3 is absent; a list that is not an array is empty.
    QCOMPARE(sources->getKeywordSearchMap(3, selected), TabList());
    QCOMPARE(sources->getKeywordSearchMap(4, selected), TabList());
}

void TestSouceInfo::unreadableFiles()
{
    SouceInfo *sources = SouceInfo::instance();
    QString selected;
    // A file that does not open leaves what was loaded.
    sources->parseFile(m_folder.filePath(QStringLiteral("missing.json")));
    // Still the single type-0 tab of the edition data that init loaded.
    QCOMPARE(sources->getKeywordSearchMap(0, selected).size(), 1);
    // A file that is not an array empties every lookup.
    sources->parseFile(writeSources(R"({"searchSiteType": 0})"));
    QCOMPARE(sources->getKeywordSearchMap(0, selected), TabList());
    // Broken JSON also leaves the type-1 URL lookup empty, though the edition data has tabs for
    // that type.
    sources->parseFile(writeSources("[{\"searchSiteType\": 0,"));
    QCOMPARE(sources->getUrlSearchMap(1), TabList());
}

QTEST_GUILESS_MAIN(TestSouceInfo)
#include "TestSouceInfo.moc"
