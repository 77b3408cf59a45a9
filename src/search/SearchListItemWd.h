#pragma once

// One row of a search result list for an ordinary result (a video or audio page): its number, a 160x90 thumbnail
// with a preview button and the duration (or a LIVE badge), the title, a views/date line, a quick-download button
// that downloads at once in the default format and quality of the settings, and a "Download" button that opens the
// row's detail panel. The panel parses the result page through the engine (the answer reaches the row through the
// result's record) and offers the parsed options, subtitles and audio tracks; the chosen option becomes a download
// request for the download hub. In batch mode the row shows a check box and a compact page instead.
//
// The panel is built on first need and then lives as long as the row; its options are built once, from the first
// good parse answer. Remote texts (titles, view lines) are shown as plain text. GUI thread only; the engine's and
// the thumbnail thread's answers arrive queued.

#include "config/LanguageNotify.h"
#include "search/BaseSearchItemObject.h"
#include "search/SearchOptionBuilder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BubbleTipsWidget;
class ButtonV2;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class SearchListItemQualityWd;
class StdLabel;
struct AdItem;

class SearchListItemWd : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchListItemWd)

public:
    // What the quality download reads of the chosen option and the two drop-downs.
    using DownloadChoice = SearchOptionBuilder::Choice;
    // The result's own values that go into a request.
    struct ResultInfo {
        QString title;
        QString duration;
        QString url;
        QString thumbnail;
        QString fileSize;
        QString meta;
        QString playlistTitle;
        QString searchType;
    };

    SearchListItemWd(int type, QListWidgetItem *item, ListItemPrivateData *record, QWidget *parent);
    ~SearchListItemWd() override;

    // ---- Setters of the search page.
    void setRow(int row);
    void setTitle(const QString &title);
    void setViewLabel(const QString &text);
    void setDuration(const QString &duration, bool isShort);
    void setUrl(const QString &url) { m_url = url; }
    void setPlayer(const QString &player) { m_player = player; }
    void setFormat(const QString &format) { m_format = format; }
    void setFormatNote(const QString &note) { m_formatNote = note; }
    void setFileSize(const QString &size) { m_fileSize = size; }
    void setExt(const QString &ext) { m_ext = ext; }
    void setBit(int bit) { m_bit = bit; }
    void setIsParsed(bool parsed) { m_isParsed = parsed; }
    void setDownloadInfo(QJsonArray &info) { m_downloadInfo = info; }
    void setChecked(bool checked);
    void setRepeatDown(bool flag);
    void setThumbnail(const QString &url);
    void initTooltip();
    // Feeds a ready parse answer as if the row's own parse had answered, then opens the panel.
    void setParseResult(QString response);
    QPoint fastDownloadBtnPoint() const;
    // Downloads the result at once as audio (1) or video (2) at the given settings quality.
    void quickDownload(int type, int quality);
    void fillMeta(const QJsonObject &answerData);
    void sortSubtitleArry(QJsonArray subtitles);

    // ---- The row base's operations.
    void stopPlaying() override;
    void stopParse() override;
    void initUiDetail() override;
    void resizeItem() override;
    void itemClicked() override;
    void refreshBatchState() override;
    void showChecked(bool checked) override { onCheckedChange(checked); }
    void onLanguageChangedNotify() override;

    // ---- Read by the search page and by tests.
    int row() const { return m_row; }
    QString rowText() const { return m_rowText; }
    QString titleText() const { return m_title; }
    QString viewText() const;
    QString durationText() const;
    bool isLiveBadge() const { return m_live; }
    bool isDurationShown() const;
    bool hasThumbnail() const { return m_hasThumbnail; }
    int thumbnailCallId() const { return m_thumbnailCallId; }
    int parseCallId() const { return m_parseCallId; }
    bool isParsed() const { return m_isParsed; }
    bool hasParseResult() const { return m_hasParseResult; }
    int bit() const { return m_bit; }
    int detailHeight() const { return m_detailHeight; }
    QString meta() const { return m_meta; }
    QJsonArray subtitles() const { return m_subtitles; }
    QString saveLocation() const { return m_saveLocation; }
    QString customLocation() const { return m_customLocation; }
    bool customLocationChosen() const { return m_customLocationChosen; }
    bool isRepeatDownShown() const;
    QString downloadButtonText() const;
    // The option checked now; null when none.
    SearchListItemQualityWd *checkedOption() const;
    QList<SearchListItemQualityWd *> options() const;

    // ---- Pure parts of the downloads (tests).
    // The quality number of an option's quality text: lower case, cut before the first "k" (audio) or "p" (video),
    // read as a decimal number; 0 when that fails.
    static int qualityNumber(const QString &quality, int optionType);
    // The DownloadRequestJson of a quality download.
    static QJsonObject downloadRequest(
        const ResultInfo &result, const DownloadChoice &choice, const QString &saveLocation);
    // The BatchDownloadItemJson entry of a quick download.
    static QJsonObject quickDownloadEntry(const ResultInfo &result, int type, int quality, const QString &location);
    // Pads one-digit parts of an hours:minutes:seconds text ("3:5" gives "03:05").
    static QString formatTime(QString text);
    // The site's icon address of a page: the address up to its first "/" from index 9 on, then "/favicon.ico";
    // empty when there is no such "/".
    static QString faviconUrl(const QString &pageUrl);
    // Whether a login page that a parse answer names may be opened for the result page: http(s), on the result's
    // site (or on the login site the engine names for it).
    static bool isTrustedLoginUrl(const QString &loginUrl, const QString &pageUrl);
    // The four sites whose pages stream live; an empty duration there means a live stream.
    static bool isLiveHost(const QString &url);
    // The rows' background, set once on the area that holds the result lists.
    static QString styleSheetText() { return QStringLiteral("SearchListItemWd{background:#FFFFFF;}"); }
    // What the row shows of a downloaded thumbnail; the file itself is never changed.
    static QPixmap thumbnailPicture(const QImage &image, int type);

    // The folder chooser of "Change" (tests replace it); an empty function restores the file dialog.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
    static void setFolderChooser(const FolderChooser &chooser);
    // Asks for a folder through that chooser (the file dialog unless a test replaced it); empty when cancelled. The
    // other rows and the browser's parse panel ask the same way.
    static QString chooseFolder(QWidget *parent, const QString &caption, const QString &start);

