/*
 * Builds a notice with an explanation, a read-only field holding the target, and Copy and Close
 * buttons. Copy puts the text on the clipboard and selects it. Close rejects the dialog, and
 * WA_DeleteOnClose deletes it. show() finds a top-level owner and shows the notice without
 * modality, and install() registers show() as the handler the desktop helpers call when a hand-off
 * fails.
 */
#include "dialogs/HandOffFailedNotice.h"

#include "common/SystemHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

HandOffFailedNotice::HandOffFailedNotice(const QString &target, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("handOffFailedNotice"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Could not open"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(tr("The desktop has no program that opens this. Copy it to open it yourself:"), this);
    text->setObjectName(QStringLiteral("handOffFailedText"));
    text->setWordWrap(true);
    layout->addWidget(text);
    m_target = new QLineEdit(target, this);
    m_target->setObjectName(QStringLiteral("handOffFailedTarget"));
    m_target->setReadOnly(true);
    // The field is as wide as the text plus 24 px, kept between 420 and 640. A 300 px text gets
    // 420, and an 800 px text gets 640 and scrolls.
    m_target->setMinimumWidth(qBound(420, m_target->fontMetrics().horizontalAdvance(target) + 24, 640));
    // Puts the cursor at the start so the beginning of a long target is what shows.
    m_target->setCursorPosition(0);
    layout->addWidget(m_target);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("handOffFailedCopy"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("handOffFailedClose"));
    close->setText(tr("Close"));
    layout->addWidget(buttons);
    connect(copy, &QPushButton::clicked, this, &HandOffFailedNotice::copyTarget);
    // Close is a standard button with the reject role, so its click comes out as rejected() and
    // closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString HandOffFailedNotice::target() const
{
    return m_target->text();
}

void HandOffFailedNotice::copyTarget()
{
    QGuiApplication::clipboard()->setText(m_target->text());
    // Selects the whole text so the user can see what was copied.
    m_target->selectAll();
}

HandOffFailedNotice *HandOffFailedNotice::show(const QString &target)
{
    // Owned by the outermost window under the one the user works in (the main window): a hand-off is often the
    // last act of a dialog (a link that closes the box it is in), and a notice owned by that dialog would go with
    // it unread.
    QWidget *owner = QApplication::activeWindow();
    // Each step moves to the window of the current parent and stops at a widget with no parent.
    // With no active window the owner stays null and the notice has no parent.
    while (owner && owner->parentWidget()) {
        owner = owner->parentWidget()->window();
    }
    auto *notice = new HandOffFailedNotice(target, owner);
    notice->setWindowModality(Qt::NonModal);
    // Calls QDialog::show explicitly because the static show(const QString &) hides the inherited
    // overload.
    notice->QDialog::show();
    notice->raise();
    notice->activateWindow();
    return notice;
}

void HandOffFailedNotice::install()
{
    // The handler discards the returned pointer; the notice deletes itself when closed.
    set_hand_off_failed_handler([](const QString &target) { HandOffFailedNotice::show(target); });
}
