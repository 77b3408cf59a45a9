/*
 * Shows a frameless popup with a vertical volume slider and a percent label, painted as a white
 * rounded bubble with a downward arrow in its bottom margin. Slider moves reach onVolumeChanged,
 * which updates the label and emits changeCurrentVolume; onNotifyHistoryVolume sets both from
 * outside, and the mouse wheel steps the volume by five. m_volume holds the shown value and is the
 * base of each wheel step. On focus loss the popup hides unless the pointer is still over it.
 */
#include "player/VolumeWd.h"

#include <QCursor>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QWheelEvent>

namespace
{

constexpr int kMargin = 15;
constexpr int kRadius = 4;
constexpr int kArrowWidth = 12;
constexpr int kArrowHeight = 6;
constexpr int kWheelStep = 5;

} // namespace

VolumeWd::VolumeWd(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_slider(new QSlider(Qt::Vertical, this))
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("VolumeWd"));
    // Only the frameless hint: the popup is a child drawn inside the main window, not a window of its own.
    setWindowFlags(Qt::FramelessWindowHint);
    // 94 by 242 pixels: the bubble fills everything inside the 15-pixel margin, 64 by 212, and the
    // arrow takes 6 pixels of the bottom margin.
    setFixedSize(2 * kMargin + 64, kArrowHeight + 2 * kMargin + 206);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(15);
    shadow->setColor(QColor(0, 0, 0, 38));
    setGraphicsEffect(shadow);

    m_slider->setObjectName(QStringLiteral("volume_slider"));
    m_slider->setGeometry(37, 29, 20, 148);
    // Set before the connect below, so building the popup emits no changeCurrentVolume.
    m_slider->setValue(50);
    m_slider->setCursor(Qt::PointingHandCursor);
    const QString blue = QStringLiteral("rgba(28, 141, 252, 1)");
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::groove:vertical {    background: transparent;    width: 4px;    border-radius: 2px; "
                       "top: 6px; bottom: 6px;}"
                       "QSlider::handle:vertical {    height: 12px;    width: 12px;    margin: -4px -4px;    border: "
                       "0px;    border-radius: 6px;    background: %1;}"
                       "QSlider::sub-page:vertical {    background: rgba(239, 239, 239, 1);    border-radius: 2px;}"
                       "QSlider::add-page:vertical {    background:%1;    border-radius: 2px;}")
            .arg(blue));
    m_label->setObjectName(QStringLiteral("volume_label"));
    m_label->setGeometry(15, 187, 64, 16);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(
        QStringLiteral("font-size:14px;font-weight:460;font-family:Open Sans;color:rgba(16, 20, 23, 1)"));
    setVolumeText(50);
    connect(m_slider, &QSlider::valueChanged, this, &VolumeWd::onVolumeChanged);
}

void VolumeWd::setVolumeText(int value)
{
    m_volume = value;
    m_label->setText(QString::number(value) + QLatin1Char('%'));
}

void VolumeWd::onVolumeChanged(int value)
{
    // The slider stops at 99: its two top positions both mean full volume.
    const int volume = value >= 98 ? 100 : value;
    setVolumeText(volume);
    emit changeCurrentVolume(volume);
}

void VolumeWd::onNotifyHistoryVolume(int volume)
{
    setVolumeText(volume);
    // While the slider keeps its default 0 to 99 range, 100 lands on 99, which onVolumeChanged
    // maps back to 100; a changed slider value also emits changeCurrentVolume.
    m_slider->setValue(volume);
}

void VolumeWd::wheelEvent(QWheelEvent *event)
{
    QDialog::wheelEvent(event);
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        return;
    }
    // Steps from m_volume, clamped to 0..100: up from 95 or 96 gives 100, and down from 3 gives 0.
    int value = m_volume;
    if (delta > 0) {
        value = value < 100 - kWheelStep + 1 ? value + kWheelStep : 100;
    } else {
        value = value >= kWheelStep ? value - kWheelStep : 0;
    }
    // setValue can re-enter onVolumeChanged; setVolumeText runs after it, so the label and
    // m_volume end on the stepped value.
    m_slider->setValue(qMin(value, m_slider->maximum()));
    setVolumeText(value);
}

void VolumeWd::focusOutEvent(QFocusEvent *event)
{
    // Clicking the slider moves focus out of the popup; with the pointer still inside, the popup
    // takes focus back instead of hiding.
    if (rect().contains(mapFromGlobal(QCursor::pos()))) {
        setFocus(Qt::OtherFocusReason);
    } else {
        hide();
    }
    QDialog::focusOutEvent(event);
}

void VolumeWd::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin), kRadius, kRadius);
    // At 94 by 242 the corners are (41, 227), (47, 233) and (53, 227): a point centred under the
    // bubble.
    const QPointF arrow[3] = {
        QPointF((width() - kArrowWidth) / 2.0, height() - kMargin),
        QPointF(width() / 2.0, height() - kMargin + kArrowHeight),
        QPointF((width() + kArrowWidth) / 2.0, height() - kMargin),
    };
    painter.drawPolygon(arrow, 3);
}
