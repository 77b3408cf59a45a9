#pragma once

// The row of one finished download in the finished-downloads tabs: position, thumbnail with play button and
// duration, site icon, title with quality and CC badges, size, kind and date, and the folder and More buttons. It
// shows and clears the blue new mark, has its picture fetcher load a missing thumbnail and site icon, opens its popup
// menu and the two sibling-product pages, and turns the user's clicks into signals carrying the record's file id; the
// list that made the row carries them out.
//
// Threads: GUI thread only.

#include "config/LanguageNotify.h"
#include "data/LibraryItem.h"
#include "library/DownloadedMenu.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidgetItem;
class QPushButton;
class RowPictureFetcher;

class DownloadedOperateWd final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadedOperateWd)

public:
    // A menu anchored within this distance of the desktop's right edge opens this much further left.
    static constexpr int kMenuShift = 186;

    // `owner` is the list page that handles the row's requests; `parent` (the owner when null) is the widget the row
    // is made in. A row made in the view's viewport, where it will be shown, takes its style once: made elsewhere
    // and then moved there, its whole tree is styled twice.
    DownloadedOperateWd(int fileId, QListWidgetItem *item, QWidget *owner, QWidget *parent = nullptr);
    ~DownloadedOperateWd() override;

    // The row is given to the record of fileId, in the same list entry: it shows none of its former record until
    // the setters below fill it, as they fill a new row.
    void reuse(int fileId);
    void setLibraryItemPtr(LibraryItemPtr record) { m_record = std::move(record); }
    void setIsNew(bool isNew);
    void setIndex(int index);
    void setDate(const QString &date);
    void setSize(const QString &size);
    void setFormat(const QString &format);
    void setFileType(int type) { m_fileType = type; }
    void showQuality(bool show);
    void setQuality(const QString &quality);
    void showCC(bool show);
    void setCCShowLrc();
    void setDuration(const QString &duration);
    void setSnapshot(const QString &text);
    void setFavicon(const QString &url);
    void setTitle(const QString &title);

    int fileId() const { return m_fileId; }
    int fileType() const { return m_fileType; }
    LibraryItemPtr record() const { return m_record; }
    QListWidgetItem *listItem() const { return m_listItem; }
    bool isNewShown() const;
    const RowPictureFetcher *pictures() const { return m_pictures; }
    // The menu open now, if any.
    DownloadedMenu *menu() const { return m_menu; }

    // Where a menu opens for an anchor on a desktop whose right edge is desktopRight, pushed back into the available
    // area at the right and the bottom.
    static QPoint menuPosition(QPoint anchor, int desktopRight, const QRect &available, const QSize &menuSize);
    // The sibling-product page ("/lyric-finder/" or "/tagwright/") for an edition; empty for an edition that has none.
    static QString siblingPageUrl(const QString &path, const QString &appName);
    // The thumbnail of an image file, decoded at the thumbnail's size rather than in full.
    static QImage imageThumbnail(const QString &path);

    void onLanguageChangedNotify() override;

signals:
    void sPlayItem(int fileId);
    void sOpenFileLocation(int fileId);
    void sCopyLink(int fileId);
    void sOpenLinkInBrowser(int fileId);
    void sRemoveItem(int fileId);
    void sClickedItem(int fileId);
    void sRightClickedItem(int fileId);
    void sAddPlaylist(int fileId);

public slots:
    void onStateChange(int fileId);
    void onPlayBtnClicked();
    void onMenuPlay();
    void onFileLocation();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onDelete();
    void onAddPlaylist();
    void onOpenLrcLink();
    void onOpenID3Link();
    void onMoreBtnClicked();
    void onMenu(QPoint anchor);
    void onMenuClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildForm();
    void refreshTooltips();
    // False, after showing the missing-file notice, when the record's file is not there.
    bool checkFileExists();
    void select();
    void clearNewMark();
    void fitTitle();

    LibraryItemPtr m_record;
    QPointer<QWidget> m_owner;
    QListWidgetItem *m_listItem;
    int m_fileId;
    int m_fileType = 0;
    QString m_title;
    int m_titleWidth = 0;
    int m_shownTitleWidth = 0;

    RowPictureFetcher *m_pictures = nullptr;
    bool m_qualityShown = false;
    // The quality badge shows the translated "Best", so a language switch translates it again.
    bool m_qualityBest = false;
    bool m_ccShown = false;
    QPointer<DownloadedMenu> m_menu;

    QLabel *m_index = nullptr;
    QLabel *m_snapshot = nullptr;
    QPushButton *m_playBtn = nullptr;
    QLabel *m_duration = nullptr;
    QLabel *m_favicon = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_quality = nullptr;
    QLabel *m_subtitle = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_formatIcon = nullptr;
    QLabel *m_format = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_locationBtn = nullptr;
    QPushButton *m_moreBtn = nullptr;
};
