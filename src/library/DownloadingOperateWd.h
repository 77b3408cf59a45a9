#pragma once

// The row of one unfinished download in the active-downloads page: index, thumbnail with duration, site icon,
// title with LIVE, quality and subtitle badges, a status line (a status or error text, or speed, size and format),
// a progress bar, and the End Download (live streams), state and delete buttons. The page feeds it from the
// record on every change and carries out its two requests; the row itself ends live downloads, opens the site
// login, the issue report and its context menu; its picture fetcher loads the thumbnail and site icon.
//
// Threads: GUI thread only.

#include "config/LanguageNotify.h"
#include "data/LibraryItem.h"

#include <QString>
#include <QWidget>

class QLabel;
class QListWidgetItem;
class QVBoxLayout;
class QProgressBar;
class QPushButton;
class RowPictureFetcher;
class StdLabel;

class DownloadingOperateWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadingOperateWd)

public:
    DownloadingOperateWd(
        int fileId, int state, QListWidgetItem *item, QSharedPointer<LibraryItem> record, QWidget *owner);
    ~DownloadingOperateWd() override;

    void setIndex(int index);
    void setTitle(const QString &title);
    void setDuration(const QString &duration);
    void setQuality(const QString &quality);
    void showQuality(bool show);
    void showCC(bool show);
    void setCCShowLrc();
    void setFormat(const QString &format);
    void setSpeed(const QString &speed);
    void setFileSize(const QString &size);
    void setProgress(int percent);
    void setState(int state);
    void setSourceUrl(QString url);
    void setRedirectUrl(const QString &url);
    void setErrorCode(int code);
    void setFileType(int type);
    void setSnapshot(const QString &url);
    void setFavicon(const QString &url);
    void setHttpLive(bool live);
    void setStatusText(const QString &text, bool error);
    void showStatusText(bool show);

    // The untranslated source of the status text, translated again on a language change.
    void setStatusKey(const QString &key);
    QString statusKey() const { return m_statusKey; }

    int fileId() const { return m_fileId; }
    int state() const { return m_state; }
    int errorCode() const { return m_errorCode; }
    QString sourceUrl() const { return m_sourceUrl; }
    QListWidgetItem *listItem() const { return m_listItem; }
    bool isLiveShown() const;
    const RowPictureFetcher *pictures() const { return m_pictures; }
    // Whether the source URL names one of the live-stream sites.
    static bool isLiveSiteUrl(const QString &url);

    void onLanguageChangedNotify() override;

signals:
    void oprateBtnClicked(int fileId, PROGRESS_STATE type);
    void sRemoveItem(int fileId);

public slots:
    void onOperateBtnClicked();
    void onEraseBtnClicked();
    void onDownloadingStatusClicked();
    void onPrivateVideoLoginClicked();
    void onEndDownloadClicked();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onMenuClose();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildForm();
    void refreshOperateBtnStyleSheet();
    void refreshOperateBtn(const QString &normal, const QString &hover);
    void refreshTooltips();
    void setPlainStatus(const QString &key);
    // Puts the status on the label in the language in force: translated from its key, or the code's text, with its
    // Retry or Report link, elided to the room the status line has (the whole text then in the tooltip).
    void showStatus();
    int statusRoom();
    void layoutTitle(int freeWidth, bool tooltip);

    QString m_statusKey;
    // How the key becomes the shown text.
    enum class StatusSource {
        Translated, // the key is a text of this row's own, translated when shown
        CodeText, // the failure line of the record: "Error Code(n): " and the code's translated text
        Given, // a text from elsewhere, shown as it is
    };
    enum class StatusLink {
        None,
        Retry,
        Report,
    };
    StatusSource m_statusSource = StatusSource::Translated;
    StatusLink m_statusLink = StatusLink::None;
    // The number put into a translated key's "%1", or the code of a CodeText; -1 for none.
    int m_statusNumber = -1;
    // The quality badge shows the translated "Best", so a language switch translates it again.
    bool m_qualityBest = false;
    QVBoxLayout *m_middle = nullptr;
    QSharedPointer<LibraryItem> m_record;
    QWidget *m_owner;
    QListWidgetItem *m_listItem;

    QLabel *m_index = nullptr;
    QLabel *m_snapshot = nullptr;
    QLabel *m_duration = nullptr;
    QLabel *m_favicon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_live = nullptr;
    QLabel *m_quality = nullptr;
    QLabel *m_subtitle = nullptr;
    StdLabel *m_status = nullptr;
    QPushButton *m_loginBtn = nullptr;
    QWidget *m_data = nullptr;
    QLabel *m_speed = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_formatIcon = nullptr;
    QLabel *m_format = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_percent = nullptr;
    QLabel *m_percentBlank = nullptr;
    QPushButton *m_endBtn = nullptr;
    QPushButton *m_opBtn = nullptr;
    QPushButton *m_eraseBtn = nullptr;

    int m_state;
    int m_fileId;
    int m_fileType = 0;
    QString m_titleText;
    int m_fullTitleWidth = 0;
    int m_titleWidth = 0;
    int m_titleFreeWidth = -1;
    QString m_sourceUrl;
    QString m_redirectUrl;
    int m_errorCode = 0;
    RowPictureFetcher *m_pictures = nullptr;
    bool m_snapshotFixed = false;
    QString m_durationText;
};
