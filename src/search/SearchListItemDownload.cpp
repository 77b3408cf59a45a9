// The download actions of an ordinary result row: quick download, the Download / Cancel button, retry and site
// login after a failed parse, the folder choice, the quality download and the already-downloaded mark.

#include "common/JsonHelpers.h"
#include "common/TextFormat.h"
#include "config/StoragePath.h"
#include "data/Config.h"
#include "dialogs/AutoCloseFailedBox.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/Brelvox.h"
#include "engine/DataManage.h"
#include "search/ListItemPrivateData.h"
#include "search/SearchListItemDetailUi.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchLog.h"
#include "search/SearchPage.h"
#include "services/Ad.h"
#include "services/GAnalytics.h"
#include "web/CefCookiesManage.h"
#include "widgets/FolderDialog.h"
#include "widgets/IconDropdown.h"
#include "widgets/Pages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

namespace
{
// One picker shared by every row, made on first use and empty until setFolderChooser stores one.
// While it is empty, chooseFolder uses FolderDialog::choose.
SearchListItemWd::FolderChooser &folderChooser()
{
    static SearchListItemWd::FolderChooser chooser;
    return chooser;
}

// The page address as the engine takes it: read as a percent-encoded URL from its UTF-8 bytes, written back in its
// default text form.
QString enginePageUrl(const QString &url)
{
    return QUrl::fromEncoded(url.toUtf8()).toString();
}

// Stream addresses may carry signed access tokens: the log gets their host only.
QString hostOf(const QString &url)
{
    // An address with no host part logs as an empty string.
    return QUrl(url).host();
}
} // namespace

// This replaces the picker for all rows at once. Storing an empty chooser makes chooseFolder fall
// back to FolderDialog::choose again.
void SearchListItemWd::setFolderChooser(const FolderChooser &chooser)
{
    folderChooser() = chooser;
}

QString SearchListItemWd::chooseFolder(QWidget *parent, const QString &caption, const QString &start)
{
    // An empty result means the dialog was left without a choice; onSearchItemChangeBtnClicked
    // then changes nothing.
    return folderChooser() ? folderChooser()(parent, caption, start) : FolderDialog::choose(parent, caption, start);
}

// Copies the row's fields into a value that the static request builders read. playlistTitle and
// searchType stay empty when the row has no record.
SearchListItemWd::ResultInfo SearchListItemWd::resultInfo() const
{
    ResultInfo info;
    info.title = m_title;
    info.duration = m_duration;
    info.url = m_url;
    info.thumbnail = m_thumbnailUrl;
    info.fileSize = m_fileSize;
    info.meta = m_meta;
    if (m_itemData) {
        info.playlistTitle = m_itemData->playlistTitle;
        info.searchType = m_itemData->searchType;
    }
    return info;
}

// Pads each colon-separated field that has one character with a leading zero. For example,
// "1:2:30" becomes "01:02:30" and "5:07" becomes "05:07". Fields of two or more characters, and an
// empty text, come back unchanged.
QString SearchListItemWd::formatTime(QString text)
{
    QStringList parts = text.split(QLatin1Char(':'));
    for (QString &part : parts) {
        if (part.size() == 1) {
            part.prepend(QLatin1Char('0'));
        }
    }
    return parts.join(QLatin1Char(':'));
}

QString SearchListItemWd::faviconUrl(const QString &pageUrl)
{
    // The first "/" from index 9 on ends the site part of an address with a scheme.
    const int slash = pageUrl.indexOf(QLatin1Char('/'), 9);
    return slash >= 0 ? pageUrl.left(slash) + QStringLiteral("/favicon.ico") : QString();
}

