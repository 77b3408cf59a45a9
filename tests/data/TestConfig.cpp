/*
 * Tests Config, the typed accessor layer over the settings table of Database and over SecretStore,
 * which keeps passwords and tokens in a keychain. Each case gets a new database file in a
 * temporary folder and an in-memory keychain shared through m_keychain, so reopen() models a
 * restart that keeps both but rebuilds Database, SecretStore and Config in that order. keyCases()
 * lists each settings key with its stored encoding, default, a write and the value read back;
 * keys() replays every case, checking the raw row, any change signal and persistence, and
 * everyKeyOfTheTableHasACase ties that list to ConfigKeys::all(). The other cases cover reading
 * hand-written rows, computed defaults, logging, the quit sequence and moving clear-text secrets
 * into the keychain.
 */
#include "app/AppObjects.h"
#include "config/InitSkin.h"
#include "data/Config.h"
#include "data/ConfigKeys.h"
#include "data/Database.h"
#include "data/SecretStore.h"
#include "engine/Brelvox.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "support/MemorySecretBackend.h"
#include "support/TestAppObjects.h"
#include "support/TestEnvironment.h"
#include "web/CefBridge.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using ConfigSetter = std::function<void(Config &)>;
using ConfigGetter = std::function<QVariant(Config &)>;
// Lets std::function getters and setters travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(ConfigSetter)
Q_DECLARE_METATYPE(ConfigGetter)

namespace
{
// Holds a single quote, a double quote and a hyphen, so stored text with quotes is exercised;
// "pa55-" is the fragment searched for in the raw database files.
const QString kPassword = QStringLiteral("pa55-'word\"x");

// Global because recordMessage is a plain function handler and cannot carry state; each
// MessageCapture clears it on construction, so captures must not overlap.
QStringList g_messages;

// Keeps only the text; the message type and context are dropped.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

// Collects every log message while it lives.
class MessageCapture
{
public:
    MessageCapture()
    {
        g_messages.clear();
        // Keeps the previous handler so the destructor can restore it when the capture's scope
        // ends.
        m_previous = qInstallMessageHandler(recordMessage);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    QStringList messages() const { return g_messages; }
    // The debug lines of setConfigKeyValue, whatever else the database logs meanwhile.
    QStringList keyLines() const { return g_messages.filter(QRegularExpression(QStringLiteral("^key: "))); }

private:
    QtMessageHandler m_previous;
};

// A keychain that answers reads but refuses every write.
class RefusingSecretBackend : public MemorySecretBackend
{
public:
    using MemorySecretBackend::MemorySecretBackend;

    // Reports failure for every write without storing anything, so the shared keychain keeps only
    // what it held before.
    void write(const QString &key, const QString &) override { emit writeFinished(key, Failed); }
};
} // namespace

class TestConfig : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        TestSupport::initTestEnvironment();
        // The process-wide store must not reach a keychain of the machine running the tests.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

private slots:
    // processWideStore may have reset these objects already; resetting an empty pointer does
    // nothing.
    void cleanupTestCase() { m_objects.reset(); }
    // Built once for all cases; the Config each case uses is built separately by openConfig over
    // its own database file.
    void initTestCase() { m_objects = TestSupport::makeAppObjects(AppObjects::Stage::Edition); }
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void everyKeyOfTheTableHasACase();
    void storedTextReadsExactly_data();
    void storedTextReadsExactly();
    void formatAndQualityFollowTheEdition_data();
    void formatAndQualityFollowTheEdition();
    void subtitleLanguageFollowsTheSystem();
    void gettersThatStoreTheirDefault();
    void parseButtonTipShowsThreeTimes();
    void installTimeIsRecordedOnce();
    void setConfigKeyValueLogsOneLine();
    void killAppRunsItsStepsInOrder();
    void rememberedPasswordStaysOutOfTheDatabaseFile();
    void withoutKeychainPasswordsAreNotRemembered();
    void clearTextSecretsMoveToTheKeychain();
    void clearTextSecretsStayUntilTheKeychainKeepsThem();
    void siteAccounts();
    void genericSlotsKeepSecretsOutOfTheTableAndLog();
    void processWideStore();

private:
    // One row of keys(): row is the key name, optionally followed by a space and a label that
    // tells two cases of one key apart; fresh is what the getter gives on a new database, stored
    // is the raw row after setter runs, after is what the getter gives then, and signal is a
    // SIGNAL() signature the write must emit, or empty.
    struct KeyCase {
        QString row;
        QString encoding;
        ConfigGetter getter;
        QVariant fresh;
        ConfigSetter setter;
        QString stored;
        QVariant after;
        QByteArray signal;
    };
    QVector<KeyCase> keyCases();

    void openConfig(bool refusingKeychain = false);
    void closeConfig();
    void reopen();
    // The raw row text from Database, bypassing Config's parsing and the keychain.
    QString row(const QString &key) { return m_db->configValue(key); }

    // Destroyed in reverse of this order, so Config goes before the store and database it points
    // to, and the folder goes last.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared rather than owned by one backend, so its entries survive reopen() and cases can set
    // or inspect them directly.
    std::shared_ptr<MemoryKeychain> m_keychain;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<Config> m_config;

private:
    std::unique_ptr<AppObjects> m_objects;
};

void TestConfig::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_keychain = std::make_shared<MemoryKeychain>();
    // Every case starts as the audio edition: with useMP4 false, the format and quality defaults
    // are mp3 and 320.
    jsInfo.insert(QStringLiteral("useMP4"), false);
    // A fixed locale keeps locale-derived defaults, such as the subtitle language en, the same on
    // every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    openConfig();
}

void TestConfig::cleanup()
{
    // Closed first so the database file is released before QTemporaryDir deletes the folder.
    closeConfig();
    m_dir.reset();
}

void TestConfig::closeConfig()
{
    // Reverse of creation: Config was given plain pointers to the store and database, so it must
    // go before them.
    m_config.reset();
    m_secrets.reset();
    m_db.reset();
}

void TestConfig::openConfig(bool refusingKeychain)
{
    m_db = std::make_unique<Database>();
    m_db->init(m_dir->filePath(QStringLiteral(".link.db")), false);
    std::unique_ptr<SecretBackend> backend;
    if (refusingKeychain) {
        backend = std::make_unique<RefusingSecretBackend>(m_keychain);
    } else {
        backend = std::make_unique<MemorySecretBackend>(m_keychain);
    }
    m_secrets = std::make_unique<SecretStore>(std::move(backend));
    // The spy is attached before Config is built, so a load that finishes during construction is
    // still counted.
    QSignalSpy loaded(m_secrets.get(), &SecretStore::sLoaded);
    m_config = std::make_unique<Config>(m_db.get(), m_secrets.get());
    // The settings move clear-text secrets to the keychain once it has answered, without waiting for it: the cases
    // look after that move, whose answers are posted before flush() returns. (Polled: once a case has run the quit
    // sequence, no event loop runs again in this process.)
    QTRY_VERIFY(loaded.count() > 0);
    QVERIFY(m_secrets->flush());
    QCoreApplication::processEvents();
    // The quit sequence and analytics events run through the hooks start-up installs.
    m_config->setHooks(configHooks());
}

// A restart: every object goes, the files and the keychain stay.
void TestConfig::reopen()
{
    closeConfig();
    openConfig();
}

