/*
 * Settings store behind typed getters and setters, nearly all of them a single call to value or
 * setValue with a key. Those two look the key up in ConfigKeys and turn stored text into a value
 * and back. Secret keys go to the SecretStore and all other keys to the database's config table,
 * and after each write announce emits the signal or calls the hook the entry names. The
 * constructor also starts moving clear-text secrets from the table into the keychain, and that
 * move waits for the keychain to load. Instance returns the object setInstance published.
 */
#include "data/Config.h"

#include "config/AppInfo.h"
#include "data/AudioTrackCode.h"
#include "data/ConfigKeys.h"
#include "data/DataLog.h"
#include "data/Database.h"
#include "data/SecretStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSet>
#include <QVariant>

#include <atomic>
#include <memory>

using K = ConfigKeys::Key;

namespace
{
// Rebuilt on each call from the key table: the Latin-1 name of every entry that isSecret marks, in
// table order.
QStringList secretKeys()
{
    QStringList keys;
    for (const ConfigKeys::Entry &entry : ConfigKeys::all()) {
        if (ConfigKeys::isSecret(entry)) {
            keys.append(QString::fromLatin1(entry.name));
        }
    }
    return keys;
}

// setInstance writes it with release order and Instance reads it with acquire order.
std::atomic<Config *> g_instance{nullptr};
} // namespace

// Never returns null: a missing object ends the program through qFatal.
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

// Both pointers must be non-null, because m_secrets is used at once and m_db by every later read
// or write. If the keychain has not answered yet, secrets are written to it regardless, and
// forgetPasswordsWithoutKeychain clears passwords later if the keychain turns out not to persist.
Config::Config(Database *database, SecretStore *secrets, QObject *parent)
    : QObject(parent)
    , m_db(database)
    , m_secrets(secrets)
{
    // Runs before moveSecretsOutOfTable, which reads each secret's keychain value.
    m_secrets->prefetch(secretKeys());
    moveSecretsOutOfTable();
    if (!m_secrets->isLoaded()) {
        connect(m_secrets, &SecretStore::sLoaded, this, &Config::forgetPasswordsWithoutKeychain);
    }
}

// ---- The key table

QVariant Config::value(K key)
{
    // Secret entries read from the keychain and the others from the table. When nothing is stored
    // and the entry has StoresDefault, whatever decode made of the empty text is written back
    // through setValue. The first read of such a key therefore creates its row or keychain item,
    // and it also runs announce, so a getter can emit a change signal.
    const ConfigKeys::Entry &entry = ConfigKeys::entry(key);
    const QString name = QString::fromLatin1(entry.name);
    const QString stored = ConfigKeys::isSecret(entry) ? m_secrets->value(name) : m_db->configValue(name);
    const QVariant result = ConfigKeys::decode(key, stored);
    if (stored.isEmpty() && (entry.flags & ConfigKeys::StoresDefault)) {
        setValue(key, result);
    }
    return result;
}

void Config::setValue(K key, const QVariant &value)
{
    // Encodes first, then takes one of three write paths: secrets go through storeSecret, which
    // may drop a password; Logged entries go through setConfigKeyValue, which logs the key at
    // debug level; the rest go straight to the table. announce runs after every write, including
    // when storeSecret stored an empty password instead.
    const ConfigKeys::Entry &entry = ConfigKeys::entry(key);
    const QString name = QString::fromLatin1(entry.name);
    const QString text = ConfigKeys::encode(key, value);
    if (ConfigKeys::isSecret(entry)) {
        storeSecret(entry, text);
    } else if (entry.flags & ConfigKeys::Logged) {
        setConfigKeyValue(name, text);
    } else {
        m_db->upsertConfig(name, text);
    }
    announce(entry, value);
}

