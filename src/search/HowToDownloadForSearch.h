#pragma once

// The one-click download tip of the search page: a transparent overlay over the whole page holding a bubble that
// points at the first row's quick-download button and names the format and quality a one-click download uses.
// "OK, I see." and "Settings" both dismiss it for good (the first-time setting); "Settings" also asks the page to
// open the download settings. The overlay swallows key presses while shown. GUI thread only.

#include <QFrame>

class QLabel;
class QPushButton;
class StdLabel;

class HowToDownloadForSearch final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HowToDownloadForSearch)

public:
    explicit HowToDownloadForSearch(QWidget *parent = nullptr);

    // Moves the bubble; the point is in the coordinates of the overlay's inner area (11 px inside the overlay).
    void moved(QPoint point);
    void tipLabelText();
    QString tipText() const;
    QWidget *bubble() const { return m_bubble; }

signals:
    void sOpenSettings();

public slots:
    void closeDialog();
    void gotoSettings();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    QWidget *m_background;
    QWidget *m_bubble;
    QLabel *m_tipLabel;
    StdLabel *m_close;
    QPushButton *m_gotoSettings;
};
