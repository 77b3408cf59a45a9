// The title bar's clipboard watcher and paste button.

#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "engine/Brelvox.h"
#include "mainwindow/MainTitleWd.h"
#include "mainwindow/PasteUrlDialog.h"
#include "services/GAnalytics.h"
#include "widgets/IconRedPointButton.h"

namespace
{
const QRect kBadge(19, 4, 8, 8);
} // namespace

QString MainTitleWd::normalizedLinks(const QString &text)
{
    QString list;
    for (const QString &link : format_urls_text_keepall(text.trimmed())) {
        list += link + QLatin1Char('\n');
    }
    return list;
}

void MainTitleWd::readClipboardIfChanged()
{
    // Reading the clipboard is a round trip to its owner; it is read again only after it reported a change.
    if (!m_clipboardChanged) {
        return;
    }
    m_clipboardChanged = false;
    m_clipboardText = clipboard_text();
    m_clipboardLinks = normalizedLinks(m_clipboardText);
}

void MainTitleWd::saveClipboardTextToPastedUrl()
{
    m_clipboardChanged = true;
    readClipboardIfChanged();
    m_pastedUrls = m_clipboardLinks;
}

void MainTitleWd::timeOut()
{
    readClipboardIfChanged();
    const QString links = m_clipboardLinks;
    if (links.isEmpty() || links == m_pastedUrls || PasteUrlDialog::_bOpen) {
        m_pasteBtn->showRedPoint(false, kBadge);
        return;
    }
    const QString text = m_clipboardText.trimmed();
    bool supported = false;
    for (const QString &link : format_urls_text_keepall(text)) {
        if (Brelvox::Instance()->IsUrlInSupportedSites(link)) {
            supported = true;
            break;
        }
    }
    // Unsupported links leave everything as it is; they are tested again at the next tick.
    if (!supported) {
        return;
    }
    m_pasteBtn->showRedPoint(true, kBadge);
    if (Config::Instance()->getPasteUrlNoAutoClipboard()) {
        return;
    }
    {
        PasteUrlDialog dialog(m_pParent);
        dialog.setUrls(text);
        connect(&dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
        // The settings request is answered here too, so a user who agreed to change the folder after the low-disk
        // warning gets the settings dialog whichever way the dialog was opened.
        connect(&dialog, &PasteUrlDialog::sShowSettingPage, this, &MainTitleWd::sShowSettingPage);
        connect(&dialog, &PasteUrlDialog::sLinksHandedOver, this, &MainTitleWd::sPasteLinksStarted);
        DialogRunner::exec(&dialog);
    }
    GAnalytics::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("paste_url_popup"), QStringLiteral("auto_popup"), QStringLiteral("1"));
    saveClipboardTextToPastedUrl();
}

void MainTitleWd::onPasteAndQuery()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("paste_url_button"));
    const QString text = clipboard_text().trimmed();
    {
        PasteUrlDialog dialog(m_pParent);
        dialog.setAnimationStartPos(m_pasteBtn->mapToGlobal(QPoint(50, 15)));
        if (contains_url(text)) {
            dialog.setUrls(text);
        }
        connect(&dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
        connect(&dialog, &PasteUrlDialog::sShowSettingPage, this, &MainTitleWd::sShowSettingPage);
        connect(&dialog, &PasteUrlDialog::sLinksHandedOver, this, &MainTitleWd::sPasteLinksStarted);
        dialog.adjustSize();
        const QPoint place(m_pParent->width() / 2 - dialog.width() / 2, 315 - dialog.height() / 2);
        dialog.move(m_pParent->mapToGlobal(place));
        DialogRunner::exec(&dialog);
    }
    saveClipboardTextToPastedUrl();
}

void MainTitleWd::onReadClipboard()
{
}
