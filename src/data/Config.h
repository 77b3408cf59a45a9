#pragma once

// The settings store: every user setting, remembered account datum, tip counter and cached document is one row
// of the database's `config` table, read afresh by each getter and written at once by each setter; nothing is
// cached here. The keys, with their stored names, text encodings, defaults and change signals, are declared once in
// data/ConfigKeys.h; each named accessor reads or writes one of them. Passwords and tokens never reach the table:
// they live in the secret store.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class QVariant;
class SecretStore;

namespace ConfigKeys
{
enum class Key : int;
struct Entry;
} // namespace ConfigKeys

class Config final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Config)

public:
    // The process-wide store over Database::Instance() and SecretStore::instance(), made at start-up on the GUI
    // thread (app/AppObjects) before any worker runs. Calling it before that, or after it is gone, ends the program.
    static Config *Instance();
    // Installs (or, with nullptr, removes) the process-wide store; the caller keeps ownership.
    static void setInstance(Config *config);

    Config(Database *database, SecretStore *secrets, QObject *parent = nullptr);

    // What the settings ask of the areas above them (the engine, the services, the pages). Start-up installs them
    // (app/AppObjects); an unset hook does nothing, and killApp then only ends the event loop.
    struct Hooks {
        // The whole quit sequence: release the advertisement feed and the site views, end the event loop, stop
        // the engine.
        std::function<void()> killApp;
        // One analytics event.
        std::function<void(const QString &name)> sendEvent;
        // The new download defaults, for the pages that start downloads.
        std::function<void(int quality)> downloadQualityChanged;
        std::function<void(const QString &language)> subtitleLanguageChanged;
    };
    void setHooks(Hooks hooks);

    int getInstallTime();
    // Records the first start and sends the install events; once per start.
    void storeInstallTime();
    // Releases the advertisement feed and the site-browser views, ends the event loop and stops the engine.
    void killApp();
    void showAdWidget();

    // Tips, guides and one-time dialogs.
    bool showParseBtnDownloadTip();
    bool getShowSitesDownloadTip();
    void setShowSitesDownloadTip(bool show);
    bool getFirstShowCompareDialog();
    void setFirstShowCompareDialog(bool show);
    bool getFirstShowUpgradeSuccessDialog();
    void setFirstShowUpgradeSuccessDialog(bool show, int version);
    int getFirstShowHowtoDownloadTooltip();
    void setFirstShowHowtoDownloadTooltip(int count);
    int getFirstShowHomeHowtoDownloadTooltip();
    void setFirstShowHomeHowtoDownloadTooltip(int count);
    bool isFirstShowSearchHowtoDownloadTooltip();
    void setFirstShowSearchHowtoDownloadTooltip(bool show);
    int getFirstShowBatchDownloadTooltip();
    void setFirstShowBatchDownloadTooltip(int count);
    int getFirstShowParseDownloadTooltip();
    void setFirstShowParseDownloadTooltip(int count);
    int getStopDownloadM3u8DontRemindMeAgain();
    void setStopDownloadM3u8DontRemindMeAgain(int choice);
    bool getYouTip();
    void setYtTip(bool shown);
    bool getTipChangeSavePath();
    void setTipChangeSavePath(bool shown);
    bool getYoutubeUpdate();
    void setYoutubeUpdate(bool update);

    // Cached documents.
    QString getHomeSitesData();
    void setHomeSitesData(QString data);
    QString getAdData();
    void setAdData(QString data);

    // Account and sign-in. The token and the passwords go to the secret store; without a keychain a password is
    // not remembered at all and the token lasts for this run.
    QString getUserInfo();
    void setUserInfo(QString info);
    QString getMemberName();
    void setMemberName(QString name);
    void setMemberType(int type);
    QString getAccountEmail();
    void setAccountEmail(QString email);
    QString getAccountToken();
    void setAccountToken(QString token);
    QString getAccountPwd();
    void setAccountPwd(QString password);
    bool getRememberUserLogin();
    void setRememberUserLogin(bool remember);
    QString getRememberUserAccount();
    void setRememberUserAccount(QString email);
    QString getRememberUserPwd();
    void setRememberUserPwd(QString password);
    QString getRegisterEmail();
    void setRegisterEmail(QString email);
    QString getRegisterPwdNotice();
    void setRegisterPwdNotice(QString notice);

    // Analytics and location.
    QString getGAClientId();
    void setGAClientId(QString id);
    QString getCountry();
    void setCountry(QString country);
    QString getCity();
    void setCity(QString city);
    QString getLastOpentime();
    void setLastOpentime(QString time);

    // Interface, notifications and closing.
    QString getSettingLanguage();
    void setSettingLanguage(QString language);
    QString getSettingLocation();
    void setSettingLocation(QString location);
    bool getSettingShowNotificationWhenDownloaded();
    void setSettingShowNotificationWhenDownloaded(bool show);
    bool getSettingUseSystemTrayWhenClose();
    void setSettingUseSystemTrayWhenClose(bool useTray);
    bool getSettingHideCloseTipDialog();
    void setSettingHideCloseTipDialog(bool hide);
    bool getDiskFullNeverShow();
    void setDiskFullNeverShow(bool neverShow);
    bool getAutoSystemStartup();
    void setAutoSystemStartup(bool start);

    // Download behaviour switches.
    bool getFilterDuplicateFile();
    void setFilterDuplicateFile(bool filter);
    bool getSaveLyricsAsLocal();
    void setSaveLyricsAsLocal(bool save);
    bool getSaveLyricsAsTag();
    void setSaveLyricsAsTag(bool save);
    bool getSkipDownloaded();
    void setSkipDownloaded(bool skip);
    bool getResumeDownload();
    void setResumeDownload(bool resume);
    bool getNoInitDownloadLRC();
    void setNoInitDownloadLRC(bool noInit);
    int getVideoQuality();
    void setVideoQuality(int quality);

    // Default format and quality.
    QString getSettingDownloadFormat();
    void setSettingDownloadFormat(QString format);
    int getSettingDownloadQuality();
    void setSettingDownloadQuality(int quality);

    // Subtitles.
    QString getSettingSubtitleLanguage();
    void setSettingSubtitleLanguage(QString language);
    QString getSettingSubtitleFormat();
    void setSettingSubtitleFormat(QString format);
    bool isSettingsDownloadSubtitles();
    void setSettingsDownloadSubtitles(bool wanted);
    bool isSearchDownloadSubtitles();
    void setSearchDownloadSubtitles(bool download);
    QString getSearchSubtitleLanguage();
    void setSearchSubtitleLanguage(QString language);

    // Audio tracks; the ...Ex forms give the display name of the stored code.
    QString getSettingAudioTrackLanguage();
    QString getSettingAudioTrackLanguageEx();
    void setSettingAudioTrackLanguage(QString language);
    QString getPasteUrlAudioTrackLanguage();
    QString getPasteUrlAudioTrackLanguageEx();
    void setPasteUrlAudioTrackLanguage(QString language);
    QString getSearchAudioTrackLanguage();
    void setSearchAudioTrackLanguage(QString language);

    // Paste-links dialog.
    QString getPasteUrlFormat();
    void setPasteUrlFormat(QString format);
    QString getPasteUrlQuality();
    void setPasteUrlQuality(QString quality);
    QString getPasteUrlLang();
    void setPasteUrlLang(QString language);
    bool getPasteUrlNoSubtitles();
    void setPasteUrlNoSubtitles(bool noSubtitles);
    bool getPasteUrlNoAutoClipboard();
    void setPasteUrlNoAutoClipboard(bool noAutoClipboard);

    // Parallel downloads, tagging, paths and warnings.
    int getSettingMaxDownloadTasks();
    void setSettingMaxDownloadTasks(int count);
    int getTaggingMatch();
    void setTaggingMatch(int match);
    QString getNewFilePath();
    void setNewFilePath(QString path);
    long long getLargeDownloadTipTime();
    void setLargeDownloadTipTime(long long time);
    // Every folder pictures were saved straight into, as given when saved (the library's files lie directly in
    // them); remembered across starts. Adding a folder already listed changes nothing.
    QStringList getPictureFolders();
    void addPictureFolder(const QString &folder);

    // Site accounts: {account, password}.
    QStringList getYoutubeAccount();
    void setYoutubeAccount(QString account, QString password);
    QStringList getInstagramAccount();
    void setInstagramAccount(QString account, QString password);
    QStringList getFacebookAccount();
    void setFacebookAccount(QString account, QString password);

    // Adult-content filter.
    bool getSettingAdult();
    void setSettingAdult(bool show);
    bool hasAdultConfig();
    bool getSettingHideThumbnailsOfAdult();
    void setSettingHideThumbnailsOfAdult(bool hide);

