#pragma once

// The page of one site-browser tab: a toolbar (back, forward, reload, address box, help) above one browser view.
// Around it the page keeps floating controls on the site browser itself: the fast-download button, which parses
// the page shown with one press (or sends list pages to the in-app search), the seat of the parse panel beside
// it, an arrow tip pointing at the button and a flying ball. The page follows its view through the bridge's
// signals and acts only on those of its own page id.
//
// A list page (a playlist, a short-video account, tag or search) is handed to the navigation hub's playlist search,
// which puts it into the title bar's search box and starts the search. The parse panel is made in parseFloatWd() by
// the maker its owner installs; parseUrl(url) asks it to parse that page, and it answers through onHideWebParseWd
// and onHideAndStopParse. GUI thread only.

#include "config/LanguageNotify.h"

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>

class ArrowWidget;
class BallWd;
class CefViewWidget;
class FocusLineEdit;
class QFrame;
class QPushButton;

class MultiCefBrowser final : public QWidget, public LanguageNotify
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MultiCefBrowser)

public:
    // `parent` is the site browser's tab container; the floating controls go on its parent, the site browser.
    // `second` plays no part.
    MultiCefBrowser(CefViewWidget *view, QWidget *second, QWidget *parent);
    ~MultiCefBrowser() override;

    // Shows `url` and returns the page id.
    int loadUrl(const QString &url, bool newTab);
    // Loads "about:blank" and hides the page with its button and tip (a closed tab).
    void stop();
    // True while the view has no address, or the page has no page id.
    bool isBlank() const;
    void showParseFloatWd(bool open);
    void parseShowFullScreen(bool full);
    void resizeParseBtn();
    void resizeParseWd();
    QRect getHelpBtnRect() const;
    QRect getParseBtnRect() const;
    void processLoadingState(bool loading);

    int pageId() const { return m_pageId; }
    CefViewWidget *view() const;
    QString pageUrl() const { return m_pageUrl; }
    int loadState() const { return m_loadState; }
    int loadProgress() const { return m_loadProgress; }
    bool isParsePanelOpen() const { return m_panelOpen; }
    QPushButton *parseButton() const;
    ArrowWidget *arrowTip() const;
    BallWd *ball() const;
    // Where the parse panel sits; the panel is placed inside it.
    QWidget *parseFloatWd() const;
    FocusLineEdit *addressBox() const { return m_input; }
    // Runs the attention step 5 s after a load.
    const QTimer &shakeTimer() const { return m_shakeTimer; }
    // Runs the login banner 3 s after a finished load of a page that gets one.
    const QTimer &bannerTimer() const { return m_bannerTimer; }

    void onLanguageChangedNotify() override;

    // The host of the maker's web application: its pages never offer the fast-download button.
    static QString webAppHost();
    // Makes the parse panel of a new page in its parseFloatWd(); the area that owns the panel installs it before
    // the first page is built (an empty function: pages get no panel).
    using ParsePanelMaker = std::function<void(MultiCefBrowser *page)>;
    static void setParsePanelMaker(const ParsePanelMaker &maker);

public slots:
    void onParseBtnClicked();
    void onBallAnimation();
    void setVisible(bool visible) override;
    void onHideAndStopParse();
    void onHideWebParseWd();
    void onRetry();

protected slots:
    void onReturnPressed();

private slots:
    void onLoadStarted(int page);
    void onLoadProgress(int page, int progress);
    void onLoadFinished(int page, bool ok);
    void onIconChanged(int page, const QIcon &icon);
    void onTitleChanged(int page, const QString &title);
    void onUrlChanged(int page, const QUrl &url);
    void onBack();
    void onForward();
    void onReload();
    void onShakeWindow();
    void onLinkEditClicked();
    void onShowLoginBanner();

signals:
    void titleChanged(int page, const QString &title);
    void iconChanged(const QIcon &icon);
    void pageLoaded();
    void backToBlank();
    void showHelp();
    void switchToHome();
    void switchToDownloadView();
    void parseUrl(const QString &url);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void retranslate();
    void updateHistoryButtons();
    bool isOnWebAppHost(const QString &url) const;
    QWidget *siteBrowser() const;
    QWidget *mainWindow() const;
    void scheduleLoginBanner();

    int m_pageId = -1;
    // Held by the layout of "cef_wd"; the registry may delete it at shutdown before this page goes.
    QPointer<CefViewWidget> m_view;
    QString m_pageUrl;
    int m_loadState = 0;
    int m_loadProgress = -1;

    // Children of other widgets, owned by this page; guarded since their parents may go first.
    QPointer<QPushButton> m_parseBtn;
    QPointer<QFrame> m_parseWd;
    QPointer<ArrowWidget> m_arrowTip;
    QPointer<BallWd> m_ball;

    bool m_panelOpen = false;
    bool m_fullWindow = false;
    bool m_btnStyled = false;
    QString m_tooltipSource;
    QRect m_helpRect;
    QRect m_btnRect;
    QRect m_windowRect;

    QWidget *m_toolbar = nullptr;
    QPushButton *m_backBtn = nullptr;
    QPushButton *m_forwardBtn = nullptr;
    QPushButton *m_reloadBtn = nullptr;
    FocusLineEdit *m_input = nullptr;
    QWidget *m_helpHolder = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QWidget *m_viewHolder = nullptr;

    // Both belong to the page: a closed page neither shakes its button nor decorates a site.
    QTimer m_shakeTimer;
    QTimer m_bannerTimer;
    QString m_bannerScript;
};
