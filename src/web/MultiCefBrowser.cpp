/*
 * Runs one site-browser tab page. buildForm lays out the toolbar and view holder; the constructor
 * adds the floating controls on the site browser and wires the toolbar, the bridge's signals and
 * two single-shot timers. Every bridge slot drops events for another page id, or while the id is
 * -1, so many pages can share the one bridge. loadUrl resets the load state, gets or reuses a page
 * id and restarts the shake timer. A finished load then refreshes the history buttons, reapplies
 * the panel state and schedules the login banner. Only showParseFloatWd sets the button's look,
 * tooltip and "state" property, and onParseBtnClicked reads that property to choose its action.
 */
#include "web/MultiCefBrowser.h"

#include "common/LinkHelpers.h"
#include "common/TextFormat.h"
#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "config/LinkTranslatorManage.h"
#include "data/Config.h"
#include "engine/EngineLinks.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/JsArgument.h"
#include "web/WebAppScheme.h"
#include "web/WebLog.h"
#include "widgets/ArrowWidget.h"
#include "widgets/BallWd.h"
#include "widgets/FocusLineEdit.h"
#include "widgets/Pages.h"

#include <QApplication>
#include <QFrame>
#include <QLoggingCategory>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace
{
// Times are in milliseconds; kShakeOffset is the number of pixels the button moves up or down in
// each shake step.
const int kShakeDelayMs = 5000;
const int kBannerDelayMs = 3000;
const int kShakeDurationMs = 2500;
const int kShakeOffset = 12;
const int kTipShowMs = 3000;
// The 28px border radius in the button's style sheet makes this 56 by 56 button a circle.
const QSize kParseBtnSize(56, 56);
const char kAccent[] = "rgba(28, 141, 252, 1)";

// This dynamic property on the parse button holds one of the two values below. onParseBtnClicked
// reads it to decide between the parse checks and closing the panel.
const char kStateProperty[] = "state";
const char kStateDownload[] = "download";
const char kStateClose[] = "close";

// Untranslated source texts, kept in m_tooltipSource so the tooltip can be run through tr() again
// after a language change. QT_TRANSLATE_NOOP only marks them for extraction.
const char kTipSourceDownload[] = QT_TRANSLATE_NOOP("MultiCefBrowser", "Fast Download button");
const char kTipSourceClose[] = QT_TRANSLATE_NOOP("MultiCefBrowser", "Close");

// %1 is placed into HTML, so retranslate escapes the translated text before inserting it.
const char kSmallTooltip[] = "<html><head/><body><p><span style=\" font-family:'Open Sans','Arial'; font-size:8pt; "
                             "color:#333333;\">%1</span></p></body></html>";

// The banner under a site's own sign-in control inviting the user to log in. The texts arrive as script literals;
// a click on the banner is a click on the control it hangs from.
const char kLoginBannerScript[] = R"JS((function (message, color, label, selector) {
    var font = document.createElement('link');
    font.rel = 'stylesheet';
    font.href = 'https://fonts.googleapis.com/css2?family=Poppins:wght@400;500&display=swap';
    document.head.appendChild(font);
    var controls = document.querySelectorAll(selector);
    for (var i = 0; i < controls.length; ++i) {
        var control = controls[i];
        var banner = document.createElement('div');
        banner.textContent = message;
        banner.style.cssText = 'position: absolute; background: ' + color + '; color: white; border-radius: 8px;'
            + ' display: block; width: 210px; padding: 20px 24px 24px 20px; text-align: center;'
            + ' word-wrap: break-word; white-space: normal; font-family: Poppins; font-size: 14px;'
            + ' font-weight: 400; line-height: 24px; right: -13px; top: 48px;';
        var button = document.createElement('button');
        button.textContent = label;
        button.style.cssText = 'margin-top: 16px; padding: 6px 20px; background: #FFFFFF; color: ' + color + ';'
            + ' border: none; border-radius: 4px; font-family: Poppins; font-size: 14px; font-weight: 500;'
            + ' line-height: 16px; cursor: pointer; height: 28px; min-width: 88px;';
        banner.appendChild(button);
        var arrow = document.createElement('div');
        arrow.style.cssText = 'position: absolute; top: -6px; right: ' + (control.offsetWidth / 2) + 'px; width: 0;'
            + ' height: 0; border-left: 6px solid transparent; border-right: 6px solid transparent;'
            + ' border-bottom: 6px solid ' + color + ';';
        banner.appendChild(arrow);
        control.style.position = 'relative';
        control.appendChild(banner);
    }
})(%1, %2, %3, %4);)JS";

