#include "data/Config.h"

#include "config/AppInfo.h"
#include "data/AudioTrackCode.h"
#include "data/DataLog.h"
#include "data/Database.h"
#include "data/LanguageCode.h"
#include "data/SecretStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <atomic>

namespace
{
const QString kAccountToken = QStringLiteral("account_token");
const QString kAccountPwd = QStringLiteral("account_pwd");
const QString kRememberPwd = QStringLiteral("member_remember_login_pwd");
const QString kYoutubePassword = QStringLiteral("accounts_youtube_password");
const QString kInstagramPassword = QStringLiteral("accounts_instagram_password");
const QString kFacebookPassword = QStringLiteral("accounts_facebook_password");

const QString kOriginalAudio = QStringLiteral("Original Audio");

QStringList passwordKeys()
{
    return {kAccountPwd, kRememberPwd, kYoutubePassword, kInstagramPassword, kFacebookPassword};
}

QStringList secretKeys()
{
    return passwordKeys() << kAccountToken;
}
} // namespace

namespace
{
std::atomic<Config *> g_instance{nullptr};
} // namespace

Config *Config::Instance()
{
    Config *config = g_instance.load(std::memory_order_acquire);
    if (!config) {
        qFatal("Config::Instance() called before start-up made the settings (or after they were freed)");
    }
    return config;
}

void Config::setInstance(Config *config)
{
    g_instance.store(config, std::memory_order_release);
}

Config::Config(Database *database, SecretStore *secrets, QObject *parent)
    : QObject(parent)
    , m_db(database)
    , m_secrets(secrets)
{
    m_secrets->prefetch(secretKeys());
    moveSecretsOutOfTable();
}

// ---- Encodings

QString Config::text(const QString &key)
{
    return m_db->configValue(key);
}

void Config::setText(const QString &key, const QString &value)
{
    m_db->upsertConfig(key, value);
}

int Config::integer(const QString &key)
{
    return m_db->configValue(key).toInt(nullptr, 10);
}

void Config::setInteger(const QString &key, int value)
{
    m_db->upsertConfig(key, QString::number(value));
}

bool Config::oneZeroStrict(const QString &key)
{
    return m_db->configValue(key) == QLatin1String("1");
}

bool Config::oneZeroLenient(const QString &key)
{
    return m_db->configValue(key) != QLatin1String("0");
}