// The text is lowercased and cut at the first unit letter: 'k' for audio, 'p' for anything else.
// The rest is read as a decimal number. For example, audio "320K" and "128kbps" give 320 and 128,
// and video "1080p" gives 1080. Text that does not parse, such as "best", gives 0.
int SearchListItemWd::qualityNumber(const QString &quality, int optionType)
{
    QString text = quality.toLower();
    const QChar unit = optionType == SearchListItemQualityWd::OptionAudio ? QLatin1Char('k') : QLatin1Char('p');
    const int cut = text.indexOf(unit);
    if (cut >= 0) {
        text = text.left(cut);
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok ? number : 0;
}

bool SearchListItemWd::isTrustedLoginUrl(const QString &loginUrl, const QString &pageUrl)
{
    // The same rule as for a search that asks for a login.
    return SearchPage::isTrustedLoginUrl(loginUrl, pageUrl);
}

// Returns whether a download may go on. A blank folder is checked as the current default storage
// path. It passes straight through when a disk-full dialog is already open, the target has free
// space, or the warning was turned off. Otherwise the dialog runs modally: Accepted opens the
// settings and stops the download, and any other result lets it go on.
bool SearchListItemWd::diskAllows(const QString &folder)
{
    const QString target = folder.trimmed().isEmpty() ? StoragePath::Instance()->path(false) : folder.trimmed();
    if (DiskFullDialog::m_bOpened || DiskFullDialog::hasFreeSpace(target)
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

// ---- Quick download -------------------------------------------------------------------------------------------

QJsonObject SearchListItemWd::quickDownloadEntry(
    const ResultInfo &result, int type, int quality, const QString &location)
{
    // One entry of a batch-download list. Type 2 is written as "video" and any other type as
    // "music". The quality is written as decimal text, for example 720 becomes "720", and the
    // duration is padded by formatTime.
    QJsonObject entry{
        {QStringLiteral("checkedTitle"), result.title},
        {QStringLiteral("checkedUrl"), result.url},
        {QStringLiteral("checkedQuality"), QString::number(quality)},
        {QStringLiteral("checkedType"), type == 2 ? QStringLiteral("video") : QStringLiteral("music")},
        {QStringLiteral("checkedLocation"), location},
        {QStringLiteral("duration"), formatTime(result.duration)},
        {QStringLiteral("checkedThumbnail"), result.thumbnail},
        {QStringLiteral("playlistTitle"), result.playlistTitle},
        {QStringLiteral("searchType"), result.searchType},
    };
    entry.insert(QStringLiteral("checkedFavicon"), faviconUrl(result.url));
    Config *config = Config::Instance();
    // The subtitle language goes in only while subtitle download is switched on in the settings.
    if (config->isSettingsDownloadSubtitles()) {
        entry.insert(QStringLiteral("subtitleLanguage"), config->getSettingSubtitleLanguage());
    }
    const QString track = config->getSettingAudioTrackLanguageEx();
    // The default choice, spelled exactly "Original Audio", leaves the audio track key out of the
    // entry.
    if (track != QLatin1String("Original Audio")) {
        entry.insert(QStringLiteral("audioTrackLanguage"), track);
    }
    return entry;
}

void SearchListItemWd::quickDownload(int type, int quality)
{
    // The location is passed only when this row's folder choice differs from the default path;
    // otherwise it is left empty.
    const QString location = m_customLocationChosen ? m_customLocation : QString();
    const QJsonObject entry = quickDownloadEntry(resultInfo(), type, quality, location);
    if (!diskAllows(location)) {
        return;
    }
    // The single entry is wrapped in the same "url" array shape that a multi-row batch uses.
    const QJsonObject request{{QStringLiteral("url"), QJsonArray{entry}}};
    // Only a result known to be something else (a picture) is refused: search answers often name no kind, and
    // the batch download finds it out by parsing.
    if (m_bit > 3) {
        QWidget *parent = parentWidget() ? parentWidget() : this;
        const QPoint top = parent->mapToGlobal(parent->geometry().topLeft());
        // The failure box is a strip 50 pixels high whose bottom lies one pixel above the mapped
        // point (51 up, 50 tall).
        AutoCloseFailedBox::show(tr("Failed to add."), QRect(top.x(), top.y() - 51, parent->width(), 50), this, true);
        return;
    }
    DataManage::Instance()->batchDownload(request, true);
}

// ---- The Download button and the panel's states ---------------------------------------------------------------

void SearchListItemWd::startParse()
{
    // The engine's call id is kept so that onParseUtubedlUrl can match the answer. It is copied to
    // the record as well.
    m_parseCallId = Brelvox::Instance()->ParseUtubedlUrl(enginePageUrl(m_url), 0, 0, false);
    if (m_itemData) {
        m_itemData->setParseCallbackId(m_parseCallId);
    }
}

void SearchListItemWd::onSearchItemDownloadBtnClicked()
{
    // The analytics event goes out at most once per row.
    if (!m_moreFormatSent) {
        GAnalytics::instance()->sendEvent(QStringLiteral("dl_more_format"));
        m_moreFormatSent = true;
    }
    // Each handler here calls initUiDetail before touching m_detailUi or the panel state.
    initUiDetail();
    if (isDetailShowParsing()) {
        // A second click while the loading panel shows acts as Cancel.
        stopParse();
        return;
    }
    if (isDetailShowParseFailed()) {
        showParseFailed(false);
        m_downloadBtnTitle->setText(tr("Download"));
        // Id 0 is the state the retry handler waits for before it acts.
        m_parseCallId = 0;
        setArrow();
        return;
    }
    // The label reads Cancel while a panel is opening. Closing an open success panel sets it back
    // to Download. When the row is already parsed, the success panel opens without a new parse.
    QString label = tr("Cancel");
    stopOtherParsing();
    if (isDetailShowParseSuccess()) {
        showParseSuccess(false);
        label = tr("Download");
    } else if (m_isParsed) {
        showParseSuccess(true);
    } else {
        showParsing(true);
    }
    m_downloadBtnTitle->setText(label);

    // Every toggle resets the shown save location to the current default, drawn at width 310.
    m_saveLocation = StoragePath::Instance()->path(false);
    showPathLabel(m_saveLocation, 310);
    if (m_itemData && m_itemData->isParse()) {
        m_parseCallId = 1;
        // An answer the record already holds is replayed with id 1 and status 200. This is the
        // same way setParseResult feeds one in, and m_parseCallId is set to that id first.
        onParseUtubedlUrl(1, 200, m_itemData->parseResponse, 0, 0);
    }
    if (!m_isParsed) {
        // A new engine parse starts only when the row is still not marked parsed after any replay.
        startParse();
    }
    scrollToRow(QAbstractItemView::EnsureVisible);
    setArrow();
}

// Feeds in an answer from outside as if the engine had answered with id 1 and status 200. It then
// runs the Download click, so the panel opens or toggles with that answer.
void SearchListItemWd::setParseResult(QString response)
{
    m_parseCallId = 1;
    onParseUtubedlUrl(1, 200, response, 0, 0);
    onSearchItemDownloadBtnClicked();
}

void SearchListItemWd::onSearchItemRetryBtnClicked()
{
    initUiDetail();
    // Acts only while the failed panel shows and no parse is pending (id 0).
    if (m_parseCallId != 0 || !isDetailShowParseFailed()) {
        return;
    }
    // A hidden retry title marks log-in mode; otherwise this is a plain retry.
    if (m_detailUi->mp3BtnTitle_3->isHidden()) {
        // Log-in mode: the login page named by the answer, if it belongs to the result's site.
        QJsonObject answer;
        if (m_itemData) {
            // With no record, or with text that does not parse, the answer stays empty and so do
            // both addresses.
            parse_json(m_itemData->parseResponse, &answer);
        }
        const QJsonObject code = answer.value(QLatin1String("code")).toObject();
        const QString redirect = code.value(QLatin1String("redirect_url")).toString();
        const QString source = code.value(QLatin1String("source_url")).toString();
        QString cookies;
        if (!isTrustedLoginUrl(redirect, m_url)) {
            qCWarning(lcAppSearch) << "[Login] login page off the result's site refused:" << hostOf(redirect);
        } else if (!CefCookiesManage::Instance()->checkCookies(redirect, cookies)) {
            CefCookiesManage::Instance()->openWebLogin(
                redirect, source, QString(), CefCookiesManage::OperateParseRow, -1);
        }
        if (m_itemData) {
            // Clearing the record's parse flag stops a later Download click from replaying the
            // failed answer at the isParse check.
            m_itemData->setParse(false);
        }
        m_parseCallId = 0;
        // The panel closes; a preview or banner the row shows stays.
        m_detailShow &= ~quint64(DetailParsing | DetailParseFailed | DetailParseSuccess);
        resizeItem();
        m_downloadBtnTitle->setText(tr("Download"));
        setArrow();
        return;
    }
    // Plain retry: the loading panel comes back and the engine gets a new parse call.
    showParsing(true);
    startParse();
}

void SearchListItemWd::onSearchItemChangeBtnClicked()
{
    initUiDetail();
    const QString caption = tr("Change saved Folder");
    // The picker starts at the current save location.
    const QString chosen = chooseFolder(this, caption, m_saveLocation);
    if (chosen.isEmpty()) {
        return;
    }
    // A trailing slash is added, so "D:/Media" becomes "D:/Media/".
    const QString folder = chosen + QLatin1Char('/');
    // The chosen folder becomes the current save location for every download, as the settings would make it.
    StoragePath::Instance()->useLocationAndGetId(folder);
    GAnalytics::instance()->sendEvent(
        QStringLiteral("User"), QStringLiteral("set_chage_location"), QStringLiteral("id"), QStringLiteral("Search"));
    m_saveLocation = folder;
    showPathLabel(folder, 310);
    m_customLocation = folder;
    m_customLocationChosen = true;
    // When the chosen folder equals the storage default after the switch, the row keeps no custom
    // location. Downloads then pass an empty location.
    if (folder == StoragePath::Instance()->path(false)) {
        m_customLocationChosen = false;
        m_customLocation.clear();
    }
}

// Every row hears sUseLocation. Only a row whose panel exists redraws its label, here at width
// 356.
void SearchListItemWd::onUseLocation(int locationId, QString location)
{
    Q_UNUSED(locationId)
    if (m_detailUi) {
        showPathLabel(location, 356);
    }
}

// ---- Quality download -----------------------------------------------------------------------------------------

QJsonObject SearchListItemWd::downloadRequest(
    const ResultInfo &result, const DownloadChoice &choice, const QString &saveLocation)
{
    // The file size is read as a decimal integer, and text such as "12.5M" gives 0. It is stored
    // as a double because JSON numbers are doubles.
    bool sizeOk = false;
    const qint64 totalSize = result.fileSize.toLongLong(&sizeOk, 10);
    QJsonObject request{
        {QStringLiteral("name"), result.title},
        {QStringLiteral("duration"), result.duration},
        {QStringLiteral("saveLocation"), saveLocation},
        {QStringLiteral("totalSize"), double(sizeOk ? totalSize : 0)},
        {QStringLiteral("subtitles"), choice.subtitleUrl},
        {QStringLiteral("downloadUrl"), result.url},
        {QStringLiteral("thumbnail"), result.thumbnail},
        {QStringLiteral("playlistTitle"), result.playlistTitle},
        {QStringLiteral("searchType"), result.searchType},
        {QStringLiteral("ext"), choice.format},
    };
    // The number comes from the chosen quality text by option type, for example "1080p" gives
    // 1080.
    const int quality = qualityNumber(choice.quality, choice.optionType);
    QJsonObject info;
    // The bit value is 1 for audio only, 2 for video only, and 3 for video with a separate audio
    // stream. A chosen audio track's address, when present, replaces the option's own audio
    // address. The extra audio stream of a video goes in with quality 0.
    if (choice.optionType == SearchListItemQualityWd::OptionAudio) {
        info.insert(QStringLiteral("audio"),
            QJsonObject{{QStringLiteral("link"), choice.trackUrl.isEmpty() ? choice.url : choice.trackUrl},
                {QStringLiteral("quality"), quality}});
        info.insert(QStringLiteral("bit"), 1);
    } else {
        info.insert(QStringLiteral("video"),
            QJsonObject{{QStringLiteral("link"), choice.url}, {QStringLiteral("quality"), quality}});
        if (!choice.orginAudioUrl.isEmpty()) {
            info.insert(QStringLiteral("audio"),
                QJsonObject{
                    {QStringLiteral("link"), choice.trackUrl.isEmpty() ? choice.orginAudioUrl : choice.trackUrl},
                    {QStringLiteral("quality"), 0}});
            info.insert(QStringLiteral("bit"), 3);
        } else {
            info.insert(QStringLiteral("bit"), 2);
        }
    }
    // Meta text that is not a JSON object gives an empty object.
    info.insert(QStringLiteral("meta"), QJsonDocument::fromJson(result.meta.toUtf8()).object());
    request.insert(QStringLiteral("downloadInfo"), info);
    return request;
}

void SearchListItemWd::onSearchItemQualityDownloadBtnClicked()
{
    initUiDetail();
    SearchListItemQualityWd *option = checkedOption();
    if (!option) {
        // Nothing to download: the panel offers no option.
        return;
    }
    // The same location rule as the quick download applies: empty unless this row holds a custom
    // folder.
    const QString saveLocation = m_customLocationChosen ? m_customLocation : QString();
    if (!diskAllows(saveLocation)) {
        return;
    }
    // The choice is read from the checked button of the exclusive group and the two dropdowns.
    const DownloadChoice choice =
        SearchOptionBuilder::choice(m_qualityGroup, m_detailUi->subtitlesCombo, m_detailUi->audioTrackCombo);
    GAnalytics::instance()->sendEvent(
        choice.trackUrl.isEmpty() ? QStringLiteral("dl_original_audio") : QStringLiteral("dl_other_audio"));
    if (choice.url.isEmpty() && choice.format == QLatin1String("mp3")) {
        // The conversions offered when the page has no audio of its own go the quick way.
        quickDownload(1, qualityNumber(choice.quality, choice.optionType));
        return;
    }
    const QJsonObject request = downloadRequest(resultInfo(), choice, saveLocation);
    const QJsonObject info = request.value(QLatin1String("downloadInfo")).toObject();
    qCDebug(lcAppSearch) << "[downloadInfo] ext" << choice.format << "bit" << info.value(QLatin1String("bit")).toInt()
                         << "from" << hostOf(choice.url);
    // The chosen track and subtitle codes are stored as search preferences before the request is
    // handed to DataManage.
    Config::Instance()->setSearchAudioTrackLanguage(choice.trackCode);
    Config::Instance()->setSearchSubtitleLanguage(choice.subtitleCode);
    DataManage::Instance()->download(request, false);
}

// ---- Already-downloaded mark ----------------------------------------------------------------------------------

void SearchListItemWd::onQuickBtnClick(QAbstractButton *button)
{
    // The option widget is the parent of its own button, so the clicked button leads back to the
    // option. If the parent is anything else, the call does nothing.
    auto *option = button ? qobject_cast<SearchListItemQualityWd *>(button->parentWidget()) : nullptr;
    if (!option) {
        return;
    }
    // The mark shows when a file for this address already exists in the option's download format;
    // audio options usually map to mp3.
    setRepeatDown(DataManage::Instance()->isFilesDownloaded(m_url, option->getFormat()));
}

void SearchListItemWd::onUpdateRepeatDownTag(QString format)
{
    // With the panel built and the row out of batch mode (checkbox hidden), the checked option's
    // format replaces the one passed in.
    if (m_detailUi && m_batchItemCheckbox->isHidden()) {
        if (SearchListItemQualityWd *option = checkedOption()) {
            format = option->getFormat();
        }
    }
    setRepeatDown(DataManage::Instance()->isFilesDownloaded(m_url, format));
}

void SearchListItemWd::onAdPicClicked()
{
    if (!m_adItem) {
        return;
    }
    const QString url = m_adItem->url;
    // Only http and https addresses open in the browser page. Any other scheme, or an empty one,
    // is ignored.
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return;
    }
    Pages::Instance()->browseUrl(url, true);
}