// querySelectorAll in the banner script takes these selectors, and every matching control gets a
// banner of its own.
const char kYoutubeSignInSelector[] = "[aria-label][href*=\"/ServiceLogin\"]";
const char kTiktokSignInSelector[] = "[id*=\"header-login-button\"]";

// The address of a page code with its time stamp left out, so that two readings a minute apart still match.
QString withoutTimeStamp(const QString &url)
{
    // Static, so the pattern is built once. Only the digits after "dt=" go, so "p?dt=123&a=1"
    // becomes "p?dt=&a=1" and both readings compare equal.
    static const QRegularExpression stamp(QStringLiteral("([?&]dt=)[0-9]*"));
    return QString(url).replace(stamp, QStringLiteral("\\1"));
}

// Separate images for the normal and disabled modes let a nav button grey out through its icon
// when setEnabled(false) is called.
QIcon toolbarIcon(const QString &normal, const QString &disabled)
{
    QIcon icon;
    icon.addFile(normal, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(disabled, QSize(), QIcon::Disabled, QIcon::Off);
    return icon;
}
} // namespace

namespace
{
// A function-local static shared by every page built later. A default-constructed std::function is
// empty, so pages get no panel until a maker is installed.
MultiCefBrowser::ParsePanelMaker &parsePanelMaker()
{
    static MultiCefBrowser::ParsePanelMaker maker;
    return maker;
}
} // namespace

// Only pages constructed after this call use the new maker.
void MultiCefBrowser::setParsePanelMaker(const ParsePanelMaker &maker)
{
    parsePanelMaker() = maker;
}

MultiCefBrowser::MultiCefBrowser(CefViewWidget *view, QWidget *second, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(second)
    buildForm();
    // The floating controls below are parented to the site browser, not to this page, so they can
    // sit outside the page's own area.
    QWidget *site = siteBrowser();

    // Without a view, m_pageId stays -1, and the first loadUrl takes the branch that registers a
    // new id.
    if (view) {
        m_view = view;
        auto *layout = new QVBoxLayout(m_viewHolder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(view);
        // The id comes from the view, so the bridge events for this view pass the page-id filter
        // in the slots.
        m_pageId = view->getPageId();
    }

    m_arrowTip = new ArrowWidget(site);
    m_arrowTip->setObjectName(QStringLiteral("link_parsetip"));
    m_arrowTip->setDerection(ArrowWidget::Right);
    m_arrowTip->setText(tr("Click here to download music & video"));
    m_arrowTip->hide();

    m_parseWd = new QFrame(site);
    m_parseWd->setObjectName(QStringLiteral("webParseWd"));
    m_parseWd->hide();
    // The maker runs once m_parseWd exists, so parseFloatWd() is valid. m_parseBtn does not exist
    // yet, so parseButton() returns null at this point.
    if (parsePanelMaker()) {
        parsePanelMaker()(this);
    }

    m_parseBtn = new QPushButton(site);
    m_parseBtn->setObjectName(QStringLiteral("link_parsebtn"));
    // This is a first placement only; resizeParseBtn replaces it on every resize.
    m_parseBtn->setGeometry(QRect(QPoint(504, 290), kParseBtnSize));
    m_parseBtn->setCursor(Qt::PointingHandCursor);
    m_parseBtn->hide();
    // m_btnStyled is still false here, so the first showParseFloatWd call applies the style sheet
    // even when `open` matches m_panelOpen.
    m_tooltipSource = QString::fromLatin1(kTipSourceDownload);
    m_parseBtn->setToolTip(format_tooltip_text(tr(kTipSourceDownload)));
    m_parseBtn->setProperty(kStateProperty, QString::fromLatin1(kStateDownload));

    // The hover rule is appended to the holder's existing sheet rather than replacing it.
    const QString helpHover = QStringLiteral("QPushButton#link_helpbtn:hover { background: %1; }").arg(kAccent);
    m_helpHolder->setStyleSheet(m_helpHolder->styleSheet() + helpHover);
    m_helpBtn->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/image/sites_tabs_help_%1.png)}")
                                 .arg(EditionSettings::productKey())
        + helpHover);

    connect(m_helpBtn, &QPushButton::clicked, this, &MultiCefBrowser::showHelp);
    connect(m_backBtn, &QPushButton::clicked, this, &MultiCefBrowser::onBack);
    connect(m_forwardBtn, &QPushButton::clicked, this, &MultiCefBrowser::onForward);
    connect(m_reloadBtn, &QPushButton::clicked, this, &MultiCefBrowser::onReload);
    connect(m_parseBtn, &QPushButton::clicked, this, &MultiCefBrowser::onParseBtnClicked);
    connect(m_input, &QLineEdit::returnPressed, this, &MultiCefBrowser::onReturnPressed);
    connect(m_input, &FocusLineEdit::clicked, this, &MultiCefBrowser::onLinkEditClicked);
    // With no bridge, the page gets no load, address or title events, and the history buttons stay
    // disabled.
    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(bridge, &CefBridge::loadFinished, this, &MultiCefBrowser::onLoadFinished);
        connect(bridge, &CefBridge::loadProgress, this, &MultiCefBrowser::onLoadProgress);
        connect(bridge, &CefBridge::loadStarted, this, &MultiCefBrowser::onLoadStarted);
        connect(bridge, &CefBridge::iconChanged, this, &MultiCefBrowser::onIconChanged);
        connect(bridge, &CefBridge::titleChanged, this, &MultiCefBrowser::onTitleChanged);
        connect(bridge, &CefBridge::urlChanged, this, &MultiCefBrowser::onUrlChanged);
    }

    // The ball is parented to the main window rather than the site browser, so it can fly across
    // the whole window.
    m_ball = new BallWd(mainWindow());
    m_ball->init(nullptr);

    m_backBtn->setEnabled(false);
    m_forwardBtn->setEnabled(false);
    m_input->setAttribute(Qt::WA_MacShowFocusRect, false);

    // Both timers are single-shot, and start() restarts a running timer. So after several quick
    // loads only the last one's timer fires.
    m_shakeTimer.setSingleShot(true);
    m_shakeTimer.setInterval(kShakeDelayMs);
    connect(&m_shakeTimer, &QTimer::timeout, this, &MultiCefBrowser::onShakeWindow);
    m_bannerTimer.setSingleShot(true);
    m_bannerTimer.setInterval(kBannerDelayMs);
    connect(&m_bannerTimer, &QTimer::timeout, this, &MultiCefBrowser::onShowLoginBanner);
}

