/*
 * Implements the helpers both guides share. The three colours are fixed strings, the same for
 * every caller.
 */
#include "mainwindow/HowToGuideFrame.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace HowToGuideFrame
{
void coverMainWindow(QWidget *guide)
{
    // Taking window() of the parent means a guide parented to any child widget still covers the
    // whole top-level window.
    const QWidget *main = guide->parentWidget() ? guide->parentWidget()->window() : nullptr;
    if (!main) {
        return;
    }
    guide->move(main->pos());
    guide->setFixedSize(main->width(), main->height() + 22);
}

void dim(QWidget *guide)
{
    QPainter painter(guide);
    painter.fillRect(guide->rect(), QColor(0, 0, 0, 127));
}

QString panelColor()
{
    return QStringLiteral("#F7FBFF");
}

QString buttonColor()
{
    return QStringLiteral("rgba(28, 141, 252, 1)");
}

QString buttonHoverColor()
{
    return QStringLiteral("rgba(28, 141, 252, 0.7)");
}
} // namespace HowToGuideFrame