namespace
{
// Wraps a no-argument getter of any return type in a ConfigGetter that returns a QVariant, so one
// data column can hold getters of bool, int, qint64, QString and QStringList.
template <typename T>
ConfigGetter get(T (Config::*getter)())
{
    return [getter](Config &config) { return QVariant::fromValue((config.*getter)()); };
}

// The second parameter is not deduced, so A comes from the member pointer alone and value converts
// to it: set(&C::setMemberName, "O'Brien") turns the literal into the QString the lambda then
// keeps by value.
template <typename A>
ConfigSetter set(void (Config::*setter)(A), std::decay_t<A> value)
{
    return [setter, value](Config &config) { (config.*setter)(value); };
}

// How the settings describe each stored encoding.
QString encodingName(ConfigKeys::Encoding encoding)
{
    using E = ConfigKeys::Encoding;
    // The returned names must match the encoding texts of keyCases() exactly; the return after the
    // switch gives empty text for a value outside the enum.
    switch (encoding) {
    case E::Text:
        return QStringLiteral("text");
    case E::Integer:
        return QStringLiteral("integer");
    case E::Long:
        return QStringLiteral("long");
    case E::OneZeroStrict:
        return QStringLiteral("one-zero strict");
    case E::OneZeroLenient:
        return QStringLiteral("one-zero lenient");
    case E::OneZeroNotZero:
        return QStringLiteral("one-zero integer, not 0");
    case E::OneZeroIsOne:
        return QStringLiteral("one-zero integer, equal to 1");
    case E::OneZeroInverted:
        return QStringLiteral("inverted one-zero");
    case E::YesEmpty:
        return QStringLiteral("yes-empty");
    case E::EmptyNo:
        return QStringLiteral("empty-no");
    case E::EmptyNoSkip:
        return QStringLiteral("empty-no, \"noSkip\" for false");
    }
    return QString();
}
} // namespace