MultiCefBrowser::~MultiCefBrowser()
{
    // These are deleted explicitly because their parents are other widgets. A QPointer reads null
    // if the parent already deleted the widget, and deleting null does nothing.
    delete m_ball.data();
    delete m_parseWd.data();
    delete m_arrowTip.data();
    delete m_parseBtn.data();
}

void MultiCefBrowser::buildForm()
{
    setObjectName(QStringLiteral("MultiCefBrowser"));
    // Design size only; resizeEvent lays everything out again for the real size.
    resize(683, 449);

    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("link_bgwd"));
    m_toolbar->setGeometry(0, 0, 671, 45);
    m_toolbar->setAttribute(Qt::WA_StyledBackground);

    // All three nav buttons sit on the same row, 24 by 24, and never take focus.
    auto makeNavButton = [this](const char *name, int x, const QString &normal, const QString &disabled) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 5, 24, 24);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(toolbarIcon(normal, disabled));
        return button;
    };
    m_backBtn = makeNavButton("link_prebtn",
        23,
        QStringLiteral(":/image/sites_tabs_prev@2x.png"),
        QStringLiteral(":/image/sites_tabs_prev_disable@2x.png"));
    m_forwardBtn = makeNavButton("link_forwardkbtn",
        60,
        QStringLiteral(":/image/sites_tabs_next@2x.png"),
        QStringLiteral(":/image/sites_tabs_next_disable@2x.png"));
    m_reloadBtn = makeNavButton("link_refreshbtn",
        96,
        QStringLiteral(":/image/sites_tabs_reload@2x.png"),
        QStringLiteral(":/image/sites_tabs_reload_disable@2x.png"));
    m_reloadBtn->setStyleSheet(
        QStringLiteral("QToolTip { font-family: 'Open Sans', 'Arial'; font-size: 8pt; color: #333333; }"));

    m_input = new FocusLineEdit(this);
    m_input->setObjectName(QStringLiteral("llink_input"));
    m_input->setGeometry(133, 5, 391, 23);

    m_helpHolder = new QWidget(this);
    m_helpHolder->setObjectName(QStringLiteral("link_dw_containwd"));
    m_helpHolder->setGeometry(620, 5, 31, 31);
    m_helpBtn = new QPushButton(m_helpHolder);
    m_helpBtn->setObjectName(QStringLiteral("link_helpbtn"));
    m_helpBtn->setGeometry(0, 0, 24, 24);
    m_helpBtn->setCursor(Qt::PointingHandCursor);
    m_helpBtn->setFocusPolicy(Qt::NoFocus);
    m_helpBtn->setIconSize(QSize(22, 22));

    m_viewHolder = new QWidget(this);
    m_viewHolder->setObjectName(QStringLiteral("cef_wd"));
    m_viewHolder->setGeometry(0, 50, 671, 391);

    // Tab order runs from the address box to back, forward, reload and help.
    setTabOrder(m_input, m_backBtn);
    setTabOrder(m_backBtn, m_forwardBtn);
    setTabOrder(m_forwardBtn, m_reloadBtn);
    setTabOrder(m_reloadBtn, m_helpBtn);
    // Called last because retranslate sets tooltips on buttons made above.
    retranslate();
}

