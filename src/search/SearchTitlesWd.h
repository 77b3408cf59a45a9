#pragma once

// The header strip of a search results page, between the title bar and the result list. Four stacked pages: the
// keyword tabs of the site (with "Bulk Download" and, for YouTube video searches, a Filters row), a playlist or
// hashtag panel, a channel panel with its Videos/Shorts/Live tabs and an account panel with its
// Videos/Liked/Favorites tabs. The header decides nothing about results: the page picks the header page and fills
// it; the header turns a pressed tab into a search-type change or a tab URL, and its buttons into signals.
// GUI thread only; pictures arrive through the site search's queued sUpdateImage.

#include <QImage>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;

// The URL with `part` inserted before its first "?lang" query, or appended when there is none.
QString modifyUrl(QString url, const QString &part);

class SearchTitlesWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchTitlesWd)

public:
    enum SEACH_PAGE_TYPE {
        NORMAL_SEACH_PAGE = 0,
        PLAYLIST_SEACH_PAGE = 1,
        CHANNEL_SEACH_PAGE = 2,
        ACCOUNT_SEACH_PAGE = 3,
    };

    explicit SearchTitlesWd(QWidget *parent = nullptr);

    void createKeywordSearchTabs(int searchSiteType);
    void showTabs(bool show);
    void switchPage(SEACH_PAGE_TYPE page);
    SEACH_PAGE_TYPE pageType() const { return m_pageType; }
    void showVideoFilter(bool show);
    bool isShowVideoFilter() const;
    void resizeHeight();
    void setSearchUrl(const QString &url) { m_searchUrl = url; }
    QString searchUrl() const { return m_searchUrl; }
    void setPlaylistBtnText(const QString &text);
    void updatePlaylistInfo(bool isPlaylist, const QString &title, const QString &thumbnailUrl, const QString &count);
    void updateAccountInfo(const QString &title, const QString &thumbnailUrl, const QString &count);
    void switchChannelTabIndex(int index);
    void switchAccountTabIndex(int index);
    void setBatchDownBtnEnable(SEACH_PAGE_TYPE page, bool enable);
    void setDefaultPixmap();
    static void deleteAllWdByLayout(QWidget *widget);

    // The URL a channel or account tab searches, made from the stored search URL.
    QString channelTabUrl(const QString &key) const;
    QString accountTabUrl(const QString &key) const;

signals:
    void sShowBatchList(bool bAutoLoad);
    void sShowFilterWd();
    void sFilterLeave();
    void sChannelSearchTypeChange(QString searchType, QString url);

public slots:
    void onSearchTypeClicked(QAbstractButton *button);
    void onChannelSearchTypeClicked(QAbstractButton *button);
    void onAccountSearchTypeClicked(QAbstractButton *button);
    void onUpdateImage(int callbackId, const QImage &img);
    void onSearchTypeChange(int searchSiteType, QString searchType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslate();
    QWidget *buildInfoRow(QWidget *parent,
        const char *rowName,
        const char *avatarName,
        const char *titleName,
        const char *countName,
        const char *buttonName,
        bool circle,
        QLabel **avatar,
        QLabel **title,
        QLabel **count,
        QPushButton **button);
    QString countText(const QString &count) const;

    QStackedWidget *m_stack = nullptr;
    QWidget *m_tabsWd = nullptr;
    QWidget *m_videoFilterWd = nullptr;
    QWidget *m_filterBtn = nullptr;
    QLabel *m_filterText = nullptr;
    QLabel *m_filterIcon = nullptr;
    QPushButton *m_normalBatchDown = nullptr;
    QLabel *m_playlistAvatar = nullptr;
    QLabel *m_playlistTitle = nullptr;
    QLabel *m_playlistCount = nullptr;
    QPushButton *m_playlistBatchDown = nullptr;
    QLabel *m_channelAvatar = nullptr;
    QLabel *m_channelTitle = nullptr;
    QLabel *m_channelCount = nullptr;
    QPushButton *m_channelBatchDown = nullptr;
    QLabel *m_accountAvatar = nullptr;
    QLabel *m_accountTitle = nullptr;
    QLabel *m_accountCount = nullptr;
    QPushButton *m_accountBatchDown = nullptr;
    QButtonGroup *m_channelGroup = nullptr;
    QButtonGroup *m_accountGroup = nullptr;

    SEACH_PAGE_TYPE m_pageType = NORMAL_SEACH_PAGE;
    bool m_showVideoFilter = false;
    QButtonGroup *m_searchTypeGroup = nullptr;
    int m_playlistImageId = -1;
    int m_channelImageId = -1;
    int m_accountImageId = -1;
    QString m_searchUrl;
};
