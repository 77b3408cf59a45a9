/*
 * A frameless, translucent dialog whose central widget draws a 20-pixel shadow image around a
 * caption label (logo, close button) and a white main frame that subclasses fill. With
 * customFrame, the content keeps a 20-pixel margin inside the shadow. The window can then be
 * dragged by its top band, resized from its edges and maximised by double-click, and it follows
 * compositing changes through ShellSurface and applyShadow. The size helpers add the band and the
 * caption to the frame's size, then centre the window on its parent or the first screen. Mouse
 * state (m_resizing, m_dragging and their press data) is set on press, used on move, and cleared
 * on release or focus loss.
 */
#include "dialogs/BaseDialog.h"

#include "widgets/ShellSurface.h"
#include "widgets/WidgetsLog.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace
{
// One width used for the shadow border, the custom-frame content margins, and the resize and drag
// bands.
constexpr int kBand = 20;
} // namespace

BaseDialog::BaseDialog(QWidget *parent, bool customFrame)
    : QDialog(parent)
    , m_pMainFrame(nullptr)
    , m_centralWidget(new QWidget(this))
    , m_contentLayout(nullptr)
    , m_captionLabel(nullptr)
    , m_captionLogo(nullptr)
    , m_captionCloseBtn(nullptr)
    , m_customFrame(customFrame)
{
    // Frameless and translucent together let the transparent parts of the border image show what
    // lies behind the window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_centralWidget->setObjectName(QStringLiteral("mainCentralWidget"));
    outer->addWidget(m_centralWidget);
    // The border-image is sliced 20 pixels from each side, matching the 20-pixel border width, so
    // the shadow only stretches along the edges.
    setStyleSheet(QStringLiteral("QWidget#mainCentralWidget{border-width: %1px; border-image: "
                                 "url(:/image/main_window_shadow.png) %1; }")
                      .arg(kBand));

    m_contentLayout = new QVBoxLayout(m_centralWidget);
    m_contentLayout->setSpacing(0);
    // With a custom frame, the caption and frame sit inside the shadow band; without one, they
    // reach the window's edge.
    const int margin = m_customFrame ? kBand : 0;
    m_contentLayout->setContentsMargins(margin, margin, margin, margin);

    const int h = m_captionHeight;
    m_captionLabel = new QLabel(m_centralWidget);
    m_captionLabel->setObjectName(QStringLiteral("mainCaptionTitle"));
    m_captionLabel->setMinimumSize(0, h);
    m_captionLabel->setMaximumSize(16777215, h);
    // The indent keeps caption text to the right of the logo, which is two thirds of the height.
    // With h = 30 the logo is at most 20 by 20 and the text starts 36 pixels in.
    m_captionLabel->setIndent(2 * h / 3 + 16);
    auto *captionRow = new QHBoxLayout(m_captionLabel);
    captionRow->setContentsMargins(10, 0, 6, 0);
    captionRow->setSpacing(0);
    m_captionLogo = new QLabel(m_captionLabel);
    m_captionLogo->setPixmap(QPixmap(QStringLiteral(":/image/logo@2x.png")));
    m_captionLogo->setScaledContents(true);
    m_captionLogo->setMaximumSize(2 * h / 3, 2 * h / 3);
    m_captionCloseBtn = new QPushButton(m_captionLabel);
    m_captionCloseBtn->setObjectName(QStringLiteral("mainCaptionCloseBtn"));
    m_captionCloseBtn->setMaximumSize(2 * h / 3, 2 * h / 3);
    m_captionCloseBtn->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_captionCloseBtn->setStyleSheet(
        QStringLiteral("QPushButton#mainCaptionCloseBtn { border: 0; background-color: rgba(255, 255, 255, 0);}"
                       "QPushButton#mainCaptionCloseBtn:hover { background-color: rgb(255, 0, 0);}"));
    captionRow->addWidget(m_captionLogo);
    captionRow->addStretch();
    captionRow->addWidget(m_captionCloseBtn);
    connect(m_captionCloseBtn, &QPushButton::clicked, this, &BaseDialog::onCaptionCloseBtnClick);
    m_contentLayout->addWidget(m_captionLabel);

    m_pMainFrame = new QFrame(m_centralWidget);
    m_pMainFrame->setObjectName(QStringLiteral("baseMainFrame"));
    m_pMainFrame->setFrameShape(QFrame::NoFrame);
    m_contentLayout->addWidget(m_pMainFrame);
    // Appended, not replaced, so the shadow rule set above stays in force.
    setStyleSheet(styleSheet() + QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }"));

    if (m_customFrame) {
        // Without a compositing manager the window keeps only its content (caption and frame), square and opaque.
        ShellSurface::follow(this, m_pMainFrame, [this] {
            // The lambda reads m_captionShown each time it runs, so the caption is included or
            // left out according to its state at that call.
            QRect part(m_pMainFrame->mapTo(this, QPoint(0, 0)), m_pMainFrame->size());
            if (m_captionShown) {
                part = part.united(QRect(m_captionLabel->mapTo(this, QPoint(0, 0)), m_captionLabel->size()));
            }
            return part;
        });
        // Each change of compositing state runs applyShadow again, which adds or removes the
        // effect.
        connect(ShellSurface::watcher(), &ShellSurface::compositedChanged, this, &BaseDialog::applyShadow);
    }
}

