#pragma once

// A slider used as a seek bar: after every mouse release it reports the value under the pointer; the receiver
// decides whether to move the slider there.

#include <QSlider>

class LSlider : public QSlider
{
    Q_OBJECT

public:
    explicit LSlider(QWidget *parent = nullptr);
    explicit LSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    // maximum × x / width for a pointer at slider x, kept within minimum..maximum.
    int valueAtX(int x) const;

signals:
    void clickvValueChanged(int value);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
