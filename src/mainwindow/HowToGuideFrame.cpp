#include "mainwindow/HowToGuideFrame.h"

#include "mainwindow/MainWindow.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace HowToGuideFrame
{
void coverMainWindow(QWidget *guide)
{
    if (!g_mainWindow) {
        return;
    }
    guide->move(g_mainWindow->pos());
    guide->setFixedSize(g_mainWindow->width(), g_mainWindow->height() + 22);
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
