#pragma once

// One row of a search result list for a photo post or a short-video post of a social site. The search answer
// already carries the post's media, so the row has no parse step: it shows the picture (letterboxed), a photo or
// video badge, the title and the publishing time, and offers
// - for a photo post: a picture button that downloads the picture straight into the picture folder (asked for
//   once per run) under a free, cleaned file name and files it in the library as a finished image;
// - for a video post: a quick download in the default format and quality of the settings, and a Download button
//   that opens the row's detail panel with the post's quality list, the save folder and a download button;
// - a preview button: the video plays in the shared inline player, a photo opens with the desktop's viewer.
// In batch mode the row shows a check box bound to its result's record and a compact page.
//
// GUI thread only. The engine's download signals arrive queued; a picture download keeps its job in the row until
// the engine reports the whole task done (thread index -1) or failed.

#include "config/LanguageNotify.h"
#include "search/BaseSearchItemObject.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <memory>

class ButtonV2;
class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class SearchListItemQualityWd;
class StdLabel;

// One running picture download of a photo row.
struct ImageJob {
    QString filePath; // folder + fileName
    QString title;
    QString folder; // with a trailing "/"
    QString fileName;
    QString url; // the post's page
    bool failed = false; // the engine reported an error for it
};

class SearchInsListItemWd final : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchInsListItemWd)

public:
    // The row type the base gets for every photo row.
    static constexpr int kRowType = 6;

    // The values a post download puts into its request.
    struct PostInfo {
        QString title;
        QString duration;
        QString url;
        QString thumbnail;
        QString fileSize;
        QString customLocation; // empty unless a folder was chosen in the panel
        bool customLocationChosen = false;
    };
    // What the panel download reads of the checked entry; optionType 0 when nothing is checked.
    struct EntryChoice {
        int optionType = 0;
        QString quality;
        QString url;
        QString orginAudioUrl;
        QString format;
    };

    SearchInsListItemWd(QListWidgetItem *item, ListItemPrivateData *record, QWidget *parent);
    ~SearchInsListItemWd() override;

    // ---- Setters of the search page.
    void setTitle(const QString &title);
    void setViewLabel(const QString &text);
    void setDuration(const QString &duration) { m_duration = duration; }
    void setThumbnail(const QString &url);
    void setUrl(const QString &url) { m_url = url; }
    void setPlayer(const QString &player);
    void setFormat(const QString &format) { m_format = format; }
    void setBit(int kind);
    void setIsParsed(bool parsed) { m_isParsed = parsed; }
    void setFormatNote(const QString &note) { m_formatNote = note; }
    void setFileSize(const QString &size) { m_fileSize = size; }
    void setExt(const QString &ext);
    void setDownloadInfo(QJsonArray &entries);
    void showQuickBtn(bool show);
    void setRow(int row);
    // The batch tick, written through to the result's record (what the batch download takes).
    void setChecked(bool checked);
    // True in batch mode with the tick set.
    bool isChecked() const;
    QString getImageSaveFilename() const;
    // Pads one-digit parts of an hours:minutes:seconds text ("1:5" gives "01:05").
    static QString formatTime(QString text);

    // ---- The row base's operations.
    void stopPlaying() override;
    void stopParse() override;
    void initUiDetail() override;
    void resizeItem() override;
    void itemClicked() override;
    void refreshBatchState() override;
    void showChecked(bool checked) override { onRecordChecked(checked); }
    void onLanguageChangedNotify() override;

    // ---- Read by the search page and by tests.
    QString rowText() const;
    QString titleText() const { return m_title; }
    QString viewText() const;
    int bit() const { return m_bit; }
    int detailHeight() const { return m_detailHeight; }
    QString player() const { return m_player; }
    QString snapshotPath() const { return m_snapshotPath; }
    int thumbnailCallId() const { return m_thumbnailCallId; }
    QString downloadUrl() const { return m_downloadUrl; }
    QString downloadQuality() const { return m_downloadQuality; }
    QString downloadButtonText() const;
    QString customLocation() const { return m_customLocation; }
    bool customLocationChosen() const { return m_customLocationChosen; }
    int imageJobCount() const { return int(m_imageJobs.size()); }
    SearchListItemQualityWd *checkedOption() const;
    QList<SearchListItemQualityWd *> options() const;
    // The picture shown on the row (the placeholder until a thumbnail came).
    QPixmap snapshotPixmap() const;

    // ---- Pure parts (tests).
    // The picture drawn at height 90 keeping its shape, centred on a 160x90 #F7F7F7 canvas.
    static QPixmap letterbox(const QImage &image);
    // The preview markup with the post's poster and video fetched through the media proxy: only a post of the
    // photo site whose poster attribute is not at its start, and only when a proxy host is configured.
    static QString proxiedPlayer(const QString &player, const QString &proxyHost);
    // The media proxy's host (empty: addresses stay as the site gave them).
    static void setMediaProxyHost(const QString &host);
    // The file name a picture of this title and extension is saved under: the title cleaned as every download's
    // (no separators, control characters or leading dots, "image" when nothing is left, length cut) and an
    // extension from jpg, png, webp and gif ("jpeg" becomes "jpg"; anything else becomes "jpg").
    static QString pictureFileName(const QString &title, const QString &ext);
    // Takes a free name for `fileName` in `folder` (which ends in "/"): the name itself, else "name(1).ext" and so
    // on, and creates the file empty so a second save started before the first finished picks another name. The
    // full path, inside the folder; empty when the folder cannot be written.
    static QString reservePictureFile(const QString &folder, const QString &fileName);
    // The DownloadRequestJson of the panel download.
    static QJsonObject postDownloadRequest(const PostInfo &post, const EntryChoice &choice, int bit);
    // The BatchDownloadItemJson of a quick download.
    static QJsonObject postQuickDownloadEntry(const PostInfo &post, int type, int quality);