signals:
    // Declared for the search page; nothing emits it.
    void searchKeyword(QString keyword);

public slots:
    void onChecked(bool checked);
    void onQuickDownloadBtnEnter() {}
    void onQuickDownloadBtnLeave() {}
    void onQuickDownloadBtnClicked();
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onSearchItemDownloadBtnClicked();
    void onSearchItemPlayBtnClicked();
    void onSearchItemRetryBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();
    void onSearchItemTitleClicked();
    void onParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void onAdInfoUpdate();
    void onAdPicClicked();
    void onUserInfoUpdate(int);
    void onUseLocation(int locationId, QString location);
    void onQuickBtnClick(QAbstractButton *button);
    void onUpdateRepeatDownTag(QString format);
    void onFastDownloadFormatChanged();

private slots:
    void onUpdateImage(int callbackId, QString filePath);
    void onSettingDownloadFormatChanged();
    void onSettingDownloadQualityChanged();
    void onCheckedChange(bool check);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct DetailUi;

    void buildForm();
    void buildDetailForm();
    void retranslateDetail();
    void setArrow();
    void elideTitle();
    void showPicture(const QPixmap &picture);
    void setRetryState(bool login);
    // Places the banner picture; a banner as wide as the row follows the row's width.
    void placeBanner();
    void showPathLabel(const QString &folder, int width);
    void startParse();
    ResultInfo resultInfo() const;
    // The disk check before a download: false when the user chose to change the download folder instead.
    bool diskAllows(const QString &folder);
    void scrollToRow(int hint);
    int downloadButtonWidth(bool constructor) const;

    // The row form.
    QWidget *m_mainBlock;
    QPushButton *m_batchItemCheckbox;
    QLabel *m_searchItemIndex;
    QLabel *m_searchItemSnapshot;
    QPushButton *m_searchItemPlayBtn;
    QLabel *m_searchItemDuration;
    QStackedWidget *m_stackedWidget;
    StdLabel *m_searchItemTitle;
    QPushButton *m_searchItemDescBtn;
    QLabel *m_searchViewsLabel;
    QWidget *m_downloadedData;
    ButtonV2 *m_searchItemQuickDownloadBtn;
    QLabel *m_mp3BtnIcon;
    QLabel *m_mp3BtnText;
    ButtonV2 *m_searchItemDownloadBtn;
    QLabel *m_downloadBtnTitle;
    QLabel *m_downloadBtnIcon;
    QLabel *m_searchItemTitle2;
    QLabel *m_searchViewsLabel2;
    QWidget *m_detailBlockWd;

    std::unique_ptr<DetailUi> m_detailUi;
    bool m_isParsed = false;
    int m_thumbnailCallId = -1;
    int m_parseCallId = 0;
    QString m_thumbnailUrl;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_player;
    QString m_format;
    int m_bit = -1;
    QString m_saveLocation;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QJsonArray m_downloadInfo;
    bool m_customLocationChosen = false;
    QString m_customLocation;
    QJsonArray m_subtitles;
    QString m_meta;
    QButtonGroup *m_qualityGroup;
    QSharedPointer<AdItem> m_adItem;
    QLabel *m_downloadedMark = nullptr;
    QString m_rowText;
    bool m_hasParseResult = false;
    int m_row = -1;
    bool m_moreFormatSent = false;
    BubbleTipsWidget *m_audioTrackTip = nullptr;
    bool m_live = false;
    bool m_hasThumbnail = false;
    // The banner views are counted once per row and result, not at every feed update.
    bool m_adViewSent = false;
};
