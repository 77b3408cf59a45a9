#pragma once

// The list under every download list. Its owners keep all their records in memory and make row widgets only for
// a window of them; the list reports when the user is at the end (sScrollBarMax) or the start (sScrollBarMin) of
// its scroll range, by the wheel or by holding the dragged slider there, and the owner then adds the next or the
// previous record's row. The list itself never adds or removes rows. GUI thread only.

#include <QListWidget>

class CustomScrollBar;

class DownloadBaseListWidget final : public QListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadBaseListWidget)

public:
    explicit DownloadBaseListWidget(QWidget *parent = nullptr);

    CustomScrollBar *customScrollBar() const { return m_scrollBar; }

signals:
    void sScrollBarMax();
    void sScrollBarMin();
    void sValueChanged(int value);

public slots:
    // The end test while the slider is dragged: at an end it reports and puts the value back to that end, so a row
    // the owner adds there does not move the view.
    void onScrollSliderMoving();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    CustomScrollBar *m_scrollBar;
};
