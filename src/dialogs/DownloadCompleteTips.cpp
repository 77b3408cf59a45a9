/*
 * Builds a frameless, translucent tool window that holds a fixed 320x76 card inset 11 px on every
 * side, and places it at the top-right of the primary screen. keepClearOf re-places the window
 * through the static clearPosition, which depends only on its arguments. The close button, "Click
 * to check" and a 5000 ms single-shot timer all end in close(), and WA_DeleteOnClose then deletes
 * the window. "Click to check" also emits sCheck and asks Pages for the Downloaded page.
 */
#include "dialogs/DownloadCompleteTips.h"

#include "config/EditionSettings.h"
#include "widgets/Pages.h"
#include "widgets/ShellSurface.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace
{
// The transparent margin around the visible card.
constexpr int kCardInset = 11;
} // namespace

DownloadCompleteTips::DownloadCompleteTips(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DownloadCompleteTips"));
    // 338 = 320 + 2 × 11 and 94 = 76 + 2 × 11: the window is the card plus the transparent inset
    // on each side.
    resize(338, 94);
    setStyleSheet(QStringLiteral("QWidget#background\n{\nbackground-color: #fff;\nborder:1px solid rgba(0, 0, 0, "
                                 "0.1);\nborder-radius: 5px;\n}\n\nQPushButton#closeBtn\n{\nborder: 0;\n}\n\nQLabel#"
                                 "complete\n{\nfont-size:14px;\n\ncolor:rgba(0,0,0,0.5);\n}"));
    setWindowTitle(tr("Download complete"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(kCardInset, kCardInset, kCardInset, kCardInset);
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("background"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setFixedSize(320, 76);
    layout->addWidget(card);
    auto *icon = new QLabel(card);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(20, 20, 36, 36);
    auto *complete = new QLabel(tr("File download completed."), card);
    complete->setObjectName(QStringLiteral("complete"));
    complete->setGeometry(70, 21, 231, 16);
    m_closeBtn = new QPushButton(card);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setGeometry(300, 2, 16, 16);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/download_tips_close.png")));
    m_closeBtn->setIconSize(QSize(8, 8));
    m_checkBtn = new QPushButton(tr("Click to check >"), card);
    m_checkBtn->setObjectName(QStringLiteral("downloadcompletetips_checkBtn"));
    m_checkBtn->setGeometry(70, 42, 221, 16);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Uses width() after the resize above, so x = right edge − 338, at the top of the available
    // area.
    move(available.right() - width(), available.top());
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, findChild<QWidget *>(QStringLiteral("background")));
    // Its opener shows it and forgets it; closing is its end, and the timer below goes with it.
    setAttribute(Qt::WA_DeleteOnClose);

    m_checkBtn->setStyleSheet(QStringLiteral("border: 0; color: %1; font-size:12px; font-weight:400;")
                                  .arg(QStringLiteral("rgba(28, 141, 252, 1)")));
    connect(m_closeBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCloseClicked);
    connect(m_checkBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCheckClicked);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(EditionSettings::productKey())));

    // The timer is a child of the dialog, so it is deleted with it. Its timeout calls close()
    // rather than deleting, and close() then leads to deletion.
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("closeTimer"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &QWidget::close);
    timer->start(5000);
}

void DownloadCompleteTips::keepClearOf(const QRect &window, const QRect &quiet)
{
    // Reads the available area again on each call, so a changed screen layout is taken into
    // account.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    move(clearPosition(available, size(), kCardInset, window, quiet));
}

QPoint DownloadCompleteTips::clearPosition(
    const QRect &available, const QSize &size, int inset, const QRect &window, const QRect &quiet)
{
    // Corners are tried clockwise from the top-right: top-right, bottom-right, bottom-left,
    // top-left. QRect::bottom() is top + height − 1, hence the +1. For an area 1040 high starting
    // at y 0, the bottom row is 1039 and the notice's y = 1040 − 94 = 946.
    const QPoint corners[] = {
        {available.right() - size.width(), available.top()},
        {available.right() - size.width(), available.bottom() + 1 - size.height()},
        {available.left(), available.bottom() + 1 - size.height()},
        {available.left(), available.top()},
    };
    for (const QPoint &corner : corners) {
        // Only the visible card is tested against the window. An overlap with the transparent
        // margin alone still counts as free.
        const QRect card = QRect(corner, size).adjusted(inset, inset, -inset, -inset);
        // An empty window rectangle leaves nothing to avoid, so the top-right corner is returned.
        if (window.isEmpty() || !card.intersects(window)) {
            return corner;
        }
    }
    // The part of that area on the screen: a window larger than the screen reaches past its edges.
    const QRect shown = quiet.intersected(available);
    if (shown.isEmpty()) {
        // When the quiet area does not reach the screen at all, the notice falls back to the
        // top-right corner.
        return corners[0];
    }
    // The notice's bottom edge is aligned with the bottom row of the visible quiet area, at its
    // left edge.
    return {shown.left(), shown.bottom() + 1 - size.height()};
}

void DownloadCompleteTips::onCloseClicked()
{
    close();
}

void DownloadCompleteTips::onCheckClicked()
{
    // Emits before switching the page and closing, while the notice still exists.
    emit sCheck();
    Pages::Instance()->gotoDownloaded();
    close();
}
