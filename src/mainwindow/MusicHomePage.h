#pragma once

// The home page of the middle area (page 1): a native search block (search-type buttons, the large search box with
// its suggestion list, the "How to Download?" link and a quick-start tip), the advert text link and picture strip,
// and below them the application's home web page, whose height follows its content so the whole page scrolls in
// one native scroll area. The page runs no search itself: it reports what the user submitted with its signals.
// GUI thread only.

#include "config/LanguageNotify.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>

class Button;
class CefViewWidget;
class FocusLineEdit;
class MusicHomeSitesBlockWd;
class NetworkError;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class SearchMusicHistoryList;
class StdLabel;
class StdWidget;
struct AdItem;

class MusicHomePage final : public QFrame, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusicHomePage)

public:
    // Height given to the home web page when it never reports its own.
    static constexpr int kFallbackContentHeight = 4700;
    // How long the page waits for the first report before it uses the fallback.
    static constexpr int kContentSizeWaitMs = 8000;
    // A banner picture that fails is asked for again at most this many times, after 2 s, 4 s, 8 s ...
    static constexpr int kBannerPictureAttempts = 4;

    explicit MusicHomePage(QWidget *parent = nullptr);
    ~MusicHomePage() override;

    void onLanguageChangedNotify() override;

    // The "key" property of the checked search-type button; empty when none is checked.
    QString getCurSearchType() const;
    // Rebuilds the search-type buttons for a Search::SiteType; the text is not used.
    void setSiteType(int siteType, const QString &text = QString());
    // Takes the search-type buttons out and deletes them.
    void removeOldLayout();

    // The same as the wait for the first size report running out: shows the web page at the fallback height.
    void reloadCefView();
    void showHomeSiteData();

    // Lays out the banners of the edition's URL table ("homePageAd"), fetching pictures that are not cached yet.
    void parseAds();

    // First delay of a banner picture's retry; doubles with every attempt (tests shorten it).
    void setBannerRetryDelay(int ms) { m_bannerRetryMs = ms; }
    CefViewWidget *webView() const { return m_webView; }
    QSizeF contentSize() const { return m_contentSize; }
    bool isContentSizeKnown() const { return m_contentSizeKnown; }
    QTimer *contentSizeTimer() const { return m_contentSizeTimer; }
    // The step that gives the search box the focus once, 100 ms after construction.
    QTimer *initialFocusTimer() const { return m_initialFocusTimer; }
    SearchMusicHistoryList *suggestionList() const { return m_suggestionList; }
    QList<QPushButton *> searchTypeButtons() const { return m_buttons; }
    int siteType() const { return m_siteType; }
    int pendingPictures() const { return m_pendingPictures; }

signals:
    void searchKeywordOrUrl(const QString &keywordOrUrl);
    void updateSearchKeyWord(const QString &keywordOrUrl);
    void sHomeHowToDownload();

public slots:
    void onSearchEditFocusIn();
    void onSearchEditTextChange(const QString &text);
    void onSearchEditFocusOut();
    void onSearchEditReturnPressed();
    void onSearchEditClearPressed();
    void onSearchBtnEnter();
    void onSearchBtnLeave();
    void onHomeHowToDownloadBtnClicked();
    void onPopularSitesLabelClicked();
    void onRetry();
    void onHowToDownloadTipClicked();
    void onAdPicClicked();
    void onHistorySearchText(const QString &text);
    void onKillSearchText(const QString &text);
    void onAssociate(int callbackId, const QString &jsonString);
    void onAssociateHistory(int callbackId, const QString &jsonString);
    void onUpdateEditTextChange(const QString &text);
    void onSearchTypeChange(const QString &key);
    void onButtonGroupChange(QAbstractButton *button);
    void onAdInfoUpdate();
    void onUserInfoUpdate(int type);
    void onHideHomeAdultChange();
    void onHidePorn();
    void showNetworkError();
    void hideNetworkError();
    void onContentsSizeChanged(int pageId, const QSizeF &size);
    void onPageScrolled(int direction, int position);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the quick-start tip just above the "How to Download?" link, its pointer on the link's top edge.
    void placeQuickStartTip();
    void buildForm();
    void buildSearchBlock(QVBoxLayout *column);
    QWidget *buildHowToDownloadRow();
    void buildSearchRow();
    void buildAdverts(QVBoxLayout *column);
    void buildSitesBlock(QVBoxLayout *column);
    void buildQuickStartTip();
    void retranslate();
    void connectSignals();
    void createWebView();
    void showAssociate(const QString &jsonString, bool history);
    // 200 ms later: hides the suggestion list unless the search box has the focus again.
    void hideSuggestionsLater();
    void placeBanner(int index, const QString &url, const QString &picturePath, const QRect &geometry);
    void fetchBannerPicture(const QString &pictureUrl, const QString &localPath);
    void onBannerPictureFinished(QNetworkReply *reply, const QString &pictureUrl, const QString &localPath);
    void applyContentSize(const QSizeF &size);
    // Opens an advert's link in the system browser; only http and https links are opened.
    static void openAdvertUrl(const QString &url);

    // Form.
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_column = nullptr; // "widget", at most 800 wide
    QWidget *m_inputWd = nullptr;
    StdWidget *m_howToDownloadBtn = nullptr;
    QLabel *m_howIcon = nullptr;
    QLabel *m_howText = nullptr;
    QWidget *m_buttonsWd = nullptr; // "widget_8"
    QWidget *m_searchWd = nullptr; // "widget_2"
    FocusLineEdit *m_searchEdit = nullptr;
    Button *m_searchBtn = nullptr;
    Button *m_searchClearBtn = nullptr;
    StdLabel *m_bannerLab = nullptr;
    QWidget *m_adWd = nullptr;
    StdLabel *m_adPic = nullptr;
    StdLabel *m_adPic2 = nullptr;
    StdLabel *m_adPic3 = nullptr;
    NetworkError *m_networkWd = nullptr;
    QWidget *m_blockWd = nullptr;
    QWidget *m_sitesHeader = nullptr; // "widget_4"
    QLabel *m_popularSitesTitle = nullptr;
    StdWidget *m_popularSitesLabel = nullptr;
    QLabel *m_popularSitesMore = nullptr;
    MusicHomeSitesBlockWd *m_sitesBlockWd = nullptr;
    QWidget *m_cefViewWid = nullptr;
    QWidget *m_tipWd = nullptr;
    StdLabel *m_howToDownloadTip = nullptr;

    SearchMusicHistoryList *m_suggestionList = nullptr;
    QSharedPointer<AdItem> m_homeAdItem;
    QSizeF m_contentSize = QSizeF(-1, -1);
    bool m_contentSizeKnown = false;
    QTimer *m_contentSizeTimer = nullptr;
    QTimer *m_initialFocusTimer = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    QHBoxLayout *m_buttonsLayout = nullptr;
    QList<QPushButton *> m_buttons;
    CefViewWidget *m_webView = nullptr;
    int m_siteType = 1;
    QNetworkAccessManager *m_network = nullptr;
    int m_pendingPictures = 0;
    // Failed downloads per picture URL in this run; a picture stops being asked for after kBannerPictureAttempts.
    QMap<QString, int> m_pictureFailures;
    int m_bannerRetryMs = 2000;
    // The most failures of a picture that failed in the running batch (0: none failed).
    int m_batchWorstFailures = 0;
};
