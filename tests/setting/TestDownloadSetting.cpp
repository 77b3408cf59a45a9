// The one-click download page: what it shows for stored values, what each choice writes, and that the page
// writes nothing the user did not change.

#include "data/Config.h"
#include "data/Database.h"
#include "engine/Brelvox.h"
#include "setting/DownloadSetting.h"
#include "support/BrelvoxCallLog.h"
#include "support/QueuedEvents.h"
#include "support/Screenshots.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "widgets/StdIconDropdown.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using TestSupport::BrelvoxCallLog;

class TestDownloadSetting : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void firstStartShowsDefaultsAndWritesNothing();
    void storedPresetIsShown_data();
    void storedPresetIsShown();
    void switchingFormatPicksAQualityOfThatFormat();
    void pickingAQualityWritesItOnce();
    void taskCountReachesTheStoreAndTheEngine();
    void languagesAreWrittenAsCodes();
    void skipBoxFollowsOtherWritersWithoutWritingBack();
    void unknownFormatIsReplacedInTheStore();

private:
    // A page over the current store, once its second read (with every handler connected) has run.
    std::unique_ptr<DownloadSetting> openPage();
    static StdIconDropdown *combo(QWidget *page, const char *name);
    // The stored text of a key ("" when absent).
    static QString stored(const char *key);

    // Held for the whole case so every test function runs against the same store and engine.
    std::unique_ptr<AppObjects> m_objects;
};

void TestDownloadSetting::initTestCase()
{
    m_objects = TestSupport::makeAppObjects();
    // The call log is installed once; init clears it, so counts like setDownloadTask only reflect
    // the current test.
    BrelvoxCallLog::instance().install();
}

void TestDownloadSetting::init()
{
    // init runs before every test function and blanks each key the page reads or writes, so each
    // test starts from the first-start state.
    for (const char *key : {"settings_download_format",
             "settings_download_quality",
             "settings_subtitle_language",
             "settings_audiotrack_language",
             "settings_max_download_tasks",
             "skip_downloaded_new",
             "settings_is_hide_download_subtitles"}) {
        Config::Instance()->setConfigKeyValue(QLatin1String(key), QString());
    }
    BrelvoxCallLog::instance().clear();
}

void TestDownloadSetting::cleanupTestCase()
{
    // The engine is stopped before the app objects are released, so its shutdown runs while those
    // objects still exist.
    Brelvox::Instance()->TerminationAll();
    m_objects.reset();
}

std::unique_ptr<DownloadSetting> TestDownloadSetting::openPage()
{
    auto page = std::make_unique<DownloadSetting>();
    // A fixed size keeps the saved screenshot the same size on every run.
    page->resize(495, 607);
    page->show();
    // The second read fills the quality list.
    StdIconDropdown *quality = combo(page.get(), "settingQuality");
    // qWaitFor keeps processing events for up to 5000 ms; on a timeout nullptr is returned, so the
    // caller's QVERIFY(page) fails instead of dereferencing a page whose quality list never
    // filled.
    if (!QTest::qWaitFor([&] { return quality->count() > 0; }, 5000)) {
        return nullptr;
    }
    return page;
}

StdIconDropdown *TestDownloadSetting::combo(QWidget *page, const char *name)
{
    // Looks the dropdown up by object name; a wrong name gives nullptr.
    return page->findChild<StdIconDropdown *>(QLatin1String(name));
}

QString TestDownloadSetting::stored(const char *key)
{
    return Config::Instance()->getConfigValue(QLatin1String(key));
}

void TestDownloadSetting::firstStartShowsDefaultsAndWritesNothing()
{
    // The spies exist before the page is opened, so a write made during construction or the second
    // read is counted too.
    QSignalSpy format(Config::Instance(), &Config::sSettingDownloadFormatChanged);
    QSignalSpy quality(Config::Instance(), &Config::sSettingDownloadQualityChanged);
    QSignalSpy tasks(Config::Instance(), &Config::sSettingMaxDownloadTasksChange);
    QSignalSpy skip(Config::Instance(), &Config::sSkipDownloadChange);
    auto page = openPage();
    QVERIFY(page);
    // With an empty store the page shows MP3 at 320k out of 3 qualities, the original audio track,
    // 1 task and 185 subtitle languages.
    QCOMPARE(combo(page.get(), "settingFormat")->currentText(), QStringLiteral("MP3"));
    QCOMPARE(combo(page.get(), "settingQuality")->currentText(), QStringLiteral("320k"));
    QCOMPARE(combo(page.get(), "settingQuality")->count(), 3);
    QCOMPARE(combo(page.get(), "settingAudioTrackLang")->currentText(), QStringLiteral("Original Audio"));
    QCOMPARE(combo(page.get(), "settingMaxDownloadTasks")->currentText(), QStringLiteral("1 Task"));
    QCOMPARE(combo(page.get(), "settingSubtitlesLang")->count(), 185);
    QVERIFY(page->findChild<QCheckBox *>(QStringLiteral("skip_box"))->isChecked());
    QVERIFY(!page->findChild<QCheckBox *>(QStringLiteral("start_box"))->isVisible());
    QVERIFY(!page->findChild<QCheckBox *>(QStringLiteral("RepeatDownbox"))->isVisible());
    TestSupport::saveScreenshot(page.get(), QStringLiteral("settings-download-page-defaults"));
    // Saving a page the user did not touch must leave nothing pending, fire none of the four
    // signals and keep every checked key empty.
    page->save();
    QVERIFY(!page->isNeedSave());
    QCOMPARE(format.count() + quality.count() + tasks.count() + skip.count(), 0);
    // skip_downloaded_new is not in this list; its writes are counted by the skip spy above.
    for (const char *key : {"settings_download_format",
             "settings_download_quality",
             "settings_subtitle_language",
             "settings_audiotrack_language",
             "settings_max_download_tasks",
             "settings_is_hide_download_subtitles"}) {
        QCOMPARE(stored(key), QString());
    }
}