void Config::setOneZero(const QString &key, bool value)
{
    m_db->upsertConfig(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool Config::yesEmpty(const QString &key)
{
    return m_db->configValue(key) == QLatin1String("yes");
}

void Config::setYesEmpty(const QString &key, bool value)
{
    m_db->upsertConfig(key, value ? QStringLiteral("yes") : QString());
}

bool Config::emptyNo(const QString &key)
{
    return m_db->configValue(key).isEmpty();
}

void Config::setEmptyNo(const QString &key, bool value, const QString &falseText)
{
    m_db->upsertConfig(key, value ? QString() : falseText);
}

// ---- Secrets

bool Config::isSecretKey(const QString &key)
{
    return secretKeys().contains(key);
}

bool Config::isPasswordKey(const QString &key)
{
    return passwordKeys().contains(key);
}

void Config::storeSecret(const QString &key, const QString &value)
{
    if (!value.isEmpty() && isPasswordKey(key) && !m_secrets->isPersistent()) {
        qCInfo(lcData) << "no keychain: password not remembered for" << key;
        m_secrets->setValue(key, QString());
        return;
    }
    m_secrets->setValue(key, value);
}

void Config::moveSecretsOutOfTable()
{
    // A row is emptied only once the keychain holds the secret. Until then it stays, and the next start tries again;
    // without a keychain it stays untouched and unused.
    for (const QString &key : secretKeys()) {
        const QString clear = m_db->configValue(key);
        if (clear.isEmpty()) {
            continue;
        }
        if (!m_secrets->isPersistent()) {
            continue;
        }
        // This release never writes secrets into the table, so a value already in the keychain is the newer one
        // (the row outlived an earlier move).
        if (m_secrets->value(key).isEmpty() && !m_secrets->store(key, clear)) {
            qCWarning(lcData) << "could not move" << key << "to the keychain; it stays in the settings table";
            continue;
        }
        m_db->upsertConfig(key, QString());
        qCInfo(lcData) << "moved" << key << "out of the settings table";
    }
}

// ---- Generic slots

void Config::readConfigKey(const QString &key)
{
    emit configValueChanged(key, getConfigValue(key));
}

void Config::setConfigKeyValue(const QString &key, const QString &value)
{
    // The key only: values include e-mail addresses, user records and tokens.
    qCDebug(lcData) << "key:" << key;
    if (isSecretKey(key)) {
        storeSecret(key, value);
        return;
    }
    m_db->upsertConfig(key, value);
}

QString Config::getConfigValue(const QString &key)
{
    return isSecretKey(key) ? m_secrets->value(key) : m_db->configValue(key);
}

// ---- Install time and application end

int Config::getInstallTime()
{
    return integer(QStringLiteral("first_time_install"));
}

void Config::storeInstallTime()
{
    if (getInstallTime() == 0) {
        const auto now = static_cast<qint32>(QDateTime::currentSecsSinceEpoch());
        setInteger(QStringLiteral("first_time_install"), now);
        if (m_hooks.sendEvent) {
            m_hooks.sendEvent(QStringLiteral("new_user"));
        }
    }
    if (m_hooks.sendEvent) {
        m_hooks.sendEvent(QStringLiteral("total_user"));
    }
}

void Config::setHooks(Hooks hooks)
{
    m_hooks = std::move(hooks);
}

void Config::killApp()
{
    if (m_hooks.killApp) {
        m_hooks.killApp();
        return;
    }
    qCDebug(lcData) << "asking the event loop to quit";
    // Only posts the end: the loop returns once control is back in it.
    QCoreApplication::quit();
}

void Config::showAdWidget()
{
    emit sShowAdWidget();
}

// ---- Tips, guides and one-time dialogs

bool Config::showParseBtnDownloadTip()
{
    const int shown = m_db->getParseBtnDownloadTipNumber();
    if (shown <= 2) {
        m_db->setParseBtnDownloadTipNumber(shown + 1);
    }
    return shown < 3;
}

bool Config::getShowSitesDownloadTip()
{
    return m_db->getShowSitesDownloadTip() != 0;
}

void Config::setShowSitesDownloadTip(bool show)
{
    m_db->setShowSitesDownloadTip(show ? 1 : 0);
}

bool Config::getFirstShowCompareDialog()
{
    return integer(QStringLiteral("first_time_show_compare_dialog")) != 0;
}

void Config::setFirstShowCompareDialog(bool show)
{
    setOneZero(QStringLiteral("first_time_show_compare_dialog"), show);
}

bool Config::getFirstShowUpgradeSuccessDialog()
{
    const int before = integer(QStringLiteral("version_before_upgrade"));
    const int running = AppInfo::Instance()->appVersionForWeb().toInt();
    if (before > running) {
        return integer(QStringLiteral("version_upgrade_success_dialog")) == 1;
    }
    return false;
}

void Config::setFirstShowUpgradeSuccessDialog(bool show, int version)
{
    setOneZero(QStringLiteral("version_upgrade_success_dialog"), show);
    setInteger(QStringLiteral("version_before_upgrade"), version);
}

int Config::getFirstShowHowtoDownloadTooltip()
{
    return integer(QStringLiteral("first_time_show_how_to_download_tooltip"));
}

void Config::setFirstShowHowtoDownloadTooltip(int count)
{
    setInteger(QStringLiteral("first_time_show_how_to_download_tooltip"), count);
}

int Config::getFirstShowHomeHowtoDownloadTooltip()
{
    return integer(QStringLiteral("first_time_show_home_how_to_download_tooltip"));
}

void Config::setFirstShowHomeHowtoDownloadTooltip(int count)
{
    setInteger(QStringLiteral("first_time_show_home_how_to_download_tooltip"), count);
}

bool Config::isFirstShowSearchHowtoDownloadTooltip()
{
    return oneZeroLenient(QStringLiteral("first_time_show_search_how_to_download_tooltip"));
}

void Config::setFirstShowSearchHowtoDownloadTooltip(bool show)
{
    setOneZero(QStringLiteral("first_time_show_search_how_to_download_tooltip"), show);
}

int Config::getFirstShowBatchDownloadTooltip()
{
    return integer(QStringLiteral("first_time_show_batch_download_tooltip"));
}

void Config::setFirstShowBatchDownloadTooltip(int count)
{
    setInteger(QStringLiteral("first_time_show_batch_download_tooltip"), count);
}

int Config::getFirstShowParseDownloadTooltip()
{
    return integer(QStringLiteral("first_time_show_parse_download_tooltip"));
}

void Config::setFirstShowParseDownloadTooltip(int count)
{
    setInteger(QStringLiteral("first_time_show_parse_download_tooltip"), count);
}

int Config::getStopDownloadM3u8DontRemindMeAgain()
{
    return integer(QStringLiteral("stop_download_m3u8_dont_remind_me_again"));
}

void Config::setStopDownloadM3u8DontRemindMeAgain(int choice)
{
    setInteger(QStringLiteral("stop_download_m3u8_dont_remind_me_again"), choice);
}

bool Config::getYouTip()
{
    return oneZeroStrict(QStringLiteral("yt_tip"));
}

void Config::setYtTip(bool shown)
{
    setOneZero(QStringLiteral("yt_tip"), shown);
}

bool Config::getTipChangeSavePath()
{
    return oneZeroStrict(QStringLiteral("path_tip"));
}

void Config::setTipChangeSavePath(bool shown)
{
    setOneZero(QStringLiteral("path_tip"), shown);
}

bool Config::getYoutubeUpdate()
{
    return oneZeroStrict(QStringLiteral("youtubeupdate"));
}

void Config::setYoutubeUpdate(bool update)
{
    setOneZero(QStringLiteral("youtubeupdate"), update);
}

// ---- Cached documents

QString Config::getHomeSitesData()
{
    return text(QStringLiteral("home_sites_data"));
}

void Config::setHomeSitesData(QString data)
{
    setText(QStringLiteral("home_sites_data"), data);
}

QString Config::getAdData()
{
    return text(QStringLiteral("ad_data"));
}

void Config::setAdData(QString data)
{
    setText(QStringLiteral("ad_data"), data);
}

// ---- Account and sign-in

QString Config::getUserInfo()
{
    return text(QStringLiteral("user_info"));
}

void Config::setUserInfo(QString info)
{
    setText(QStringLiteral("user_info"), info);
}

QString Config::getMemberName()
{
    return text(QStringLiteral("member_name"));
}

void Config::setMemberName(QString name)
{
    setText(QStringLiteral("member_name"), name);
}

void Config::setMemberType(int type)
{
    setInteger(QStringLiteral("member_type"), type);
}

QString Config::getAccountEmail()
{
    return text(QStringLiteral("account_email"));
}

void Config::setAccountEmail(QString email)
{
    setText(QStringLiteral("account_email"), email);
}

QString Config::getAccountToken()
{
    return m_secrets->value(kAccountToken);
}

void Config::setAccountToken(QString token)
{
    storeSecret(kAccountToken, token);
}

QString Config::getAccountPwd()
{
    return m_secrets->value(kAccountPwd);
}

void Config::setAccountPwd(QString password)
{
    storeSecret(kAccountPwd, password);
}

bool Config::getRememberUserLogin()
{
    return oneZeroStrict(QStringLiteral("member_remember_login"));
}

void Config::setRememberUserLogin(bool remember)
{
    setOneZero(QStringLiteral("member_remember_login"), remember);
}

QString Config::getRememberUserAccount()
{
    return text(QStringLiteral("member_remember_login_account"));
}

void Config::setRememberUserAccount(QString email)
{
    setText(QStringLiteral("member_remember_login_account"), email);
}

QString Config::getRememberUserPwd()
{
    return m_secrets->value(kRememberPwd);
}

void Config::setRememberUserPwd(QString password)
{
    storeSecret(kRememberPwd, password);
}

QString Config::getRegisterEmail()
{
    return text(QStringLiteral("register_email"));
}

void Config::setRegisterEmail(QString email)
{
    setText(QStringLiteral("register_email"), email);
}

QString Config::getRegisterPwdNotice()
{
    return text(QStringLiteral("register_pwd_notice"));
}

void Config::setRegisterPwdNotice(QString notice)
{
    setText(QStringLiteral("register_pwd_notice"), notice);
}

// ---- Analytics and location

QString Config::getGAClientId()
{
    return text(QStringLiteral("ga_client_id"));
}

void Config::setGAClientId(QString id)
{
    setText(QStringLiteral("ga_client_id"), id);
}

QString Config::getCountry()
{
    return text(QStringLiteral("country"));
}

void Config::setCountry(QString country)
{
    setConfigKeyValue(QStringLiteral("country"), country);
}

QString Config::getCity()
{
    return text(QStringLiteral("city"));
}

void Config::setCity(QString city)
{
    setConfigKeyValue(QStringLiteral("city"), city);
}

QString Config::getLastOpentime()
{
    return text(QStringLiteral("lastOpentime"));
}

void Config::setLastOpentime(QString time)
{
    setConfigKeyValue(QStringLiteral("lastOpentime"), time);
}

// ---- Interface, notifications and closing

QString Config::getSettingLanguage()
{
    return text(QStringLiteral("settings_language"));
}

void Config::setSettingLanguage(QString language)
{
    setText(QStringLiteral("settings_language"), language);
}

QString Config::getSettingLocation()
{
    return text(QStringLiteral("settings_location"));
}

void Config::setSettingLocation(QString location)
{
    setText(QStringLiteral("settings_location"), location);
}

bool Config::getSettingShowNotificationWhenDownloaded()
{
    return oneZeroLenient(QStringLiteral("settings_show_notification_when_downloaded"));
}

void Config::setSettingShowNotificationWhenDownloaded(bool show)
{
    setOneZero(QStringLiteral("settings_show_notification_when_downloaded"), show);
}

bool Config::getSettingUseSystemTrayWhenClose()
{
    return oneZeroStrict(QStringLiteral("settings_use_system_tray_when_close"));
}

void Config::setSettingUseSystemTrayWhenClose(bool useTray)
{
    setOneZero(QStringLiteral("settings_use_system_tray_when_close"), useTray);
}

bool Config::getSettingHideCloseTipDialog()
{
    return oneZeroStrict(QStringLiteral("settings_hide_close_tip_dialog"));
}

void Config::setSettingHideCloseTipDialog(bool hide)
{
    setOneZero(QStringLiteral("settings_hide_close_tip_dialog"), hide);
}

bool Config::getDiskFullNeverShow()
{
    return yesEmpty(QStringLiteral("disk_full_nevershow"));
}

void Config::setDiskFullNeverShow(bool neverShow)
{
    setYesEmpty(QStringLiteral("disk_full_nevershow"), neverShow);
}

bool Config::getAutoSystemStartup()
{
    return yesEmpty(QStringLiteral("auto_sys_startup"));
}

void Config::setAutoSystemStartup(bool start)
{
    setYesEmpty(QStringLiteral("auto_sys_startup"), start);
}

// ---- Download behaviour switches

bool Config::getFilterDuplicateFile()
{
    return emptyNo(QStringLiteral("filter_duplicate_file"));
}

void Config::setFilterDuplicateFile(bool filter)
{
    setEmptyNo(QStringLiteral("filter_duplicate_file"), filter);
}

bool Config::getSaveLyricsAsLocal()
{
    return emptyNo(QStringLiteral("save_lyrics_local"));
}

void Config::setSaveLyricsAsLocal(bool save)
{
    setEmptyNo(QStringLiteral("save_lyrics_local"), save);
}

bool Config::getSaveLyricsAsTag()
{
    return emptyNo(QStringLiteral("save_lyrics_tag"));
}

void Config::setSaveLyricsAsTag(bool save)
{
    setEmptyNo(QStringLiteral("save_lyrics_tag"), save);
}

bool Config::getSkipDownloaded()
{
    return emptyNo(QStringLiteral("skip_downloaded_new"));
}

void Config::setSkipDownloaded(bool skip)
{
    setEmptyNo(QStringLiteral("skip_downloaded_new"), skip, QStringLiteral("noSkip"));
    emit sSkipDownloadChange();
}

bool Config::getResumeDownload()
{
    return oneZeroStrict(QStringLiteral("resume_download"));
}

void Config::setResumeDownload(bool resume)
{
    setOneZero(QStringLiteral("resume_download"), resume);
}

bool Config::getNoInitDownloadLRC()
{
    return oneZeroStrict(QStringLiteral("noInitDownloadLRC"));
}

void Config::setNoInitDownloadLRC(bool noInit)
{
    setOneZero(QStringLiteral("noInitDownloadLRC"), noInit);
}

int Config::getVideoQuality()
{
    return integer(QStringLiteral("video_quality"));
}

void Config::setVideoQuality(int quality)
{
    setInteger(QStringLiteral("video_quality"), quality);
}

// ---- Default format and quality

QString Config::getSettingDownloadFormat()
{
    const QString format = text(QStringLiteral("settings_download_format"));
    if (!format.isEmpty()) {
        return format;
    }
    return AppInfo::Instance()->useMP4() ? QStringLiteral("mp4") : QStringLiteral("mp3");
}

void Config::setSettingDownloadFormat(QString format)
{
    setText(QStringLiteral("settings_download_format"), format);
    emit sSettingDownloadFormatChanged();
}

int Config::getSettingDownloadQuality()
{
    const int quality = integer(QStringLiteral("settings_download_quality"));
    if (quality != 0) {
        return quality;
    }
    const QString format = getSettingDownloadFormat();
    if (format == QLatin1String("mp3")) {
        return 320;
    }
    if (format == QLatin1String("mp4")) {
        return 8640;
    }
    return 0;
}

void Config::setSettingDownloadQuality(int quality)
{
    setInteger(QStringLiteral("settings_download_quality"), quality);
    if (m_hooks.downloadQualityChanged) {
        m_hooks.downloadQualityChanged(quality);
    }
    emit sSettingDownloadQualityChanged();
}

// ---- Subtitles

QString Config::getSettingSubtitleLanguage()
{
    const QString language = text(QStringLiteral("settings_subtitle_language"));
    return language.isEmpty() ? LanguageCode.defaultLocaleCode() : language;
}

void Config::setSettingSubtitleLanguage(QString language)
{
    setText(QStringLiteral("settings_subtitle_language"), language);
    if (m_hooks.subtitleLanguageChanged) {
        m_hooks.subtitleLanguageChanged(language);
    }
}

QString Config::getSettingSubtitleFormat()
{
    const QString format = text(QStringLiteral("settings_subtitle_format"));
    if (format == QLatin1String("srt")) {
        return format;
    }
    return QStringLiteral("vtt");
}

void Config::setSettingSubtitleFormat(QString format)
{
    setText(QStringLiteral("settings_subtitle_format"), format);
}

bool Config::isSettingsDownloadSubtitles()
{
    return integer(QStringLiteral("settings_is_hide_download_subtitles")) == 0;
}

void Config::setSettingsDownloadSubtitles(bool wanted)
{
    // The key says "hide", so the stored flag is the opposite of the wish.
    setOneZero(QStringLiteral("settings_is_hide_download_subtitles"), !wanted);
}

bool Config::isSearchDownloadSubtitles()
{
    return integer(QStringLiteral("search_is_download_subtitles")) == 1;
}

void Config::setSearchDownloadSubtitles(bool download)
{
    setOneZero(QStringLiteral("search_is_download_subtitles"), download);
}

QString Config::getSearchSubtitleLanguage()
{
    return text(QStringLiteral("search_subtitle_language"));
}

void Config::setSearchSubtitleLanguage(QString language)
{
    setText(QStringLiteral("search_subtitle_language"), language);
}

// ---- Audio tracks

QString Config::audioTrackDisplayName(const QString &key)
{
    QString code = text(key);
    if (code.isEmpty()) {
        code = kOriginalAudio;
    }
    return AudioTrackCode.displayNameOfCode(code);
}

QString Config::getSettingAudioTrackLanguage()
{
    const QString code = text(QStringLiteral("settings_audiotrack_language"));
    return code.isEmpty() ? kOriginalAudio : code;
}

QString Config::getSettingAudioTrackLanguageEx()
{
    return audioTrackDisplayName(QStringLiteral("settings_audiotrack_language"));
}

void Config::setSettingAudioTrackLanguage(QString language)
{
    setText(QStringLiteral("settings_audiotrack_language"), language);
}

QString Config::getPasteUrlAudioTrackLanguage()
{
    const QString code = text(QStringLiteral("settings_paste_audiotrack_language"));
    return code.isEmpty() ? kOriginalAudio : code;
}

QString Config::getPasteUrlAudioTrackLanguageEx()
{
    return audioTrackDisplayName(QStringLiteral("settings_paste_audiotrack_language"));
}

void Config::setPasteUrlAudioTrackLanguage(QString language)
{
    setText(QStringLiteral("settings_paste_audiotrack_language"), language);
}

QString Config::getSearchAudioTrackLanguage()
{
    return text(QStringLiteral("search_AudioTrack_language"));
}

void Config::setSearchAudioTrackLanguage(QString language)
{
    setText(QStringLiteral("search_AudioTrack_language"), language);
}

// ---- Paste-links dialog

QString Config::getPasteUrlFormat()
{
    const QString format = text(QStringLiteral("pasteurl_format"));
    if (!format.isEmpty()) {
        return format;
    }
    return AppInfo::Instance()->useMP4() ? QStringLiteral("MP4") : QStringLiteral("MP3");
}

void Config::setPasteUrlFormat(QString format)
{
    setText(QStringLiteral("pasteurl_format"), format);
}

QString Config::getPasteUrlQuality()
{
    return text(QStringLiteral("pasteurl_quality"));
}

void Config::setPasteUrlQuality(QString quality)
{
    setText(QStringLiteral("pasteurl_quality"), quality);
}

QString Config::getPasteUrlLang()
{
    return text(QStringLiteral("pasteurl_lang"));
}

void Config::setPasteUrlLang(QString language)
{
    setText(QStringLiteral("pasteurl_lang"), language);
}

bool Config::getPasteUrlNoSubtitles()
{
    return yesEmpty(QStringLiteral("pasteurl_nosubtitles"));
}

void Config::setPasteUrlNoSubtitles(bool noSubtitles)
{
    setYesEmpty(QStringLiteral("pasteurl_nosubtitles"), noSubtitles);
}

bool Config::getPasteUrlNoAutoClipboard()
{
    return yesEmpty(QStringLiteral("pasteurl_noautoclipboard"));
}

void Config::setPasteUrlNoAutoClipboard(bool noAutoClipboard)
{
    setYesEmpty(QStringLiteral("pasteurl_noautoclipboard"), noAutoClipboard);
}

// ---- Parallel downloads, tagging, paths and warnings

int Config::getSettingMaxDownloadTasks()
{
    const int count = integer(QStringLiteral("settings_max_download_tasks"));
    return (count >= 1 && count <= 6) ? count : 1;
}

void Config::setSettingMaxDownloadTasks(int count)
{
    setInteger(QStringLiteral("settings_max_download_tasks"), count);
    emit sSettingMaxDownloadTasksChange(count);
}

int Config::getTaggingMatch()
{
    const QString stored = text(QStringLiteral("settings_max_tag_match"));
    if (stored.isEmpty()) {
        setTaggingMatch(10);
        return 10;
    }
    return qMax(0, stored.toInt(nullptr, 10));
}

void Config::setTaggingMatch(int match)
{
    setInteger(QStringLiteral("settings_max_tag_match"), match);
}

QString Config::getNewFilePath()
{
    const QString stored = text(QStringLiteral("newFilePath"));
    if (!stored.isEmpty()) {
        return stored;
    }
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QStringLiteral("/Tagwright");
    setConfigKeyValue(QStringLiteral("newFilePath"), path);
    return path;
}

void Config::setNewFilePath(QString path)
{
    setConfigKeyValue(QStringLiteral("newFilePath"), path);
}

long long Config::getLargeDownloadTipTime()
{
    const QString stored = text(QStringLiteral("large_download_tip_time"));
    return stored.isEmpty() ? 0 : stored.toLongLong(nullptr, 10);
}

void Config::setLargeDownloadTipTime(long long time)
{
    setText(QStringLiteral("large_download_tip_time"), QString::number(time));
}

// ---- Site accounts

QStringList Config::siteAccount(const QString &accountKey, const QString &passwordKey)
{
    return {text(accountKey), m_secrets->value(passwordKey)};
}

void Config::setSiteAccount(
    const QString &accountKey, const QString &passwordKey, const QString &account, const QString &password)
{
    setText(accountKey, account);
    storeSecret(passwordKey, password);
    emit sAccountInfoChange();
}

QStringList Config::getYoutubeAccount()
{
    return siteAccount(QStringLiteral("accounts_youtube_account"), kYoutubePassword);
}

void Config::setYoutubeAccount(QString account, QString password)
{
    setSiteAccount(QStringLiteral("accounts_youtube_account"), kYoutubePassword, account, password);
}

QStringList Config::getInstagramAccount()
{
    return siteAccount(QStringLiteral("accounts_instagram_account"), kInstagramPassword);
}

void Config::setInstagramAccount(QString account, QString password)
{
    setSiteAccount(QStringLiteral("accounts_instagram_account"), kInstagramPassword, account, password);
}

QStringList Config::getFacebookAccount()
{
    return siteAccount(QStringLiteral("accounts_facebook_account"), kFacebookPassword);
}

void Config::setFacebookAccount(QString account, QString password)
{
    setSiteAccount(QStringLiteral("accounts_facebook_account"), kFacebookPassword, account, password);
}

// ---- Adult-content filter

bool Config::getSettingAdult()
{
    const QString stored = text(QStringLiteral("show_adult"));
    return stored.isEmpty() || stored == QLatin1String("1");
}

void Config::setSettingAdult(bool show)
{
    setOneZero(QStringLiteral("show_adult"), show);
    emit sHideHomeAdultChange();
}

bool Config::hasAdultConfig()
{
    return m_db->hasConfig(QStringLiteral("show_adult"));
}

bool Config::getSettingHideThumbnailsOfAdult()
{
    return oneZeroStrict(QStringLiteral("settings_hide_thumbnails_of_adult"));
}

void Config::setSettingHideThumbnailsOfAdult(bool hide)
{
    setOneZero(QStringLiteral("settings_hide_thumbnails_of_adult"), hide);
}
