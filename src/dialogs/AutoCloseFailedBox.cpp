/*
 * Shows a red failure notice. buildNoticeForm lays the dialog out from a NoticeLook, starts the
 * 2500 ms close timer and returns the text label. The static show() creates a new box on the heap,
 * puts the text in and centres the box on a caller's rectangle. It then runs the box modally
 * through DialogRunner or shows it without blocking.
 */
#include "dialogs/AutoCloseFailedBox.h"

#include "common/TextFormat.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/NoticeForm.h"

#include <QLabel>

AutoCloseFailedBox::AutoCloseFailedBox(QWidget *parent)
    : QDialog(parent)
    , m_msgText(nullptr)
{
    // The fields are positional in NoticeLook's declared order; a reorder there silently changes
    // this look.
    const NoticeLook look{"AutoCloseFailedBox",
        42,
        QStringLiteral("background: #FEF0F0;\nborder: 1px solid #FDE2E2;\nborder-radius: 4px;"),
        11,
        21,
        20,
        QStringLiteral(":/image/msg_failed_icon@2x.png"),
        QStringLiteral("\nfont-size: 20px;\nfont-family: \"Open Sans\";\n\ncolor: #000000;"),
        QStringLiteral("border: 0;\nfont-size: 14px;\nfont-family: \"Open Sans\";\n\ncolor: #F85959;")};
    m_msgText = buildNoticeForm(this, look, 2500);
    setWindowTitle(tr("Message"));
    // Only a default: show() replaces it through setMsgText before the box appears.
    m_msgText->setText(tr("Share link copied."));
}

int AutoCloseFailedBox::setMsgText(const QString &text)
{
    m_msgText->setText(text);
    m_msgText->ensurePolished();
    return format_text_width(text, m_msgText->font()) + 68;
}

void AutoCloseFailedBox::show(const QString &text, const QRect &area, QWidget *parent, bool modal)
{
    auto *box = new AutoCloseFailedBox(parent);
    const int w = box->setMsgText(text);
    const int h = box->height();
    // Centres on the area using the width setMsgText returned. For an area at x 100 with width 400
    // and w = 268, x = 100 + 66 = 166.
    box->move(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2);
    if (modal) {
        DialogRunner::exec(box);
    } else {
        // Named explicitly because the static show() hides QDialog's show.
        box->QDialog::show();
    }
}