// Signals come after the write, so a receiver that reads the setting sees the new value.
void Config::announce(const ConfigKeys::Entry &entry, const QVariant &value)
{
    // Each Change kind leads to at most one signal. Quality and subtitle language first call their
    // hook if one is set, and subtitle language has only the hook, no signal. The value goes
    // through toInt or toString, so a caller's "3" reaches a count receiver as 3.
    switch (entry.change) {
    case ConfigKeys::Change::None:
        break;
    case ConfigKeys::Change::AccountInfo:
        emit sAccountInfoChange();
        break;
    case ConfigKeys::Change::HideHomeAdult:
        emit sHideHomeAdultChange();
        break;
    case ConfigKeys::Change::SettingMaxDownloadTasks:
        emit sSettingMaxDownloadTasksChange(value.toInt());
        break;
    case ConfigKeys::Change::SettingDownloadFormat:
        emit sSettingDownloadFormatChanged();
        break;
    case ConfigKeys::Change::SettingDownloadQuality:
        if (m_hooks.downloadQualityChanged) {
            m_hooks.downloadQualityChanged(value.toInt());
        }
        emit sSettingDownloadQualityChanged();
        break;
    case ConfigKeys::Change::SettingSubtitleLanguage:
        if (m_hooks.subtitleLanguageChanged) {
            m_hooks.subtitleLanguageChanged(value.toString());
        }
        break;
    case ConfigKeys::Change::SkipDownload:
        emit sSkipDownloadChange();
        break;
    }
}

// ---- Secrets

void Config::storeSecret(const ConfigKeys::Entry &entry, const QString &value)
{
    // The guard needs all four conditions: a non-empty value, a password entry, a keychain that
    // has answered, and a keychain that does not persist. Non-password secrets and empty values
    // are always passed on, and an empty value is also how a password is cleared.
    const QString key = QString::fromLatin1(entry.name);
    // Whether a keychain keeps anything is known once it has answered, and that is not waited for: until then the
    // password goes to the keychain like any secret, and is forgotten when none answers.
    if (!value.isEmpty() && entry.storage == ConfigKeys::Storage::SecretPassword && m_secrets->isLoaded()
        && !m_secrets->isPersistent()) {
        qCInfo(lcData) << "no keychain: password not remembered for" << key;
        m_secrets->setValue(key, QString());
        return;
    }
    m_secrets->setValue(key, value);
}

// Connected in the constructor only when the keychain had not yet loaded, and run when sLoaded
// fires. With a persistent keychain it does nothing; otherwise it clears every password entry that
// holds a value, including values stored before the keychain answered.
void Config::forgetPasswordsWithoutKeychain()
{
    if (m_secrets->isPersistent()) {
        return;
    }
    for (const ConfigKeys::Entry &entry : ConfigKeys::all()) {
        const QString key = QString::fromLatin1(entry.name);
        if (entry.storage == ConfigKeys::Storage::SecretPassword && !m_secrets->value(key).isEmpty()) {
            qCInfo(lcData) << "no keychain: password not remembered for" << key;
            m_secrets->setValue(key, QString());
        }
    }
}

