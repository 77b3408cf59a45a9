/*
 * Builds a popup of three stacked entries inside the base dialog's main frame and closes it after
 * any choice or when it loses focus. Each entry emits its own signal first and closes the menu
 * only if the menu is still alive afterwards, since a receiver may delete it. m_closed makes sure
 * sClose goes out just once: a choice sets it before closing, so the focus loss that follows the
 * close emits nothing. The menu is sized by showEndBtn, which measures the translated open-link
 * text, so retranslate must run before it.
 */
#include "library/DownloadingMenu.h"

#include "common/TextFormat.h"

#include <QFocusEvent>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The name doubles as the object name, so the style sheet's selector reaches only this button;
// softBorder picks the faint bottom border, and the last entry gets the solid grey one.
QPushButton *menuEntry(const QString &name, bool softBorder, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumHeight(35);
    button->setMaximumHeight(47);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton#%1 { border: none; text-align: left; padding-left: 23px; "
                                         "padding-right: 12px; font-size: 14px; color: #9C9C9C; border-bottom: 1px "
                                         "solid %2; } QPushButton#%1:hover { background: #F7F7F7; }")
                              .arg(name, softBorder ? QStringLiteral("rgba(0,0,0,0.05)") : QStringLiteral("#ededed")));
    return button;
}
} // namespace

DownloadingMenu::DownloadingMenu(QWidget *parent)
    : BaseDialog(parent, true)
{
    setObjectName(QStringLiteral("DownloadingMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCaptionHeight(0);
    showCaption(false);
    setBorderRadius(6);
    m_pMainFrame->setMinimumWidth(200);
    m_pMainFrame->resize(200, 141);
    auto *layout = new QVBoxLayout(m_pMainFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_endBtn = menuEntry(QStringLiteral("download_end_btn"), true, m_pMainFrame);
    m_openLinkBtn = menuEntry(QStringLiteral("openLinkBtn"), true, m_pMainFrame);
    m_copyLinkBtn = menuEntry(QStringLiteral("copyLinkBtn"), false, m_pMainFrame);
    layout->addWidget(m_endBtn);
    layout->addWidget(m_openLinkBtn);
    layout->addWidget(m_copyLinkBtn);
    layout->addStretch(1);
    // The texts are set before useFrameSize so the frame is sized with the translated entries.
    retranslate();
    useFrameSize();
    connect(m_copyLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onCopyLinkClicked);
    connect(m_openLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onOpenLinkClicked);
    connect(m_endBtn, &QPushButton::clicked, this, &DownloadingMenu::onEndBtnClick);
}

void DownloadingMenu::retranslate()
{
    m_endBtn->setText(tr("End Download"));
    m_openLinkBtn->setText(tr("Open Link in Browse"));
    m_copyLinkBtn->setText(tr("Copy Link"));
}

void DownloadingMenu::onLanguageChangedNotify()
{
    retranslate();
    // The end-entry visibility is passed back in so the menu is resized for the new open-link text
    // width in the language now in force.
    showEndBtn(!m_endBtn->isHidden());
}

void DownloadingMenu::showEndBtn(bool show)
{
    m_endBtn->setVisible(show);
    m_pMainFrame->setMinimumWidth(0);
    // 143 pixels high with End Download and 96 without; the width is settled on the next line.
    m_pMainFrame->setFixedSize(186, show ? 143 : 96);
    const int textWidth = format_text_width(m_openLinkBtn->text(), m_openLinkBtn->font());
    // The menu stays 186 wide unless the open-link text needs room: a text measuring 120 pixels
    // gives a width of 230.
    m_pMainFrame->setFixedWidth(textWidth >= 87 ? textWidth + 110 : 186);
    useFrameSize();
}

void DownloadingMenu::onCopyLinkClicked()
{
    // The menu is deleted on close, and a receiver of the signal may close or delete it, so it is
    // only touched again while the guard still holds it.
    const QPointer<DownloadingMenu> self(this);
    emit sCopyLink();
    if (self) {
        m_closed = true;
        close();
    }
}

void DownloadingMenu::onOpenLinkClicked()
{
    const QPointer<DownloadingMenu> self(this);
    emit sOpenLink();
    if (self) {
        m_closed = true;
        close();
    }
}

void DownloadingMenu::onEndBtnClick()
{
    const QPointer<DownloadingMenu> self(this);
    emit sEndClicked();
    if (self) {
        m_closed = true;
        close();
    }
}

void DownloadingMenu::focusOutEvent(QFocusEvent *event)
{
    // The base handler runs first; a close already started by a choice returns here without
    // emitting sClose.
    BaseDialog::focusOutEvent(event);
    if (m_closed) {
        return;
    }
    m_closed = true;
    emit sClose();
    close();
}