// Every key of the settings table, each through the accessors that use it: the stored name and encoding, what a new
// database reads, and what a write stores and reads back, also after a restart.
QVector<TestConfig::KeyCase> TestConfig::keyCases()
{
    QVector<KeyCase> cases;
    // signal defaults to null, which QByteArray turns into an empty array, and keys() reads that
    // as no signal expected.
    const auto addKey = [&cases](const char *key,
                            const char *encoding,
                            ConfigGetter getter,
                            QVariant fresh,
                            ConfigSetter setter,
                            QString stored,
                            QVariant after,
                            const char *signal = nullptr) {
        cases.append({QString::fromLatin1(key),
            QString::fromLatin1(encoding),
            getter,
            fresh,
            setter,
            stored,
            after,
            QByteArray(signal)});
    };
    using C = Config;
    // JSON with an apostrophe inside a string, to check that quoted documents are stored and read
    // back exactly.
    const QString quoted = QStringLiteral("{\"name\":\"it's\"}");

    // Tips, guides and one-time dialogs.
    addKey("first_time_show_compare_dialog",
        "one-zero integer, not 0",
        get(&C::getFirstShowCompareDialog),
        false,
        set(&C::setFirstShowCompareDialog, true),
        "1",
        true);
    addKey("first_time_show_how_to_download_tooltip",
        "integer",
        get(&C::getFirstShowHowtoDownloadTooltip),
        0,
        set(&C::setFirstShowHowtoDownloadTooltip, 2),
        "2",
        2);
    // Integer counters also keep negative numbers, as -3 shows.
    addKey("first_time_show_home_how_to_download_tooltip",
        "integer",
        get(&C::getFirstShowHomeHowtoDownloadTooltip),
        0,
        set(&C::setFirstShowHomeHowtoDownloadTooltip, -3),
        "-3",
        -3);
    addKey("first_time_show_search_how_to_download_tooltip",
        "one-zero lenient",
        get(&C::isFirstShowSearchHowtoDownloadTooltip),
        true,
        set(&C::setFirstShowSearchHowtoDownloadTooltip, false),
        "0",
        false);
    addKey("first_time_show_batch_download_tooltip",
        "integer",
        get(&C::getFirstShowBatchDownloadTooltip),
        0,
        set(&C::setFirstShowBatchDownloadTooltip, 1),
        "1",
        1);
    addKey("first_time_show_parse_download_tooltip",
        "integer",
        get(&C::getFirstShowParseDownloadTooltip),
        0,
        set(&C::setFirstShowParseDownloadTooltip, 5),
        "5",
        5);
    addKey("stop_download_m3u8_dont_remind_me_again",
        "integer",
        get(&C::getStopDownloadM3u8DontRemindMeAgain),
        0,
        set(&C::setStopDownloadM3u8DontRemindMeAgain, 1),
        "1",
        1);
    // The getter and setter have different names but both reach the yt_tip row.
    addKey("yt_tip", "one-zero strict", get(&C::getYouTip), false, set(&C::setYtTip, true), "1", true);
    addKey("path_tip",
        "one-zero strict",
        get(&C::getTipChangeSavePath),
        false,
        set(&C::setTipChangeSavePath, true),
        "1",
        true);
    addKey("youtubeupdate",
        "one-zero strict",
        get(&C::getYoutubeUpdate),
        false,
        set(&C::setYoutubeUpdate, true),
        "1",
        true);
    // A new database file starts with this tip, the remembered login and no clipboard offers switched on.
    addKey("show_sites_download_tip",
        "integer",
        get(&C::getShowSitesDownloadTip),
        true,
        set(&C::setShowSitesDownloadTip, false),
        "0",
        false);

    // Cached documents and account data, quotes included.
    addKey("home_sites_data", "text", get(&C::getHomeSitesData), "", set(&C::setHomeSitesData, quoted), quoted, quoted);
    addKey("ad_data", "text", get(&C::getAdData), "", set(&C::setAdData, quoted), quoted, quoted);
    addKey("user_info", "text", get(&C::getUserInfo), "", set(&C::setUserInfo, quoted), quoted, quoted);
    // The apostrophe checks that stored text is quoted correctly.
    addKey("member_name", "text", get(&C::getMemberName), "", set(&C::setMemberName, "O'Brien"), "O'Brien", "O'Brien");
    addKey("account_email",
        "text",
        get(&C::getAccountEmail),
        "",
        set(&C::setAccountEmail, "a@b.example"),
        "a@b.example",
        "a@b.example");
    // A strict flag whose default is true, so the write that matters is false, stored as "0".
    addKey("member_remember_login",
        "one-zero strict",
        get(&C::getRememberUserLogin),
        true,
        set(&C::setRememberUserLogin, false),
        "0",
        false);
    addKey("member_remember_login_account",
        "text",
        get(&C::getRememberUserAccount),
        "",
        set(&C::setRememberUserAccount, "a@b.example"),
        "a@b.example",
        "a@b.example");
    addKey("register_email",
        "text",
        get(&C::getRegisterEmail),
        "",
        set(&C::setRegisterEmail, "r@b.example"),
        "r@b.example",
        "r@b.example");
    addKey("register_pwd_notice",
        "text",
        get(&C::getRegisterPwdNotice),
        "",
        set(&C::setRegisterPwdNotice, "reset"),
        "reset",
        "reset");

    // Analytics and location.
    addKey("ga_client_id", "text", get(&C::getGAClientId), "", set(&C::setGAClientId, "{id}"), "{id}", "{id}");
    // Non-ASCII text and an apostrophe together, read back unchanged.
    addKey("country",
        "text",
        get(&C::getCountry),
        "",
        set(&C::setCountry, "Côte d'Ivoire"),
        "Côte d'Ivoire",
        "Côte d'Ivoire");
    addKey("city", "text", get(&C::getCity), "", set(&C::setCity, "Abidjan"), "Abidjan", "Abidjan");
    // Kept as plain text; no date parsing happens on the way in or out.
    addKey("lastOpentime",
        "text",
        get(&C::getLastOpentime),
        "",
        set(&C::setLastOpentime, "2026-01-02 03:04:05"),
        "2026-01-02 03:04:05",
        "2026-01-02 03:04:05");

    // Interface, notifications and closing.
    addKey("settings_language", "text", get(&C::getSettingLanguage), "", set(&C::setSettingLanguage, "de"), "de", "de");
    addKey(
        "settings_location", "text", get(&C::getSettingLocation), "", set(&C::setSettingLocation, "/x/"), "/x/", "/x/");
    addKey("settings_show_notification_when_downloaded",
        "one-zero lenient",
        get(&C::getSettingShowNotificationWhenDownloaded),
        true,
        set(&C::setSettingShowNotificationWhenDownloaded, false),
        "0",
        false);
    addKey("settings_use_system_tray_when_close",
        "one-zero strict",
        get(&C::getSettingUseSystemTrayWhenClose),
        false,
        set(&C::setSettingUseSystemTrayWhenClose, true),
        "1",
        true);
    addKey("settings_hide_close_tip_dialog",
        "one-zero strict",
        get(&C::getSettingHideCloseTipDialog),
        false,
        set(&C::setSettingHideCloseTipDialog, true),
        "1",
        true);
    // In this encoding true is stored as "yes".
    addKey("disk_full_nevershow",
        "yes-empty",
        get(&C::getDiskFullNeverShow),
        false,
        set(&C::setDiskFullNeverShow, true),
        "yes",
        true);
    addKey("auto_sys_startup",
        "yes-empty",
        get(&C::getAutoSystemStartup),
        false,
        set(&C::setAutoSystemStartup, true),
        "yes",
        true);

    // Download behaviour switches.
    addKey("filter_duplicate_file",
        "empty-no",
        get(&C::getFilterDuplicateFile),
        true,
        set(&C::setFilterDuplicateFile, false),
        "no",
        false);
    // In the empty-no encodings false is stored as "no", and the fresh value is true.
    addKey("save_lyrics_local",
        "empty-no",
        get(&C::getSaveLyricsAsLocal),
        true,
        set(&C::setSaveLyricsAsLocal, false),
        "no",
        false);
    addKey("save_lyrics_tag",
        "empty-no",
        get(&C::getSaveLyricsAsTag),
        true,
        set(&C::setSaveLyricsAsTag, false),
        "no",
        false);
    // This key stores false as "noSkip" instead of "no", and the write emits sSkipDownloadChange.
    addKey("skip_downloaded_new",
        "empty-no, \"noSkip\" for false",
        get(&C::getSkipDownloaded),
        true,
        set(&C::setSkipDownloaded, false),
        "noSkip",
        false,
        SIGNAL(sSkipDownloadChange()));
    addKey("resume_download",
        "one-zero strict",
        get(&C::getResumeDownload),
        false,
        set(&C::setResumeDownload, true),
        "1",
        true);
    addKey("noInitDownloadLRC",
        "one-zero strict",
        get(&C::getNoInitDownloadLRC),
        false,
        set(&C::setNoInitDownloadLRC, true),
        "1",
        true);
    // A new database gives 0 for this integer key.
    addKey("video_quality", "integer", get(&C::getVideoQuality), 0, set(&C::setVideoQuality, 720), "720", 720);

    // Format and quality (this edition defaults to audio).
    addKey("settings_download_format",
        "text",
        get(&C::getSettingDownloadFormat),
        "mp3",
        set(&C::setSettingDownloadFormat, "mp4"),
        "mp4",
        "mp4",
        SIGNAL(sSettingDownloadFormatChanged()));
    // The fresh 320 is the audio edition's computed default, not a stored row.
    addKey("settings_download_quality",
        "integer",
        get(&C::getSettingDownloadQuality),
        320,
        set(&C::setSettingDownloadQuality, 1080),
        "1080",
        1080,
        SIGNAL(sSettingDownloadQualityChanged()));

    // Subtitles.
    addKey("settings_subtitle_language",
        "text",
        get(&C::getSettingSubtitleLanguage),
        "en",
        set(&C::setSettingSubtitleLanguage, "none"),
        "none",
        "none");
    addKey("settings_subtitle_format",
        "text",
        get(&C::getSettingSubtitleFormat),
        "vtt",
        set(&C::setSettingSubtitleFormat, "srt"),
        "srt",
        "srt");
    // The row keeps the hide flag, so turning downloads off stores "1".
    addKey("settings_is_hide_download_subtitles",
        "inverted one-zero",
        get(&C::isSettingsDownloadSubtitles),
        true,
        set(&C::setSettingsDownloadSubtitles, false),
        "1",
        false);
    // Only a value equal to 1 reads as true; the cases of storedTextReadsExactly show "01" true
    // and "2" false.
    addKey("search_is_download_subtitles",
        "one-zero integer, equal to 1",
        get(&C::isSearchDownloadSubtitles),
        false,
        set(&C::setSearchDownloadSubtitles, true),
        "1",
        true);
    addKey("search_subtitle_language",
        "text",
        get(&C::getSearchSubtitleLanguage),
        "",
        set(&C::setSearchSubtitleLanguage, "fr"),
        "fr",
        "fr");

    // Audio tracks.
    addKey("settings_audiotrack_language",
        "text",
        get(&C::getSettingAudioTrackLanguage),
        "Original Audio",
        set(&C::setSettingAudioTrackLanguage, "es"),
        "es",
        "es");
    // The label after the space makes a second row for the same key, read through the Ex getter,
    // which turns the code es into its language name Spanish.
    addKey("settings_audiotrack_language (name)",
        "text",
        get(&C::getSettingAudioTrackLanguageEx),
        "Original Audio",
        set(&C::setSettingAudioTrackLanguage, "es"),
        "es",
        "Spanish");
    addKey("settings_paste_audiotrack_language",
        "text",
        get(&C::getPasteUrlAudioTrackLanguage),
        "Original Audio",
        set(&C::setPasteUrlAudioTrackLanguage, "de"),
        "de",
        "de");
    addKey("settings_paste_audiotrack_language (name)",
        "text",
        get(&C::getPasteUrlAudioTrackLanguageEx),
        "Original Audio",
        set(&C::setPasteUrlAudioTrackLanguage, "de"),
        "de",
        "German");
    addKey("search_AudioTrack_language",
        "text",
        get(&C::getSearchAudioTrackLanguage),
        "",
        set(&C::setSearchAudioTrackLanguage, "it"),
        "it",
        "it");

    // Paste-links dialog.
    addKey(
        "pasteurl_format", "text", get(&C::getPasteUrlFormat), "MP3", set(&C::setPasteUrlFormat, "MP4"), "MP4", "MP4");
    addKey(
        "pasteurl_quality", "text", get(&C::getPasteUrlQuality), "", set(&C::setPasteUrlQuality, "720"), "720", "720");
    addKey("pasteurl_lang", "text", get(&C::getPasteUrlLang), "", set(&C::setPasteUrlLang, "ja"), "ja", "ja");
    addKey("pasteurl_nosubtitles",
        "yes-empty",
        get(&C::getPasteUrlNoSubtitles),
        false,
        set(&C::setPasteUrlNoSubtitles, true),
        "yes",
        true);
    // Fresh true; writing false stores empty text rather than "no".
    addKey("pasteurl_noautoclipboard",
        "yes-empty",
        get(&C::getPasteUrlNoAutoClipboard),
        true,
        set(&C::setPasteUrlNoAutoClipboard, false),
        "",
        false);

    // Parallel downloads, tagging, paths and warnings.
    addKey("settings_max_download_tasks",
        "integer",
        get(&C::getSettingMaxDownloadTasks),
        1,
        set(&C::setSettingMaxDownloadTasks, 4),
        "4",
        4,
        SIGNAL(sSettingMaxDownloadTasksChange(int)));
    // The write stores 9 as given and still sends the signal with 9, but the getter reads 1
    // because 9 is outside what it accepts; storedTextReadsExactly shows 6 accepted and 0 and 7
    // not.
    addKey("settings_max_download_tasks (out of range)",
        "integer",
        get(&C::getSettingMaxDownloadTasks),
        1,
        set(&C::setSettingMaxDownloadTasks, 9),
        "9",
        1,
        SIGNAL(sSettingMaxDownloadTasksChange(int)));
    addKey("settings_max_tag_match", "integer", get(&C::getTaggingMatch), 10, set(&C::setTaggingMatch, 3), "3", 3);
    // fresh is the Downloads folder plus a fixed sub-folder name, computed on the fly;
    // gettersThatStoreTheirDefault shows the first read also stores it.
    addKey("newFilePath",
        "text",
        get(&C::getNewFilePath),
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Tagwright"),
        set(&C::setNewFilePath, "/music/it's/"),
        "/music/it's/",
        "/music/it's/");
    // 9999999999 is above the largest 32-bit int, so this key needs the 64-bit long encoding to
    // read back.
    addKey("large_download_tip_time",
        "long",
        get(&C::getLargeDownloadTipTime),
        0LL,
        set(&C::setLargeDownloadTipTime, 9999999999LL),
        "9999999999",
        9999999999LL);
    // The list is stored as JSON array text, with the double quotes inside the folder name
    // escaped; addPictureFolder appends one entry.
    addKey("picture_folders",
        "text",
        get(&C::getPictureFolders),
        QStringList(),
        set(&C::addPictureFolder, "/pictures/it's \"here\"/"),
        "[\"/pictures/it's \\\"here\\\"/\"]",
        QStringList{QStringLiteral("/pictures/it's \"here\"/")});

    // Adult-content filter.
    addKey("show_adult",
        "one-zero strict",
        get(&C::getSettingAdult),
        true,
        set(&C::setSettingAdult, false),
        "0",
        false,
        SIGNAL(sHideHomeAdultChange()));
    addKey("settings_hide_thumbnails_of_adult",
        "one-zero strict",
        get(&C::getSettingHideThumbnailsOfAdult),
        false,
        set(&C::setSettingHideThumbnailsOfAdult, true),
        "1",
        true);

    // Secrets: read back from the keychain, never a row of the table.
    addKey("account_token", "text", get(&C::getAccountToken), "", set(&C::setAccountToken, "tok-'1"), "", "tok-'1");
    // stored is empty: the row is never written, and the value reads back from the keychain.
    addKey("account_pwd", "text", get(&C::getAccountPwd), "", set(&C::setAccountPwd, kPassword), "", kPassword);
    addKey("member_remember_login_pwd",
        "text",
        get(&C::getRememberUserPwd),
        "",
        set(&C::setRememberUserPwd, kPassword),
        "",
        kPassword);

    // Kept for other windows; only written here.
    addKey(
        "member_type",
        "integer",
        [](Config &config) { return QVariant(config.getConfigValue(QStringLiteral("member_type"))); },
        "",
        set(&C::setMemberType, 1),
        "1",
        "1");
    // One call writes two rows: 1095 here and 1 in version_upgrade_success_dialog below.
    addKey(
        "version_before_upgrade",
        "integer",
        [](Config &config) { return QVariant(config.getConfigValue(QStringLiteral("version_before_upgrade"))); },
        "",
        [](Config &config) { config.setFirstShowUpgradeSuccessDialog(true, 1095); },
        "1095",
        "1095");
    addKey(
        "version_upgrade_success_dialog",
        "one-zero integer, equal to 1",
        [](Config &config) {
            return QVariant(config.getConfigValue(QStringLiteral("version_upgrade_success_dialog")));
        },
        "",
        [](Config &config) { config.setFirstShowUpgradeSuccessDialog(true, 1095); },
        "1",
        "1");
    // Written through the generic setter, so this checks that the typed getter parses a row it did
    // not write itself.
    addKey(
        "first_time_install",
        "integer",
        get(&C::getInstallTime),
        0,
        [](Config &config) {
            config.setConfigKeyValue(QStringLiteral("first_time_install"), QStringLiteral("1700000000"));
        },
        "1700000000",
        1700000000);
    // A new database already holds "0" for this row, so the fresh read is not empty.
    addKey(
        "cache/clear_web_cache_flag",
        "text",
        [](Config &config) { return QVariant(config.getConfigValue(QStringLiteral("cache/clear_web_cache_flag"))); },
        "0",
        [](Config &config) {
            config.setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1"));
        },
        "1",
        "1");

    // Site accounts: the name in the table, the password in the keychain; the signal follows the pair.
    addKey(
        "accounts_youtube_account",
        "text",
        [](Config &config) { return QVariant(config.getYoutubeAccount().at(0)); },
        "",
        [](Config &config) { config.setYoutubeAccount(QStringLiteral("O'Tuber"), kPassword); },
        "O'Tuber",
        "O'Tuber",
        SIGNAL(sAccountInfoChange()));
    // The account name goes to the table and the password to the keychain, so the password row
    // stays empty.
    addKey(
        "accounts_youtube_password",
        "text",
        [](Config &config) { return QVariant(config.getYoutubeAccount().at(1)); },
        "",
        [](Config &config) { config.setYoutubeAccount(QStringLiteral("tuber"), kPassword); },
        "",
        kPassword,
        SIGNAL(sAccountInfoChange()));
    addKey(
        "accounts_instagram_account",
        "text",
        [](Config &config) { return QVariant(config.getInstagramAccount().at(0)); },
        "",
        [](Config &config) { config.setInstagramAccount(QStringLiteral("gram"), kPassword); },
        "gram",
        "gram",
        SIGNAL(sAccountInfoChange()));
    addKey(
        "accounts_instagram_password",
        "text",
        [](Config &config) { return QVariant(config.getInstagramAccount().at(1)); },
        "",
        [](Config &config) { config.setInstagramAccount(QStringLiteral("gram"), kPassword); },
        "",
        kPassword,
        SIGNAL(sAccountInfoChange()));
    addKey(
        "accounts_facebook_account",
        "text",
        [](Config &config) { return QVariant(config.getFacebookAccount().at(0)); },
        "",
        [](Config &config) { config.setFacebookAccount(QStringLiteral("face"), kPassword); },
        "face",
        "face",
        SIGNAL(sAccountInfoChange()));
    addKey(
        "accounts_facebook_password",
        "text",
        [](Config &config) { return QVariant(config.getFacebookAccount().at(1)); },
        "",
        [](Config &config) { config.setFacebookAccount(QStringLiteral("face"), kPassword); },
        "",
        kPassword,
        SIGNAL(sAccountInfoChange()));

    // The database's own rows.
    addKey(
        "DownloadTipShowNum",
        "integer",
        [this](Config &) { return QVariant(m_db->getParseBtnDownloadTipNumber()); },
        0,
        [](Config &config) { config.showParseBtnDownloadTip(); },
        "1",
        1);
    // A new database already reads 16; writing 16 again checks that the row holds it as text.
    addKey(
        "dbversion",
        "integer",
        [this](Config &) { return QVariant(m_db->getDbVersion()); },
        16,
        [this](Config &) { m_db->setSetting(ConfigKeys::Key::DbVersion, 16); },
        "16",
        16);
    // A new database starts on location 1, so the first added location gets id 2.
    addKey(
        "CurLocationId",
        "integer",
        [](Config &config) { return QVariant(config.getConfigValue(QStringLiteral("CurLocationId"))); },
        "1",
        [this](Config &) { m_db->useLocationAndGetId(m_dir->filePath(QStringLiteral("music/"))); },
        "2",
        "2");
    return cases;
}