void Config::moveSecretsOutOfTable()
{
    if (!m_secrets->isLoaded()) {
        // Once the keychain has answered: nothing here waits for it.
        connect(m_secrets, &SecretStore::sLoaded, this, &Config::moveSecretsOutOfTable, Qt::UniqueConnection);
        return;
    }
    // A row is emptied only once the keychain holds the secret. Until then it stays, and the next start tries again;
    // without a keychain it stays untouched and unused.
    if (!m_secrets->isPersistent()) {
        return;
    }
    // moving and connection are shared pointers, so every copy of the lambda that Qt holds shares
    // one set and can reach its own connection handle to disconnect.
    auto moving = std::make_shared<QSet<QString>>();
    // For each key, an empty table row is skipped. A value already in the keychain wins and the
    // row is emptied at once. Otherwise the key is queued and its clear text written to the
    // keychain, and its row is emptied only when sWriteFinished reports that the write was kept.
    for (const QString &key : secretKeys()) {
        const QString clear = m_db->configValue(key);
        if (clear.isEmpty()) {
            continue;
        }
        // This release never writes secrets into the table, so a value already in the keychain is the newer one
        // (the row outlived an earlier move).
        if (!m_secrets->value(key).isEmpty()) {
            // The row is emptied, not deleted: the upsert writes an empty string.
            m_db->upsertConfig(key, QString());
            qCInfo(lcData) << "moved" << key << "out of the settings table";
            continue;
        }
        moving->insert(key);
        m_secrets->setValue(key, clear);
    }
    if (moving->isEmpty()) {
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        m_secrets, &SecretStore::sWriteFinished, this, [this, moving, connection](const QString &key, bool kept) {
            // Reports for keys not in the set, such as other writes or a key already handled, are
            // ignored. remove also turns a second report for the same key into a no-op.
            if (!moving->remove(key)) {
                return;
            }
            if (kept) {
                m_db->upsertConfig(key, QString());
                qCInfo(lcData) << "moved" << key << "out of the settings table";
            } else {
                qCWarning(lcData) << "could not move" << key << "to the keychain; it stays in the settings table";
            }
            // Once the last queued key has reported, kept or not, the handler disconnects itself;
            // a key that failed is tried again on the next start.
            if (moving->isEmpty()) {
                disconnect(*connection);
            }
        });
}

// ---- Generic slots: any key, the stored text as it is

void Config::readConfigKey(const QString &key)
{
    // Emits the raw stored text, not the decoded value: from the keychain for secret keys, and
    // from the table for any other name, known or not.
    emit configValueChanged(key, getConfigValue(key));
}

void Config::setConfigKeyValue(const QString &key, const QString &value)
{
    // The key only: values include e-mail addresses, user records and tokens.
    qCDebug(lcData) << "key:" << key;
    // Unknown names are not rejected; they go to the table exactly as given.
    const ConfigKeys::Entry *entry = ConfigKeys::find(key);
    if (entry && ConfigKeys::isSecret(*entry)) {
        storeSecret(*entry, value);
        return;
    }
    m_db->upsertConfig(key, value);
}

QString Config::getConfigValue(const QString &key)
{
    const ConfigKeys::Entry *entry = ConfigKeys::find(key);
    // Uses the same secret-or-table split as setConfigKeyValue, with no decoding and no defaults.
    return entry && ConfigKeys::isSecret(*entry) ? m_secrets->value(key) : m_db->configValue(key);
}

// ---- Install time and application end

int Config::getInstallTime()
{
    return value(K::FirstTimeInstall).toInt();
}