void BaseDialog::useFrameSize()
{
    // The caption's measured height is used here. For a 300 by 200 frame with a custom frame and a
    // 30-pixel caption, the window becomes 340 by 270.
    const int band = m_customFrame ? 2 * kBand : 0;
    const int caption = m_captionShown ? m_captionLabel->height() : 0;
    setGeometry(QRect(pos(), QSize(m_pMainFrame->width() + band, m_pMainFrame->height() + band + caption)));
    centerWindow(false);
}

void BaseDialog::centerWindow(bool screen)
{
    QWidget *parent = parentWidget();
    // Without a parent, or when asked, the window is centred using the first screen's width and
    // height, counted from 0,0. Otherwise it is centred over the parent in global coordinates.
    if (!parent || screen) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        const QRect desktop = screens.isEmpty() ? QRect() : screens.first()->geometry();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
        return;
    }
    const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
    move(origin.x() + (parent->width() - width()) / 2, origin.y() + (parent->height() - height()) / 2);
}

// The main frame's rectangle: band pixels in from the window's top-left, at the frame's size, with
// no caption height added.
QRect BaseDialog::frameGeometry() const
{
    const int band = m_customFrame ? kBand : 0;
    return QRect(pos() + QPoint(band, band), m_pMainFrame->size());
}

void BaseDialog::setWindowSize(int width, int height)
{
    // Takes the frame's size and uses the stored caption height rather than the label's. 400 by
    // 300 with a 30-pixel caption and the band gives 440 by 370, placed at 0,0 and then centred.
    const int caption = m_captionShown ? m_captionHeight : 0;
    const int band = m_customFrame ? 2 * kBand : 0;
    setGeometry(0, 0, width + band, height + caption + band);
    centerWindow(false);
}

void BaseDialog::enableStretch(bool enable)
{
    // Mouse tracking delivers move events without a pressed button, so the cursor can change over
    // the edges. Only widgets that exist now get it; children added later do not.
    m_resizeEnabled = enable;
    setAttribute(Qt::WA_MouseTracking, enable);
    const QList<QWidget *> descendants = findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        widget->setAttribute(Qt::WA_MouseTracking, enable);
    }
}

void BaseDialog::enableCaptionCanMove(bool enable)
{
    m_moveEnabled = enable;
}

void BaseDialog::enableCaptionCanDBClick(bool enable)
{
    m_doubleClickEnabled = enable;
}