void TestConfig::keys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<ConfigGetter>("getter");
    QTest::addColumn<QVariant>("fresh");
    QTest::addColumn<ConfigSetter>("setter");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("after");
    QTest::addColumn<QByteArray>("signal");
    for (const KeyCase &c : keyCases()) {
        // Row names must be unique, hence the labels added to second cases of one key.
        QTest::newRow(qPrintable(c.row)) << c.row << c.encoding << c.getter << c.fresh << c.setter << c.stored
                                         << c.after << c.signal;
    }
}

// A key added to the table needs its case above: its name and encoding are stored in users' files from then on.
void TestConfig::everyKeyOfTheTableHasACase()
{
    QSet<QString> covered;
    for (const KeyCase &c : keyCases()) {
        // section() keeps the text before the first space, so labelled rows count toward their
        // key.
        covered.insert(c.row.section(QLatin1Char(' '), 0, 0));
    }
    for (const ConfigKeys::Entry &entry : ConfigKeys::all()) {
        QVERIFY2(covered.contains(QString::fromLatin1(entry.name)), entry.name);
        // Lookup by name and lookup by enum must both return the very entry in the table, compared
        // by address, not a copy.
        QCOMPARE(ConfigKeys::find(QString::fromLatin1(entry.name)), &entry);
        QCOMPARE(&ConfigKeys::entry(entry.key), &entry);
    }
}

