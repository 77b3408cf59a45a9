#include "widgets/DropdownBase.h"

#include "widgets/ComboView.h"
#include "widgets/ShellSurface.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

DropdownBase::DropdownBase(const DropdownLook &look, QWidget *parent)
    : QComboBox(parent)
    , m_look(look)
{
    setAttribute(Qt::WA_TranslucentBackground);
    QWidget *popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    // The list's own view is replaced below and may be replaced again by an owner: the part kept is asked of
    // whichever view the list has at the time.
    ShellSurface::follow(popup, popup, [this] { return popupListPart(); });
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    setMaxVisibleItems(6);
    setStyleSheet(QString());

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();
    m_tailLabel = new QLabel(this);
    m_tailLabel->setObjectName(QStringLiteral("tailLabel"));
    m_tailLabel->setScaledContents(m_look.scaledTail);
    layout->addWidget(m_iconLabel);
    layout->addStretch();
    layout->addWidget(m_tailLabel);

    if (m_look.arrows) {
        m_down = QPixmap(QStringLiteral(":/image/std_dropdown.png"));
        m_up = QPixmap(QStringLiteral(":/image/std_dropup.png"));
        m_tailLabel->setPixmap(m_down);
    }
    setView(new ComboView(this));
}

QString DropdownBase::defaultSheet() const
{
    return m_look.defaultTemplate.isEmpty() ? QString() : m_look.defaultTemplate.arg(m_height / 5);
}

void DropdownBase::setStyleSheet(const QString &sheet)
{
    const QString current = defaultSheet();
    if (current.isEmpty() || sheet.contains(current)) {
        QWidget::setStyleSheet(sheet);
        return;
    }
    QString pattern = QRegularExpression::escape(m_look.defaultTemplate);
    pattern.replace(QStringLiteral("\\%1"), QStringLiteral("-?\\d+"));
    QString rest = sheet;
    rest.remove(QRegularExpression(pattern));
    QWidget::setStyleSheet(current + rest);
}

void DropdownBase::onToggled(bool checked)
{
    Q_UNUSED(checked)
    setStyleSheet(styleSheet());
}

void DropdownBase::setIcon(const QPixmap &pixmap)
{
    m_iconLabel->setPixmap(pixmap);
    m_iconLabel->show();
}

void DropdownBase::setTailIcon(const QPixmap &pixmap)
{
    m_tailLabel->setPixmap(pixmap);
}

void DropdownBase::mousePressEvent(QMouseEvent *event)
{
    if (m_popupOpen) {
        m_popupOpen = false;
        clearFocus();
    } else {
        m_popupOpen = true;
        if (m_look.arrows) {
            m_tailLabel->setPixmap(m_up);
        }
    }
    QComboBox::mousePressEvent(event);
}

void DropdownBase::showPopup()
{
    // The minimum set on change events counts the entries of that moment and a spare row; the list opened now
    // fits the entries it holds, so it shows neither empty rows nor the height of an earlier, longer list.
    view()->window()->setMinimumHeight(0);
    QComboBox::showPopup();
}

void DropdownBase::hidePopup()
{
    if (m_look.arrows) {
        m_tailLabel->setPixmap(m_down);
    }
    m_popupOpen = false;
    QComboBox::hidePopup();
}

void DropdownBase::wheelEvent(QWheelEvent *event)
{
    // Left unaccepted so that a scroll area around the box still scrolls.
    event->ignore();
}

void DropdownBase::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The closed box shows the text only; the icon label carries any picture.
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}

void DropdownBase::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    m_height = height();
    layout()->setContentsMargins(m_look.margins(m_height));
    m_iconLabel->setFixedSize(m_look.iconSize(m_height));
    m_tailLabel->setFixedSize(m_look.tailSize);
    setStyleSheet(styleSheet());
    // A box without a sheet of its own gets no style change from the line above.
    updatePopupHeight();
}

QRect DropdownBase::popupListPart()
{
    QAbstractItemView *list = view();
    QWidget *popup = list->window();
    // A hidden list is laid out as it is painted, which comes back here: it is measured once shown.
    if (!popup->isVisible() || list->size().isEmpty() || m_measuring) {
        return QRect();
    }
    if (list != m_listPainted || list->size() != m_listPaintedSize) {
        m_measuring = true;
        // The sheet decides where the list's box lies in the view (a margin leaves a gap to the box above it) and
        // rounds its corners; what the view paints shows it. Painted once per view and size, on the popup's show
        // or resize, before the popup paints.
        QImage painted(list->size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        list->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        int top = painted.height();
        int bottom = -1;
        int left = painted.width();
        int right = -1;
        for (int y = 0; y < painted.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(painted.constScanLine(y));
            for (int x = 0; x < painted.width(); ++x) {
                if (qAlpha(line[x]) != 0) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        m_measuring = false;
        m_listPainted = list;
        m_listPaintedSize = list->size();
        m_listPart = bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }
    return m_listPart.translated(list->mapTo(popup, QPoint(0, 0)));
}

void DropdownBase::updatePopupHeight()
{
    if (view()->window()->isVisible()) {
        return;
    }
    // The cap is 8 rows although only 6 are visible at once.
    view()->window()->setMinimumHeight(qMin(count(), 8) * m_look.popupRow + m_look.popupExtra);
}

void DropdownBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange) {
        // The list's sheet may place its box elsewhere: painted afresh when next asked.
        m_listPainted = nullptr;
    }
    updatePopupHeight();
    QComboBox::changeEvent(event);
}