void BaseDialog::setCaptionHeight(int height)
{
    m_captionHeight = height;
    // While the caption is hidden only the number is kept. It still sets the drag and double-click
    // band in the mouse handlers, but the labels are not resized when the caption is shown again.
    if (!m_captionShown) {
        return;
    }
    const int h = height;
    m_captionLabel->setMinimumSize(0, h);
    m_captionLabel->setMaximumSize(16777215, h);
    m_captionLabel->setIndent(2 * h / 3 + 16);
    // With h = 36 the logo and button become 24 by 24 and the close icon 12 by 12.
    m_captionLogo->setMinimumSize(2 * h / 3, 2 * h / 3);
    m_captionLogo->setMaximumSize(2 * h / 3, 2 * h / 3);
    m_captionCloseBtn->setIcon(QIcon(QStringLiteral(":/image/close.png")));
    m_captionCloseBtn->setIconSize(QSize(h / 3, h / 3));
    m_captionCloseBtn->setMinimumSize(2 * h / 3, 2 * h / 3);
    m_captionCloseBtn->setMaximumSize(2 * h / 3, 2 * h / 3);
}

void BaseDialog::setCaptionText(const QString &text)
{
    m_captionLabel->setText(text);
}

void BaseDialog::showCaption(bool show)
{
    // The flag decides whether useFrameSize, setWindowSize, setBorderRadius and the ShellSurface
    // shape count the caption.
    m_captionShown = show;
    m_captionLabel->setVisible(show);
}

void BaseDialog::setBorderRadius(int radius)
{
    m_centralWidget->setAttribute(Qt::WA_TranslucentBackground);
    QString sheet = styleSheet();
    if (m_captionShown) {
        // With a caption, the frame rounds only its bottom corners and the caption its top ones,
        // so together they form one rounded shape. Each call appends more rules, and the later
        // ones win.
        sheet += QStringLiteral(
            "QFrame#baseMainFrame{ border-bottom-left-radius: %1px; border-bottom-right-radius: %1px; } ")
                     .arg(radius);
        m_captionLabel->setStyleSheet(m_captionLabel->styleSheet()
            + QStringLiteral(
                "QLabel#mainCaptionTitle { border-top-left-radius: %1px; border-top-right-radius: %1px; } ")
                  .arg(radius));
    } else {
        sheet += QStringLiteral("QFrame#baseMainFrame{ border-radius: %1px;}").arg(radius);
    }
    m_centralWidget->setStyleSheet(sheet);
    // The shadow is only ever added once a radius has been set; applyShadow checks this flag.
    m_rounded = true;
    applyShadow();
}

void BaseDialog::applyShadow()
{
    if (!m_customFrame || !m_rounded) {
        return;
    }
    // Without a compositing manager the window is cut to its content: a shadow would have nowhere to fall, and an
    // effect on the whole window shifts what it draws against that cut.
    if (!ShellSurface::composited()) {
        setGraphicsEffect(nullptr);
        return;
    }
    // Keeps an existing drop shadow, so repeated compositing signals do not replace it over and
    // over.
    if (qobject_cast<QGraphicsDropShadowEffect *>(graphicsEffect())) {
        return;
    }
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(200, 200, 200));
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);
}

void BaseDialog::setMaskLayer(bool show, bool transparent)
{
    // The layer is created once and reused. It is sized to the dialog each time it is shown, so a
    // later resize leaves it at its old size until the next call.
    if (!m_maskLayer) {
        m_maskLayer = new QWidget(m_centralWidget);
        m_maskLayer->setObjectName(QStringLiteral("maskLayer"));
        m_maskLayer->setAttribute(Qt::WA_StyledBackground);
    }
    if (!show) {
        m_maskLayer->setVisible(false);
        return;
    }
    m_maskLayer->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, %1); border-radius: %2px;")
                                   .arg(transparent ? QStringLiteral("0") : QStringLiteral("0.5"))
                                   .arg(0));
    m_maskLayer->move(0, 0);
    m_maskLayer->setFixedSize(size());
    m_maskLayer->raise();
    m_maskLayer->setVisible(true);
}