void TestConfig::keys()
{
    QFETCH(QString, key);
    QFETCH(QString, encoding);
    QFETCH(ConfigGetter, getter);
    QFETCH(QVariant, fresh);
    QFETCH(ConfigSetter, setter);
    QFETCH(QString, stored);
    QFETCH(QVariant, after);
    QFETCH(QByteArray, signal);

    // Drops any label, leaving the column name the table and Database use.
    const QString column = key.section(QLatin1Char(' '), 0, 0);
    const ConfigKeys::Entry *entry = ConfigKeys::find(column);
    QVERIFY2(entry, "not a key of the settings table");
    QCOMPARE(encodingName(entry->encoding), encoding);

    // Read before any write, so this is the value a new database gives.
    QCOMPARE(getter(*m_config), fresh);

    // A signal comes after the row holds the new value.
    QString rowAtSignal;
    std::unique_ptr<QSignalSpy> spy;
    if (!signal.isEmpty()) {
        spy = std::make_unique<QSignalSpy>(m_config.get(), signal.constData());
    }
    // The lambdas capture locals by reference; tying them to guard disconnects them when this
    // function returns, before those locals go.
    QObject guard;
    // The connect calls need each signal's member pointer, so the SIGNAL() text picks which one to
    // connect.
    if (signal == SIGNAL(sAccountInfoChange())) {
        connect(m_config.get(), &Config::sAccountInfoChange, &guard, [&] { rowAtSignal = row(column); });
    } else if (signal == SIGNAL(sSkipDownloadChange())) {
        connect(m_config.get(), &Config::sSkipDownloadChange, &guard, [&] { rowAtSignal = row(column); });
    } else if (signal == SIGNAL(sSettingDownloadFormatChanged())) {
        connect(m_config.get(), &Config::sSettingDownloadFormatChanged, &guard, [&] { rowAtSignal = row(column); });
    } else if (signal == SIGNAL(sSettingDownloadQualityChanged())) {
        connect(m_config.get(), &Config::sSettingDownloadQualityChanged, &guard, [&] { rowAtSignal = row(column); });
    } else if (signal == SIGNAL(sSettingMaxDownloadTasksChange(int))) {
        connect(m_config.get(), &Config::sSettingMaxDownloadTasksChange, &guard, [&] { rowAtSignal = row(column); });
    } else if (signal == SIGNAL(sHideHomeAdultChange())) {
        connect(m_config.get(), &Config::sHideHomeAdultChange, &guard, [&] { rowAtSignal = row(column); });
    }

    setter(*m_config);
    QCOMPARE(row(column), stored);
    QCOMPARE(getter(*m_config), after);
    if (spy) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(rowAtSignal, stored);
        if (signal == SIGNAL(sSettingMaxDownloadTasksChange(int))) {
            // The signal carries the number as written: the out-of-range case sends 9 while the
            // getter reads 1.
            QCOMPARE(spy->at(0).at(0).toString(), stored);
        }
    }

    // Rebuilds every object over the same file and keychain, so the checks after it prove the
    // value was persisted and not merely cached.
    reopen();
    QCOMPARE(row(column), stored);
    QCOMPARE(getter(*m_config), after);
}

