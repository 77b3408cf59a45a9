/*
 * Builds the notice form onto a dialog the caller supplies. A vertical layout holds one strip, and
 * the strip's row carries a 16x16 scaled icon and a left-aligned text label; sizes, margins and
 * sheets come from the NoticeLook. The dialog is then made frameless and translucent, the strip is
 * handed to ShellSurface::follow, and a single-shot child timer is started to close it. The caller
 * gets back the text label and fills it in.
 */
#include "dialogs/NoticeForm.h"

#include "widgets/ShellSurface.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

// The width is fixed at 194, and only the height comes from look.height. The dialog must not have
// a layout yet, because a QVBoxLayout is installed on it. The strip's top and bottom margins are
// 2, while its left and right margins come from the look.
QLabel *buildNoticeForm(QDialog *dialog, const NoticeLook &look, int timeoutMs)
{
    dialog->setObjectName(QLatin1String(look.objectName));
    dialog->resize(194, look.height);
    auto *layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *strip = new QWidget(dialog);
    strip->setObjectName(QStringLiteral("widget_2"));
    strip->setStyleSheet(look.background);
    auto *row = new QHBoxLayout(strip);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(look.spacing);
    row->setContentsMargins(look.left, 2, look.right, 2);
    auto *icon = new QLabel(strip);
    icon->setObjectName(QStringLiteral("msgText_2"));
    icon->setMaximumSize(16, 16);
    icon->setStyleSheet(look.iconSheet);
    icon->setPixmap(QPixmap(look.iconPath));
    icon->setScaledContents(true);
    icon->setAlignment(Qt::AlignCenter);
    icon->setWordWrap(true);
    auto *text = new QLabel(strip);
    text->setObjectName(QStringLiteral("msgText"));
    text->setStyleSheet(look.textSheet);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(icon);
    row->addWidget(text);
    layout->addWidget(strip);

    // The main window leaves its mask layer off while a notice is up, although the notice is modal.
    dialog->setProperty("m_bNoUseMaskLayer", QStringLiteral("true"));
    // The flag is OR-ed into the dialog's existing flags so they are kept. Changing flags hides a
    // widget, so this runs before the caller shows it.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    ShellSurface::follow(dialog, strip);
    // Nothing keeps a closed notice; the timer is its child, so it never fires on a notice that is gone.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *timer = new QTimer(dialog);
    timer->setObjectName(QStringLiteral("closeTimer"));
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, dialog, &QWidget::close);
    // A time-out of zero or below falls back to 2500 ms. For example, 0 closes the notice after
    // 2.5 s, and 4000 closes it after 4 s.
    timer->start(timeoutMs > 0 ? timeoutMs : 2500);
    return text;
}