void BaseDialog::setShadowEffect(QWidget *widget, double value)
{
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(20);
    // The shadow opacity maps 0 to 1 onto alpha; 0.3 gives 76. A value outside 0 to 1 gives a
    // default QColor instead.
    const int alpha = int(value * 255);
    shadow->setColor(alpha >= 0 && alpha <= 255 ? QColor(0, 0, 0, alpha) : QColor());
    shadow->setOffset(0, 4);
    widget->setGraphicsEffect(shadow);
}

void BaseDialog::maximizedOrNormalWindow()
{
    // Restoring puts the band margins back before showNormal. Maximising drops them first, so the
    // content fills the screen without a shadow edge.
    if (isMaximized()) {
        const int margin = m_customFrame ? kBand : 0;
        m_contentLayout->setContentsMargins(margin, margin, margin, margin);
        showNormal();
        emit windowShowState(false);
        return;
    }
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    showMaximized();
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    // The geometry is set after showMaximized to the available area of the screen under the
    // cursor, or the primary screen if there is none.
    setGeometry(screen->availableGeometry());
    emit windowShowState(true);
}

void BaseDialog::minimizedWindow()
{
    showMinimized();
}

void BaseDialog::onCaptionCloseBtnClick()
{
    close();
}

int BaseDialog::edgesAt(const QPoint &p) const
{
    // The result is a bit mask: 1 right, 2 bottom, 4 left, 8 top, with corners as sums (3, 12, 9,
    // 6) that resizedGeometry tests bit by bit. For a window spanning x 0 to 499, a press at x 490
    // lies past 479 and counts as right.
    const QRect g = geometry();
    const bool right = p.x() > g.right() - kBand;
    const bool left = p.x() < g.left() + kBand;
    const bool bottom = p.y() > g.bottom() - kBand;
    const bool top = p.y() < g.top() + kBand;
    if (right && bottom) {
        return 3;
    }
    if (left && top) {
        return 12;
    }
    if (right && top) {
        return 9;
    }
    if (left && bottom) {
        return 6;
    }
    if (right) {
        return 1;
    }
    if (left) {
        return 4;
    }
    if (top) {
        return 8;
    }
    if (bottom) {
        return 2;
    }
    return 0;
}

