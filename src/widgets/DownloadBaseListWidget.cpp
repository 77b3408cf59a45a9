/*
 * Installs a CustomScrollBar as the vertical bar and checks on each wheel turn and each drag tick
 * whether its value stands at the maximum or the minimum. It then emits sScrollBarMax or
 * sScrollBarMin, and passes value changes on as sValueChanged.
 */
#include "widgets/DownloadBaseListWidget.h"

#include "widgets/CustomScrollBar.h"

#include <QWheelEvent>

DownloadBaseListWidget::DownloadBaseListWidget(QWidget *parent)
    : QListWidget(parent)
    , m_scrollBar(new CustomScrollBar(this))
{
    setVerticalScrollBar(m_scrollBar);
    connect(m_scrollBar, &CustomScrollBar::sSliderMoving, this, &DownloadBaseListWidget::onScrollSliderMoving);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &DownloadBaseListWidget::sValueChanged);
}

void DownloadBaseListWidget::wheelEvent(QWheelEvent *event)
{
    // The position before this turn scrolls decides, whatever the direction: the turn that first reaches the end
    // reports nothing, the next one does.
    QScrollBar *bar = verticalScrollBar();
    const int maximum = bar->maximum();
    const int minimum = bar->minimum();
    const int value = bar->value();
    // The maximum is tested first, so with an empty range (minimum equals maximum, e.g. 0 and 0)
    // only sScrollBarMax is sent.
    if (value == maximum) {
        emit sScrollBarMax();
    } else if (value == minimum) {
        emit sScrollBarMin();
    }
    QListWidget::wheelEvent(event);
}

void DownloadBaseListWidget::onScrollSliderMoving()
{
    QScrollBar *bar = verticalScrollBar();
    const int maximum = bar->maximum();
    const int minimum = bar->minimum();
    const int value = bar->value();
    if (value == maximum) {
        emit sScrollBarMax();
        bar->setValue(maximum);
    } else if (value == minimum) {
        emit sScrollBarMin();
        bar->setValue(minimum);
    }
}
