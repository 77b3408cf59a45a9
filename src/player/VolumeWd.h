#pragma once

// The volume popup: a slider from 0 to 100 that hides itself when it loses the focus.

#include <QWidget>

class QSlider;

class VolumeWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VolumeWd)

public:
    explicit VolumeWd(QWidget *parent = nullptr);

    int volume() const;

signals:
    void changeCurrentVolume(int volume);

public slots:
    void onNotifyHistoryVolume(int volume);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QSlider *m_slider;
};
