/*
 * A frameless, translucent frame holding a StdLoading spinner in a horizontal layout. It paints a
 * faint black tint over its whole area. The spinner starts in the constructor, and the window
 * title follows language changes.
 */
#include "widgets/LoadingWd.h"

#include "widgets/StdLoading.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

LoadingWd::LoadingWd(QWidget *parent)
    : QFrame(parent)
    , m_loading(new StdLoading(this))
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("LoadingWd"));
    }
    resize(263, 164);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_loading->setObjectName(QStringLiteral("loadingGif"));
    m_loading->setMaximumSize(48, 48);
    // With no spinner background, the tint shows around the spinner.
    m_loading->setStyleSheet(QStringLiteral("background-color: none;"));
    layout->addWidget(m_loading);
    retranslate();

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_loading->start();
}

void LoadingWd::retranslate()
{
    setWindowTitle(QCoreApplication::translate("LoadingWd", "Loading"));
}

void LoadingWd::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // An alpha of 20 out of 255 gives only a light dimming.
    painter.setBrush(QColor(0, 0, 0, 20));
    // The outline of the default pen lies just outside the widget, so no border shows.
    painter.drawRect(QRect(QPoint(-1, -1), QPoint(width() - 1, height() - 1)));
}

void LoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Language changes only update the title and are not passed on; other changes go to
        // QWidget::changeEvent.
        return;
    }
    QWidget::changeEvent(event);
}
