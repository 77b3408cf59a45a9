/*
 * Swaps four stored pictures on enter, leave, press, release and enable changes, and owns a hidden
 * child widget drawn as a round dot. A press saves the icon then showing so the release can put it
 * back. The dot's x position is kept in m_redPointX, which every resize recomputes.
 */
#include "widgets/IconRedPointButton.h"

#include "config/AppColor.h"

#include <QEvent>
#include <QIcon>

IconRedPointButton::IconRedPointButton(QWidget *parent)
    : QPushButton(parent)
    , m_redPoint(new QWidget(this))
{
    m_redPoint->setObjectName(QStringLiteral("redPoint"));
    m_redPoint->hide();
}

void IconRedPointButton::showPicture(const QPixmap &pixmap)
{
    setIcon(QIcon(pixmap));
}

void IconRedPointButton::showRedPoint(bool show, const QRect &rect)
{
    // Callers repeat the same request on a timer: a new style sheet re-polishes the dot and the widgets around
    // it every time, so the dot is only restyled when its size changes.
    const QString sheet =
        QStringLiteral("background: %1;border-radius: %2px;").arg(AppColor::Instance()->badge()).arg(rect.width() / 2);
    if (m_redPoint->size() != rect.size()) {
        m_redPoint->resize(rect.size());
    }
    // Until the first resize, m_redPointX keeps its starting value of 99.
    m_redPoint->move(m_redPointX, 4);
    if (m_redPoint->styleSheet() != sheet) {
        m_redPoint->setStyleSheet(sheet);
    }
    if (m_redPoint->isVisibleTo(this) != show) {
        m_redPoint->setVisible(show);
    }
}

void IconRedPointButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled()) {
        // Saving the icon at press time lets the release restore the picture that was showing,
        // usually the hover one, rather than always the normal one.
        m_remembered = icon().pixmap(QSize(64, 64), QIcon::Normal, QIcon::Off);
        showPicture(m_pressed);
    }
    QPushButton::mousePressEvent(event);
}

void IconRedPointButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled()) {
        showPicture(m_remembered);
    }
    QPushButton::mouseReleaseEvent(event);
}

void IconRedPointButton::enterEvent(QEvent *event)
{
    if (isEnabled()) {
        showPicture(m_hover);
    }
    QPushButton::enterEvent(event);
}

void IconRedPointButton::leaveEvent(QEvent *event)
{
    if (isEnabled()) {
        showPicture(m_normal);
    }
    QPushButton::leaveEvent(event);
}

void IconRedPointButton::resizeEvent(QResizeEvent *event)
{
    // A 100-pixel-wide button puts the dot at x 88.
    m_redPointX = width() - 12;
    m_redPoint->move(m_redPointX, 4);
    QPushButton::resizeEvent(event);
}

void IconRedPointButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Re-enabling shows the normal picture even if the pointer is over the button; the next
        // enter brings the hover picture.
        showPicture(isEnabled() ? m_normal : m_disabled);
    }
    QPushButton::changeEvent(event);
}