void MultiCefBrowser::retranslate()
{
    setWindowTitle(tr("MultiCefBrowser"));
    m_reloadBtn->setToolTip(tr("Refresh"));
    // The translation is escaped because it is placed inside the HTML template.
    m_helpBtn->setToolTip(QString::fromLatin1(kSmallTooltip).arg(tr("How to download").toHtmlEscaped()));
}

void MultiCefBrowser::onLanguageChangedNotify()
{
    retranslate();
    if (m_parseBtn) {
        // m_tooltipSource holds the untranslated text of the current state, so either the download
        // or the close tooltip is translated again correctly.
        m_parseBtn->setToolTip(format_tooltip_text(tr(m_tooltipSource.toUtf8().constData())));
    }
}

QWidget *MultiCefBrowser::siteBrowser() const
{
    // This walks up two levels, from the tab container to the site browser. If the container has
    // no parent, the container itself is used.
    QWidget *container = parentWidget();
    if (!container) {
        return nullptr;
    }
    return container->parentWidget() ? container->parentWidget() : container;
}

QWidget *MultiCefBrowser::mainWindow() const
{
    // Found by its object name: the main window is built above this page's area.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("MainWindow")) {
            return window;
        }
    }
    // Fallback when no top-level widget carries the name: the window that holds the site browser.
    QWidget *site = siteBrowser();
    return site ? site->window() : nullptr;
}

QString MultiCefBrowser::webAppHost()
{
    return QUrl(AppUrl::Instance()->jsServer()).host();
}

bool MultiCefBrowser::isOnWebAppHost(const QString &url) const
{
    // Compared as an origin: the bundled pages' host ("app") is a word many outside addresses contain.
    return WebAppScheme::isOnOrigin(QUrl(url), AppUrl::Instance()->jsServer());
}

QWidget *MultiCefBrowser::parseFloatWd() const
{
    return m_parseWd;
}

CefViewWidget *MultiCefBrowser::view() const
{
    return m_view;
}

QPushButton *MultiCefBrowser::parseButton() const
{
    return m_parseBtn;
}

ArrowWidget *MultiCefBrowser::arrowTip() const
{
    return m_arrowTip;
}

BallWd *MultiCefBrowser::ball() const
{
    return m_ball;
}

bool MultiCefBrowser::isBlank() const
{
    CefBridge *bridge = CefBridge::Instance();
    // With no bridge, the page also counts as blank.
    return !bridge || bridge->url(m_pageId).isEmpty();
}

// ---- Loading

int MultiCefBrowser::loadUrl(const QString &url, bool newTab)
{
    // The bridge slots later set m_loadState to 1, 2 and 3 for started, progress and finished.
    m_loadProgress = -1;
    m_loadState = 0;
    // Timestamps are ignored, so the home page leaves the address box empty even when its dt=
    // value differs.
    const bool home = withoutTimeStamp(url) == withoutTimeStamp(CefBridge::getUrl(PAGE_HOME));
    m_input->setText(home ? QString() : url);
    showParseFloatWd(false);
    m_arrowTip->hide();
    // This is set before navigating, so onUrlChanged compares the reported address against the new
    // one.
    m_pageUrl = url;

    CefBridge *bridge = CefBridge::Instance();
    if (m_pageId == -1) {
        // A blank page: the view is registered afresh under a new id and navigated there.
        m_pageId = bridge->loadUrl(m_view, url, false, newTab);
    } else {
        // A page that is not the shown tab keeps its button hidden until it is shown.
        m_parseBtn->setVisible(!isHidden() && !isOnWebAppHost(url));
        // The existing id is reused, and the bridge navigates the view already registered under
        // it.
        bridge->loadUrl(m_view, m_pageId, url);
    }
    emit pageLoaded();
    // Each load pushes the attention step back to 5 s after this call.
    m_shakeTimer.start();
    return m_pageId;
}

