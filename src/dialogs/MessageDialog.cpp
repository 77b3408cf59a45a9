/*
 * Builds a rounded dialog on BaseDialog with a close button, a word-wrapped clickable label and
 * two button pages in a stack: page 0 has Cancel and "Try again", page 1 has OK. Close and Cancel
 * reject and the other two accept, so the bool overloads return "not Rejected". Links in the text
 * go through onLinkActivated to open_url. A plain click on the text opens m_externalLink, and
 * m_linkFollowed makes sure one click opens only one address. Some overloads run a dialog on the
 * stack, others a heap one deleted on close.
 */
#include "dialogs/MessageDialog.h"

#include "common/SystemHelpers.h"
#include "dialogs/DialogRunner.h"
#include "widgets/StdLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

MessageDialog::MessageDialog(const QString &text, QWidget *parent, int page, bool stayOnTop)
    : BaseDialog(parent, true)
{
    // Qt::Widget is 0, so when stayOnTop is false the flags gain only Qt::Popup.
    setWindowFlags(windowFlags() | Qt::Popup | (stayOnTop ? Qt::WindowStaysOnTopHint : Qt::Widget));
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(24);

    QFrame *form = m_pMainFrame;
    form->resize(360, 122);
    form->setStyleSheet(
        QStringLiteral("QFrame\n{\nborder:none;\nborder-radius: 16px;\n}\n\nQPushButton {\nfont-size: 14px;\n}"));
    auto *layout = new QVBoxLayout(form);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *title = new QWidget(form);
    title->setObjectName(QStringLiteral("widget_title"));
    title->setFixedHeight(24);
    title->setStyleSheet(QStringLiteral("border-top-left-radius: 16px;\nborder-top-right-radius: 16px;"));
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setSpacing(6);
    titleRow->setContentsMargins(21, 8, 12, 0);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_closeBtn = new QPushButton(title);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(20, 20);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/dialog/close.png")));
    m_closeBtn->setIconSize(QSize(20, 20));
    titleRow->addWidget(m_closeBtn);
    layout->addWidget(title);

    auto *textRow = new QWidget(form);
    textRow->setObjectName(QStringLiteral("widget_2"));
    textRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    auto *textLayout = new QHBoxLayout(textRow);
    textLayout->setSpacing(0);
    textLayout->setContentsMargins(16, 0, 16, 0);
    m_msgLabel = new StdLabel(textRow);
    m_msgLabel->setObjectName(QStringLiteral("msgLabel"));
    // The label width is 328 = 360 − 16 − 16: the form width less the row's margins.
    m_msgLabel->setFixedWidth(328);
    m_msgLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_msgLabel->setStyleSheet(QStringLiteral("font-size: 14px;\ncolor: #101417;\nfont-weight: 400;"));
    m_msgLabel->setAlignment(Qt::AlignCenter);
    m_msgLabel->setWordWrap(true);
    textLayout->addWidget(m_msgLabel);
    layout->addWidget(textRow);
    layout->addItem(new QSpacerItem(1, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *buttons = new QWidget(form);
    buttons->setObjectName(QStringLiteral("widget"));
    buttons->setMaximumHeight(76);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The expanding spacers on both sides centre whichever button page is shown.
    m_stackedWidget = new QStackedWidget(buttons);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setMaximumHeight(40);
    buttonRow->addWidget(m_stackedWidget);
    buttonRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *page0 = new QWidget(m_stackedWidget);
    page0->setObjectName(QStringLiteral("page_0"));
    auto *page0Row = new QHBoxLayout(page0);
    page0Row->setSpacing(6);
    page0Row->setContentsMargins(0, 0, 0, 0);
    m_cancelBtn = new QPushButton(tr("Cancel"), page0);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_cancelBtn->setMinimumSize(120, 40);
    m_cancelBtn->setMaximumHeight(40);
    m_cancelBtn->setCursor(Qt::PointingHandCursor);
    m_tryBtn = new QPushButton(tr("Try again"), page0);
    m_tryBtn->setObjectName(QStringLiteral("tryBtn"));
    m_tryBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_tryBtn->setMinimumSize(110, 40);
    m_tryBtn->setMaximumHeight(300);
    m_tryBtn->setCursor(Qt::PointingHandCursor);
    // Makes "Try again" the default button, so Enter accepts on page 0.
    m_tryBtn->setAutoDefault(true);
    m_tryBtn->setDefault(true);
    page0Row->addWidget(m_cancelBtn);
    page0Row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    page0Row->addWidget(m_tryBtn);
    m_stackedWidget->addWidget(page0);

    auto *page1 = new QWidget(m_stackedWidget);
    page1->setObjectName(QStringLiteral("page_1"));
    auto *page1Row = new QHBoxLayout(page1);
    page1Row->setSpacing(6);
    page1Row->setContentsMargins(0, 0, 0, 0);
    m_okBtn = new QPushButton(tr("OK"), page1);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_okBtn->setMinimumSize(110, 32);
    m_okBtn->setMaximumSize(300, 32);
    page1Row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    page1Row->addWidget(m_okBtn);
    page1Row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_stackedWidget->addWidget(page1);
    layout->addWidget(buttons);
    layout->addItem(new QSpacerItem(1, 24, QSizePolicy::Minimum, QSizePolicy::Fixed));

    useFrameSize();
    setBorderRadius(16);
    m_stackedWidget->setCurrentIndex(page);
    // Only the Cancel/Try-again page is application-modal. The OK page keeps the modality it
    // already has.
    if (page == 0) {
        setWindowModality(Qt::ApplicationModal);
    }
    centerWindow(false);
    m_msgLabel->setText(text);
    m_msgLabel->adjustSize();

    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tryBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
    // A click on the text goes to onTextClicked, which opens the stored link, if any.
    connect(m_msgLabel, &StdLabel::sClicked, this, &MessageDialog::onTextClicked);
    setAllStyle();
    // Once the event loop runs, the dialog takes the height of the wrapped text.
    QTimer::singleShot(0, this, [this] { adjustSize(); });
}

void MessageDialog::setAllStyle()
{
    // %2 and %3 are the same 0.7-alpha colour, so the hovered and pressed states look alike.
    const QString primary = QStringLiteral(
        "QPushButton {font-size: 14px; color: #FFFFFF; font-weight:460; background-color: %1; "
        "padding-left:16px;padding-right:16px;border-radius:4px;} QPushButton:hover {background-color: %2;} "
        "QPushButton:pressed {background-color: %3;}")
                                .arg(QStringLiteral("rgba(28, 141, 252, 1)"),
                                    QStringLiteral("rgba(28, 141, 252, 0.7)"),
                                    QStringLiteral("rgba(28, 141, 252, 0.7)"));
    m_tryBtn->setStyleSheet(primary);
    m_okBtn->setStyleSheet(primary);
    // %4 sets the 1 px border for both the normal and the hovered state.
    m_cancelBtn->setStyleSheet(
        QStringLiteral("QPushButton{background-color: %1; font-size: 14px; color: #9C9C9C;font-weight:460;"
                       "border-radius:4px; border: 1px solid %4;}QPushButton:hover{background-color: %2;border: 1px "
                       "solid %4;} QPushButton:pressed{background-color: %3;}")
            .arg(QStringLiteral("#FFF"), QStringLiteral("#FFF"), QStringLiteral("#FFF"), QStringLiteral("#EFEFEF")));
}

void MessageDialog::setOpenExternalLink(const QUrl &link)
{
    // Rich text turns anchors in the text into links that emit linkActivated.
    m_msgLabel->setTextFormat(Qt::RichText);
    m_msgLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The text's links are followed here, not by the label itself: they leave the program only through the desktop
    // helper, which opens web and mail links alone and tells the user when the desktop cannot.
    m_msgLabel->setOpenExternalLinks(false);
    // Connects only once, so repeated calls never open a link twice.
    if (!m_linkConnected) {
        m_linkConnected = true;
        connect(m_msgLabel, &QLabel::linkActivated, this, &MessageDialog::onLinkActivated);
    }
    m_msgLabel->setCursor(Qt::PointingHandCursor);
    // The stored link is the one onTextClicked opens.
    m_externalLink = link;
}

void MessageDialog::onLinkActivated(const QString &link)
{
    // A link that leads nowhere the desktop may open (a placeholder such as "#") leaves the click to the text, which
    // opens the dialog's own link.
    const QString scheme = QUrl(link, QUrl::TolerantMode).scheme().toLower();
    // The scheme is lower-cased before the test, so "HTTPS" passes. "#" has an empty scheme and
    // returns without opening anything.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")) {
        return;
    }
    // A click on a link of the text is also a click on the text, which comes right after in the same event: one
    // opening is enough. A link followed from the keyboard has no such click.
    m_linkFollowed = true;
    // The flag is cleared on the next turn of the event loop, so a link followed from the keyboard
    // does not swallow a later click on the text.
    QTimer::singleShot(0, this, [this] { m_linkFollowed = false; });
    open_url(link);
}

void MessageDialog::onTextClicked()
{
    // std::exchange reads the flag and clears it in one step. A set flag means this click belongs
    // to a link that was already opened.
    if (std::exchange(m_linkFollowed, false) || m_externalLink.isEmpty()) {
        return;
    }
    open_url(m_externalLink.toString());
}

// Heap dialog with custom button texts and an object name, centred over the parent, then run by
// DialogRunner. "Try again" returns true; Cancel and the close button return false.
bool MessageDialog::information(const QString &text,
    const QString &tryText,
    QWidget *parent,
    int page,
    QString objectName,
    QString cancelText,
    bool stayOnTop)
{
    auto *dialog = new MessageDialog(text, parent, page, stayOnTop);
    dialog->setObjectName(objectName);
    dialog->m_tryBtn->setText(tryText);
    dialog->m_cancelBtn->setText(cancelText);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    if (parent) {
        // Centres over the parent in global coordinates. A parent at (100, 100) that is 800x600,
        // with a 360x140 dialog, puts the dialog at (320, 330).
        const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
        dialog->move(origin.x() + parent->width() / 2 - dialog->width() / 2,
            origin.y() + parent->height() / 2 - dialog->height() / 2);
    }
    // The dialog deletes itself once closed: nothing here touches it after the run.
    return DialogRunner::exec(dialog) != QDialog::Rejected;
}

void MessageDialog::information(const QString &text, QWidget *parent)
{
    // OK-only page on a stack object. The result is ignored.
    MessageDialog dialog(text, parent, 1, false);
    DialogRunner::exec(&dialog);
}

bool MessageDialog::information(const QString &text, const QString &okText, QWidget *parent)
{
    MessageDialog dialog(text, parent, 1, false);
    dialog.m_okBtn->setText(okText);
    // Returns true for OK and false when closed with the X.
    return DialogRunner::exec(&dialog) != QDialog::Rejected;
}

// Shows the dialog without waiting for it. The returned pointer is valid only until the dialog
// closes, because WA_DeleteOnClose then deletes it.
MessageDialog *MessageDialog::information(const QString &text, const QUrl &link, QWidget *parent, int page)
{
    auto *dialog = new MessageDialog(text, parent, page, false);
    dialog->setOpenExternalLink(link);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void MessageDialog::setCurrentPage(int page, const QString &text)
{
    // Switches the button page and the text. Only the label is re-fitted here, not the dialog.
    m_stackedWidget->setCurrentIndex(page);
    m_msgLabel->setText(text);
    m_msgLabel->adjustSize();
}

void MessageDialog::setCancelText(const QString &text)
{
    m_cancelBtn->setText(text);
}
