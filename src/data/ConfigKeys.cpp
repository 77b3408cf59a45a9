/*
 * Builds the settings key table once, checks it, and answers every question about a key: its entry
 * by number or by stored name, its default, and how its value turns into stored text and back.
 * makeTable lists the entries and table() checks and indexes them on first use. entry, find and
 * name read that one table. encode and decode convert values by the entry's Encoding. defaultValue
 * prefers an entry's computed default, which is called again on each read rather than fixed when
 * the table is built.
 */
#include "data/ConfigKeys.h"

#include "config/AppInfo.h"
#include "data/LanguageCode.h"

#include <QHash>
#include <QStandardPaths>

namespace ConfigKeys
{
namespace
{
// The default of both audio-track keys that have one; the search audio-track key defaults to empty
// text instead.
const QString kOriginalAudio = QStringLiteral("Original Audio");

// The edition decides the format of a first download: video editions default to MP4.
QVariant editionFormat()
{
    // Called on each read of a missing or empty SettingsDownloadFormat row, so AppInfo::Instance()
    // must already exist whenever that default is read.
    return AppInfo::Instance()->useMP4() ? QStringLiteral("mp4") : QStringLiteral("mp3");
}

// The paste-links dialog spells the same default in capitals.
QVariant editionPasteFormat()
{
    return AppInfo::Instance()->useMP4() ? QStringLiteral("MP4") : QStringLiteral("MP3");
}

// The default of SettingsSubtitleLanguage, computed on each read of a missing or empty row.
QVariant systemSubtitleLanguage()
{
    return LanguageCode.defaultLocaleCode();
}

// Not created here: the folder is made when something is saved into it.
QVariant defaultNewFilePath()
{
    // NewFilePath carries StoresDefault, so the first read writes this path into the table; later
    // reads return the stored path even if the Downloads location changes.
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Tagwright");
}

// Entries must appear in Key order; table() stops the program otherwise. Fields left out of an
// entry take Entry's defaults: Change::None, Storage::Table, NoFlags and no computed default.
QVector<Entry> makeTable()
{
    using E = Encoding;
    using C = Change;
    using S = Storage;
    // A null QString, so text keys without a default decode an empty or missing row as the row's
    // own text (see decode).
    const QString none;
    return {
        // Tips, guides and one-time dialogs.
        {Key::FirstTimeInstall, "first_time_install", E::Integer, 0},
        {Key::DownloadTipShowNum, "DownloadTipShowNum", E::Integer, 0},
        {Key::ShowSitesDownloadTip, "show_sites_download_tip", E::Integer, 0},
        {Key::FirstTimeShowCompareDialog, "first_time_show_compare_dialog", E::OneZeroNotZero, false},
        {Key::VersionUpgradeSuccessDialog, "version_upgrade_success_dialog", E::OneZeroIsOne, false},
        {Key::VersionBeforeUpgrade, "version_before_upgrade", E::Integer, 0},
        {Key::FirstTimeShowHowToDownloadTooltip, "first_time_show_how_to_download_tooltip", E::Integer, 0},
        {Key::FirstTimeShowHomeHowToDownloadTooltip, "first_time_show_home_how_to_download_tooltip", E::Integer, 0},
        {Key::FirstTimeShowSearchHowToDownloadTooltip,
            "first_time_show_search_how_to_download_tooltip",
            E::OneZeroLenient,
            true},
        {Key::FirstTimeShowBatchDownloadTooltip, "first_time_show_batch_download_tooltip", E::Integer, 0},
        {Key::FirstTimeShowParseDownloadTooltip, "first_time_show_parse_download_tooltip", E::Integer, 0},
        {Key::StopDownloadM3u8DontRemindMeAgain, "stop_download_m3u8_dont_remind_me_again", E::Integer, 0},
        {Key::YtTip, "yt_tip", E::OneZeroStrict, false},
        {Key::PathTip, "path_tip", E::OneZeroStrict, false},
        {Key::YoutubeUpdate, "youtubeupdate", E::OneZeroStrict, false},

        // Cached documents.
        {Key::HomeSitesData, "home_sites_data", E::Text, none},
        {Key::AdData, "ad_data", E::Text, none},

        // Account and sign-in: the user's own data, stored unchanged; the token and passwords are secrets.
        {Key::UserInfo, "user_info", E::Text, none},
        {Key::MemberName, "member_name", E::Text, none},
        {Key::MemberType, "member_type", E::Integer, 0},
        {Key::AccountEmail, "account_email", E::Text, none},
        {Key::AccountToken, "account_token", E::Text, none, C::None, S::SecretToken},
        {Key::AccountPwd, "account_pwd", E::Text, none, C::None, S::SecretPassword},
        {Key::MemberRememberLogin, "member_remember_login", E::OneZeroStrict, false},
        {Key::MemberRememberLoginAccount, "member_remember_login_account", E::Text, none},
        {Key::MemberRememberLoginPwd, "member_remember_login_pwd", E::Text, none, C::None, S::SecretPassword},
        {Key::RegisterEmail, "register_email", E::Text, none},
        {Key::RegisterPwdNotice, "register_pwd_notice", E::Text, none},

        // Analytics and location.
        {Key::GaClientId, "ga_client_id", E::Text, none},
        {Key::Country, "country", E::Text, none, C::None, S::Table, Logged},
        {Key::City, "city", E::Text, none, C::None, S::Table, Logged},
        {Key::LastOpentime, "lastOpentime", E::Text, none, C::None, S::Table, Logged},

        // Interface, notifications and closing.
        {Key::SettingsLanguage, "settings_language", E::Text, none},
        {Key::SettingsLocation, "settings_location", E::Text, none},
        {Key::SettingsShowNotificationWhenDownloaded,
            "settings_show_notification_when_downloaded",
            E::OneZeroLenient,
            true},
        {Key::SettingsUseSystemTrayWhenClose, "settings_use_system_tray_when_close", E::OneZeroStrict, false},
        {Key::SettingsHideCloseTipDialog, "settings_hide_close_tip_dialog", E::OneZeroStrict, false},
        {Key::DiskFullNevershow, "disk_full_nevershow", E::YesEmpty, false},
        {Key::AutoSysStartup, "auto_sys_startup", E::YesEmpty, false},
        // "1" while a main window runs, so that the next start after a crash clears the web cache.
        {Key::ClearWebCacheFlag, "cache/clear_web_cache_flag", E::Text, none},

        // Download behaviour switches.
        {Key::FilterDuplicateFile, "filter_duplicate_file", E::EmptyNo, true},
        {Key::SaveLyricsLocal, "save_lyrics_local", E::EmptyNo, true},
        {Key::SaveLyricsTag, "save_lyrics_tag", E::EmptyNo, true},
        {Key::SkipDownloadedNew, "skip_downloaded_new", E::EmptyNoSkip, true, C::SkipDownload},
        {Key::ResumeDownload, "resume_download", E::OneZeroStrict, false},
        {Key::NoInitDownloadLrc, "noInitDownloadLRC", E::OneZeroStrict, false},
        {Key::VideoQuality, "video_quality", E::Integer, 0},

        // Default format and quality. A stored quality of 0 means "the format's best" (Config works it out).
        {Key::SettingsDownloadFormat,
            "settings_download_format",
            E::Text,
            none,
            C::SettingDownloadFormat,
            S::Table,
            NoFlags,
            editionFormat},
        {Key::SettingsDownloadQuality, "settings_download_quality", E::Integer, 0, C::SettingDownloadQuality},

        // Subtitles.
        {Key::SettingsSubtitleLanguage,
            "settings_subtitle_language",
            E::Text,
            none,
            C::SettingSubtitleLanguage,
            S::Table,
            NoFlags,
            systemSubtitleLanguage},
        {Key::SettingsSubtitleFormat, "settings_subtitle_format", E::Text, QStringLiteral("vtt")},
        {Key::SettingsIsHideDownloadSubtitles, "settings_is_hide_download_subtitles", E::OneZeroInverted, true},
        {Key::SearchIsDownloadSubtitles, "search_is_download_subtitles", E::OneZeroIsOne, false},
        {Key::SearchSubtitleLanguage, "search_subtitle_language", E::Text, none},

        // Audio tracks.
        {Key::SettingsAudiotrackLanguage, "settings_audiotrack_language", E::Text, kOriginalAudio},
        {Key::SettingsPasteAudiotrackLanguage, "settings_paste_audiotrack_language", E::Text, kOriginalAudio},
        {Key::SearchAudioTrackLanguage, "search_AudioTrack_language", E::Text, none},

        // Paste-links dialog.
        {Key::PasteurlFormat, "pasteurl_format", E::Text, none, C::None, S::Table, NoFlags, editionPasteFormat},
        {Key::PasteurlQuality, "pasteurl_quality", E::Text, none},
        {Key::PasteurlLang, "pasteurl_lang", E::Text, none},
        {Key::PasteurlNosubtitles, "pasteurl_nosubtitles", E::YesEmpty, false},
        {Key::PasteurlNoautoclipboard, "pasteurl_noautoclipboard", E::YesEmpty, false},

        // Parallel downloads, tagging, paths and warnings.
        {Key::SettingsMaxDownloadTasks, "settings_max_download_tasks", E::Integer, 1, C::SettingMaxDownloadTasks},
        {Key::SettingsMaxTagMatch, "settings_max_tag_match", E::Integer, 10, C::None, S::Table, StoresDefault},
        {Key::NewFilePath, "newFilePath", E::Text, none, C::None, S::Table, Logged | StoresDefault, defaultNewFilePath},
        {Key::LargeDownloadTipTime, "large_download_tip_time", E::Long, 0LL},
        // A JSON array of the folders pictures were saved into (Config::getPictureFolders).
        {Key::PictureFolders, "picture_folders", E::Text, none},

        // Site accounts: the account name in the table, the password a secret. The password is written second, so
        // its change signal follows the whole pair.
        {Key::AccountsYoutubeAccount, "accounts_youtube_account", E::Text, none},
        {Key::AccountsYoutubePassword, "accounts_youtube_password", E::Text, none, C::AccountInfo, S::SecretPassword},
        {Key::AccountsInstagramAccount, "accounts_instagram_account", E::Text, none},
        {Key::AccountsInstagramPassword,
            "accounts_instagram_password",
            E::Text,
            none,
            C::AccountInfo,
            S::SecretPassword},
        {Key::AccountsFacebookAccount, "accounts_facebook_account", E::Text, none},
        {Key::AccountsFacebookPassword, "accounts_facebook_password", E::Text, none, C::AccountInfo, S::SecretPassword},

        // Adult-content filter.
        {Key::ShowAdult, "show_adult", E::OneZeroStrict, true, C::HideHomeAdult},
        {Key::SettingsHideThumbnailsOfAdult, "settings_hide_thumbnails_of_adult", E::OneZeroStrict, false},

        // The database's own rows: the schema version and the id of the current save location.
        {Key::DbVersion, "dbversion", E::Integer, 0},
        {Key::CurLocationId, "CurLocationId", E::Integer, 0},
    };
}

// entries is indexed by the key's number; byName maps each stored name to that index.
struct Table {
    QVector<Entry> entries;
    QHash<QString, int> byName;
};

const Table &table()
{
    // A function-local static is initialised exactly once, and the language makes that
    // initialisation thread-safe, so the first caller on any thread builds and checks the table.
    static const Table built = [] {
        Table t{makeTable(), {}};
        // Entries are found by their key's number: a table out of order, or a name used twice, is a build fault
        // that would silently read one setting as another.
        for (int i = 0; i < t.entries.size(); ++i) {
            const Entry &e = t.entries.at(i);
            if (static_cast<int>(e.key) != i) {
                qFatal("settings table: entry %d (%s) is out of order", i, e.name);
            }
            const QString name = QString::fromLatin1(e.name);
            if (t.byName.contains(name)) {
                qFatal("settings table: %s is listed twice", e.name);
            }
            t.byName.insert(name, i);
        }
        // Since each entry's index already equals its key, a size of CurLocationId + 1 means every
        // key up to CurLocationId has an entry; this holds only while CurLocationId stays the last
        // enumerator.
        if (t.entries.size() != static_cast<int>(Key::CurLocationId) + 1) {
            qFatal("settings table: a key has no entry");
        }
        return t;
    }();
    return built;
}

QString oneZero(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

const QVector<Entry> &all()
{
    return table().entries;
}

const Entry &entry(Key key)
{
    // Indexes directly by the key's number, relying on the order check in table().
    return table().entries.at(static_cast<int>(key));
}

// The returned pointer stays valid for the whole run because the table is static and never
// changes.
const Entry *find(const QString &name)
{
    const Table &t = table();
    const auto found = t.byName.constFind(name);
    return found == t.byName.constEnd() ? nullptr : &t.entries.at(found.value());
}

QString name(Key key)
{
    return QString::fromLatin1(entry(key).name);
}

bool isSecret(const Entry &entry)
{
    // Covers both SecretToken and SecretPassword.
    return entry.storage != Storage::Table;
}

QVariant defaultValue(Key key)
{
    const Entry &e = entry(key);
    // A computed default takes precedence over defaultValue, which is null for those entries.
    return e.computedDefault ? e.computedDefault() : e.defaultValue;
}

QString encode(Key key, const QVariant &value)
{
    // Example: SettingsIsHideDownloadSubtitles set to true is written as "0". FilterDuplicateFile
    // set to true is written as empty text, and set to false as "no".
    switch (entry(key).encoding) {
    case Encoding::Text:
        return value.toString();
    case Encoding::Integer:
        return QString::number(value.toInt());
    case Encoding::Long:
        return QString::number(value.toLongLong());
    case Encoding::OneZeroStrict:
    case Encoding::OneZeroLenient:
    case Encoding::OneZeroNotZero:
    case Encoding::OneZeroIsOne:
        return oneZero(value.toBool());
    case Encoding::OneZeroInverted:
        return oneZero(!value.toBool());
    case Encoding::YesEmpty:
        // false is written as empty text, which reads back as the default false.
        return value.toBool() ? QStringLiteral("yes") : QString();
    case Encoding::EmptyNo:
        // true is written as empty text, and decode turns that into the default true.
        return value.toBool() ? QString() : QStringLiteral("no");
    case Encoding::EmptyNoSkip:
        return value.toBool() ? QString() : QStringLiteral("noSkip");
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

QVariant decode(Key key, const QString &stored)
{
    const Entry &e = entry(key);
    // Empty text, whether from a missing row or an empty one, never reaches the encoding switch.
    if (stored.isEmpty()) {
        // A text key without a default gives back what the row holds (a missing row and an empty one differ there
        // only in being null).
        if (e.encoding == Encoding::Text && !e.computedDefault && e.defaultValue.toString().isEmpty()) {
            return stored;
        }
        return defaultValue(key);
    }
    switch (e.encoding) {
    case Encoding::Text:
        return stored;
    case Encoding::Integer:
        // Text that is not wholly a decimal integer reads 0, e.g. "abc" or "12x".
        return stored.toInt(nullptr, 10);
    case Encoding::Long:
        return stored.toLongLong(nullptr, 10);
    case Encoding::OneZeroStrict:
        // Example: ShowAdult reads "1" as true, while "0", "2" and "yes" all read false; an empty
        // row reads its default, true.
        return stored == QLatin1String("1");
    case Encoding::OneZeroLenient:
        // Example: "2" or "yes" reads true for FirstTimeShowSearchHowToDownloadTooltip; only "0"
        // reads false.
        return stored != QLatin1String("0");
    case Encoding::OneZeroNotZero:
        // "2" reads true here but false under OneZeroIsOne; text that is not an integer reads 0,
        // so false.
        return stored.toInt(nullptr, 10) != 0;
    case Encoding::OneZeroIsOne:
        return stored.toInt(nullptr, 10) == 1;
    case Encoding::OneZeroInverted:
        // Non-integer text reads 0, so it decodes as true.
        return stored.toInt(nullptr, 10) == 0;
    case Encoding::YesEmpty:
        return stored == QLatin1String("yes");
    case Encoding::EmptyNo:
    case Encoding::EmptyNoSkip:
        // Empty text was handled above, so any non-empty text means false here, not only "no" or
        // "noSkip".
        return false;
    }
    // Reached only for a value outside the enumerators; the null QVariant converts to false or 0.
    return QVariant();
}
} // namespace ConfigKeys
