// The downloads of a photo row: the picture saved straight into the picture folder and filed in the library as a
// finished image, and the two downloads of a video post (the detail panel's chosen entry, the quick download).

#include "common/TextFormat.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "data/LibraryItem.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/AutoCloseMessageBox.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/ArchiveJob.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "search/SearchInsItemDetailUi.h"
#include "search/SearchInsListItemWd.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchLog.h"
#include "services/GAnalytics.h"
#include "system/FilePlacing.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/ButtonV2.h"
#include "widgets/Pages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstring>

namespace
{
// onDownloadBegin ignores 200 and any code above this limit; a code such as 403 marks the picture
// as failed, while 503 does not.
constexpr int kNetworkErrorLimit = 498;
// The engine's operate-state code that onDownloadOperateState treats as a failed picture download.
constexpr int kStateFailed = 64;
// As the batch bar's Download: a second press this soon is the same press.
constexpr qint64 kDoublePressMs = 1000;

// False when the user chose to change the download folder instead of downloading onto a nearly full disk.
bool diskAllows(const QString &folder)
{
    // The download goes ahead when a disk-full dialog is already open, the folder has free space,
    // or the warning was switched off. Otherwise a modal dialog asks; accepting it opens the
    // settings and returns false, so the caller stops, and dismissing it lets the download go
    // ahead.
    if (DiskFullDialog::m_bOpened || DiskFullDialog::hasFreeSpace(folder)
        || Config::Instance()->getDiskFullNeverShow()) {
        return true;
    }
    DiskFullDialog dialog(nullptr);
    if (DialogRunner::exec(&dialog) == QDialog::Accepted) {
        Pages::Instance()->openSettingDialog();
        return false;
    }
    return true;
}
} // namespace

QString SearchInsListItemWd::getImageSaveFilename() const
{
    return pictureFileName(m_title, m_ext);
}

// The extension is trimmed and lowered, "jpeg" becomes "jpg", and anything outside the four
// allowed suffixes also becomes "jpg": "PNG " gives "png", "bmp" or an empty extension gives
// "jpg". The base name comes from ArchiveJob::fileBaseName with "image" passed as its second
// argument.
QString SearchInsListItemWd::pictureFileName(const QString &title, const QString &ext)
{
    static const QStringList allowed = {
        QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("gif")};
    QString suffix = ext.trimmed().toLower();
    if (suffix == QLatin1String("jpeg")) {
        suffix = QStringLiteral("jpg");
    }
    if (!allowed.contains(suffix)) {
        suffix = QStringLiteral("jpg");
    }
    return ArchiveJob::fileBaseName(title, QStringLiteral("image")) + QLatin1Char('.') + suffix;
}

// Splits fileName at its last dot ("a.b.jpg" gives base "a.b" and suffix ".jpg"), asks for a name
// not yet used in folder, and creates that file without replacing anything. An outcome other than
// placed or failed means the name was taken meanwhile, so up to 100 names are tried. It returns
// the created file's path, or empty on refusal, failure or exhaustion.
QString SearchInsListItemWd::reservePictureFile(const QString &folder, const QString &fileName)
{
    const QFileInfo name(fileName);
    const QString base = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    // Another save (or program) may take the name between the check and the creation: then the next one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = generate_not_duplication_filename(root, base, suffix);
        const QString path = QDir::cleanPath(root + candidate);
        // The cleaned path must still start with the folder and the candidate must hold no slash,
        // so a name containing ".." or separators cannot put the file outside the folder.
        if (!path.startsWith(root) || candidate.contains(QLatin1Char('/'))) {
            qCWarning(lcAppSearch) << "[Ins] picture name leaves its folder, refused";
            return QString();
        }
        int error = 0;
        const Placing placing = createNoReplace(path, &error);
        if (placing == Placing::Placed) {
            return path;
        }
        if (placing == Placing::Failed) {
            qCWarning(lcAppSearch).noquote()
                << "[Ins] cannot create the picture file:" << QString::fromLocal8Bit(std::strerror(error));
            return QString();
        }
    }
    return QString();
}

// ---- Picture saving -------------------------------------------------------------------------------------------

