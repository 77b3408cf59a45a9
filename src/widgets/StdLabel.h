#pragma once

// A label that can be clicked (links and text buttons): any mouse release over it reports sClicked.

#include <QLabel>

class StdLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StdLabel(QWidget *parent = nullptr);

signals:
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
