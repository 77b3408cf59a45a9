/*
 * A single tab header made of an icon label, a title label and a close button. A left press
 * followed by a release becomes clicked, the mouse entering and leaving become hover and leave,
 * and the close button hides the header and then emits close. resizeEvent keeps the close button
 * pinned to the right edge, stretches the title up to it and hides the icon when the header grows
 * too narrow. The title given to setTitle is kept in m_title so that it can be applied again when
 * the language changes.
 */
#include "web/TabHeaderBtnWd.h"

#include "common/TextFormat.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>

namespace
{
// Used only when eliding the translated default title.
const int kElideWidth = 78;
// The icon needs this much room left of the close button.
const int kIconMinCloseLeft = 22;
const int kCloseRightMargin = 5;
} // namespace

TabHeaderBtnWd::TabHeaderBtnWd(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_iconLabel(new QLabel(this))
    , m_closeButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("TabHeaderBtnWd"));
    resize(150, 38);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QString());

    m_titleLabel->setObjectName(QStringLiteral("tabtitleLab"));
    // The title starts right of the icon, which spans x 5 to 20; its width is recomputed on
    // resize.
    m_titleLabel->setGeometry(20, 3, 81, 30);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setIndent(4);

    m_iconLabel->setObjectName(QStringLiteral("tabIconLab"));
    m_iconLabel->setGeometry(5, 3, 16, 30);

    m_closeButton->setObjectName(QStringLiteral("tabCloseBtn"));
    // resizeEvent moves it to width - 25, keeping y = 8.
    m_closeButton->setGeometry(120, 8, 20, 20);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/image/sites_tabs_close@2x.png")));
    m_closeButton->setIconSize(QSize(10, 10));
    // Hidden first, so the header is gone at once, before anyone acts on the close.
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    // Qt calls slots in the order they were connected, so the hide above runs before close is
    // emitted.
    connect(m_closeButton, &QPushButton::clicked, this, &TabHeaderBtnWd::close);

    retranslate();
}

void TabHeaderBtnWd::retranslate()
{
    // Placeholder that setTitle overwrites, which is why onLanguageChangedNotify calls setTitle
    // after this.
    m_titleLabel->setText(tr("TextLabel"));
    m_iconLabel->setText(QString());
    m_closeButton->setToolTip(format_tooltip_text(tr("Close")));
}

void TabHeaderBtnWd::setTitle(const QString &title)
{
    // An empty title is stored as empty, so a later language change translates the default again.
    m_title = title == QLatin1String("Title") ? QStringLiteral("All Sites") : title;
    // Tests the argument, not m_title: "Title" takes this branch and shows "All Sites" without
    // eliding.
    if (!title.isEmpty()) {
        m_titleLabel->setText(m_title);
        setToolTip(format_tooltip_text(m_title));
    } else {
        const QString allSites = tr("All Sites");
        // Elided to 78 px.
        m_titleLabel->setText(format_elide_text(allSites, m_titleLabel->font(), kElideWidth));
        setToolTip(format_tooltip_text(allSites));
    }
    m_closeButton->setToolTip(format_tooltip_text(tr("Close")));
}

void TabHeaderBtnWd::setIcon(const QIcon &icon)
{
    // 16 x 16 to fit the 16 px wide icon label.
    m_iconLabel->setPixmap(icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off));
}

void TabHeaderBtnWd::onLanguageChangedNotify()
{
    retranslate();
    setTitle(m_title);
}

void TabHeaderBtnWd::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Only a left press arms the click.
        m_leftPressed = true;
    }
    QWidget::mousePressEvent(event);
}

void TabHeaderBtnWd::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_leftPressed;
    // Cleared before the base handler runs; the release's button and position are not checked, so
    // any release after a left press emits clicked.
    m_leftPressed = false;
    QWidget::mouseReleaseEvent(event);
    if (wasPressed) {
        emit clicked();
    }
}

void TabHeaderBtnWd::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    emit hover();
}

void TabHeaderBtnWd::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit leave();
}

void TabHeaderBtnWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const QSize closeSize = m_closeButton->size();
    // Example: width 125 with a 20 px button gives closeLeft 100 and a title width of 100 - 20 =
    // 80.
    const int closeLeft = w - kCloseRightMargin - closeSize.width();
    m_closeButton->move(closeLeft, m_closeButton->y());
    const QRect title = m_titleLabel->geometry();
    m_titleLabel->setGeometry(title.left(), title.top(), qMax(0, closeLeft - title.left()), title.height());
    // With the 20 px button the icon goes once the header is narrower than 47 px.
    m_iconLabel->setVisible(closeLeft >= kIconMinCloseLeft);
}

void TabHeaderBtnWd::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Re-applies the stored title so that a translated default follows the new language.
        setTitle(m_title);
    }
}