void MultiCefBrowser::onReturnPressed()
{
    QString text = m_input->text().trimmed();
    if (!text.isEmpty() && text.indexOf(QLatin1String("://"), 1) == -1) {
        // Not translated: a translation must never change an address.
        text.prepend(QLatin1String("http://"));
    }
    // An empty box loads the site-tab page and skips the scheme check.
    if (text.isEmpty()) {
        text = CefBridge::getUrl(PAGE_SITE_TAB);
    } else {
        // The address box opens web pages only: no local files, scripts or browser-internal pages.
        const QUrl typed(text, QUrl::StrictMode);
        const QString scheme = typed.scheme().toLower();
        if (!typed.isValid() || typed.host().isEmpty()
            || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            qCInfo(lcWeb) << "address refused, scheme:" << scheme;
            return;
        }
    }
    m_pageUrl = text;
    showParseFloatWd(false);
    m_parseWd->hide();
    loadUrl(m_pageUrl, false);
    emit pageLoaded();
}

void MultiCefBrowser::stop()
{
    if (CefBridge *bridge = CefBridge::Instance()) {
        // A null view with the existing id navigates the registered page to blank.
        bridge->loadUrl(nullptr, m_pageId, QStringLiteral("about:blank"));
    }
    m_parseBtn->hide();
    m_arrowTip->hide();
    // This override also hides the view, the button and the panel, which live outside this page.
    setVisible(false);
    qCDebug(lcWeb) << "[link_parsebtn stop]";
}

// ---- Bridge events of this page's view

void MultiCefBrowser::onLoadStarted(int page)
{
    if (page != m_pageId || m_pageId == -1) {
        return;
    }
    // The page can be told to start only while it has an id, since -1 events are dropped.
    m_loadState = 1;
}

void MultiCefBrowser::onLoadProgress(int page, int progress)
{
    if (page != m_pageId || m_pageId == -1) {
        return;
    }
    m_loadProgress = progress;
    m_loadState = 2;
}

void MultiCefBrowser::onLoadFinished(int page, bool ok)
{
    // The load counts as finished whether or not it succeeded.
    Q_UNUSED(ok)
    if (page != m_pageId || m_pageId == -1) {
        return;
    }
    updateHistoryButtons();
    // Once the button is styled and the state is unchanged, this returns at once. Otherwise it
    // applies the panel state kept across the load.
    showParseFloatWd(m_panelOpen);
    m_loadState = 3;
    // The banner is scheduled on each finished load of a matching site.
    scheduleLoginBanner();
}

void MultiCefBrowser::onIconChanged(int page, const QIcon &icon)
{
    if (page != m_pageId || m_pageId == -1) {
        return;
    }
    emit iconChanged(icon);
}

void MultiCefBrowser::onTitleChanged(int page, const QString &title)
{
    if (page != m_pageId || m_pageId == -1) {
        return;
    }
    emit titleChanged(page, title);
}

void MultiCefBrowser::onUrlChanged(int page, const QUrl &url)
{
    if (page != m_pageId || m_pageId == -1) {
        return;
    }
    updateHistoryButtons();
    m_arrowTip->hide();
    const QString text = url.toString();
    // The comparison ignores case, so an address that differs only in case does not rewrite the
    // box.
    if (text.compare(m_pageUrl, Qt::CaseInsensitive) != 0) {
        m_pageUrl = text;
        m_input->setText(text);
    }
}

void MultiCefBrowser::updateHistoryButtons()
{
    CefBridge *bridge = CefBridge::Instance();
    // Both buttons are disabled when there is no bridge.
    m_forwardBtn->setEnabled(bridge && bridge->canGoForward(m_pageId));
    m_backBtn->setEnabled(bridge && bridge->canGoBack(m_pageId));
}