QRect SearchInsListItemWd::noticeArea() const
{
    // Notices are placed over the whole page in screen coordinates, or over the row itself when
    // the row has no page.
    QWidget *page = noticeParent();
    return QRect(page->mapToGlobal(QPoint(0, 0)), page->size());
}

QWidget *SearchInsListItemWd::noticeParent() const
{
    return m_page ? m_page : const_cast<SearchInsListItemWd *>(this);
}

// For a photo (kind 4) the button saves the picture straight away. For a video it opens or closes
// the detail panel after stopping parsing in other rows, switches its text between Download and
// Cancel, shows the default folder elided to 310 pixels, and scrolls the row into view. The arrow
// icon is refreshed at the end in both cases.
void SearchInsListItemWd::onSearchItemDownloadBtnClicked()
{
    initUiDetail();
    if (m_bit == 4) {
        savePicture();
    } else {
        stopOtherParsing();
        if (isDetailShowParseSuccess()) {
            showParseSuccess(false);
            m_downloadBtnTitle->setText(tr("Download"));
        } else {
            showParseSuccess(true);
            m_downloadBtnTitle->setText(tr("Cancel"));
        }
        showPathLabel(StoragePath::Instance()->path(false), 310);
        scrollToRow();
    }
    onDownloadBtnEnter();
}

// The picture folder is remembered in StoragePath's imageLocation; when it is unset or no longer a
// folder the user picks one, and cancelling ends the save. The chosen folder is stored back, so
// later saves skip the dialog. The file is reserved empty before the engine is asked to download
// into it, and the job is recorded under the engine's call id so the engine's later signals can
// find it.
void SearchInsListItemWd::savePicture()
{
    StoragePath *paths = StoragePath::Instance();
    QString folder = paths->imageLocation;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        QString start = paths->path(false);
        // Appends "image" without doubling the separator: "/dl/" and "/dl" both become
        // "/dl/image".
        start += start.endsWith(QLatin1Char('/')) ? QStringLiteral("image") : QStringLiteral("/image");
        QDir().mkpath(start);
        const QString chosen = SearchListItemWd::chooseFolder(this, tr("Change saved Folder"), start);
        if (chosen.isEmpty()) {
            return;
        }
        folder = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    }
    paths->imageLocation = folder;
    if (!diskAllows(folder)) {
        return;
    }
    const QString filePath = reservePictureFile(folder, getImageSaveFilename());
    if (filePath.isEmpty()) {
        AutoCloseFailedBox::show(tr("Download failed, please try again"), noticeArea(), noticeParent(), true);
        return;
    }
    const int callId = Brelvox::Instance()->DownloadFile(m_thumbnailUrl, filePath, QString(), false, 0, 0);
    // A call id of zero or less means the download never started, so the empty file reserved above
    // is removed again.
    if (callId <= 0) {
        QFile::remove(filePath);
        AutoCloseFailedBox::show(tr("Download failed, please try again"), noticeArea(), noticeParent(), true);
        return;
    }
    m_imageCallId = callId;
    auto job = std::make_shared<ImageJob>();
    job->filePath = filePath;
    job->title = m_title;
    job->folder = QFileInfo(filePath).absolutePath() + QLatin1Char('/');
    job->fileName = QFileInfo(filePath).fileName();
    job->url = m_url;
    // Jobs stay in m_imageJobs until dropJob or fileImageRecord takes them out; the engine's
    // signal handlers look them up here by call id.
    m_imageJobs.insert(callId, job);
    const QString text =
        tr("Photo Added to local folder: ") + format_middle_elide_text(folder, AutoCloseMessageBox::textFont(), 200);
    // The notice shows the folder middle-elided to 200 pixels in the notice font.
    AutoCloseMessageBox::show(text, noticeArea(), noticeParent(), 0, 0, false, true);
}

// The engine's signals reach every row, so call ids without a job here are ignored. A failing HTTP
// code only marks the job: it stays recorded, and fileImageRecord later discards it without filing
// a library item.
void SearchInsListItemWd::onDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive)
{
    Q_UNUSED(totoalSize)
    Q_UNUSED(isHttpLive)
    const auto job = m_imageJobs.value(callbackId);
    if (!job || httpCode == 200 || httpCode > kNetworkErrorLimit) {
        return;
    }
    job->failed = true;
    qCDebug(lcAppSearch) << "[Ins Download Error]callbackId=" << callbackId << " [httpCode]" << httpCode;
    AutoCloseFailedBox::show(tr("Please check your network connection"), noticeArea(), noticeParent(), true);
}

