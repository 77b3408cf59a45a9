#pragma once

// The volume popup over the player bar's volume button: a vertical slider with the volume in percent, drawn as a
// white bubble with an arrow pointing down at the button. A child widget of the main window that hides itself when
// it loses the focus while the pointer is outside it.

#include <QDialog>

class QLabel;
class QSlider;

class VolumeWd final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VolumeWd)

public:
    explicit VolumeWd(QWidget *parent = nullptr);

    // The volume the popup shows, 0 to 100.
    int volume() const { return m_volume; }
    QSlider *slider() const { return m_slider; }

signals:
    void changeCurrentVolume(int val);

public slots:
    void onVolumeChanged(int value);
    void onNotifyHistoryVolume(int volume);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setVolumeText(int value);

    QSlider *m_slider;
    QLabel *m_label;
    int m_volume = 50;
};