public slots:
    void onChecked(bool ischecked);
    void onFastDownloadFormatChanged();
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onSearchItemDownloadBtnClicked();
    void onSearchItemPlayBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();
    void onSearchItemTitleClicked();
    void onUseLocation(int locationId, QString location);
    void onQuickDownloadBtnClicked();
    void onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onDownloadDone(int callbackId, int threadIdx);

private slots:
    void onUpdateImage(int callbackId, QString filePath);
    void onRecordChecked(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct DetailUi;

    void buildForm();
    void buildDetailForm();
    void elideTitle();
    void setArrow();
    PostInfo postInfo() const;
    void quickDownload(int type, int quality);
    bool selectSaveDir();
    void savePicture();
    void saveImage();
    void fileImageRecord(int callbackId);
    void dropJob(int callbackId);
    // The area the notices of this row are centred in: the search page's, in global coordinates.
    QRect noticeArea() const;
    QWidget *noticeParent() const;
    void showPathLabel(const QString &folder, int width);
    void scrollToRow();

    // The row form.
    QWidget *m_mainBlock;
    QWidget *m_headConWd;
    QPushButton *m_batchItemCheckbox;
    QLabel *m_searchItemIndex;
    QLabel *m_searchItemSnapshot;
    QPushButton *m_searchItemPlayBtn;
    QWidget *m_searchItemTypeWd;
    QLabel *m_searchItemTypeIcon;
    QStackedWidget *m_stackedWidget;
    StdLabel *m_searchItemTitle;
    QLabel *m_searchViewsLabel;
    QWidget *m_downloadedData;
    ButtonV2 *m_searchItemQuickDownloadBtn;
    QLabel *m_mp3BtnIcon;
    QLabel *m_mp3BtnText;
    ButtonV2 *m_searchItemDownloadBtn;
    QLabel *m_downloadBtnTitle;
    QLabel *m_downloadBtnIcon;
    ButtonV2 *m_imageDownloadBtn;
    QLabel *m_imgBtnIcon;
    QLabel *m_imgBtnText;
    StdLabel *m_searchItemTitle2;
    QLabel *m_searchViewsLabel2;
    QWidget *m_detailBlockWd;
    QWidget *m_headSpacer;

    std::unique_ptr<DetailUi> m_detailUi;
    QWidget *m_page;
    int m_imageCallId = 0;
    bool m_isParsed = false;
    // -1: no thumbnail asked for (the picture thread's ids start at 0).
    int m_thumbnailCallId = -1;
    QString m_thumbnailUrl;
    QString m_snapshotPath;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_player;
    QString m_format;
    QString m_downloadUrl;
    QString m_downloadQuality;
    int m_bit = 0;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QJsonArray m_downloadInfo;
    QJsonObject m_meta;
    bool m_customLocationChosen = false;
    QString m_customLocation;
    QButtonGroup *m_qualityGroup;
    QMap<int, std::shared_ptr<ImageJob>> m_imageJobs;
    int m_row = -1;
    // The panel's download button ignores a second press this soon after the first.
    qint64 m_lastPanelDownloadMs = 0;
};
