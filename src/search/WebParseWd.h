#pragma once

// The parse panel of the site browser: each site page has one, placed beside its fast-download button. Given the
// address of the page on screen, it has the engine parse that page, shows a spinner while it waits, then the
// page's picture, title, duration and view line with the video and audio options, the subtitle and audio-track
// choices and the save folder; Download turns the chosen option into a request for the download hub and asks the
// browser to hide the panel. A page that needs a site login hands the login to the browser's cookie manager and
// follows the engine's re-sent parse by its call id. A failed parse offers Retry.
//
// GUI thread only; the engine's and the picture thread's answers arrive queued and are matched by their ids, so an
// answer to a superseded request does nothing. Remote texts are shown as plain text.

#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class IconDropdown;
class MultiCefBrowser;
class QButtonGroup;
class QLabel;
class QPushButton;
class SearchListItemQualityWd;
class StdLoading;

class WebParseWd final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebParseWd)

public:
    enum class State {
        Loading,
        Failed,
        Details,
    };

    explicit WebParseWd(QWidget *parent = nullptr);

    // Makes the panel of a site page in the page's panel seat and joins the two: the page's fast-download button
    // hands its address to the panel, the panel's Download hides itself through the page.
    static WebParseWd *attachTo(MultiCefBrowser *page);

    // A new address shows the panel, re-reads the save folder and starts a parse; the same address changes nothing.
    void setUrl(const QString &url);
    QString url() const { return m_url; }

    void fillMeta(const QJsonObject &answerData);
    void sortSubtitleArry(QJsonArray subtitles);
    bool fillData(QJsonObject answerData);
    void processFailed();
    // The failed state naming why: a status code with a text of its own shows that text (translated, and again on
    // a language switch) in place of the general hint; 0 or any other code shows the general hint.
    void processFailed(int code);
    void setTitle(const QString &title);
    void setThumbnail(const QString &url);
    // Hands one conversion download (type 1: music) to the hub's batch download.
    void quickDownload(int type, int quality);

    // ---- Read by tests.
    State state() const;
    int parseCallId() const { return m_parseCallId; }
    int thumbnailCallId() const { return m_thumbnailCallId; }
    QString titleText() const { return m_title; }
    QString viewText() const;
    QString failedHintText() const;
    QString folderText() const;
    QString explicitFolder() const { return m_explicitFolder; }
    bool explicitFolderChosen() const { return m_explicitFolderChosen; }
    QJsonArray subtitles() const { return m_subtitles; }
    QString meta() const { return m_meta; }
    QStringList audioTrackNames() const { return m_audioTrackNames; }
    QList<SearchListItemQualityWd *> options() const;
    SearchListItemQualityWd *checkedOption() const;
    // The option lists' order in the panel: true when the video list stands first.
    bool videoListFirst() const { return m_videoFirst; }

signals:
    void sHideWd();
    // Declared for the browser, which connects it to its parse button; no flow of the panel emits it.
    void sHideAndStopParse();

public slots:
    void onSearchItemRetryBtnClicked();
    void onParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page, int downloadIdx);
    void onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId);
    void onUpdateImage(int callbackId, const QString &filePath);
    void onUseLocation(int locationId, const QString &location);
    void onSearchItemChangeBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void showState(State state);
    void showFolder(const QString &folder);
    void clearOptions();
    void fillSubtitles();

    QString m_url;
    int m_parseCallId = 0;
    int m_thumbnailCallId = -1;
    QString m_shownFolder;
    QString m_explicitFolder;
    bool m_explicitFolderChosen = false;
    QString m_title;
    QString m_duration;
    QString m_thumbnailUrl;
    QJsonArray m_subtitles;
    QString m_meta;
    QStringList m_audioTrackNames;
    QButtonGroup *m_optionGroup;
    bool m_videoFirst = false;
    // The status code of the failure shown; 0 when it has none of its own.
    int m_failedCode = 0;

    QFrame *m_mainBlock;
    QLabel *m_searchItemSnapshot;
    QLabel *m_searchItemDuration;
    QLabel *m_searchItemTitle;
    QLabel *m_searchViewsLabel;
    QFrame *m_loadingBlock;
    StdLoading *m_loadingLabel;
    QLabel *m_loadingText;
    QFrame *m_retryBlock;
    QLabel *m_failedTitle;
    QLabel *m_failedHint;
    QPushButton *m_searchItemRetryBtn;
    QLabel *m_retryText;
    QFrame *m_detailBlock;
    QWidget *m_qualityWd;
    QWidget *m_subtitleRow;
    QLabel *m_subtitleLab;
    IconDropdown *m_subtitlesCombo;
    QWidget *m_audioTrackWd;
    QLabel *m_audioTrackLab;
    IconDropdown *m_audioTrackCom;
    QLabel *m_searchItemPathLabel;
    QPushButton *m_searchItemChangeBtn;
    QPushButton *m_searchItemQualityDownloadBtn;
    QLabel *m_downloadText;
};
