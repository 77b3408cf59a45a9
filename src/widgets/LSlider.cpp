#include "widgets/LSlider.h"

#include <QCursor>

LSlider::LSlider(QWidget *parent)
    : QSlider(parent)
{
}

LSlider::LSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
}

int LSlider::valueAtX(int x) const
{
    if (width() <= 0) {
        return minimum();
    }
    const int value = int(double(maximum()) * (double(x) / double(width())));
    // A release beside the slider must not seek before the start or past the end.
    return qBound(minimum(), value, maximum());
}

void LSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    emit clickvValueChanged(valueAtX(mapFromGlobal(QCursor::pos()).x()));
}