// Only the failed state of one of this row's own picture jobs is acted on; every other state and
// call id passes through.
void SearchInsListItemWd::onDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode != kStateFailed || !m_imageJobs.contains(callbackId)) {
        return;
    }
    // A failed picture is no library item; what the engine left under its name goes too.
    dropJob(callbackId);
    AutoCloseFailedBox::show(tr("Download failed, please try again"), noticeArea(), noticeParent(), true);
}

// Taking the job ends its tracking, so later signals for this call id are ignored. Only a
// zero-size file is removed, so a file that already holds data stays on disk.
void SearchInsListItemWd::dropJob(int callbackId)
{
    const auto job = m_imageJobs.take(callbackId);
    if (job && QFileInfo(job->filePath).size() == 0) {
        QFile::remove(job->filePath);
    }
}

// Connected queued; threadIdx -1 marks the report for the whole task, while reports for single
// threads are skipped.
void SearchInsListItemWd::onDownloadDone(int callbackId, int threadIdx)
{
    // Only the whole task's report says the file is complete.
    if (threadIdx != -1 || !m_imageJobs.contains(callbackId)) {
        return;
    }
    // The timer uses this row as its context, so the filing never runs after the row is destroyed.
    QTimer::singleShot(100, Qt::PreciseTimer, this, [this, callbackId] { fileImageRecord(callbackId); });
}

// Taking the job first means a second call for the same id finds nothing and returns. A failed,
// missing or empty file gives no library item, and an empty leftover is removed. Otherwise the
// picture is filed with its suffix upper-cased as the format, and the new item is announced
// through the hub's signal.
void SearchInsListItemWd::fileImageRecord(int callbackId)
{
    const auto job = m_imageJobs.take(callbackId);
    if (!job) {
        return;
    }
    const QFileInfo file(job->filePath);
    if (job->failed || !file.isFile() || file.size() == 0) {
        qCWarning(lcAppSearch) << "[Ins] picture download" << callbackId << "ended without a picture";
        if (file.exists() && file.size() == 0) {
            QFile::remove(job->filePath);
        }
        return;
    }
    DataManage *hub = DataManage::Instance();
    LibraryItemPtr item = hub->insertLibraryImage(
        job->filePath, QString(), job->title, QString(), job->url, file.suffix().toUpper(), job->folder, job->fileName);
    if (item) {
        emit hub->sArchivesLibraryItem(item);
    }
}

// The detail panel's picture save asks for a folder every time and names the file after the last
// segment of the picture address's path. A segment "abc%20d.webp" is decoded to "abc d.webp" and
// normalized to "abc d.webp"; the query is not part of the path. The engine's call id is not
// recorded, so this save is not filed in the library. The saved path is shown as a floating tip 30
// pixels above the button's top centre.
void SearchInsListItemWd::saveImage()
{
    if (!selectSaveDir()) {
        return;
    }
    const QString folder = m_customLocation;
    const QString segment =
        QUrl::fromPercentEncoding(QUrl(m_thumbnailUrl).path().section(QLatin1Char('/'), -1).toUtf8());
    const QFileInfo name(segment);
    const QString filePath = reservePictureFile(folder, pictureFileName(name.completeBaseName(), name.suffix()));
    if (filePath.isEmpty()) {
        return;
    }
    Brelvox::Instance()->DownloadFile(m_thumbnailUrl, filePath, QString(), false, 0, 0);
    const QRect button = m_detailUi->searchItemQualityDownloadBtn->geometry();
    const QPoint at = m_detailUi->searchItemQualityDownloadBtn->parentWidget()->mapToGlobal(
        QPoint(button.center().x(), button.top() - 30));
    AutoCloseFloatTip::showToolTip(at, filePath);
}

// ---- Downloads of a video post --------------------------------------------------------------------------------