// ---- Toolbar

void MultiCefBrowser::onBack()
{
    CefBridge *bridge = CefBridge::Instance();
    if (bridge && bridge->canGoBack(m_pageId)) {
        bridge->back(m_pageId);
    } else {
        // Back from the first entry: the page turns blank. It stays shown, so that the address box is there to
        // load the next page into it.
        const bool shown = !isHidden();
        stop();
        // Set after stop(), which needs the old id to blank the page. With -1, the next loadUrl
        // registers a fresh id.
        m_pageId = -1;
        m_input->clear();
        m_backBtn->setEnabled(false);
        m_forwardBtn->setEnabled(false);
        m_parseBtn->hide();
        if (shown) {
            setVisible(true);
        }
        emit backToBlank();
    }
    showParseFloatWd(false);
}

void MultiCefBrowser::onForward()
{
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->forward(m_pageId);
    }
    showParseFloatWd(false);
}

void MultiCefBrowser::onReload()
{
    showParseFloatWd(false);
    // The panel frame is hidden directly too, not only through showParseFloatWd.
    m_parseWd->hide();
    if (CefBridge *bridge = CefBridge::Instance()) {
        bridge->reload(m_pageId);
    }
}

void MultiCefBrowser::onLinkEditClicked()
{
}

void MultiCefBrowser::processLoadingState(bool loading)
{
    Q_UNUSED(loading)
}

void MultiCefBrowser::onRetry()
{
}

// ---- Visibility and layout

void MultiCefBrowser::setVisible(bool visible)
{
    // The floating controls sit on the site browser, so they do not follow this widget's
    // visibility and are set here by hand.
    QWidget::setVisible(visible);
    if (m_parseBtn) {
        const bool hasAddress = CefBridge::Instance() && !CefBridge::Instance()->url(m_pageId).isEmpty();
        // The button shows only for a visible page that has an address and is not on the web
        // application's origin.
        m_parseBtn->setVisible(visible && hasAddress && !isOnWebAppHost(m_pageUrl));
    }
    if (m_view) {
        m_view->setVisible(visible);
    }
    if (m_parseWd) {
        // The panel follows the open flag, so a tab shown again restores its open panel.
        m_parseWd->setVisible(visible && m_panelOpen);
    }
}

void MultiCefBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Example for width 683: the help holder (31 wide) moves to x 651, inputRight is 640, and the
    // address box becomes 508 wide. qMax keeps the width from going negative on narrow pages.
    const int w = width();
    const int h = height();
    m_toolbar->setGeometry(0, 0, w, 45);
    m_helpHolder->move(w - 2 - m_helpHolder->width() + 1, m_helpHolder->y());
    const int inputRight = m_helpHolder->x() - 11;
    m_input->setGeometry(m_input->x(), m_input->y(), qMax(0, inputRight - m_input->x() + 1), m_input->height());
    // The view holder fills from row 44 to the bottom-right pixel (QRect corners are inclusive).
    m_viewHolder->setGeometry(QRect(QPoint(0, 44), QPoint(w - 1, h - 1)));

    if (QWidget *window = mainWindow()) {
        // The window position is cached together with the global rects below, so the getters can
        // shift those rects by later window moves.
        m_windowRect = window->frameGeometry();
    }
    m_helpRect = QRect(m_helpBtn->mapToGlobal(QPoint(0, 0)), m_helpBtn->size());
    resizeParseBtn();
    resizeParseWd();
}

void MultiCefBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void MultiCefBrowser::resizeParseBtn()
{
    // In the site browser's coordinates: right edge on column W - 67, bottom edge on row H + 14, which puts the
    // button just inside the page's bottom-right corner below the tab strip.
    const int right = width() - 67;
    const int bottom = height() + 14;
    // Example for a 683 by 449 page: right is 616 and bottom is 463, so the button's top-left
    // lands at (561, 408).
    const QRect button(QPoint(right - kParseBtnSize.width() + 1, bottom - kParseBtnSize.height() + 1), kParseBtnSize);
    m_parseBtn->setGeometry(button);
    // The global rect is cached for getParseBtnRect.
    if (QWidget *site = m_parseBtn->parentWidget()) {
        m_btnRect = QRect(site->mapToGlobal(button.topLeft()), button.size());
    }

    // The tip reaches further left for some languages: 500 px by default, 600 for fr and ja, and
    // 700 for pl. With the button at x 561, the default tip spans x 61 to 560 and y 363 to 452.
    const QString language = LinkTranslatorManage::Instance()->currentLanguage();
    int reach = -500;
    if (language == QLatin1String("fr") || language == QLatin1String("ja")) {
        reach = -600;
    } else if (language == QLatin1String("pl")) {
        reach = -700;
    }
    m_arrowTip->setGeometry(
        QRect(QPoint(button.left() + reach, button.top() - 45), QPoint(button.left() - 1, button.top() + 44)));
}

