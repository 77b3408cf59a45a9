/*
 * A checkable push button drawn by four child labels at fixed positions: a head icon, a title, a
 * count badge and a tail icon. One sheet on the button gives the transparent, hover and checked
 * backgrounds. The toggled signal drives onToggled, which swaps the head picture and title colour,
 * shows the tail only while checked, and re-applies the sheet. Enter and leave restore the
 * unchecked look. Being auto-exclusive, sibling checkable buttons under one parent uncheck one
 * another.
 */
#include "widgets/MenuButton.h"

#include "config/AppColor.h"

#include <QCoreApplication>
#include <QLabel>

namespace
{
// These colours are set on the title label itself, so they take precedence over the button sheet's
// general QLabel colour.
const QString kTitleNormal = QStringLiteral("color: #5C5C5C;");
const QString kTitleChecked = QStringLiteral("color: #FFFFFF;");

// The object name lets sheet rules such as #number reach the label.
QLabel *newLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}
} // namespace

MenuButton::MenuButton(QWidget *parent)
    : QPushButton(parent)
    , m_head(newLabel(this, "head", QRect(9, 9, 14, 14)))
    , m_title(newLabel(this, "title", QRect(30, 0, 70, 32)))
    , m_number(newLabel(this, "number", QRect(100, 0, 24, 13)))
    , m_tail(newLabel(this, "tail", QRect(180, 8, 16, 16)))
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("MenuButton"));
    }
    // The starting label geometries assume this 200×32 size.
    resize(200, 32);
    setWindowTitle(QCoreApplication::translate("MenuButton", "MenuButton"));
    m_head->setScaledContents(true);
    m_head->setAttribute(Qt::WA_TranslucentBackground);
    m_title->setText(QCoreApplication::translate("MenuButton", "MenuButton"));
    m_title->setAttribute(Qt::WA_TranslucentBackground);
    // The badge stays hidden until showNumber gets a nonzero count.
    m_number->setText(QStringLiteral("99+"));
    m_number->hide();
    m_tail->setScaledContents(true);
    m_tail->setAttribute(Qt::WA_TranslucentBackground);
    m_tail->hide();

    setCheckable(true);
    setAutoExclusive(true);
    setCursor(Qt::PointingHandCursor);
    // The badge takes the edition's badge colour. The background is blue while checked and light
    // blue on hover while unchecked.
    QPushButton::setStyleSheet(
        QStringLiteral("QPushButton {background:transparent; text-align: left; padding-left:57px; font-size: 14px; "
                       "font-weight:400; color: #FFFFFF; border-radius:0px; line-height: 22px; }")
        + QStringLiteral("QPushButton QLabel {font-size:14px; font-weight:400; color: #5C5C5C; }")
        + QStringLiteral("QPushButton #number {border-radius:3px; line-height: 13px; text-align: center; "
                         "font-size:11px; font-weight:600; color: #FFFFFF; background:%1; }")
              .arg(AppColor::Instance()->badge())
        + QStringLiteral("QPushButton:checked{ background: %1; }").arg(QStringLiteral("rgba(83, 170, 255, 1)"))
        + QStringLiteral("QPushButton:!checked:hover { background: %1; }")
              .arg(QStringLiteral("rgba(217, 236, 255, 1)")));
    connect(this, &QAbstractButton::toggled, this, &MenuButton::onToggled);
}

void MenuButton::reapplySheet()
{
    // Setting the sheet the button already has makes Qt re-polish the button and its labels, so
    // the :checked and :hover rules match the current state.
    setStyleSheet(styleSheet());
}

void MenuButton::setTitle(const QString &title)
{
    m_title->setText(title);
    // The title spans from x 36 to the right edge at the current size: a 200×32 button gives
    // 164×32.
    m_title->setGeometry(36, 0, width() - 36, height());
}

void MenuButton::setIcon(const QPixmap &normal, const QPixmap &checked)
{
    m_normal = normal;
    m_checked = checked;
    // A 16-pixel icon is centred vertically: a height of 32 gives y 8.
    m_head->setGeometry(11, (height() - 16) / 2, 16, 16);
    m_head->setPixmap(isChecked() ? m_checked : m_normal);
}

void MenuButton::setNumberPosition(const QRect &rect)
{
    m_number->setGeometry(rect);
}

void MenuButton::showNumber(unsigned int count)
{
    QRect box = m_number->geometry();
    const int bottom = box.bottom();
    // A count of 150 shows "99+" in a 24-pixel box, 7 shows "7" in a 20-pixel box, and 0 hides the
    // badge; the box keeps its left and top edges.
    if (count > 99) {
        m_number->setText(QStringLiteral("99+"));
        box.setWidth(24);
    } else {
        m_number->setText(QString::number(count));
        box.setWidth(20);
    }
    box.setBottom(bottom);
    m_number->setGeometry(box);
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setVisible(count != 0);
}

void MenuButton::setTailIcon(const QPixmap &pixmap)
{
    m_tail->setPixmap(pixmap);
    // A 14×14 tail sits 19 pixels from the right edge, centred vertically: a 200×32 button puts it
    // at (181, 9).
    m_tail->setGeometry(width() - 19, (height() - 14) / 2, 14, 14);
}

void MenuButton::onToggled(bool checked)
{
    m_tail->setVisible(checked);
    m_head->setPixmap(checked ? m_checked : m_normal);
    // The title turns white on the checked blue background.
    m_title->setStyleSheet(checked ? kTitleChecked : kTitleNormal);
    reapplySheet();
}

void MenuButton::enterEvent(QEvent *event)
{
    // The hover background comes from the sheet's :!checked:hover rule; only the picture and the
    // title colour are reset here.
    if (!isChecked()) {
        m_head->setPixmap(m_normal);
        m_title->setStyleSheet(kTitleNormal);
        reapplySheet();
    }
    QPushButton::enterEvent(event);
}

void MenuButton::leaveEvent(QEvent *event)
{
    if (!isChecked()) {
        m_head->setPixmap(m_normal);
        m_title->setStyleSheet(kTitleNormal);
    }
    // The sheet is re-applied even when the button is checked, so the hover background is dropped
    // as soon as the pointer leaves.
    reapplySheet();
    QPushButton::leaveEvent(event);
}
