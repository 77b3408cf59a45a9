#include "player/VolumeWd.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

VolumeWd::VolumeWd(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("VolumeWd"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(40, 120);
    auto *layout = new QVBoxLayout(this);
    m_slider->setRange(0, 100);
    m_slider->setValue(100);
    connect(m_slider, &QSlider::valueChanged, this, &VolumeWd::changeCurrentVolume);
    layout->addWidget(m_slider);
}

int VolumeWd::volume() const
{
    return m_slider->value();
}

void VolumeWd::onNotifyHistoryVolume(int volume)
{
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(volume);
}

void VolumeWd::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    hide();
}
