/*
 * Builds the heading row in code. It is fixed at 30 pixels high and holds a 16-pixel video icon
 * and a translated "Video" label. The label is translated again on every language change.
 */
#include "search/SearchListItemVideoWd.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

SearchListItemVideoWd::SearchListItemVideoWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListItemVideoWd"));
    setMinimumHeight(30);
    setMaximumHeight(30);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    outer->addWidget(widget);
    auto *row = new QHBoxLayout(widget);
    row->setSpacing(7);
    row->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(widget);
    icon->setObjectName(QStringLiteral("label"));
    icon->setFixedSize(16, 16);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/image/search_item_video@2x.png")));
    row->addWidget(icon);
    m_text = new QLabel(tr("Video"), widget);
    m_text->setObjectName(QStringLiteral("label_2"));
    m_text->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: #000000;"));
    row->addWidget(m_text);
    row->addStretch(1);
}

QString SearchListItemVideoWd::text() const
{
    return m_text->text();
}

void SearchListItemVideoWd::changeEvent(QEvent *event)
{
    // A language change is fully handled here and is not passed on to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        m_text->setText(tr("Video"));
        return;
    }
    QWidget::changeEvent(event);
}
