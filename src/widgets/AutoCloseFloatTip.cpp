/*
 * Creates dark floating tips parented to the top-level widget named MainWindow. Each tip closes
 * itself through its own 3000 ms timer and is deleted on close. The static show functions first
 * read and raise a per-kind counter in Config. They then build a tip, store it in that kind's
 * guarded pointer, set its text, place its triangle and move it to the given point. The close
 * functions close the stored tip and empty its pointer.
 */
#include "widgets/AutoCloseFloatTip.h"

#include "common/TextFormat.h"
#include "data/Config.h"
#include "widgets/ShellSurface.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Guarded pointers turn null on their own once a tip deletes itself after closing, so a stale tip
// is never touched.
QPointer<AutoCloseFloatTip> msgBoxParseDownloadTooltip;
QPointer<AutoCloseFloatTip> msgBoxHowToDownloadTooltip;
QPointer<AutoCloseFloatTip> msgBoxBatchDownloadTooltip;

// The tips belong to the main window, found by its object name: the shared controls sit below the main window and
// do not include it.
QWidget *mainWindowWidget()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("MainWindow")) {
            return widget;
        }
    }
    return nullptr;
}

void closeTip(QPointer<AutoCloseFloatTip> &tip)
{
    if (tip) {
        tip->close();
    }
    // Cleared here as well, because close only schedules the deletion. The accessor then returns
    // null at once.
    tip.clear();
}
} // namespace

AutoCloseFloatTip::AutoCloseFloatTip(QWidget *parent)
    : QDialog(parent)
    , m_triangle(new QLabel(this))
    , m_msgText(nullptr)
{
    setObjectName(QStringLiteral("AutoCloseFloatTip"));
    setMinimumSize(0, 40);
    setWindowTitle(tr("Message"));
    m_triangle->setObjectName(QStringLiteral("triWidgetMid"));
    // A starting place only: setMsgText and the show functions move it.
    m_triangle->setGeometry(240, 30, 14, 10);
    m_triangle->setPixmap(QPixmap(QStringLiteral(":/image/tooltip_tri_icon.png")));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bubble = new QWidget(this);
    bubble->setObjectName(QStringLiteral("widget_2"));
    bubble->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0.8);\nborder-radius: 8px;"));
    auto *row = new QHBoxLayout(bubble);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(11);
    row->setContentsMargins(14, 4, 14, 4);
    m_msgText = new QLabel(bubble);
    m_msgText->setObjectName(QStringLiteral("msgText"));
    m_msgText->setStyleSheet(QStringLiteral(
        "border: 0;\nbackground: none;\nfont-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: #FFFFFF;"));
    m_msgText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_msgText->setText(tr("Click here to select multiple items you want to download."));
    row->addWidget(m_msgText);
    layout->addWidget(bubble);
    // The room in which the triangle hangs below the bubble.
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    // The triangle was created before the bubble, so without this it would be drawn under it.
    m_triangle->raise();

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(this, findChild<QWidget *>(QStringLiteral("widget_2")));
    // Nothing keeps a closed tip: it goes with its close, and its timer with it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &QWidget::close);
    // The count starts at construction, not at show(), so a tip shown late gets less than 3000 ms.
    timer->start(3000);
}

void AutoCloseFloatTip::setMsgText(const QString &text)
{
    m_msgText->setText(text);
    // The width the new text gives the tip, not the size it had before, centres the triangle under the bubble.
    adjustSize();
    // 7 is half the triangle's 14 px width, so a 300 px wide tip puts the triangle at x 143.
    m_triangle->move(width() / 2 - 7, 30);
}

AutoCloseFloatTip *AutoCloseFloatTip::newTip()
{
    // With no MainWindow among the top-level widgets the parent is null, and the tip becomes its
    // own top-level window.
    return new AutoCloseFloatTip(mainWindowWidget());
}

AutoCloseFloatTip *AutoCloseFloatTip::parseDownloadTip()
{
    return msgBoxParseDownloadTooltip.data();
}

AutoCloseFloatTip *AutoCloseFloatTip::howToDownloadTip()
{
    return msgBoxHowToDownloadTooltip.data();
}

void AutoCloseFloatTip::showParseDownloadToolTip(const QPoint &point)
{
    const int shown = Config::Instance()->getFirstShowParseDownloadTooltip();
    // A counter of 0 shows the tip and stores 1. Any later call returns here, so the tip shows
    // once.
    if (shown > 0) {
        return;
    }
    Config::Instance()->setFirstShowParseDownloadTooltip(shown + 1);
    closeTip(msgBoxParseDownloadTooltip);
    AutoCloseFloatTip *tip = newTip();
    msgBoxParseDownloadTooltip = tip;
    tip->setMsgText(tr("Download Hi-Res audio or HD video here."));
    // The triangle is 20 px from the tip's left edge and the tip starts 20 px left of the point,
    // so the triangle's left edge lands on the point.
    tip->m_triangle->move(20, 30);
    tip->move(point.x() - 20, point.y());
    tip->show();
}

void AutoCloseFloatTip::closeParseDownloadToolTip()
{
    closeTip(msgBoxParseDownloadTooltip);
}

void AutoCloseFloatTip::showHowToDownloadToolTip(const QPoint &point)
{
    const int shown = Config::Instance()->getFirstShowHowtoDownloadTooltip();
    // Counts 0 and 1 pass, so the tip appears on two calls and never after.
    if (shown > 1) {
        return;
    }
    Config::Instance()->setFirstShowHowtoDownloadTooltip(shown + 1);
    // The earlier how-to tip is not closed: the pointer just moves to the new one.
    AutoCloseFloatTip *tip = newTip();
    msgBoxHowToDownloadTooltip = tip;
    const QString text = tr("Learn how to download directly with the web browser.");
    tip->setMsgText(text);
    const int w = format_text_width(text, tip->m_msgText->font());
    tip->m_triangle->move(w, 30);
    // The triangle sits at the text width w and the tip shifts left by w + 20. For w 250 and a
    // point at x 800, the tip starts at 530 and the triangle's left edge at 780, 20 px left of the
    // point.
    tip->move(point.x() - w - 20, point.y());
    tip->show();
}

void AutoCloseFloatTip::closeHowToDownloadToolTip()
{
    closeTip(msgBoxHowToDownloadTooltip);
}

void AutoCloseFloatTip::closeBatchDownloadToolTip()
{
    closeTip(msgBoxBatchDownloadTooltip);
}

void AutoCloseFloatTip::showToolTip(const QPoint &point, const QString &text)
{
    // No pointer keeps this tip, so no close function reaches it and only its timer or a direct
    // close ends it. The point becomes the tip's top-left corner.
    AutoCloseFloatTip *tip = newTip();
    tip->setMsgText(text);
    tip->move(point);
    tip->show();
}