SearchInsListItemWd::PostInfo SearchInsListItemWd::postInfo() const
{
    // A snapshot of the row's fields, so the request builders below can be static and work without
    // the widget.
    PostInfo post;
    post.title = m_title;
    post.duration = m_duration;
    post.url = m_url;
    post.thumbnail = m_thumbnailUrl;
    post.fileSize = m_fileSize;
    post.customLocation = m_customLocation;
    post.customLocationChosen = m_customLocationChosen;
    return post;
}

// The save location is the row's own folder only when the user chose one and it is not blank,
// otherwise the default folder. A file size that is not a decimal integer is sent as 0. Option
// type 0 means no quality entry was chosen, so the extension follows the row's kind and "bit" is
// 0. Other types put the chosen link under "audio" (type 1, bit 1), "image" (type 4, bit 4) or
// "video"; a video with a separate audio address gets both links and bit 3, otherwise bit equals
// the option type.
QJsonObject SearchInsListItemWd::postDownloadRequest(const PostInfo &post, const EntryChoice &choice, int bit)
{
    bool sizeOk = false;
    const qint64 totalSize = post.fileSize.toLongLong(&sizeOk, 10);
    QString location = post.customLocationChosen ? post.customLocation : QString();
    if (location.trimmed().isEmpty()) {
        location = StoragePath::Instance()->path(false);
    }
    QJsonObject request{
        {QStringLiteral("name"), post.title},
        {QStringLiteral("duration"), post.duration},
        {QStringLiteral("saveLocation"), location},
        {QStringLiteral("totalSize"), double(sizeOk ? totalSize : 0)},
        {QStringLiteral("subtitles"), QString()},
        {QStringLiteral("downloadUrl"), post.url},
        {QStringLiteral("thumbnail"), post.thumbnail},
    };
    QJsonObject info;
    if (choice.optionType == 0) {
        // Kinds 2 and 3 give "mp4", kind 1 gives "mp3", and any other kind gives an empty
        // extension.
        const QString ext = bit == 2 || bit == 3 ? QStringLiteral("mp4") : bit == 1 ? QStringLiteral("mp3") : QString();
        request.insert(QStringLiteral("ext"), ext);
        info.insert(QStringLiteral("bit"), 0);
    } else {
        request.insert(QStringLiteral("ext"), choice.format);
        // Types 1 to 3 turn the quality label into a number through
        // SearchListItemWd::qualityNumber; other types take it as an integer, which is 0 for text
        // that is not a number.
        const int quality = choice.optionType <= 3 ? SearchListItemWd::qualityNumber(choice.quality, choice.optionType)
                                                   : choice.quality.toInt();
        const QJsonObject link{{QStringLiteral("link"), choice.url}, {QStringLiteral("quality"), quality}};
        if (choice.optionType == 1) {
            info.insert(QStringLiteral("audio"), link);
            info.insert(QStringLiteral("bit"), 1);
        } else if (choice.optionType == 4) {
            info.insert(QStringLiteral("image"), link);
            info.insert(QStringLiteral("bit"), 4);
        } else {
            info.insert(QStringLiteral("video"), link);
            if (!choice.orginAudioUrl.isEmpty()) {
                info.insert(QStringLiteral("audio"),
                    QJsonObject{{QStringLiteral("link"), choice.orginAudioUrl}, {QStringLiteral("quality"), 0}});
                info.insert(QStringLiteral("bit"), 3);
            } else {
                info.insert(QStringLiteral("bit"), choice.optionType);
            }
        }
    }
    info.insert(QStringLiteral("meta"), QJsonObject());
    request.insert(QStringLiteral("downloadInfo"), info);
    return request;
}

