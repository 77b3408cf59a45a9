/*
 * Implements the framed web window. The constructor places a frame, an inner web host, a 24-pixel
 * nav strip and a 24x24 close button by fixed geometry, and resizeEvent stretches them to the
 * window. loadUrl creates the CEF view on its first call only, putting it into the host's layout,
 * then chooses between a bordered rounded sheet and a transparent look. The view is released
 * through web_dialog::releaseView both by the close button and in the destructor, and m_view is
 * nulled each time, so a later loadUrl creates a fresh view.
 */
#include "dialogs/OpenFrameWebview.h"

#include "dialogs/WebDialogView.h"
#include "qcef/QCefSetting.h"
#include "web/CefViewWidget.h"
#include "widgets/ShellSurface.h"

#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// This sheet applies only to the QFrame named "frame", giving it a 1 px grey border and a 6 px
// radius. An empty sheet replaces it when the page asks for a transparent background.
const QString kFramedSheet = QStringLiteral("QFrame#frame{border-width: 1px 1px 1px 1px;background-color: "
                                            "#ffffff;border-style: solid;border-color: #cccccc;border-radius:6px;}");
} // namespace

OpenFrameWebview::OpenFrameWebview(QWidget *parent, bool standalone)
    : DraggableWebDialog(parent)
    , m_frame(new QFrame(this))
    , m_webView(new QWidget(m_frame))
    , m_nav(new QWidget(this))
    , m_closeBtn(new QPushButton(this))
    , m_standalone(standalone)
{
    setObjectName(QStringLiteral("OpenFrameWebView"));
    resize(1000, 600);
    setMouseTracking(true);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setGeometry(0, 0, 1000, 600);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setGeometry(3, 3, 993, 593);
    m_nav->setObjectName(QStringLiteral("openFrameWebNav"));
    m_nav->setGeometry(0, 0, 1000, 24);
    m_nav->setMouseTracking(true);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(24, 24);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: transparent; image: url(:/image/open_frame_webview_close_black.png); "
        "border-radius: 2px; border: 0; }QPushButton:hover { image: url(:/image/open_frame_webview_close_hover.png); "
        "}QPushButton:pressed { background-color: #ff0000; }"));

    m_frame->setFrameShape(QFrame::NoFrame);
    setWindowTitle(QString());
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, m_frame);
    // The zero-margin layout lets the CEF view, added later in loadUrl, fill the host. loadUrl
    // expects this layout to exist.
    auto *layout = new QVBoxLayout(m_webView);
    layout->setContentsMargins(0, 0, 0, 0);
    m_closeBtn->clearFocus();
    connect(m_closeBtn, &QPushButton::clicked, this, &OpenFrameWebview::onCloseBtnClicked);
    // The button is moved to the top-left corner again after 300 ms. Because the timer is bound to
    // this window, it does not fire once the window is destroyed.
    QTimer::singleShot(300, this, [this] { m_closeBtn->move(0, 0); });
}

OpenFrameWebview::~OpenFrameWebview()
{
    web_dialog::releaseView(m_view, kCustomPageId);
    m_view = nullptr;
}

void OpenFrameWebview::loadUrl(const QString &url, bool backgroundTrans)
{
    m_closeBtn->show();
    m_backgroundTrans = backgroundTrans;
    // Only the first call creates a view. When a view already exists, the url argument is not
    // used.
    if (!m_view) {
        QCefSetting setting;
        setting.setWindowlessFrameRate(60);
        m_view = web_dialog::createView(url, setting, kCustomPageId, m_webView);
        m_webView->layout()->addWidget(m_view);
    }
    setStyleSheet(backgroundTrans ? QString() : kFramedSheet);
    // With backgroundTrans true, the sheet is empty and the button is hidden. With false, the
    // framed sheet is set and the button stays visible.
    m_closeBtn->setVisible(!backgroundTrans);
}

void OpenFrameWebview::onCloseBtnClicked()
{
    close();
    // close() runs first. The view is then released and the pointer cleared, so the destructor and
    // the next loadUrl see no view.
    web_dialog::releaseView(m_view, kCustomPageId);
    m_view = nullptr;
}

void OpenFrameWebview::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    m_frame->setGeometry(0, 0, width(), height());
    // The host now covers the whole window, dropping the 3-pixel inset the constructor gave it.
    // The nav strip keeps its position and height and takes only the new width.
    m_webView->setGeometry(0, 0, width(), height());
    m_nav->setGeometry(m_nav->x(), m_nav->y(), width(), m_nav->height());
    m_closeBtn->move(0, 0);
}