void TestDownloadSetting::storedPresetIsShown_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("formatText");
    QTest::addColumn<QString>("qualityText");

    // Each row stores raw text and expects a display name: "8640" and an empty quality both show
    // as "Best Quality" for mp4.
    QTest::newRow("mp4 1080") << "mp4"
                              << "1080"
                              << "MP4"
                              << "1080p (HD)";
    QTest::newRow("mp4 best") << "mp4"
                              << "8640"
                              << "MP4"
                              << "Best Quality";
    QTest::newRow("mp4 without quality") << "mp4"
                                         << ""
                                         << "MP4"
                                         << "Best Quality";
    QTest::newRow("mp3 128") << "mp3"
                             << "128"
                             << "MP3"
                             << "128k";
    // A quality the format does not offer shows the best one of the format.
    QTest::newRow("mp3 with a video quality") << "mp3"
                                              << "1080"
                                              << "MP3"
                                              << "320k";
}

void TestDownloadSetting::storedPresetIsShown()
{
    QFETCH(QString, format);
    QFETCH(QString, quality);
    // The raw keys are written directly, bypassing the typed setters, to mimic what an earlier run
    // left behind.
    Config::Instance()->setConfigKeyValue(QStringLiteral("settings_download_format"), format);
    Config::Instance()->setConfigKeyValue(QStringLiteral("settings_download_quality"), quality);
    auto page = openPage();
    QVERIFY(page);
    QTEST(combo(page.get(), "settingFormat")->currentText(), "formatText");
    QTEST(combo(page.get(), "settingQuality")->currentText(), "qualityText");
    // save keeps the stored text exactly as it was even where the display differs, e.g. mp3 with
    // "1080" shows 320k but the store still holds "1080".
    page->save();
    QCOMPARE(stored("settings_download_format"), format);
    QCOMPARE(stored("settings_download_quality"), quality);
}

void TestDownloadSetting::switchingFormatPicksAQualityOfThatFormat()
{
    Config::Instance()->setSettingDownloadFormat(QStringLiteral("mp4"));
    Config::Instance()->setSettingDownloadQuality(1080);
    auto page = openPage();
    QVERIFY(page);
    // The spies are made after the page is open, so only the two format switches below are
    // counted.
    QSignalSpy formatChanged(Config::Instance(), &Config::sSettingDownloadFormatChanged);
    QSignalSpy qualityChanged(Config::Instance(), &Config::sSettingDownloadQualityChanged);

    // Index 1 is MP3; 1080 is not an MP3 quality, so the switch writes mp3 and 320, one signal
    // each.
    combo(page.get(), "settingFormat")->setCurrentIndex(1);
    QCOMPARE(Config::Instance()->getSettingDownloadFormat(), QStringLiteral("mp3"));
    QCOMPARE(Config::Instance()->getSettingDownloadQuality(), 320);
    QCOMPARE(combo(page.get(), "settingQuality")->currentText(), QStringLiteral("320k"));
    QCOMPARE(formatChanged.count(), 1);
    QCOMPARE(qualityChanged.count(), 1);

    // Back on MP4 (index 0) the quality becomes 8640, shown as "Best Quality" in a list of 9; the
    // final save adds no signal, so both counts stay at 2.
    combo(page.get(), "settingFormat")->setCurrentIndex(0);
    QCOMPARE(Config::Instance()->getSettingDownloadFormat(), QStringLiteral("mp4"));
    QCOMPARE(Config::Instance()->getSettingDownloadQuality(), 8640);
    QCOMPARE(combo(page.get(), "settingQuality")->currentText(), QStringLiteral("Best Quality"));
    QCOMPARE(combo(page.get(), "settingQuality")->count(), 9);
    page->save();
    QCOMPARE(formatChanged.count(), 2);
    QCOMPARE(qualityChanged.count(), 2);
}