void MultiCefBrowser::resizeParseWd()
{
    // In full-window mode the panel covers the view's area from the origin.
    if (m_fullWindow) {
        m_parseWd->setGeometry(QRect(QPoint(0, 0), m_view ? m_view->size() : m_viewHolder->size()));
        return;
    }
    const QRect button = m_parseBtn->geometry();
    // The panel ends 15 px left of the button, with its bottom on the button's bottom row. It is
    // 538 wide and 475 tall.
    m_parseWd->setGeometry(
        QRect(QPoint(button.left() - 552, button.bottom() - 474), QPoint(button.left() - 15, button.bottom())));
}

QRect MultiCefBrowser::getHelpBtnRect() const
{
    QWidget *window = mainWindow();
    // If the window has moved by (20, 10) since the last resize, the cached rect moves by the same
    // amount. With no window there is no shift.
    const QPoint moved = window ? window->frameGeometry().topLeft() - m_windowRect.topLeft() : QPoint();
    return m_helpRect.translated(moved);
}

QRect MultiCefBrowser::getParseBtnRect() const
{
    QWidget *window = mainWindow();
    const QPoint moved = window ? window->frameGeometry().topLeft() - m_windowRect.topLeft() : QPoint();
    return m_btnRect.translated(moved);
}

// ---- Fast-download button and parse panel

// Sets the panel-open flag itself: clearing the flag first would leave the button in its "close" look.
void MultiCefBrowser::showParseFloatWd(bool open)
{
    // The early return applies only after the first styling, so the initial call always sets the
    // style.
    if (open == m_panelOpen && m_btnStyled) {
        return;
    }
    m_btnStyled = true;
    m_panelOpen = open;
    QString image;
    if (open) {
        image = QStringLiteral("parse_btn_close@2x.png");
        m_parseWd->show();
        m_parseBtn->setProperty(kStateProperty, QString::fromLatin1(kStateClose));
        m_tooltipSource = QString::fromLatin1(kTipSourceClose);
    } else {
        image = QStringLiteral("parse_btn_download@2x_%1.png").arg(EditionSettings::productKey());
        m_parseWd->hide();
        m_tooltipSource = QString::fromLatin1(kTipSourceDownload);
        m_parseBtn->setProperty(kStateProperty, QString::fromLatin1(kStateDownload));
    }
    m_parseBtn->setStyleSheet(
        QStringLiteral("QPushButton#link_parsebtn { border-radius: 28px; background-color: transparent; border: 0; "
                       "image: url(\":/image/%1\"); }"
                       "QPushButton#link_parsebtn:hover { border-color: #00ffffff; border-width: 2px 1px 1px 2px; }"
                       "QPushButton#link_parsebtn:pressed { border-color: #00ffffff; border-width: 2px; }")
            .arg(image));
    m_parseBtn->setToolTip(format_tooltip_text(tr(m_tooltipSource.toUtf8().constData())));
}

void MultiCefBrowser::onParseBtnClicked()
{
    m_arrowTip->hide();
    // In the close state the checks are skipped, and the click just closes the panel below.
    if (m_parseBtn->property(kStateProperty).toString() == QLatin1String(kStateDownload)) {
        // The tip's text is replaced and its geometry recomputed before it is shown, since its
        // width depends on the language.
        if (!is_url_can_parse_local(m_pageUrl)) {
            m_arrowTip->setText(tr("Nothing to parse. Please play videos or audio files first."));
            m_arrowTip->setShowState(true);
            resizeParseBtn();
            m_arrowTip->show();
            return;
        }
        if (is_playlist_url(m_pageUrl) || is_playlist_by_tiktok(m_pageUrl) || is_account_by_tiktok(m_pageUrl)
            || is_hashtag_by_tiktok(m_pageUrl) || is_search_by_tiktok(m_pageUrl)) {
            // A list page is searched as if typed into the title bar: the hub shows it in the search box, then the
            // main window's search dispatch starts the search.
            Pages::Instance()->searchPlaylistUrl(m_pageUrl);
            return;
        }
    }
    // This toggles the panel: the frame, the flag and the button look all change together.
    m_parseWd->setVisible(!m_panelOpen);
    showParseFloatWd(!m_panelOpen);
    // Only opening asks the panel to parse; closing sends nothing.
    if (m_panelOpen) {
        emit parseUrl(m_pageUrl);
    }
}

