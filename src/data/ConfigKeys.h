#pragma once

// The settings keys, declared once. Each row of the database's `config` table that the program reads or writes has
// an entry here: its stored name, how its value is written as text and read back, what a missing or empty row reads
// as, where the value lives and what follows a write. Config's accessors and the database's own rows go through this
// table. Names and encodings are part of the stored format (databases written by every earlier version hold them):
// neither may change.
//
// The table is fixed at build time and read-only; any thread may use it.

#include <QString>
#include <QVariant>
#include <QVector>

namespace ConfigKeys
{
enum class Key : int {
    // Tips, guides and one-time dialogs.
    FirstTimeInstall,
    DownloadTipShowNum,
    ShowSitesDownloadTip,
    FirstTimeShowCompareDialog,
    VersionUpgradeSuccessDialog,
    VersionBeforeUpgrade,
    FirstTimeShowHowToDownloadTooltip,
    FirstTimeShowHomeHowToDownloadTooltip,
    FirstTimeShowSearchHowToDownloadTooltip,
    FirstTimeShowBatchDownloadTooltip,
    FirstTimeShowParseDownloadTooltip,
    StopDownloadM3u8DontRemindMeAgain,
    YtTip,
    PathTip,
    YoutubeUpdate,
    // Cached documents.
    HomeSitesData,
    AdData,
    // Account and sign-in.
    UserInfo,
    MemberName,
    MemberType,
    AccountEmail,
    AccountToken,
    AccountPwd,
    MemberRememberLogin,
    MemberRememberLoginAccount,
    MemberRememberLoginPwd,
    RegisterEmail,
    RegisterPwdNotice,
    // Analytics and location.
    GaClientId,
    Country,
    City,
    LastOpentime,
    // Interface, notifications and closing.
    SettingsLanguage,
    SettingsLocation,
    SettingsShowNotificationWhenDownloaded,
    SettingsUseSystemTrayWhenClose,
    SettingsHideCloseTipDialog,
    DiskFullNevershow,
    AutoSysStartup,
    ClearWebCacheFlag,
    // Download behaviour switches.
    FilterDuplicateFile,
    SaveLyricsLocal,
    SaveLyricsTag,
    SkipDownloadedNew,
    ResumeDownload,
    NoInitDownloadLrc,
    VideoQuality,
    // Default format and quality.
    SettingsDownloadFormat,
    SettingsDownloadQuality,
    // Subtitles.
    SettingsSubtitleLanguage,
    SettingsSubtitleFormat,
    SettingsIsHideDownloadSubtitles,
    SearchIsDownloadSubtitles,
    SearchSubtitleLanguage,
    // Audio tracks.
    SettingsAudiotrackLanguage,
    SettingsPasteAudiotrackLanguage,
    SearchAudioTrackLanguage,
    // Paste-links dialog.
    PasteurlFormat,
    PasteurlQuality,
    PasteurlLang,
    PasteurlNosubtitles,
    PasteurlNoautoclipboard,
    // Parallel downloads, tagging, paths and warnings.
    SettingsMaxDownloadTasks,
    SettingsMaxTagMatch,
    NewFilePath,
    LargeDownloadTipTime,
    PictureFolders,
    // Site accounts.
    AccountsYoutubeAccount,
    AccountsYoutubePassword,
    AccountsInstagramAccount,
    AccountsInstagramPassword,
    AccountsFacebookAccount,
    AccountsFacebookPassword,
    // Adult-content filter.
    ShowAdult,
    SettingsHideThumbnailsOfAdult,
    // The database's own rows.
    DbVersion,
    CurLocationId,
};

// How a value is written as text and read back. Every comparison is exact and case-sensitive; a missing or empty
// row reads as the key's default (each encoding's natural default is given here).
enum class Encoding {
    // The text unchanged. Default: empty.
    Text,
    // Decimal 32-bit integer; text that is not one reads 0. Default: 0.
    Integer,
    // Decimal 64-bit integer; text that is not one reads 0. Default: 0.
    Long,
    // "1" or "0"; true only for exactly "1". Default: false.
    OneZeroStrict,
    // "1" or "0"; true unless exactly "0". Default: true.
    OneZeroLenient,
    // "1" or "0", read as an integer: true when not 0. Default: false.
    OneZeroNotZero,
    // "1" or "0", read as an integer: true when it is 1. Default: false.
    OneZeroIsOne,
    // The key names the opposite of the value: "0" for true, "1" for false; read as an integer, true when it is 0.
    // Default: true.
    OneZeroInverted,
    // "yes" or empty text; true only for exactly "yes". Default: false.
    YesEmpty,
    // Empty text or "no"; true only for empty text. Default: true.
    EmptyNo,
    // As EmptyNo, with "noSkip" for false.
    EmptyNoSkip,
};

// Where the value lives.
enum class Storage {
    // A row of the `config` table.
    Table,
    // The secret store, never the table. Without a keychain it lasts for this run.
    SecretToken,
    // The secret store, never the table. Without a keychain it is not remembered at all.
    SecretPassword,
};

// What Config does after writing the value, besides the write: the signal it emits, and before that the hook the
// pages follow, where the key has them.
enum class Change {
    None,
    // sAccountInfoChange()
    AccountInfo,
    // sHideHomeAdultChange()
    HideHomeAdult,
    // sSettingMaxDownloadTasksChange(count)
    SettingMaxDownloadTasks,
    // sSettingDownloadFormatChanged()
    SettingDownloadFormat,
    // Hooks::downloadQualityChanged(quality), then sSettingDownloadQualityChanged()
    SettingDownloadQuality,
    // Hooks::subtitleLanguageChanged(language); no signal
    SettingSubtitleLanguage,
    // sSkipDownloadChange()
    SkipDownload,
};

enum Flag {
    NoFlags = 0,
    // Config writes it through setConfigKeyValue, which logs the key (never the value).
    Logged = 0x1,
    // A read of a missing or empty row stores the default it returns.
    StoresDefault = 0x2,
};

struct Entry {
    Key key;
    const char *name;
    Encoding encoding;
    // What a missing or empty row reads as; computedDefault, when set, gives it instead.
    QVariant defaultValue;
    Change change = Change::None;
    Storage storage = Storage::Table;
    int flags = NoFlags;
    QVariant (*computedDefault)() = nullptr;
};

// Every entry, in the order of Key.
const QVector<Entry> &all();
const Entry &entry(Key key);
// The entry stored under this name; nullptr when the table has none.
const Entry *find(const QString &name);
QString name(Key key);
bool isSecret(const Entry &entry);

// The stored text of a value, and the value of a stored text (the default for empty text).
QString encode(Key key, const QVariant &value);
QVariant decode(Key key, const QString &stored);
QVariant defaultValue(Key key);
} // namespace ConfigKeys