// A photo row saves its picture instead. A press within 1000 milliseconds of the last accepted
// press is dropped, and only accepted presses move that time. With no checked option or an option
// without an address, the hub gets nothing and a failure notice is shown.
void SearchInsListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    initUiDetail();
    if (m_bit == 4) {
        saveImage();
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastPanelDownloadMs < kDoublePressMs) {
        return;
    }
    m_lastPanelDownloadMs = now;
    EntryChoice choice;
    if (SearchListItemQualityWd *option = checkedOption()) {
        choice.optionType = option->m_optionType;
        choice.quality = option->m_quality;
        choice.url = option->getUrl();
        choice.orginAudioUrl = option->getOrginAudioUrl();
        choice.format = option->getFormat();
    }
    if (choice.optionType == 0 || choice.url.isEmpty()) {
        // Nothing the hub could download: a post that came without its media list.
        AutoCloseFailedBox::show(tr("Failed to add."), noticeArea(), noticeParent(), true);
        return;
    }
    const QJsonObject request = postDownloadRequest(postInfo(), choice, m_bit);
    // The free-space check uses the location the request will actually download to.
    if (!diskAllows(request.value(QLatin1String("saveLocation")).toString())) {
        return;
    }
    // Stream addresses may carry signed access tokens: the log gets the host only.
    qCDebug(lcAppSearch) << "[downloadInfo] ext" << choice.format << "from" << QUrl(choice.url).host();
    DataManage::Instance()->download(request, false);
}

// Builds one entry for the hub's batch download. Type 1 is music saved as mp3, types 2 and 3 are
// video saved as mp4, and any other type gets no type or extension keys. The row's custom folder
// is always sent, and needChangeLocation tells whether it applies. A subtitle language is added
// only while subtitle downloads are switched on.
QJsonObject SearchInsListItemWd::postQuickDownloadEntry(const PostInfo &post, int type, int quality)
{
    QJsonObject entry{
        {QStringLiteral("checkedTitle"), post.title},
        {QStringLiteral("checkedUrl"), post.url},
        {QStringLiteral("checkedQuality"), QString::number(quality)},
    };
    if (type == 1) {
        entry.insert(QStringLiteral("checkedType"), QStringLiteral("music"));
        entry.insert(QStringLiteral("checkedExt"), QStringLiteral("mp3"));
    } else if (type == 2 || type == 3) {
        entry.insert(QStringLiteral("checkedType"), QStringLiteral("video"));
        entry.insert(QStringLiteral("checkedExt"), QStringLiteral("mp4"));
    }
    entry.insert(QStringLiteral("needChangeLocation"), post.customLocationChosen);
    entry.insert(QStringLiteral("checkedLocation"), post.customLocation);
    entry.insert(QStringLiteral("checkedNeedSubtitles"), false);
    entry.insert(QStringLiteral("duration"), formatTime(post.duration));
    entry.insert(QStringLiteral("checkedFavicon"), SearchListItemWd::faviconUrl(post.url));
    entry.insert(QStringLiteral("checkedDuration"), post.duration);
    entry.insert(QStringLiteral("checkedThumbnail"), post.thumbnail);
    Config *config = Config::Instance();
    if (config->isSettingsDownloadSubtitles()) {
        entry.insert(QStringLiteral("subtitleLanguage"), config->getSettingSubtitleLanguage());
    }
    return entry;
}

void SearchInsListItemWd::onQuickDownloadBtnClicked()
{
    Config *config = Config::Instance();
    // A download-format setting of "mp4" means video (type 2); any other value means music (type
    // 1).
    const int type = config->getSettingDownloadFormat() == QLatin1String("mp4") ? 2 : 1;
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_one_click"));
    quickDownload(type, config->getSettingDownloadQuality());
}

void SearchInsListItemWd::quickDownload(int type, int quality)
{
    const QJsonObject entry = postQuickDownloadEntry(postInfo(), type, quality);
    // The free-space check uses the trimmed custom folder, or the default folder when that is
    // blank.
    const QString location =
        m_customLocation.trimmed().isEmpty() ? StoragePath::Instance()->path(false) : m_customLocation.trimmed();
    if (!diskAllows(location)) {
        return;
    }
    // Only kinds 1 to 3 can be quick-downloaded. For any other kind, such as a photo, a failure
    // notice is placed in a 50-pixel strip just above the parent's top edge.
    if (m_bit < 1 || m_bit > 3) {
        QWidget *parent = parentWidget() ? parentWidget() : this;
        const QPoint top = parent->mapToGlobal(QPoint(0, 0));
        AutoCloseFailedBox::show(tr("Failed to add."), QRect(top.x(), top.y() - 51, parent->width(), 50), this, true);
        return;
    }
    // The entry goes to the hub as a one-element array under "url".
    DataManage::Instance()->batchDownload(QJsonObject{{QStringLiteral("url"), QJsonArray{entry}}}, true);
}