// The current time is written only when the stored value is 0, as seconds since the epoch cast to
// qint32, and only then is "new_user" sent. "total_user" is sent on every call while a sendEvent
// hook is set.
void Config::storeInstallTime()
{
    if (getInstallTime() == 0) {
        setValue(K::FirstTimeInstall, static_cast<qint32>(QDateTime::currentSecsSinceEpoch()));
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
    // The hooks are replaced as a whole, so a new set drops every earlier hook; each hook is
    // checked for emptiness before it is called.
    m_hooks = std::move(hooks);
}

void Config::killApp()
{
    // A set killApp hook replaces the quit entirely.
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
    // Counts showings in the database: reads of 0, 1 and 2 are bumped to 1, 2 and 3 and return
    // true. From 3 on the count stays the same and false is returned, so the tip shows three
    // times.
    const int shown = m_db->getParseBtnDownloadTipNumber();
    if (shown <= 2) {
        m_db->setParseBtnDownloadTipNumber(shown + 1);
    }
    return shown < 3;
}

bool Config::getShowSitesDownloadTip()
{
    // Any non-zero stored number reads as true.
    return m_db->getShowSitesDownloadTip() != 0;
}

void Config::setShowSitesDownloadTip(bool show)
{
    m_db->setShowSitesDownloadTip(show ? 1 : 0);
}

bool Config::getFirstShowCompareDialog()
{
    return value(K::FirstTimeShowCompareDialog).toBool();
}

void Config::setFirstShowCompareDialog(bool show)
{
    setValue(K::FirstTimeShowCompareDialog, show);
}

bool Config::getFirstShowUpgradeSuccessDialog()
{
    // Both versions go through toInt, so a non-numeric web version reads as 0. The result is true
    // only when the recorded version is greater than the running one and the flag is set.
    const int before = value(K::VersionBeforeUpgrade).toInt();
    const int running = AppInfo::Instance()->appVersionForWeb().toInt();
    return before > running && value(K::VersionUpgradeSuccessDialog).toBool();
}

void Config::setFirstShowUpgradeSuccessDialog(bool show, int version)
{
    // Two separate writes, flag first and then version, each with its own announce.
    setValue(K::VersionUpgradeSuccessDialog, show);
    setValue(K::VersionBeforeUpgrade, version);
}

int Config::getFirstShowHowtoDownloadTooltip()
{
    return value(K::FirstTimeShowHowToDownloadTooltip).toInt();
}

void Config::setFirstShowHowtoDownloadTooltip(int count)
{
    setValue(K::FirstTimeShowHowToDownloadTooltip, count);
}

int Config::getFirstShowHomeHowtoDownloadTooltip()
{
    return value(K::FirstTimeShowHomeHowToDownloadTooltip).toInt();
}

void Config::setFirstShowHomeHowtoDownloadTooltip(int count)
{
    setValue(K::FirstTimeShowHomeHowToDownloadTooltip, count);
}

bool Config::isFirstShowSearchHowtoDownloadTooltip()
{
    return value(K::FirstTimeShowSearchHowToDownloadTooltip).toBool();
}

void Config::setFirstShowSearchHowtoDownloadTooltip(bool show)
{
    setValue(K::FirstTimeShowSearchHowToDownloadTooltip, show);
}

int Config::getFirstShowBatchDownloadTooltip()
{
    return value(K::FirstTimeShowBatchDownloadTooltip).toInt();
}

void Config::setFirstShowBatchDownloadTooltip(int count)
{
    setValue(K::FirstTimeShowBatchDownloadTooltip, count);
}

int Config::getFirstShowParseDownloadTooltip()
{
    return value(K::FirstTimeShowParseDownloadTooltip).toInt();
}

void Config::setFirstShowParseDownloadTooltip(int count)
{
    setValue(K::FirstTimeShowParseDownloadTooltip, count);
}

int Config::getStopDownloadM3u8DontRemindMeAgain()
{
    return value(K::StopDownloadM3u8DontRemindMeAgain).toInt();
}

void Config::setStopDownloadM3u8DontRemindMeAgain(int choice)
{
    setValue(K::StopDownloadM3u8DontRemindMeAgain, choice);
}

bool Config::getYouTip()
{
    return value(K::YtTip).toBool();
}

void Config::setYtTip(bool shown)
{
    setValue(K::YtTip, shown);
}

bool Config::getTipChangeSavePath()
{
    return value(K::PathTip).toBool();
}

void Config::setTipChangeSavePath(bool shown)
{
    setValue(K::PathTip, shown);
}

bool Config::getYoutubeUpdate()
{
    return value(K::YoutubeUpdate).toBool();
}

void Config::setYoutubeUpdate(bool update)
{
    setValue(K::YoutubeUpdate, update);
}

// ---- Cached documents

QString Config::getHomeSitesData()
{
    return value(K::HomeSitesData).toString();
}

void Config::setHomeSitesData(QString data)
{
    setValue(K::HomeSitesData, data);
}

QString Config::getAdData()
{
    return value(K::AdData).toString();
}

void Config::setAdData(QString data)
{
    setValue(K::AdData, data);
}

// ---- Account and sign-in

QString Config::getUserInfo()
{
    return value(K::UserInfo).toString();
}

void Config::setUserInfo(QString info)
{
    setValue(K::UserInfo, info);
}

QString Config::getMemberName()
{
    return value(K::MemberName).toString();
}

void Config::setMemberName(QString name)
{
    setValue(K::MemberName, name);
}

void Config::setMemberType(int type)
{
    setValue(K::MemberType, type);
}

QString Config::getAccountEmail()
{
    return value(K::AccountEmail).toString();
}

void Config::setAccountEmail(QString email)
{
    setValue(K::AccountEmail, email);
}

QString Config::getAccountToken()
{
    return value(K::AccountToken).toString();
}

void Config::setAccountToken(QString token)
{
    setValue(K::AccountToken, token);
}

QString Config::getAccountPwd()
{
    // Goes through storeSecret if its entry is a password secret, so without a persistent keychain
    // the stored value may be empty.
    return value(K::AccountPwd).toString();
}

void Config::setAccountPwd(QString password)
{
    setValue(K::AccountPwd, password);
}

bool Config::getRememberUserLogin()
{
    return value(K::MemberRememberLogin).toBool();
}

void Config::setRememberUserLogin(bool remember)
{
    setValue(K::MemberRememberLogin, remember);
}

QString Config::getRememberUserAccount()
{
    return value(K::MemberRememberLoginAccount).toString();
}

void Config::setRememberUserAccount(QString email)
{
    setValue(K::MemberRememberLoginAccount, email);
}

QString Config::getRememberUserPwd()
{
    return value(K::MemberRememberLoginPwd).toString();
}

void Config::setRememberUserPwd(QString password)
{
    setValue(K::MemberRememberLoginPwd, password);
}

QString Config::getRegisterEmail()
{
    return value(K::RegisterEmail).toString();
}

void Config::setRegisterEmail(QString email)
{
    setValue(K::RegisterEmail, email);
}

QString Config::getRegisterPwdNotice()
{
    return value(K::RegisterPwdNotice).toString();
}

void Config::setRegisterPwdNotice(QString notice)
{
    setValue(K::RegisterPwdNotice, notice);
}

// ---- Analytics and location

QString Config::getGAClientId()
{
    return value(K::GaClientId).toString();
}

void Config::setGAClientId(QString id)
{
    setValue(K::GaClientId, id);
}

QString Config::getCountry()
{
    return value(K::Country).toString();
}

void Config::setCountry(QString country)
{
    setValue(K::Country, country);
}

QString Config::getCity()
{
    return value(K::City).toString();
}

void Config::setCity(QString city)
{
    setValue(K::City, city);
}

QString Config::getLastOpentime()
{
    return value(K::LastOpentime).toString();
}

void Config::setLastOpentime(QString time)
{
    setValue(K::LastOpentime, time);
}

// ---- Interface, notifications and closing

QString Config::getSettingLanguage()
{
    return value(K::SettingsLanguage).toString();
}

void Config::setSettingLanguage(QString language)
{
    setValue(K::SettingsLanguage, language);
}

QString Config::getSettingLocation()
{
    return value(K::SettingsLocation).toString();
}

void Config::setSettingLocation(QString location)
{
    setValue(K::SettingsLocation, location);
}

bool Config::getSettingShowNotificationWhenDownloaded()
{
    return value(K::SettingsShowNotificationWhenDownloaded).toBool();
}

void Config::setSettingShowNotificationWhenDownloaded(bool show)
{
    setValue(K::SettingsShowNotificationWhenDownloaded, show);
}

bool Config::getSettingUseSystemTrayWhenClose()
{
    return value(K::SettingsUseSystemTrayWhenClose).toBool();
}

void Config::setSettingUseSystemTrayWhenClose(bool useTray)
{
    setValue(K::SettingsUseSystemTrayWhenClose, useTray);
}

bool Config::getSettingHideCloseTipDialog()
{
    return value(K::SettingsHideCloseTipDialog).toBool();
}

void Config::setSettingHideCloseTipDialog(bool hide)
{
    setValue(K::SettingsHideCloseTipDialog, hide);
}

bool Config::getDiskFullNeverShow()
{
    return value(K::DiskFullNevershow).toBool();
}

void Config::setDiskFullNeverShow(bool neverShow)
{
    setValue(K::DiskFullNevershow, neverShow);
}

bool Config::getAutoSystemStartup()
{
    return value(K::AutoSysStartup).toBool();
}

void Config::setAutoSystemStartup(bool start)
{
    setValue(K::AutoSysStartup, start);
}

// ---- Download behaviour switches

bool Config::getFilterDuplicateFile()
{
    return value(K::FilterDuplicateFile).toBool();
}

void Config::setFilterDuplicateFile(bool filter)
{
    setValue(K::FilterDuplicateFile, filter);
}

bool Config::getSaveLyricsAsLocal()
{
    return value(K::SaveLyricsLocal).toBool();
}

void Config::setSaveLyricsAsLocal(bool save)
{
    setValue(K::SaveLyricsLocal, save);
}

bool Config::getSaveLyricsAsTag()
{
    return value(K::SaveLyricsTag).toBool();
}

void Config::setSaveLyricsAsTag(bool save)
{
    setValue(K::SaveLyricsTag, save);
}

bool Config::getSkipDownloaded()
{
    return value(K::SkipDownloadedNew).toBool();
}

void Config::setSkipDownloaded(bool skip)
{
    setValue(K::SkipDownloadedNew, skip);
}

bool Config::getResumeDownload()
{
    return value(K::ResumeDownload).toBool();
}

void Config::setResumeDownload(bool resume)
{
    setValue(K::ResumeDownload, resume);
}

bool Config::getNoInitDownloadLRC()
{
    return value(K::NoInitDownloadLrc).toBool();
}

void Config::setNoInitDownloadLRC(bool noInit)
{
    setValue(K::NoInitDownloadLrc, noInit);
}

int Config::getVideoQuality()
{
    return value(K::VideoQuality).toInt();
}

void Config::setVideoQuality(int quality)
{
    setValue(K::VideoQuality, quality);
}

// ---- Default format and quality

QString Config::getSettingDownloadFormat()
{
    return value(K::SettingsDownloadFormat).toString();
}

void Config::setSettingDownloadFormat(QString format)
{
    setValue(K::SettingsDownloadFormat, format);
}

int Config::getSettingDownloadQuality()
{
    // 0, stored or missing, stands for the best quality of the current format.
    const int quality = value(K::SettingsDownloadQuality).toInt();
    if (quality != 0) {
        return quality;
    }
    const QString format = getSettingDownloadFormat();
    // With a stored 0, "mp3" gives 320, "mp4" gives 8640, and any other format gives 0 again. The
    // 0 is never written back, so changing the format later changes the result.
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
    setValue(K::SettingsDownloadQuality, quality);
}

// ---- Subtitles

QString Config::getSettingSubtitleLanguage()
{
    return value(K::SettingsSubtitleLanguage).toString();
}

void Config::setSettingSubtitleLanguage(QString language)
{
    setValue(K::SettingsSubtitleLanguage, language);
}

QString Config::getSettingSubtitleFormat()
{
    // Only the two formats the engine writes; anything else stored reads as the default.
    const QString format = value(K::SettingsSubtitleFormat).toString();
    return format == QLatin1String("srt") ? format : QStringLiteral("vtt");
}

void Config::setSettingSubtitleFormat(QString format)
{
    setValue(K::SettingsSubtitleFormat, format);
}

bool Config::isSettingsDownloadSubtitles()
{
    // Reads the key SettingsIsHideDownloadSubtitles and returns its value as stored, not inverted.
    return value(K::SettingsIsHideDownloadSubtitles).toBool();
}

void Config::setSettingsDownloadSubtitles(bool wanted)
{
    setValue(K::SettingsIsHideDownloadSubtitles, wanted);
}

bool Config::isSearchDownloadSubtitles()
{
    return value(K::SearchIsDownloadSubtitles).toBool();
}

void Config::setSearchDownloadSubtitles(bool download)
{
    setValue(K::SearchIsDownloadSubtitles, download);
}

QString Config::getSearchSubtitleLanguage()
{
    return value(K::SearchSubtitleLanguage).toString();
}

void Config::setSearchSubtitleLanguage(QString language)
{
    setValue(K::SearchSubtitleLanguage, language);
}

// ---- Audio tracks

QString Config::audioTrackDisplayName(K key)
{
    // Turns the stored language code into its display name through the audio-track table, whose
    // row 0 is "Original Audio".
    return AudioTrackCode.displayNameOfCode(value(key).toString());
}

QString Config::getSettingAudioTrackLanguage()
{
    return value(K::SettingsAudiotrackLanguage).toString();
}

QString Config::getSettingAudioTrackLanguageEx()
{
    return audioTrackDisplayName(K::SettingsAudiotrackLanguage);
}

void Config::setSettingAudioTrackLanguage(QString language)
{
    setValue(K::SettingsAudiotrackLanguage, language);
}

QString Config::getPasteUrlAudioTrackLanguage()
{
    return value(K::SettingsPasteAudiotrackLanguage).toString();
}

QString Config::getPasteUrlAudioTrackLanguageEx()
{
    return audioTrackDisplayName(K::SettingsPasteAudiotrackLanguage);
}

void Config::setPasteUrlAudioTrackLanguage(QString language)
{
    setValue(K::SettingsPasteAudiotrackLanguage, language);
}

QString Config::getSearchAudioTrackLanguage()
{
    return value(K::SearchAudioTrackLanguage).toString();
}

void Config::setSearchAudioTrackLanguage(QString language)
{
    setValue(K::SearchAudioTrackLanguage, language);
}

// ---- Paste-links dialog

QString Config::getPasteUrlFormat()
{
    return value(K::PasteurlFormat).toString();
}

void Config::setPasteUrlFormat(QString format)
{
    setValue(K::PasteurlFormat, format);
}

QString Config::getPasteUrlQuality()
{
    return value(K::PasteurlQuality).toString();
}

void Config::setPasteUrlQuality(QString quality)
{
    setValue(K::PasteurlQuality, quality);
}

QString Config::getPasteUrlLang()
{
    return value(K::PasteurlLang).toString();
}

void Config::setPasteUrlLang(QString language)
{
    setValue(K::PasteurlLang, language);
}

bool Config::getPasteUrlNoSubtitles()
{
    return value(K::PasteurlNosubtitles).toBool();
}

void Config::setPasteUrlNoSubtitles(bool noSubtitles)
{
    setValue(K::PasteurlNosubtitles, noSubtitles);
}

bool Config::getPasteUrlNoAutoClipboard()
{
    return value(K::PasteurlNoautoclipboard).toBool();
}

void Config::setPasteUrlNoAutoClipboard(bool noAutoClipboard)
{
    setValue(K::PasteurlNoautoclipboard, noAutoClipboard);
}

// ---- Parallel downloads, tagging, paths and warnings

int Config::getSettingMaxDownloadTasks()
{
    // Stored counts are not repaired: one outside the range the settings offer reads as 1 and stays in the row.
    const int count = value(K::SettingsMaxDownloadTasks).toInt();
    // Stored 0 or 9 reads as 1, and 4 reads as 4.
    return (count >= 1 && count <= 6) ? count : 1;
}

void Config::setSettingMaxDownloadTasks(int count)
{
    setValue(K::SettingsMaxDownloadTasks, count);
}

int Config::getTaggingMatch()
{
    // Negative stored numbers read as 0 and stay in the row unchanged.
    return qMax(0, value(K::SettingsMaxTagMatch).toInt());
}

void Config::setTaggingMatch(int match)
{
    setValue(K::SettingsMaxTagMatch, match);
}

QString Config::getNewFilePath()
{
    return value(K::NewFilePath).toString();
}

void Config::setNewFilePath(QString path)
{
    setValue(K::NewFilePath, path);
}

long long Config::getLargeDownloadTipTime()
{
    // Read and written as a 64-bit number, with no range check.
    return value(K::LargeDownloadTipTime).toLongLong();
}

void Config::setLargeDownloadTipTime(long long time)
{
    setValue(K::LargeDownloadTipTime, time);
}

QStringList Config::getPictureFolders()
{
    QStringList folders;
    // Invalid JSON or a document that is not an array gives an empty array and so an empty list.
    // Entries that are not strings, or are empty strings, are dropped.
    const QJsonArray stored = QJsonDocument::fromJson(value(K::PictureFolders).toString().toUtf8()).array();
    for (const QJsonValue &folder : stored) {
        if (folder.isString() && !folder.toString().isEmpty()) {
            folders << folder.toString();
        }
    }
    return folders;
}

void Config::addPictureFolder(const QString &folder)
{
    QStringList folders = getPictureFolders();
    // Duplicates are found by exact, case-sensitive match. The whole list is then rewritten as
    // compact JSON, such as ["C:/a","C:/b"].
    if (folder.isEmpty() || folders.contains(folder)) {
        return;
    }
    folders << folder;
    setValue(K::PictureFolders,
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(folders)).toJson(QJsonDocument::Compact)));
}

