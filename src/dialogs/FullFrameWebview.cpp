/*
 * Puts a CEF view into m_webView when loadUrl runs and keeps the close button above it. The dialog
 * closes on a failed load, on the page's "main-full-page-close" bridge message or on the close
 * button. resizeEvent keeps the web area and the navigation strip as wide as the dialog, and
 * onMainWindowSizeChange takes over a given geometry. The destructor hands the view back through
 * web_dialog::releaseView.
 */
#include "dialogs/FullFrameWebview.h"

#include "dialogs/WebDialogView.h"
#include "qcef/QCefSetting.h"
#include "web/CefViewWidget.h"

#include <QPushButton>
#include <QVBoxLayout>

FullFrameWebview::FullFrameWebview(QWidget *parent)
    : DraggableWebDialog(parent)
    , m_nav(new QWidget(this))
    , m_closeBtn(new QPushButton(this))
    , m_webView(new QWidget(this))
{
    setObjectName(QStringLiteral("FullFrameWebview"));
    setWindowTitle(tr("FullFrameWebview"));
    resize(1000, 600);
    setMouseTracking(true);
    m_nav->setObjectName(QStringLiteral("openFrameWebNav"));
    m_nav->setGeometry(0, 0, 1000, 60);
    m_nav->setMouseTracking(true);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(28, 28);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: transparent; image: url(:/image/full_frame_webview_close_black.png); "
        "border-radius: 2px; border: 0; }QPushButton:hover, QPushButton:pressed { background-color: #ff0000; }"));
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setGeometry(0, 0, 1000, 600);

    // Without a window type the dialog lies inside the main window as a child, in its coordinates.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_webView->setStyleSheet(QStringLiteral("background: transparent;"));
    connect(m_closeBtn, &QPushButton::clicked, this, &FullFrameWebview::onCloseBtnClicked);
    // Without a bridge instance no page messages arrive, so only the button and the load result
    // can close the dialog.
    if (CefBridge *bridge = CefBridge::Instance()) {
        connect(bridge, &CefBridge::webJsNotify, this, &FullFrameWebview::onWebJsNotify);
    }
    m_closeBtn->move(20, 20);
    // Above the page, or it could never be pressed while the page loads.
    m_closeBtn->raise();
}

FullFrameWebview::~FullFrameWebview()
{
    // The pointer is cleared right after the view is released.
    web_dialog::releaseView(m_view, -1);
    m_view = nullptr;
}

void FullFrameWebview::loadUrl(const QString &url, bool backgroundTrans, PAGE_TYPE pageType)
{
    m_pageType = pageType;
    m_backgroundTrans = backgroundTrans;
    QCefSetting setting;
    // The page's background is white with zero alpha, so a see-through page shows what lies behind
    // it.
    QColor clear(QStringLiteral("#FFFFFF"));
    clear.setAlpha(0);
    setting.setBackgroundColor(clear);
    setting.setWindowlessFrameRate(60);
    m_view = web_dialog::createView(url, setting, pageType, nullptr);
    // The layout is installed on m_webView here, which is why loadUrl runs once per dialog.
    auto *layout = new QVBoxLayout(m_webView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view, &CefViewWidget::sLoadFinished, this, &FullFrameWebview::onWebviewLoadFinish);
    m_closeBtn->raise();
}

void FullFrameWebview::onWebviewLoadFinish(bool ok)
{
    // A successful load hides the X, leaving closing to the page. A failed load closes the dialog.
    if (ok) {
        m_closeBtn->hide();
    } else {
        close();
    }
}

void FullFrameWebview::onWebJsNotify(const QString &key, const QJsonValue &value)
{
    Q_UNUSED(value)
    if (key == QLatin1String("main-full-page-close")) {
        close();
    } else if (key == QLatin1String("hide-webview-close")) {
        m_closeBtn->hide();
    }
}

void FullFrameWebview::onCloseBtnClicked()
{
    close();
}

void FullFrameWebview::onMainWindowSizeChange(QRect geo)
{
    // Follows the rectangle given by the sender; resizeEvent then re-fits the children.
    setGeometry(geo);
}

void FullFrameWebview::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    m_webView->setGeometry(0, 0, width(), height());
    // Only the width follows the dialog. The strip keeps its position and its 60 px height.
    m_nav->setGeometry(m_nav->x(), m_nav->y(), width(), m_nav->height());
    m_closeBtn->move(20, 20);
}
