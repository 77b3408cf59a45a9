#pragma once

// A translucent overlay that tints the area it covers and shows a running spinner in its middle; owners give it
// the geometry of the area to dim and show it while they wait.

#include <QFrame>

class StdLoading;

class LoadingWd : public QFrame
{
    Q_OBJECT

public:
    explicit LoadingWd(QWidget *parent = nullptr);

    StdLoading *spinner() const { return m_loading; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    StdLoading *m_loading;
};