// Each encoding compares the stored text exactly; what it cannot read gives the key's default.
void TestConfig::storedTextReadsExactly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ConfigGetter>("getter");
    QTest::addColumn<QVariant>("expected");

    using C = Config;
    // Each row writes raw text into a key's row and names the getter and the value it must give.
    const auto add = [](const char *name, const char *key, const char *text, ConfigGetter getter, QVariant expected) {
        QTest::newRow(name) << QString::fromLatin1(key) << QString::fromUtf8(text) << getter << expected;
    };
    // The strict encoding takes only "1" as true; "true", " 1" and "01" all read false.
    add("strict: word true", "yt_tip", "true", get(&C::getYouTip), false);
    add("strict: leading blank", "yt_tip", " 1", get(&C::getYouTip), false);
    add("strict: 01", "yt_tip", "01", get(&C::getYouTip), false);
    add("strict: empty row", "yt_tip", "", get(&C::getYouTip), false);
    // The word false is not "0", so the lenient flag keeps its default true.
    add("lenient: word false",
        "settings_show_notification_when_downloaded",
        "false",
        get(&C::getSettingShowNotificationWhenDownloaded),
        true);
    add("lenient: empty row",
        "settings_show_notification_when_downloaded",
        "",
        get(&C::getSettingShowNotificationWhenDownloaded),
        true);
    // This encoding reads "01" as the number 1, which is not 0, so true.
    add("one-zero integer: 01", "first_time_show_compare_dialog", "01", get(&C::getFirstShowCompareDialog), true);
    add("one-zero integer equal to 1: 01",
        "search_is_download_subtitles",
        "01",
        get(&C::isSearchDownloadSubtitles),
        true);
    // 2 is non-zero but not 1, so false.
    add("one-zero integer equal to 1: 2",
        "search_is_download_subtitles",
        "2",
        get(&C::isSearchDownloadSubtitles),
        false);
    // Here "2" reads false, while text that is not a number gives the default true.
    add("inverted subtitles: 2",
        "settings_is_hide_download_subtitles",
        "2",
        get(&C::isSettingsDownloadSubtitles),
        false);
    add("inverted subtitles: text",
        "settings_is_hide_download_subtitles",
        "x",
        get(&C::isSettingsDownloadSubtitles),
        true);
    // "Yes" with a capital letter is not "yes", so false.
    add("yes-empty: capital Y", "disk_full_nevershow", "Yes", get(&C::getDiskFullNeverShow), false);
    add("empty-no: yes", "filter_duplicate_file", "yes", get(&C::getFilterDuplicateFile), false);
    add("empty-no: empty row", "skip_downloaded_new", "", get(&C::getSkipDownloaded), true);
    // Text that is not a number gives 0.
    add("integer: text", "video_quality", "abc", get(&C::getVideoQuality), 0);
    // 2147483648 is one past the largest 32-bit int, so the integer read fails and gives 0.
    add("integer: out of range", "video_quality", "2147483648", get(&C::getVideoQuality), 0);
    add("long: text", "large_download_tip_time", "soon", get(&C::getLargeDownloadTipTime), 0LL);
    // The task getter accepts 1 to 6, as these four rows show; 0, 7 and text all give 1.
    add("tasks: 0", "settings_max_download_tasks", "0", get(&C::getSettingMaxDownloadTasks), 1);
    add("tasks: 7", "settings_max_download_tasks", "7", get(&C::getSettingMaxDownloadTasks), 1);
    add("tasks: text", "settings_max_download_tasks", "six", get(&C::getSettingMaxDownloadTasks), 1);
    add("tasks: 6", "settings_max_download_tasks", "6", get(&C::getSettingMaxDownloadTasks), 6);
    // A negative match count gives 0, not the default 10.
    add("tagging: negative", "settings_max_tag_match", "-5", get(&C::getTaggingMatch), 0);
    // Only listed formats are accepted, compared case-sensitively, so "ass" and "SRT" both give
    // vtt.
    add("subtitle format: unlisted", "settings_subtitle_format", "ass", get(&C::getSettingSubtitleFormat), "vtt");
    add("subtitle format: upper case", "settings_subtitle_format", "SRT", get(&C::getSettingSubtitleFormat), "vtt");
    // A stored 0 counts as no quality, so the edition default 320 is used.
    add("quality 0 is missing", "settings_download_quality", "0", get(&C::getSettingDownloadQuality), 320);
    // The name getter gives empty text for an unknown or upper-case code, but "Original Audio" for
    // an empty row.
    add("audio name: unknown code", "settings_audiotrack_language", "xx", get(&C::getSettingAudioTrackLanguageEx), "");
    add("audio name: upper case", "settings_audiotrack_language", "ES", get(&C::getSettingAudioTrackLanguageEx), "");
    add("audio name: empty row",
        "settings_audiotrack_language",
        "",
        get(&C::getSettingAudioTrackLanguageEx),
        "Original Audio");
    add("audio code: empty row",
        "settings_paste_audiotrack_language",
        "",
        get(&C::getPasteUrlAudioTrackLanguage),
        "Original Audio");
    add("adult: empty row", "show_adult", "", get(&C::getSettingAdult), true);
    add("adult: word true", "show_adult", "true", get(&C::getSettingAdult), false);
    add("format: empty row", "settings_download_format", "", get(&C::getSettingDownloadFormat), "mp3");
    add("paste format: empty row", "pasteurl_format", "", get(&C::getPasteUrlFormat), "MP3");
}

void TestConfig::storedTextReadsExactly()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(ConfigGetter, getter);
    QFETCH(QVariant, expected);
    // Writes the raw row directly, bypassing Config's encoding.
    m_db->upsertConfig(key, text);
    QCOMPARE(getter(*m_config), expected);
    // Reading repairs nothing.
    QCOMPARE(row(key), text);
}

void TestConfig::formatAndQualityFollowTheEdition_data()
{
    QTest::addColumn<bool>("useMP4");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("pasteFormat");
    QTest::newRow("video edition") << true << "mp4" << 8640 << "MP4";
    QTest::newRow("audio edition") << false << "mp3" << 320 << "MP3";
}

void TestConfig::formatAndQualityFollowTheEdition()
{
    QFETCH(bool, useMP4);
    QFETCH(QString, format);
    QFETCH(int, quality);
    QFETCH(QString, pasteFormat);
    // jsInfo is read on each call, so changing it after openConfig changes the defaults at once.
    jsInfo.insert(QStringLiteral("useMP4"), useMP4);
    QCOMPARE(m_config->getSettingDownloadFormat(), format);
    QCOMPARE(m_config->getSettingDownloadQuality(), quality);
    QCOMPARE(m_config->getPasteUrlFormat(), pasteFormat);
    // Defaults are computed, not stored.
    QVERIFY(!m_db->hasConfig(QStringLiteral("settings_download_format")));
    QVERIFY(!m_db->hasConfig(QStringLiteral("settings_download_quality")));

    m_config->setSettingDownloadFormat(QStringLiteral("flac"));
    // Once a format other than the edition's default is stored, the computed quality default
    // becomes 0: with flac it reads 0, not 320.
    QCOMPARE(m_config->getSettingDownloadQuality(), 0);
}

void TestConfig::subtitleLanguageFollowsTheSystem()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        MessageCapture capture;
        QCOMPARE(m_config->getSettingSubtitleLanguage(), QStringLiteral("de"));
        // The log line shows which system language the default came from.
        QVERIFY(capture.messages().contains(QStringLiteral("[SystemLocaleLanguage] \"de\"")));
    }
    QVERIFY(!m_db->hasConfig(QStringLiteral("settings_subtitle_language")));

    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // Hungarian does not give a subtitle language of its own here, so the default falls back to
    // en.
    QCOMPARE(m_config->getSettingSubtitleLanguage(), QStringLiteral("en"));

    m_config->setSettingSubtitleLanguage(QStringLiteral("fr"));
    QCOMPARE(m_config->getSettingSubtitleLanguage(), QStringLiteral("fr"));
}

void TestConfig::gettersThatStoreTheirDefault()
{
    // Unlike the format defaults, this getter writes its default on first read.
    QCOMPARE(m_config->getTaggingMatch(), 10);
    QCOMPARE(row(QStringLiteral("settings_max_tag_match")), QStringLiteral("10"));

    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Tagwright");
    {
        MessageCapture capture;
        QCOMPARE(m_config->getNewFilePath(), path);
        // One key log line shows the default path was written exactly once.
        QCOMPARE(capture.keyLines().count(), 1);
    }
    QCOMPARE(row(QStringLiteral("newFilePath")), path);
    // The default folder is only recorded, not created.
    QVERIFY(!QFileInfo::exists(path));
    MessageCapture second;
    QCOMPARE(m_config->getNewFilePath(), path);
    // The second read finds the row and writes nothing.
    QVERIFY(second.keyLines().isEmpty());
}

void TestConfig::parseButtonTipShowsThreeTimes()
{
    QList<bool> shown;
    for (int i = 0; i < 5; ++i) {
        // Each call counts in DownloadTipShowNum: the first three return true, later calls false,
        // and the count stays at 3.
        shown.append(m_config->showParseBtnDownloadTip());
    }
    QCOMPARE(shown, (QList<bool>{true, true, true, false, false}));
    QCOMPARE(row(QStringLiteral("DownloadTipShowNum")), QStringLiteral("3"));
}

