/*
 * Builds the fixed 30-pixel heading row of an audio icon and the translated word "Audio", and
 * swaps in the new translation whenever the application language changes. The row holds no state
 * besides its text label, so it only needs a parent.
 */
#include "search/SearchListItemAudioWd.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

SearchListItemAudioWd::SearchListItemAudioWd(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchListItemAudioWd"));
    // Equal minimum and maximum heights pin the row at 30 pixels, whatever the layout it sits in
    // offers.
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
    // Drawn at 16x16 with scaled contents, so the @2x resource is shrunk to fit.
    icon->setPixmap(QPixmap(QStringLiteral(":/image/search_item_audio@2x.png")));
    row->addWidget(icon);
    m_text = new QLabel(tr("Audio"), widget);
    m_text->setObjectName(QStringLiteral("label_2"));
    m_text->setStyleSheet(QStringLiteral("font-size: 14px;\n\n\ncolor: #000000;"));
    row->addWidget(m_text);
    row->addStretch(1);
}

// Gives the label's current text, which is the translation in force since the last language
// change.
QString SearchListItemAudioWd::text() const
{
    return m_text->text();
}

void SearchListItemAudioWd::changeEvent(QEvent *event)
{
    // A language change is handled here and returned from, so QWidget::changeEvent never sees it;
    // every other event goes on to the base.
    if (event->type() == QEvent::LanguageChange) {
        m_text->setText(tr("Audio"));
        return;
    }
    QWidget::changeEvent(event);
}