// ---- Site accounts

QStringList Config::siteAccount(K accountKey, K passwordKey)
{
    // Always two items, account first, each read through value so that each follows its own
    // entry's storage and default.
    return {value(accountKey).toString(), value(passwordKey).toString()};
}

void Config::setSiteAccount(K accountKey, K passwordKey, const QString &account, const QString &password)
{
    // Two separate writes, account first, each running its own announce.
    setValue(accountKey, account);
    setValue(passwordKey, password);
}

QStringList Config::getYoutubeAccount()
{
    return siteAccount(K::AccountsYoutubeAccount, K::AccountsYoutubePassword);
}

void Config::setYoutubeAccount(QString account, QString password)
{
    setSiteAccount(K::AccountsYoutubeAccount, K::AccountsYoutubePassword, account, password);
}

QStringList Config::getInstagramAccount()
{
    return siteAccount(K::AccountsInstagramAccount, K::AccountsInstagramPassword);
}

void Config::setInstagramAccount(QString account, QString password)
{
    setSiteAccount(K::AccountsInstagramAccount, K::AccountsInstagramPassword, account, password);
}

QStringList Config::getFacebookAccount()
{
    return siteAccount(K::AccountsFacebookAccount, K::AccountsFacebookPassword);
}

void Config::setFacebookAccount(QString account, QString password)
{
    setSiteAccount(K::AccountsFacebookAccount, K::AccountsFacebookPassword, account, password);
}

// ---- Adult-content filter

bool Config::getSettingAdult()
{
    return value(K::ShowAdult).toBool();
}

void Config::setSettingAdult(bool show)
{
    setValue(K::ShowAdult, show);
}

bool Config::hasAdultConfig()
{
    // Checks only whether the table has a row for the key, bypassing decode and defaults, so it
    // can tell a stored choice from none. If the entry stores defaults, a read through
    // getSettingAdult creates that row.
    return m_db->hasConfig(ConfigKeys::name(K::ShowAdult));
}

bool Config::getSettingHideThumbnailsOfAdult()
{
    return value(K::SettingsHideThumbnailsOfAdult).toBool();
}

void Config::setSettingHideThumbnailsOfAdult(bool hide)
{
    setValue(K::SettingsHideThumbnailsOfAdult, hide);
}