void TestConfig::installTimeIsRecordedOnce()
{
    // The analytics client the events go to, as start-up's engine stage makes it.
    GAnalytics::createInstance();
    const auto events = [](const QStringList &messages) {
        QStringList names;
        for (const QString &message : messages) {
            if (message.startsWith(QLatin1String("event: "))) {
                // mid(7) drops the seven-character "event: " prefix, leaving the quoted event
                // name.
                names.append(message.mid(7));
            }
        }
        return names;
    };

    const qint64 before = QDateTime::currentSecsSinceEpoch();
    {
        MessageCapture capture;
        m_config->storeInstallTime();
        // On a new database both events are sent, new_user first, and the current time in seconds
        // is stored.
        QCOMPARE(events(capture.messages()), (QStringList{"\"new_user\"", "\"total_user\""}));
    }
    const int installed = m_config->getInstallTime();
    QVERIFY(installed >= before && installed <= QDateTime::currentSecsSinceEpoch());

    reopen();
    {
        MessageCapture capture;
        m_config->storeInstallTime();
        // After a restart the stored time is kept, so only total_user is sent.
        QCOMPARE(events(capture.messages()), (QStringList{"\"total_user\""}));
    }
    QCOMPARE(m_config->getInstallTime(), installed);

    // A time that does not read as a number counts as never recorded.
    m_db->upsertConfig(QStringLiteral("first_time_install"), QStringLiteral("yesterday"));
    MessageCapture capture;
    m_config->storeInstallTime();
    QCOMPARE(events(capture.messages()), (QStringList{"\"new_user\"", "\"total_user\""}));
    // At least the earlier time, since the new time is taken now.
    QVERIFY(m_config->getInstallTime() >= installed);
    // Removed so later cases start without an analytics client.
    GAnalytics::destroyInstance();
}

void TestConfig::setConfigKeyValueLogsOneLine()
{
    MessageCapture capture;
    m_config->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("1"));
    m_config->setConfigKeyValue(QStringLiteral("note"), QStringLiteral("it's \"quoted\""));
    // An empty value still creates a row, as hasConfig shows below.
    m_config->setConfigKeyValue(QStringLiteral("empty"), QString());
    // The key only: values include e-mail addresses and user records.
    QCOMPARE(capture.keyLines(),
        (QStringList{
            QStringLiteral("key: \"cache/clear_web_cache_flag\""),
            QStringLiteral("key: \"note\""),
            QStringLiteral("key: \"empty\""),
        }));
    for (const QString &message : capture.messages()) {
        QVERIFY2(!message.contains(QStringLiteral("quoted")), qPrintable(message));
    }
    QCOMPARE(m_config->getConfigValue(QStringLiteral("note")), QStringLiteral("it's \"quoted\""));
    QVERIFY(m_db->hasConfig(QStringLiteral("empty")));

    // readConfigKey answers through configValueChanged, with an empty string for a key never
    // written.
    QSignalSpy read(m_config.get(), &Config::configValueChanged);
    m_config->readConfigKey(QStringLiteral("note"));
    m_config->readConfigKey(QStringLiteral("never written"));
    QCOMPARE(read.count(), 2);
    QCOMPARE(read.at(0), (QVariantList{QStringLiteral("note"), QStringLiteral("it's \"quoted\"")}));
    QCOMPARE(read.at(1), (QVariantList{QStringLiteral("never written"), QString()}));
}

void TestConfig::killAppRunsItsStepsInOrder()
{
    // The advertisement feed reads its stored copy from the process-wide settings: this test's own, meanwhile.
    Config::setInstance(m_config.get());
    // Restores a null instance even when a check fails and returns early, so later cases never
    // reach this case's deleted Config.
    const auto unset = qScopeGuard([] { Config::setInstance(nullptr); });
    // The objects the quit sequence reaches, as start-up's engine stage makes them.
    CefBridge::initCefBridge(nullptr);
    Ad::createInstance();
    Brelvox::createInstance();
    Ad *feed = Ad::Instance();
    // Spies on the feed's destroyed signal to check that killApp releases it exactly once.
    QSignalSpy feedGone(feed, &QObject::destroyed);
    QSignalSpy adShown(m_config.get(), &Config::sShowAdWidget);
    m_config->showAdWidget();
    QCOMPARE(adShown.count(), 1);

    MessageCapture capture;
    m_config->killApp();
    QCOMPARE(feedGone.count(), 1);
    const QStringList steps{
        QStringLiteral("advertisement feed released"),
        QStringLiteral("site views"),
        QStringLiteral("asking the event loop to quit"),
        QStringLiteral("terminating all engine work"),
    };
    QStringList seen;
    // Collects the steps in the order their messages appear; comparing with steps checks both that
    // all four ran and their order.
    for (const QString &message : capture.messages()) {
        for (const QString &step : steps) {
            if (message.contains(step)) {
                seen.append(step);
            }
        }
    }
    QCOMPARE(seen, steps);

    // A second end finds no feed and does not fail.
    m_config->killApp();
    // The engine and bridge are torn down here because this case made them; the feed already went
    // in killApp.
    Brelvox::destroyInstance();
    delete CefBridge::Instance();
}

void TestConfig::rememberedPasswordStaysOutOfTheDatabaseFile()
{
    m_config->setRememberUserLogin(true);
    m_config->setRememberUserAccount(QStringLiteral("me@mail.example"));
    m_config->setRememberUserPwd(kPassword);
    m_config->setAccountToken(QStringLiteral("token-0123456789"));
    QCOMPARE(m_config->getRememberUserPwd(), kPassword);
    // flush waits for pending keychain writes, so the snapshot below holds them.
    QVERIFY(m_secrets->flush());
    QCOMPARE(m_keychain->snapshot().value(QStringLiteral("member_remember_login_pwd")), kPassword);
    QCOMPARE(m_keychain->snapshot().value(QStringLiteral("account_token")), QStringLiteral("token-0123456789"));

    reopen();
    QCOMPARE(m_config->getRememberUserAccount(), QStringLiteral("me@mail.example"));
    QCOMPARE(m_config->getRememberUserPwd(), kPassword);
    QCOMPARE(m_config->getAccountToken(), QStringLiteral("token-0123456789"));

    const QString base = m_dir->filePath(QStringLiteral(".link.db"));
    // SQLite may keep recent pages in -wal or -journal files beside the main file, so each file
    // present is scanned and missing ones are skipped.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
        QFile file(base + suffix);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray bytes = file.readAll();
        QVERIFY2(!bytes.contains("pa55-"), qPrintable(file.fileName()));
        QVERIFY2(!bytes.contains("token-0123456789"), qPrintable(file.fileName()));
    }
    // Makes sure the scan read a real, non-empty main file.
    QVERIFY(QFile(base).size() > 0);
}

void TestConfig::withoutKeychainPasswordsAreNotRemembered()
{
    // With available false the in-memory keychain behaves as absent; reopen() makes the new
    // SecretStore see it.
    m_keychain->available = false;
    reopen();
    m_config->setRememberUserLogin(true);
    m_config->setRememberUserAccount(QStringLiteral("me@mail.example"));
    m_config->setRememberUserPwd(kPassword);
    m_config->setYoutubeAccount(QStringLiteral("tuber"), kPassword);
    m_config->setAccountToken(QStringLiteral("token-1"));
    QVERIFY(m_config->getRememberUserPwd().isEmpty());
    // The site account name is kept, but its password is dropped.
    QCOMPARE(m_config->getYoutubeAccount(), (QStringList{QStringLiteral("tuber"), QString()}));
    // The session goes on for this run; it is not kept for the next.
    QCOMPARE(m_config->getAccountToken(), QStringLiteral("token-1"));

    reopen();
    QCOMPARE(m_config->getRememberUserAccount(), QStringLiteral("me@mail.example"));
    QVERIFY(m_config->getRememberUserLogin());
    QVERIFY(m_config->getRememberUserPwd().isEmpty());
    QVERIFY(m_config->getAccountToken().isEmpty());
    // The password is not written to the table in place of the keychain.
    QVERIFY(row(QStringLiteral("member_remember_login_pwd")).isEmpty());
}