public slots:
    void readConfigKey(const QString &key);
    void setConfigKeyValue(const QString &key, const QString &value);
    QString getConfigValue(const QString &key);

signals:
    void configValueChanged(QString key, QString value);
    void sAccountInfoChange();
    void sHideHomeAdultChange();
    void sSettingMaxDownloadTasksChange(int nCount);
    void sShowAdWidget();
    void sSettingDownloadFormatChanged();
    void sSettingDownloadQualityChanged();
    void sSkipDownloadChange();
    void sCheckedFastDownload(bool checked);

private:
    // One setting of the key table (data/ConfigKeys.h), read afresh or written at once through its encoding; a write
    // is followed by the key's change signal. Secrets go to the secret store.
    QVariant value(ConfigKeys::Key key);
    void setValue(ConfigKeys::Key key, const QVariant &value);
    void announce(const ConfigKeys::Entry &entry, const QVariant &value);

    QStringList siteAccount(ConfigKeys::Key accountKey, ConfigKeys::Key passwordKey);
    void setSiteAccount(
        ConfigKeys::Key accountKey, ConfigKeys::Key passwordKey, const QString &account, const QString &password);
    QString audioTrackDisplayName(ConfigKeys::Key key);

    void storeSecret(const ConfigKeys::Entry &entry, const QString &value);
    // Rows written in the clear by older versions move to the keychain; each is emptied once the keychain keeps it.
    void moveSecretsOutOfTable();
    // Once the keychain has answered: without one, a password set while it was still answering is not kept.
    void forgetPasswordsWithoutKeychain();

    Database *m_db;
    SecretStore *m_secrets;
    Hooks m_hooks;
};
