// The paste dialog's download button: the pasted text becomes list loaders for playlist links and, for every
// single link, a library item that the downloading list shows at once and a parse request to the engine. The
// engine's answer carries the item's file id back (MainMidWidget's remote parse replies start the download).

#include "common/LinkHelpers.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "engine/EngineLinks.h"
#include "engine/PlaylistLoadMananger.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/PasteUrlDialog.h"
#include "mainwindow/PlaylistBox.h"
#include "services/GAnalytics.h"

#include <QTextEdit>

namespace
{
// Asks for the whole playlist of a link to a video inside one.
constexpr const char *kPlaylistMarker = "&VellumcrestList=1";
// The code of a parse that failed as a whole ("PARSE URL ERROR").
constexpr int kEngineRefusedParse = 3008;
} // namespace

QString PasteUrlDialog::pasteParseParam(int fileId, const QString &audioTrack)
{
    QString param = QString::number(fileId);
    if (!audioTrack.isEmpty()) {
        param += QStringLiteral("#audiotrack:") + audioTrack;
    }
    return param;
}

void PasteUrlDialog::parseUrls(const QString &text, QStringList &urls, QStringList &playlistUrls)
{
    QStringList mixed;
    urls = format_urls_text(text, playlistUrls, mixed);
    if (mixed.isEmpty()) {
        return;
    }
    mixed.removeDuplicates();
    PlaylistBox question(nullptr);
    question.setUrl(mixed.size() == 1 ? mixed.first() : QString());
    // The paste window goes first; its own modal run ends when this click's handling returns.
    accept();
    const bool wholePlaylist = DialogRunner::exec(&question) != 0;
    for (const QString &link : qAsConst(mixed)) {
        if (wholePlaylist) {
            playlistUrls.append(link + QLatin1String(kPlaylistMarker));
        } else {
            urls.append(link);
        }
    }
}

void PasteUrlDialog::onDownloadClicked()
{
    qCDebug(lcMainWindow) << "Download ";
    QString saveDir = StoragePath::defaultStoragePath();
    if (m_locationDir != saveDir) {
        check_and_makedir(m_locationDir);
        saveDir = format_dir_path(m_locationDir);
    }
    const QString text = m_urlEdit->toPlainText().simplified();
    if (text.isEmpty()) {
        return;
    }

    if (!DiskFullDialog::m_bOpened && !DiskFullDialog::hasFreeSpace(saveDir)
        && !Config::Instance()->getDiskFullNeverShow()) {
        DiskFullDialog warning(nullptr);
        if (DialogRunner::exec(&warning) == QDialog::Accepted) {
            // The user wants another download folder first: nothing starts.
            emit sShowSettingPage();
            reject();
            return;
        }
    }

    QStringList urls;
    QStringList playlistUrls;
    parseUrls(text, urls, playlistUrls);
    if (urls.isEmpty() && playlistUrls.isEmpty()) {
        return;
    }
    for (QString &url : urls) {
        url = expand_short_video_link(url);
    }

    QString format;
    FILE_TYPE kind = FILE_TYPE(0);
    Brelvox::FileType mediaKind = Brelvox::FileNone;
    QString subtitleExt;
    if (m_fileType == 2) {
        format = QStringLiteral("mp3");
        kind = FILE_DOWNLOADING_MUSIC;
        mediaKind = Brelvox::FileAudio;
    } else if (m_fileType == 1) {
        format = QStringLiteral("mp4");
        kind = FILE_DOWNLOADING_VIDEO;
        mediaKind = Brelvox::FileVideo;
    }
    qCDebug(lcMainWindow, "[Download] %d %d", m_quality, 0);

    QString lang = Config::Instance()->getPasteUrlLang();
    if (lang == QLatin1String("none")) {
        lang.clear();
    } else {
        qCDebug(lcMainWindow) << "Download format";
        if (m_fileType == 2) {
            subtitleExt = QStringLiteral("lrc");
        } else if (m_fileType == 1) {
            subtitleExt = QStringLiteral("vtt");
        }
        qCDebug(lcMainWindow) << "Download lang:" << lang << " format: " << subtitleExt;
    }

    // Lists are queued before any single link becomes an item.
    const QString storedFormat = Config::Instance()->getPasteUrlFormat();
    bool first = true;
    for (const QString &playlistUrl : qAsConst(playlistUrls)) {
        PlaylistLoadMananger::instance()->insertPlaylist(
            playlistUrl, first, m_animationStartPos, LibraryItemPtr(), m_quality, storedFormat);
        first = false;
    }

    // The playlist question may have accepted the dialog already; it ends once.
    const auto acceptOnce = [this] {
        if (isVisible() || result() != QDialog::Accepted) {
            accept();
        }
    };
    urls.removeDuplicates();
    if (urls.isEmpty()) {
        acceptOnce();
        return;
    }

    DataManage *hub = DataManage::Instance();
    for (const QString &url : qAsConst(urls)) {
        if (url.isEmpty()) {
            continue;
        }
        const LibraryItemPtr item = hub->insertLibraryWithSnapshot(QString(),
            QString(),
            m_quality,
            0,
            0,
            url,
            0,
            QString(),
            QString(),
            url,
            format,
            saveDir,
            kind,
            1,
            QString(),
            false,
            QString());
        emit hub->sInsertLibraryItem(item);

        const QString param = pasteParseParam(item->fileId, m_audioTrack);
        GAnalytics::instance()->sendEvent(
            m_audioTrack.isEmpty() ? QStringLiteral("dl_original_audio") : QStringLiteral("dl_other_audio"));
        const int callId =
            Brelvox::Instance()->ParseUrl(mediaKind, url, m_quality, subtitleExt, lang, saveDir, false, param);
        if (callId > 0) {
            // Kept so that an answer that fails as a whole (an HTTP error, a reply that is no JSON object) still
            // reaches this item, and so that nothing parses it a second time while the answer is on its way.
            item->resetParseCallbackId(callId);
            hub->saveParseItemInfo(callId, item);
        } else {
            // The engine takes no call (it has stopped, or could not be loaded): no answer will come for it.
            hub->batchParseErrorByFileId(item->fileId, kEngineRefusedParse);
        }
    }

    emit sLinksHandedOver();
    acceptOnce();
    qCDebug(lcMainWindow) << "Parse Window end";
}