void TestConfig::clearTextSecretsMoveToTheKeychain()
{
    // Clear-text rows planted before a restart; on start the settings move each into the keychain
    // and empty the row.
    m_db->upsertConfig(QStringLiteral("member_remember_login_pwd"), kPassword);
    m_db->upsertConfig(QStringLiteral("account_token"), QStringLiteral("old-token"));
    m_db->upsertConfig(QStringLiteral("accounts_facebook_password"), kPassword);
    reopen();
    QVERIFY(row(QStringLiteral("member_remember_login_pwd")).isEmpty());
    QVERIFY(row(QStringLiteral("account_token")).isEmpty());
    QVERIFY(row(QStringLiteral("accounts_facebook_password")).isEmpty());
    QCOMPARE(m_config->getRememberUserPwd(), kPassword);
    QCOMPARE(m_config->getAccountToken(), QStringLiteral("old-token"));
    QCOMPARE(m_config->getFacebookAccount().at(1), kPassword);
    QVERIFY(m_secrets->flush());
    QCOMPARE(m_keychain->snapshot().value(QStringLiteral("account_token")), QStringLiteral("old-token"));
}

void TestConfig::clearTextSecretsStayUntilTheKeychainKeepsThem()
{
    m_db->upsertConfig(QStringLiteral("member_remember_login_pwd"), kPassword);
    m_db->upsertConfig(QStringLiteral("account_token"), QStringLiteral("old-token"));

    // A keychain that refuses to keep them: the rows stay, and this run still has the values.
    closeConfig();
    // true selects RefusingSecretBackend for this run.
    openConfig(true);
    QCOMPARE(row(QStringLiteral("member_remember_login_pwd")), kPassword);
    QCOMPARE(row(QStringLiteral("account_token")), QStringLiteral("old-token"));
    QCOMPARE(m_config->getAccountToken(), QStringLiteral("old-token"));
    QVERIFY(m_keychain->snapshot().isEmpty());

    // No keychain at all: the rows stay untouched.
    m_keychain->available = false;
    reopen();
    QCOMPARE(row(QStringLiteral("member_remember_login_pwd")), kPassword);
    QCOMPARE(row(QStringLiteral("account_token")), QStringLiteral("old-token"));

    // The next start with a working keychain moves them. A value the keychain holds already is newer than the row
    // and is kept.
    m_keychain->available = true;
    // A keychain value already present wins over the row: new-token stays and old-token is
    // dropped.
    m_keychain->entries.insert(QStringLiteral("account_token"), QStringLiteral("new-token"));
    reopen();
    QVERIFY(row(QStringLiteral("member_remember_login_pwd")).isEmpty());
    QVERIFY(row(QStringLiteral("account_token")).isEmpty());
    QCOMPARE(m_config->getRememberUserPwd(), kPassword);
    QCOMPARE(m_config->getAccountToken(), QStringLiteral("new-token"));
    QCOMPARE(m_keychain->snapshot().value(QStringLiteral("member_remember_login_pwd")), kPassword);
    QCOMPARE(m_keychain->snapshot().value(QStringLiteral("account_token")), QStringLiteral("new-token"));
}

void TestConfig::siteAccounts()
{
    using Getter = QStringList (Config::*)();
    using Setter = void (Config::*)(QString, QString);
    const QList<std::tuple<QString, Getter, Setter>> sites{
        {QStringLiteral("youtube"), &Config::getYoutubeAccount, &Config::setYoutubeAccount},
        {QStringLiteral("instagram"), &Config::getInstagramAccount, &Config::setInstagramAccount},
        {QStringLiteral("facebook"), &Config::getFacebookAccount, &Config::setFacebookAccount},
    };
    QSignalSpy changed(m_config.get(), &Config::sAccountInfoChange);
    // Each site's account name must land in its own accounts_<site>_account row, while the
    // password row stays empty.
    for (const auto &[site, getter, setter] : sites) {
        QCOMPARE((m_config.get()->*getter)(), (QStringList{QString(), QString()}));
        (m_config.get()->*setter)(site + QStringLiteral("-user"), kPassword);
        QCOMPARE(row(QStringLiteral("accounts_%1_account").arg(site)), site + QStringLiteral("-user"));
        QVERIFY(row(QStringLiteral("accounts_%1_password").arg(site)).isEmpty());
    }
    // One sAccountInfoChange per setter call, three sites in all.
    QCOMPARE(changed.count(), 3);
    reopen();
    for (const auto &[site, getter, setter] : sites) {
        QCOMPARE((m_config.get()->*getter)(), (QStringList{site + QStringLiteral("-user"), kPassword}));
    }
}

void TestConfig::genericSlotsKeepSecretsOutOfTheTableAndLog()
{
    MessageCapture capture;
    // A secret key given to the generic setter goes to the keychain: it can be read through both
    // getters, no row is made, and only the key is logged.
    m_config->setConfigKeyValue(QStringLiteral("account_token"), QStringLiteral("tok-secret"));
    QCOMPARE(m_config->getConfigValue(QStringLiteral("account_token")), QStringLiteral("tok-secret"));
    QCOMPARE(m_config->getAccountToken(), QStringLiteral("tok-secret"));
    QVERIFY(!m_db->hasConfig(QStringLiteral("account_token")));
    QSignalSpy read(m_config.get(), &Config::configValueChanged);
    m_config->readConfigKey(QStringLiteral("account_token"));
    QCOMPARE(read.count(), 1);
    for (const QString &message : capture.messages()) {
        QVERIFY2(!message.contains(QStringLiteral("tok-secret")), qPrintable(message));
    }
    QCOMPARE(capture.keyLines().count(), 1);
}

// Over the program's own database and the system keychain, which this machine does not offer.
void TestConfig::processWideStore()
{
    // Start-up's own objects in place of the edition tables this test made.
    m_objects.reset();
    // A full AppObjects brings up the program's own Database and Config singletons.
    AppObjects objects;
    Config *config = Config::Instance();
    QCOMPARE(Config::Instance(), config);
    config->setSettingMaxDownloadTasks(3);
    QCOMPARE(Database::Instance()->configValue(QStringLiteral("settings_max_download_tasks")), QStringLiteral("3"));
    config->setRememberUserAccount(QStringLiteral("me@mail.example"));
    config->setRememberUserPwd(kPassword);
    QCOMPARE(config->getRememberUserAccount(), QStringLiteral("me@mail.example"));
    // Set before the keychain said that there is none: forgotten once it has.
    QTRY_VERIFY(SecretStore::instance()->isLoaded());
    // A password set before loading finished is dropped once the store finds no keychain; QTRY
    // keeps the event loop running while polling.
    QTRY_VERIFY(config->getRememberUserPwd().isEmpty());
    config->setRememberUserPwd(kPassword);
    // From then on, writes of the password are not kept at all.
    QVERIFY(config->getRememberUserPwd().isEmpty());
}

QTEST_MAIN(TestConfig)
#include "TestConfig.moc"