void BaseDialog::updateCursor(const QPoint &p)
{
    const QRect g = geometry();
    const int x1 = g.left();
    const int y1 = g.top();
    const int x2 = g.right();
    const int y2 = g.bottom();
    // The side bands for the cursor are narrower than the 20-pixel press bands; corners use 20.
    if ((p.x() > x2 - kBand && p.y() > y2 - kBand) || (p.x() < x1 + kBand && p.y() < y1 + kBand)) {
        setCursor(Qt::SizeFDiagCursor);
    } else if ((p.x() > x2 - kBand && p.y() < y1 + kBand) || (p.x() < x1 + kBand && p.y() > y2 - kBand)) {
        setCursor(Qt::SizeBDiagCursor);
    } else if (p.x() > x2 - 15) {
        setCursor(Qt::SizeHorCursor);
    } else if (p.y() > y2 - 15) {
        setCursor(Qt::SizeVerCursor);
    } else if (p.x() < x1 + 12) {
        setCursor(Qt::SizeHorCursor);
    } else if (p.y() < y1 + 12) {
        setCursor(Qt::SizeVerCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

QRect BaseDialog::resizedGeometry(const QRect &start, const QPoint &delta, int edges, const QSize &frameMinimum)
{
    int x1 = start.left();
    int y1 = start.top();
    int x2 = start.right();
    int y2 = start.bottom();
    // The right and bottom edges follow the pointer with no limit. Only the left and top edges are
    // clamped to keep the frame's minimum size plus both bands.
    if (edges & 1) {
        x2 += delta.x();
    }
    if (edges & 2) {
        y2 += delta.y();
    }
    if (edges & 4) {
        x1 = start.left() + delta.x();
        if (x2 - x1 + 1 < frameMinimum.width() + 2 * kBand) {
            // For x1 = 100, x2 = 499, a frame minimum of 200 and a delta of +250: x1 becomes 350,
            // width 150 < 240, so x1 = 499 − 200 − 39 = 260 and the width is 240.
            x1 = x2 - frameMinimum.width() - (2 * kBand - 1);
        }
    }
    if (edges & 8) {
        y1 = start.top() + delta.y();
        if (y2 - y1 + 1 < frameMinimum.height() + 2 * kBand) {
            y1 = y2 - frameMinimum.height() - (2 * kBand - 1);
        }
    }
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

QPoint BaseDialog::clampedDragPosition(QPoint n, int availableBottom, int screensWidth)
{
    // Keeps at least 50 pixels of the window above the available bottom and left of the summed
    // screen width. A top at or above -50 is set back to -40. For a bottom of 1039, y 1010 becomes
    // 989.
    if (n.y() + 50 > availableBottom) {
        n.setY(availableBottom - 50);
    }
    if (n.x() + 50 >= screensWidth) {
        n.setX(screensWidth - 50);
    }
    if (n.y() <= -50) {
        n.setY(-40);
    }
    return n;
}

void BaseDialog::mousePressEvent(QMouseEvent *event)
{
    if (!m_customFrame) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Global coordinates, because edgesAt compares against geometry(), which is in screen terms
    // for a top-level window.
    const QPoint p = event->globalPos();
    if (m_resizeEnabled && event->button() == Qt::LeftButton) {
        const int edges = edgesAt(p);
        if (edges != 0) {
            m_resizing = true;
            m_resizeEdges = edges;
            m_pressPoint = p;
            m_pressGeometry = geometry();
        }
    }
    // A resize press never also starts a drag. Drags start only in the top band (caption height
    // plus 20) in window coordinates, and never while maximised.
    if (!m_resizing && !isMaximized() && m_moveEnabled && event->button() == Qt::LeftButton
        && event->pos().y() < m_captionHeight + kBand) {
        m_dragging = true;
        m_dragOffset = p - pos();
    }
    QWidget::mousePressEvent(event);
}

void BaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_customFrame) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint p = event->globalPos();
    if (m_resizeEnabled && !isMaximized()) {
        updateCursor(p);
        if (m_resizing && m_resizeEdges != 0) {
            // Each move applies the total delta since the press to the geometry saved at the
            // press, so small errors do not add up across events.
            setGeometry(resizedGeometry(m_pressGeometry, p - m_pressPoint, m_resizeEdges, m_pMainFrame->minimumSize()));
        }
    }
    if (m_moveEnabled && m_dragging) {
        int screensWidth = 0;
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (const QScreen *screen : screens) {
            screensWidth += screen->geometry().width();
        }
        const int availableBottom = QGuiApplication::primaryScreen()->availableGeometry().bottom();
        const QPoint n = clampedDragPosition(p - m_dragOffset, availableBottom, screensWidth);
        move(n);
        // The window system may place the window elsewhere; keep the grip point under the pointer.
        m_dragOffset += n - pos();
    }
    QWidget::mouseMoveEvent(event);
}

void BaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Release always ends both gestures, whatever the button or position.
    m_dragging = false;
    m_resizing = false;
    QWidget::mouseReleaseEvent(event);
}

void BaseDialog::focusOutEvent(QFocusEvent *event)
{
    // Losing focus mid-gesture also ends it, so a release that arrives elsewhere cannot leave the
    // window still following the pointer.
    m_dragging = false;
    m_resizing = false;
    QWidget::focusOutEvent(event);
}

void BaseDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_customFrame || !m_doubleClickEnabled) {
        return;
    }
    // When maximised the margins are gone, so the band is just the caption height; otherwise the
    // 20-pixel shadow band is added.
    const int band = isMaximized() ? m_captionHeight : m_captionHeight + kBand;
    if (event->pos().y() < band) {
        maximizedOrNormalWindow();
    }
}

void BaseDialog::keyPressEvent(QKeyEvent *event)
{
    // With dialog keys off, Escape, Return and Enter are swallowed, so QDialog's own handling
    // (Escape rejects) never sees them.
    if (!m_bEnableDialogKeys) {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void BaseDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    qCDebug(lcWidgets) << "BaseDialog::resizeEvent";
}