void MultiCefBrowser::onHideWebParseWd()
{
    m_parseWd->hide();
    showParseFloatWd(false);
}

void MultiCefBrowser::onHideAndStopParse()
{
    // This takes the same path as a button press, so the result depends on the button's current
    // state.
    onParseBtnClicked();
}

void MultiCefBrowser::parseShowFullScreen(bool full)
{
    CefBridge *bridge = CefBridge::Instance();
    // Ignored for a blank page, or when the mode is already the one requested.
    if (!bridge || bridge->url(m_pageId).isEmpty() || full == m_fullWindow) {
        return;
    }
    // The button is hidden while the panel covers the whole view.
    m_parseBtn->setVisible(!full);
    m_fullWindow = full;
    resizeParseWd();
}

// ---- Attention step, login banner and ball

void MultiCefBrowser::onShakeWindow()
{
    // Only the tab the user sees draws attention; a background or closed tab keeps its button to itself, and so does
    // the shown tab of a site browser that is off screen, whose button has not been placed yet.
    if (!isVisible()) {
        return;
    }
    const bool offWebApp = !isOnWebAppHost(m_pageUrl);
    m_arrowTip->setShowState(Config::Instance()->showParseBtnDownloadTip());
    m_arrowTip->setVisible(offWebApp);
    if (m_pageId != -1) {
        m_parseBtn->setVisible(offWebApp);
    }
    // The animation is parented to the button and deletes itself when stopped.
    auto *shake = new QPropertyAnimation(m_parseBtn, "pos", m_parseBtn);
    const QPoint start = m_parseBtn->pos();
    shake->setDuration(kShakeDurationMs);
    shake->setLoopCount(1);
    // There are ten keys at 0.0, 0.1, …, 0.9 that alternate +12 and −12 px, then the button
    // returns to its start at 1.0. Over 2500 ms, that is 250 ms per step.
    for (int step = 0; step < 10; ++step) {
        const int dy = step % 2 == 0 ? kShakeOffset : -kShakeOffset;
        shake->setKeyValueAt(step / 10.0, start + QPoint(0, dy));
    }
    shake->setKeyValueAt(1.0, start);
    shake->start(QAbstractAnimation::DeleteWhenStopped);
}

void MultiCefBrowser::scheduleLoginBanner()
{
    // This is a substring match on the whole address, not only its host.
    const bool tiktok = m_pageUrl.contains(QLatin1String("tiktok"));
    if (!tiktok && !m_pageUrl.contains(QLatin1String("youtube"))) {
        return;
    }
    const QString message = tiktok
        ? tr("Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.")
        : tr("Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private "
             "content.");
    const QString selector = QString::fromLatin1(tiktok ? kTiktokSignInSelector : kYoutubeSignInSelector);
    // Every text enters the script as a literal: a quote in a translation stays text.
    m_bannerScript = QString::fromLatin1(kLoginBannerScript)
                         .arg(JsArgument::literal(message),
                             JsArgument::literal(QString::fromLatin1(kAccent)),
                             JsArgument::literal(tr("Log in")),
                             JsArgument::literal(selector));
    // A newer load replaces the page the earlier one would have decorated.
    m_bannerTimer.start();
    // The config flag is set each time a banner is scheduled, not when it is shown.
    Config::Instance()->setYtTip(true);
}

void MultiCefBrowser::onShowLoginBanner()
{
    if (CefBridge *bridge = CefBridge::Instance()) {
        // The script runs on whatever page id the page holds when the timer fires.
        bridge->runJs(m_pageId, m_bannerScript);
    }
}

void MultiCefBrowser::onBallAnimation()
{
    QWidget *window = mainWindow();
    if (!window || !m_ball) {
        return;
    }
    // The ball's target is a fixed offset from the main window's top-left corner.
    m_ball->animation(QPoint(window->x() + 162, window->y() + 320));
}