void TestDownloadSetting::pickingAQualityWritesItOnce()
{
    Config::Instance()->setSettingDownloadFormat(QStringLiteral("mp4"));
    auto page = openPage();
    QVERIFY(page);
    QSignalSpy written(Config::Instance(), &Config::sSettingDownloadQualityChanged);
    QSignalSpy format(Config::Instance(), &Config::sSettingDownloadFormatChanged);
    // The queued events seen so far are counted first, so mid(queued) below only holds events
    // caused by this test.
    const int queued = TestSupport::queuedEventNames().size();
    StdIconDropdown *quality = combo(page.get(), "settingQuality");
    // Choosing 480p writes "480" at once, without waiting for save.
    quality->setCurrentIndex(quality->findText(QStringLiteral("480p")));
    QCOMPARE(stored("settings_download_quality"), QStringLiteral("480"));
    // Selecting the same entry again and then saving must not write again: one quality signal, no
    // format signal and exactly one queued set_dl_preset event.
    quality->setCurrentIndex(quality->findText(QStringLiteral("480p")));
    page->save();
    QCOMPARE(written.count(), 1);
    QCOMPARE(format.count(), 0);
    QCOMPARE(TestSupport::queuedEventNames().mid(queued), QStringList{QStringLiteral("set_dl_preset")});
}

void TestDownloadSetting::taskCountReachesTheStoreAndTheEngine()
{
    // "0", "9" and "x" each show "1 Task"; each loop's page is destroyed when its unique_ptr
    // leaves scope.
    for (const char *stored : {"0", "9", "x"}) {
        Config::Instance()->setConfigKeyValue(QStringLiteral("settings_max_download_tasks"), QLatin1String(stored));
        auto page = openPage();
        QVERIFY(page);
        QCOMPARE(combo(page.get(), "settingMaxDownloadTasks")->currentText(), QStringLiteral("1 Task"));
    }
    auto page = openPage();
    QVERIFY(page);
    QSignalSpy announced(Config::Instance(), &Config::sSettingMaxDownloadTasksChange);
    // Index 5 is 6 tasks; the value goes to the store, is announced once with 6, and reaches the
    // engine as a single setDownloadTask call with "6".
    combo(page.get(), "settingMaxDownloadTasks")->setCurrentIndex(5);
    QCOMPARE(Config::Instance()->getSettingMaxDownloadTasks(), 6);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().value(0).toInt(), 6);
    QCOMPARE(BrelvoxCallLog::instance().count(QStringLiteral("setDownloadTask")), 1);
    QCOMPARE(BrelvoxCallLog::instance().last(QStringLiteral("setDownloadTask")).args.value(0), QStringLiteral("6"));
}

void TestDownloadSetting::languagesAreWrittenAsCodes()
{
    auto page = openPage();
    QVERIFY(page);
    StdIconDropdown *subtitles = combo(page.get(), "settingSubtitlesLang");
    // The dropdown shows language names but stores codes: German becomes "de" and French becomes
    // "fr".
    subtitles->setCurrentIndex(subtitles->findText(QStringLiteral("German")));
    QCOMPARE(stored("settings_subtitle_language"), QStringLiteral("de"));
    StdIconDropdown *audio = combo(page.get(), "settingAudioTrackLang");
    audio->setCurrentIndex(audio->findText(QStringLiteral("French")));
    QCOMPARE(Config::Instance()->getSettingAudioTrackLanguage(), QStringLiteral("fr"));

    // A new page selects what the store holds.
    page = openPage();
    QVERIFY(page);
    QCOMPARE(combo(page.get(), "settingSubtitlesLang")->currentText(), QStringLiteral("German"));
    QCOMPARE(combo(page.get(), "settingAudioTrackLang")->currentText(), QStringLiteral("French"));
}

void TestDownloadSetting::skipBoxFollowsOtherWritersWithoutWritingBack()
{
    auto page = openPage();
    QVERIFY(page);
    auto *skip = page->findChild<QCheckBox *>(QStringLiteral("skip_box"));
    QSignalSpy written(Config::Instance(), &Config::sSkipDownloadChange);
    // The batch bar unchecks it elsewhere.
    Config::Instance()->setSkipDownloaded(false);
    QVERIFY(!skip->isChecked());
    QCOMPARE(written.count(), 1);

    // Checking the box stores skipping as an empty value, unchecking stores "noSkip"; three
    // signals in all, the outside write and the two clicks.
    skip->click();
    QVERIFY(Config::Instance()->getSkipDownloaded());
    QCOMPARE(stored("skip_downloaded_new"), QString());
    skip->click();
    QCOMPARE(stored("skip_downloaded_new"), QStringLiteral("noSkip"));
    QCOMPARE(written.count(), 3);
}

void TestDownloadSetting::unknownFormatIsReplacedInTheStore()
{
    // webm is not an offered format, so opening the page, with no save, replaces it in the store
    // with mp3 and quality 320, unlike the unchanged raw values in storedPresetIsShown.
    Config::Instance()->setConfigKeyValue(QStringLiteral("settings_download_format"), QStringLiteral("webm"));
    auto page = openPage();
    QVERIFY(page);
    QCOMPARE(combo(page.get(), "settingFormat")->currentText(), QStringLiteral("MP3"));
    QCOMPARE(Config::Instance()->getSettingDownloadFormat(), QStringLiteral("mp3"));
    QCOMPARE(Config::Instance()->getSettingDownloadQuality(), 320);
}

QTEST_MAIN(TestDownloadSetting)
#include "TestDownloadSetting.moc"
