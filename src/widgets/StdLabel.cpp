/*
 * Reports every mouse release on the label as sClicked, after QLabel's own handling.
 */
#include "widgets/StdLabel.h"

StdLabel::StdLabel(QWidget *parent)
    : QLabel(parent)
{
}

void StdLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    emit sClicked();
}
