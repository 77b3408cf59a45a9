/*
 * Shows a green success notice built like the failure notice, but with a time-out the caller
 * chooses. The static show() can middle-elide the text to a width and can align the notice to the
 * area's left edge instead of centring it. textFont() builds a throwaway notice to read the
 * label's styled font.
 */
#include "dialogs/AutoCloseMessageBox.h"

#include "common/TextFormat.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/NoticeForm.h"

#include <QLabel>

AutoCloseMessageBox::AutoCloseMessageBox(QWidget *parent, int timeoutMs)
    : QDialog(parent)
    , m_msgText(nullptr)
{
    const NoticeLook look{"AutoCloseMessageBox",
        32,
        QStringLiteral("background: #E6F8E5;\nborder-radius: 4px;"),
        12,
        12,
        12,
        QStringLiteral(":/image/setting/tip.png"),
        QStringLiteral("font-size: 20px;\ncolor: #000000;"),
        QStringLiteral("border: 0;\nfont-size: 14px;\nfont-weight: 400;\nline-height: 18px;\ncolor: #3DAF35;")};
    m_msgText = buildNoticeForm(this, look, timeoutMs);
    setWindowTitle(tr("Message"));
    m_msgText->setText(tr("Share link copied."));
}

int AutoCloseMessageBox::setMsgText(const QString &text)
{
    m_msgText->setText(text);
    m_msgText->ensurePolished();
    return format_text_width(text, m_msgText->font()) + 68;
}

QFont AutoCloseMessageBox::textFont()
{
    // A parentless probe on the stack, destroyed on return. Polishing applies the label's style
    // sheet (14px), so font() returns that font rather than the default.
    AutoCloseMessageBox probe(nullptr, 0);
    probe.m_msgText->ensurePolished();
    return probe.m_msgText->font();
}

void AutoCloseMessageBox::show(
    const QString &text, const QRect &area, QWidget *parent, int elideWidth, int timeoutMs, bool alignLeft, bool modal)
{
    auto *box = new AutoCloseMessageBox(parent, timeoutMs);
    QString shown = text;
    // The label is polished before measuring, so eliding uses the 14px style-sheet font that will
    // draw the text.
    if (elideWidth != 0) {
        box->m_msgText->ensurePolished();
        shown = format_middle_elide_text(text, box->m_msgText->font(), elideWidth);
    }
    const int w = box->setMsgText(shown);
    const int h = box->height();
    const int y = area.top() + (area.height() - h) / 2;
    // With alignLeft the notice's left edge sits on the area's. Otherwise, for an area at 0 with
    // width 500 and w = 300, x = 100.
    const int x = alignLeft ? area.left() : area.left() + (area.width() - w) / 2;
    box->move(x, y);
    if (modal) {
        DialogRunner::exec(box);
    } else {
        box->QDialog::show();
    }
}
