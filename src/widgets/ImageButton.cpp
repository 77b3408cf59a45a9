/*
 * A tab-like widget made of an icon label and a text label in a horizontal layout. setIcon and
 * setTextColor store three pictures and build three style sheets, then enter, leave and setChecked
 * switch between them. While the button is checked, enter and leave leave its look alone, so the
 * checked picture and colour hold until setChecked(false). A press only emits sClicked.
 */
#include "widgets/ImageButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

ImageButton::ImageButton(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_icon(new QLabel(this))
    , m_text(new QLabel(this))
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("image_buttonClass"));
    }
    resize(174, 60);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_icon->setObjectName(QStringLiteral("icon"));
    m_text->setObjectName(QStringLiteral("text"));
    m_layout->addWidget(m_icon);
    m_layout->addWidget(m_text);
    setWindowTitle(QCoreApplication::translate("image_buttonClass", "image_button"));
    // Placeholder text that stays until setText is called.
    m_text->setText(QCoreApplication::translate("image_buttonClass", "123"));

    setMouseTracking(true);
    m_icon->setScaledContents(true);
    // The icon is scaled into a fixed 16×16 box; setIconSize replaces that box.
    m_icon->setFixedSize(16, 16);
    m_layout->setSpacing(8);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_checked = false;
    // Default colours: grey for normal, the same blue for hover and checked.
    setTextColor(QStringLiteral("#797979"), QStringLiteral("#1C8DFC"), QStringLiteral("#1C8DFC"));
}

void ImageButton::showPicture(const QString &path)
{
    // An empty or unknown path gives a null pixmap, which clears the icon label.
    m_icon->setPixmap(QPixmap(path));
}

void ImageButton::setIcon(const QString &normal, const QString &hover, const QString &checked)
{
    m_normalIcon = normal;
    m_hoverIcon = hover;
    m_checkedIcon = checked;
    showPicture(m_normalIcon);
}

void ImageButton::setText(const QString &text)
{
    m_text->setText(text);
}

void ImageButton::setTextColor(const QString &normal, const QString &hover, const QString &checked)
{
    m_normalColor = normal;
    m_hoverColor = hover;
    m_checkedColor = checked;
    // Hover takes its own colour and checked its own; callers that want one look pass the same text twice.
    m_normalSheet = QStringLiteral("QLabel{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}").arg(normal)
        + QStringLiteral("QLabel:hover{font-weight:460;font-size: 14px;;line-height: 16px;color:%1}").arg(hover);
    m_hoverSheet = QStringLiteral("QLabel{font-weight:460;font-size: 14px;line-height: 16px;;color:%1}").arg(hover);
    m_checkedSheet = QStringLiteral("QLabel{font-weight:460;font-size: 14px;line-height: 16px;;color:%1}").arg(checked);
    setStyleSheet(m_normalSheet);
}

void ImageButton::setChecked(bool checked)
{
    m_checked = checked;
    // Checked and unchecked each apply the picture and the sheet together, so the two never
    // disagree after this call.
    if (checked) {
        setStyleSheet(m_checkedSheet);
        showPicture(m_checkedIcon);
    } else {
        setStyleSheet(m_normalSheet);
        showPicture(m_normalIcon);
    }
}

void ImageButton::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void ImageButton::setMargin(int left, int top, int right, int bottom)
{
    m_layout->setContentsMargins(left, top, right, bottom);
}

void ImageButton::setIconSize(int width, int height)
{
    m_icon->setFixedSize(width, height);
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    // Emitted before the base handler runs; m_checked is left unchanged.
    emit sClicked();
    QWidget::mousePressEvent(event);
}

void ImageButton::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    // A checked button keeps its checked picture and colour under the pointer.
    if (!m_checked) {
        showPicture(m_hoverIcon);
        setStyleSheet(m_hoverSheet);
    }
    QWidget::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent *event)
{
    if (!m_checked) {
        showPicture(m_normalIcon);
        setStyleSheet(m_normalSheet);
    }
    // The pointing cursor set on enter is put back on every leave, whatever the checked state.
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}
