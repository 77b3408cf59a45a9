#include "parse/MediaResolver.h"

#include "extractor/ExtractorMapper.h"
#include "extractor/ExtractorProgram.h"
#include "media/FfmpegTool.h"
#include "parse/DashManifest.h"
#include "parse/HlsPlaylist.h"
#include "parse/HtmlMediaExtractor.h"
#include "parse/PageFetcher.h"
#include "sites/SiteTable.h"
#include "transfer/CurlSetup.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <brelvox.h>

namespace brelvox
{

namespace
{

constexpr int kManifestsPerPage = 4;
constexpr int kProbesPerPage = 3;
constexpr int kPageTimeoutMs = 30000;
constexpr int kProbeTimeoutMs = 15000;
// What ffprobe gets of a media address: its first and its last bytes.
constexpr qint64 kProbeHeadBytes = 2 * 1024 * 1024;
constexpr qint64 kProbeTailBytes = 1024 * 1024;
// Variant playlists of one master read in search of one that can be read, network-rule refusals aside (they cost no
// wait): a master of many variants that each hang or fail costs a few time-outs, not one per variant.
constexpr int kVariantFailures = 4;

FetchOptions fetchOptions(const ResolveOptions &options)
{
    FetchOptions fetch;
    fetch.cookies = options.cookies;
    fetch.proxy = options.proxy;
    fetch.proxyCredentials = options.proxyCredentials;
    fetch.noProxy = options.noProxy;
    fetch.abort = options.abort;
    fetch.timeoutMs = kPageTimeoutMs;
    fetch.taskUrl = options.taskUrl;
    fetch.names = options.names;
    return fetch;
}

// Reads the streams of a media address with ffprobe, which reads only what the engine fetched under its own network
// rule (ffprobe would follow redirects and resolve names by itself): the first and the last bytes of the file, at
// their places in a sparse local file of the file's size, so that a header at the end (as MP4 may have it) is found
// and a duration estimated from the size comes out right. `size` is the file's size when known, else 0.
MediaProbe probeFetched(const QString &url, qint64 size, const ResolveOptions &options)
{
    const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brelvox-probe-XXXXXX"));
    QFile file(dir.filePath(QStringLiteral("media")));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) {
        return MediaProbe();
    }
    FetchOptions fetch = fetchOptions(options);
    fetch.timeoutMs = kProbeTimeoutMs;
    fetch.output = &file;
    fetch.maxBytes = kProbeHeadBytes;
    fetch.rangeFirst = 0;
    fetch.rangeLast = kProbeHeadBytes - 1;
    const FetchResult head = PageFetcher::fetch(url, fetch);
    // A server without byte ranges sends the whole file, which stops at the limit: its start is there all the same.
    const bool headRead = head.ok || (head.tooLarge && (head.httpStatus == 200 || head.httpStatus == 206));
    if (!headRead || head.written <= 0 || head.aborted) {
        return MediaProbe();
    }
    const qint64 headBytes = head.written;
    if (size > headBytes + kProbeTailBytes && head.httpStatus == 206 && file.seek(size - kProbeTailBytes)) {
        fetch.maxBytes = kProbeTailBytes;
        fetch.rangeFirst = size - kProbeTailBytes;
        fetch.rangeLast = size - 1;
        const FetchResult tail = PageFetcher::fetch(url, fetch);
        if (!tail.ok || tail.httpStatus != 206 || tail.written != kProbeTailBytes) {
            file.resize(headBytes); // what came is not the end of the file
        }
    }
    if (size > headBytes) {
        file.resize(size);
    }
    file.close();
    return FfmpegTool::probe(file.fileName(), kProbeTimeoutMs);
}

// Whether an address of an answer about another machine leads to this one: it names this machine, or its name
// resolves here to one of its addresses (a download of it would count as begun on this machine), where a request
// through `proxy` would have it resolved here. Each host is looked up once.
class ThisMachineAddresses
{
public:
    ThisMachineAddresses(const QString &proxy, std::shared_ptr<NameAnswers> names)
        : m_proxy(proxy.toStdString())
        , m_names(std::move(names))
    {
    }

    bool operator()(const QString &url)
    {
        if (url.isEmpty()) {
            return false;
        }
        if (urlMayNameThisMachine(url.toStdString())) {
            return true;
        }
        const QString host = QUrl(url).host();
        const auto known = m_hosts.constFind(host);
        if (known != m_hosts.constEnd()) {
            return known.value();
        }
        const bool here = nameLeadsToThisMachine(m_proxy, url.toStdString(), m_names);
        m_hosts.insert(host, here);
        return here;
    }

private:
    std::string m_proxy;
    std::shared_ptr<NameAnswers> m_names;
    QHash<QString, bool> m_hosts;
};

// Drops what a parse of a page elsewhere found on this machine: the answer's addresses become downloads whose first
// address is the one written in the page, so a page must not hand out this machine's own. True when it dropped a
// stream.
bool dropThisMachine(MediaInfo *info, const ResolveOptions &options)
{
    bool dropped = false;
    ThisMachineAddresses onThisMachine(options.proxy, options.names);
    for (int i = 0; i < info->options.size(); ++i) {
        MediaOption &option = info->options[i];
        if (onThisMachine(option.url) || onThisMachine(option.audioUrl)) {
            info->options.removeAt(i--);
            dropped = true;
            continue;
        }
        option.standby.erase(
            std::remove_if(option.standby.begin(), option.standby.end(), onThisMachine), option.standby.end());
    }
    if (onThisMachine(info->thumbnail)) {
        info->thumbnail.clear();
    }
    return dropped;
}

// What a parse answers when the network rule refused what it found.
QString refusedCode()
{
    return QString::number(int(BRELVOX_ERROR_TO_THIS_MACHINE));
}

// What a parse answers for an address it could not read: libcurl's code where the transfer itself failed (no server,
// unknown host, TLS, time-out), which the program names.
QString unreadCode(const FetchResult &page)
{
    return page.tooLarge        ? QLatin1String(ErrorCode::BadReply)
        : page.aborted          ? QLatin1String(ErrorCode::Cancelled)
        : page.transferCode > 0 ? QString::number(page.transferCode)
                                : QLatin1String(ErrorCode::Network);
}

// Why the playlists a manifest or page names could not be read: whether the network rule refused any of them, and the
// code of the last one that failed for another reason.
struct Refusals {
    bool network = false;
    QString last;

    // The code an answer without media gives: the network rule's where it refused anything, else the last failure's,
    // else `otherwise`.
    QString code(const char *otherwise) const
    {
        return network ? refusedCode() : !last.isEmpty() ? last : QLatin1String(otherwise);
    }
};

// The same for a search or list page about another machine: entries on this machine are dropped, and pictures there
// are not named. True when it dropped an entry.
bool dropThisMachine(ListPage *page, const ResolveOptions &options)
{
    ThisMachineAddresses onThisMachine(options.proxy, options.names);
    const int before = page->entries.size();
    page->entries.erase(std::remove_if(page->entries.begin(),
                            page->entries.end(),
                            [&](const ListEntry &entry) { return onThisMachine(entry.url); }),
        page->entries.end());
    for (ListEntry &entry : page->entries) {
        if (onThisMachine(entry.thumbnail)) {
            entry.thumbnail.clear();
        }
    }
    if (onThisMachine(page->cover)) {
        page->cover.clear();
    }
    return page->entries.size() != before;
}

QString withoutSearchMarks(QString url)
{
    for (const char *mark : {"&VellumcrestSearch = 1", "&VellumcrestSearch=1", "&VellumcrestList=1"}) {
        if (url.endsWith(QLatin1String(mark))) {
            url.chop(int(qstrlen(mark)));
        }
    }
    return url.trimmed();
}

QString audioName(const HlsRendition &rendition)
{
    return rendition.name.isEmpty() ? rendition.language : rendition.name;
}

// The qualities of an HLS master playlist, or the one stream of a media playlist. `refusals` records why variants
// could not be read.
void addHls(const HlsPlaylist &playlist,
    const QString &url,
    MediaOption::Kind kind,
    const ResolveOptions &options,
    MediaInfo *info,
    Refusals *refusals)
{
    if (!playlist.isMaster) {
        MediaOption option;
        option.kind = kind;
        option.delivery = MediaOption::Hls;
        option.url = url;
        option.ext = kind == MediaOption::Audio ? QStringLiteral("m4a") : QStringLiteral("mp4");
        info->options.append(option);
        if (info->durationSeconds <= 0) {
            info->durationSeconds = playlist.totalDuration();
        }
        info->live = info->live || !playlist.ended;
        return;
    }
    QString defaultAudio;
    for (const HlsRendition &rendition : playlist.renditions) {
        if (rendition.type == QLatin1String("AUDIO") && !rendition.url.isEmpty()) {
            MediaOption audio;
            audio.kind = MediaOption::Audio;
            audio.delivery = MediaOption::Hls;
            audio.url = rendition.url;
            audio.ext = QStringLiteral("m4a");
            audio.language = rendition.language;
            audio.trackName = audioName(rendition);
            info->options.append(audio);
            if (defaultAudio.isEmpty() || rendition.isDefault) {
                defaultAudio = rendition.url;
            }
        } else if (rendition.type == QLatin1String("SUBTITLES") && !rendition.url.isEmpty()) {
            MediaOption subtitle;
            subtitle.kind = MediaOption::Subtitle;
            subtitle.url = rendition.url;
            subtitle.ext = QStringLiteral("vtt");
            subtitle.language = rendition.language;
            subtitle.label = audioName(rendition);
            info->options.append(subtitle);
        }
    }
    QList<HlsVariant> variants = playlist.variants;
    std::sort(variants.begin(), variants.end(), [](const HlsVariant &a, const HlsVariant &b) {
        return a.height != b.height ? a.height > b.height : a.bandwidth > b.bandwidth;
    });
    // The duration comes from one variant; a variant that is itself a master (or the same playlist) is not followed.
    // A variant that cannot be read (refused by the network rule, missing, malformed, not fetched at all) is no option:
    // a download of it could only fail. It is left out, and the next one read in its place; read before the options
    // are made, so that another variant of the same quality stands in for one left out.
    QSet<QString> unreadable;
    int failures = 0;
    for (int i = variants.size() - 1; i >= 0 && info->durationSeconds <= 0 && failures < kVariantFailures; --i) {
        const QString variantUrl = variants.at(i).url;
        if (variantUrl == url) {
            continue;
        }
        FetchOptions fetch = fetchOptions(options);
        fetch.maxBytes = 4 * 1024 * 1024;
        const FetchResult result = PageFetcher::fetch(variantUrl, fetch);
        if (result.aborted) {
            break;
        }
        QString failure;
        if (result.ok) {
            const HlsPlaylist media =
                HlsPlaylist::parse(result.body, result.effectiveUrl, 100000, playlist.variables, options.abort);
            if (media.valid && !media.unsupportedEncryption) {
                if (!media.isMaster) {
                    info->durationSeconds = media.totalDuration();
                    info->live = !media.ended;
                }
                break;
            }
            failure = QLatin1String(media.unsupportedEncryption ? ErrorCode::Unsupported : ErrorCode::BadReply);
        } else if (!result.refused) {
            failure = unreadCode(result);
        }
        unreadable.insert(variantUrl);
        if (result.refused) {
            refusals->network = true;
        } else {
            refusals->last = failure;
            ++failures;
        }
    }
    // One option per height; variants without a resolution stay apart by their bandwidth.
    QSet<QPair<int, qint64>> qualities;
    for (const HlsVariant &variant : qAsConst(variants)) {
        if (variant.url == url || unreadable.contains(variant.url)) {
            continue; // a master naming itself leads nowhere, and a variant that cannot be read is no option
        }
        const bool audioOnly = variant.height == 0 && variant.codecs.startsWith(QLatin1String("mp4a"));
        MediaOption option;
        option.kind = audioOnly ? MediaOption::Audio : MediaOption::Video;
        option.delivery = MediaOption::Hls;
        option.url = variant.url;
        option.ext = audioOnly ? QStringLiteral("m4a") : QStringLiteral("mp4");
        option.width = variant.width;
        option.height = variant.height;
        option.bitrateKbps = int(variant.bandwidth / 1000);
        if (variant.height <= 0 && variant.bandwidth > 0) {
            option.formatNote = QStringLiteral("%1k").arg(variant.bandwidth / 1000);
        }
        if (!variant.audioGroup.isEmpty()) {
            // The sound travels in a rendition of its own when the group names one with an address.
            for (const HlsRendition &rendition : playlist.renditions) {
                if (rendition.type == QLatin1String("AUDIO") && rendition.groupId == variant.audioGroup
                    && !rendition.url.isEmpty()) {
                    option.hasAudio = false;
                    if (option.audioUrl.isEmpty() || rendition.isDefault) {
                        option.audioUrl = rendition.url;
                    }
                }
            }
        }
        if (option.kind == MediaOption::Video) {
            const QPair<int, qint64> quality(option.height, option.height > 0 ? 0 : variant.bandwidth);
            if (qualities.contains(quality)) {
                continue;
            }
            qualities.insert(quality);
        }
        info->options.append(option);
    }
}

void addDash(const DashManifest &manifest, const QString &url, MediaInfo *info)
{
    if (info->durationSeconds <= 0) {
        info->durationSeconds = manifest.durationSeconds;
    }
    QString bestAudio;
    qint64 bestAudioBandwidth = -1;
    for (const DashRepresentation &representation : manifest.representations) {
        if (representation.kind == DashRepresentation::Audio && representation.bandwidth > bestAudioBandwidth) {
            bestAudioBandwidth = representation.bandwidth;
            bestAudio = url + QStringLiteral("#representation=") + representation.id;
        }
    }
    QSet<int> heights;
    for (const DashRepresentation &representation : manifest.representations) {
        MediaOption option;
        option.delivery = MediaOption::Dash;
        option.url = url + QStringLiteral("#representation=") + representation.id;
        option.width = representation.width;
        option.height = representation.height;
        option.bitrateKbps = int(representation.bandwidth / 1000);
        option.language = representation.language;
        switch (representation.kind) {
        case DashRepresentation::Video:
            if (heights.contains(option.height)) {
                continue;
            }
            heights.insert(option.height);
            option.kind = MediaOption::Video;
            option.ext = QStringLiteral("mp4");
            option.hasAudio = bestAudio.isEmpty();
            option.audioUrl = bestAudio;
            break;
        case DashRepresentation::Audio:
            option.kind = MediaOption::Audio;
            option.ext = QStringLiteral("m4a");
            option.trackName = representation.label.isEmpty() ? representation.language : representation.label;
            break;
        case DashRepresentation::Text:
        case DashRepresentation::Other:
            continue;
        }
        info->options.append(option);
    }
    std::stable_sort(info->options.begin(), info->options.end(), [](const MediaOption &a, const MediaOption &b) {
        return a.kind == MediaOption::Video && b.kind == MediaOption::Video && a.height > b.height;
    });
}

// Reads a fetched manifest into `info`; false when the text is neither kind or is malformed. `refusals` records why
// playlists it names could not be read.
bool addManifest(const FetchResult &fetched,
    MediaOption::Kind kind,
    const ResolveOptions &options,
    MediaInfo *info,
    QString *error,
    Refusals *refusals)
{
    if (HlsPlaylist::looksLikePlaylist(fetched.body) || fetched.contentType.contains(QLatin1String("mpegurl"))) {
        const HlsPlaylist playlist = HlsPlaylist::parse(fetched.body, fetched.effectiveUrl, 100000, {}, options.abort);
        if (!playlist.valid || playlist.unsupportedEncryption) {
            *error = QLatin1String(playlist.unsupportedEncryption ? ErrorCode::Unsupported : ErrorCode::BadReply);
            return false;
        }
        addHls(playlist, fetched.effectiveUrl, kind, options, info, refusals);
        return true;
    }
    if (DashManifest::looksLikeManifest(fetched.body) || fetched.contentType.contains(QLatin1String("dash+xml"))) {
        const DashManifest manifest = DashManifest::parse(fetched.body, fetched.effectiveUrl, 100000, options.abort);
        if (!manifest.valid) {
            *error = QLatin1String(ErrorCode::BadReply);
            return false;
        }
        addDash(manifest, fetched.effectiveUrl, info);
        return true;
    }
    *error = QLatin1String(ErrorCode::BadReply);
    return false;
}

void applyProbe(MediaOption *option, MediaInfo *info, const MediaProbe &probe)
{
    if (!probe.ok) {
        return;
    }
    if (option->kind == MediaOption::Video && !probe.hasVideo) {
        option->kind = MediaOption::Audio;
    }
    if (option->kind == MediaOption::Video) {
        option->width = option->width > 0 ? option->width : probe.width;
        option->height = option->height > 0 ? option->height : probe.height;
        option->hasAudio = probe.hasAudio;
    } else if (option->kind == MediaOption::Audio && option->bitrateKbps <= 0) {
        option->bitrateKbps = probe.audioBitrateKbps;
    }
    if (info->durationSeconds <= 0) {
        info->durationSeconds = probe.durationSeconds;
    }
}

QString fileTitle(const QString &url)
{
    const QString name = QUrl(url).fileName();
    return QUrl::fromPercentEncoding(name.section(QLatin1Char('.'), 0, 0).toUtf8());
}

MediaResolver::Outcome generic(const QString &url, const ResolveOptions &options)
{
    MediaResolver::Outcome outcome;
    outcome.info.pageUrl = url;
    FetchOptions fetch = fetchOptions(options);
    fetch.stopAtMedia = true;
    const FetchResult page = PageFetcher::fetch(url, fetch);
    if (!page.ok) {
        outcome.httpStatus = page.httpStatus >= 400 ? page.httpStatus : 200;
        outcome.error = unreadCode(page);
        return outcome;
    }
    MediaInfo &info = outcome.info;
    outcome.readUrl = page.effectiveUrl;

    if (page.isMedia) {
        const MediaOption::Kind kind = page.contentType.startsWith(QLatin1String("audio/")) ? MediaOption::Audio
            : page.contentType.startsWith(QLatin1String("image/"))                          ? MediaOption::Image
                                                                                            : MediaOption::Video;
        MediaOption option;
        option.kind = kind;
        option.url = url;
        option.ext = HtmlMediaExtractor::extensionOf(page.effectiveUrl, page.contentType, kind);
        option.size = page.contentLength > 0 ? page.contentLength : 0;
        info.title = fileTitle(page.effectiveUrl);
        info.titleIsFileName = true;
        if (kind != MediaOption::Image) {
            applyProbe(&option, &info, probeFetched(url, page.contentLength, options));
        }
        info.options.append(option);
        outcome.ok = true;
        return outcome;
    }

    const bool manifest = HlsPlaylist::looksLikePlaylist(page.body) || DashManifest::looksLikeManifest(page.body)
        || page.contentType.contains(QLatin1String("mpegurl")) || page.contentType.contains(QLatin1String("dash+xml"));
    if (manifest) {
        info.title = fileTitle(page.effectiveUrl);
        info.titleIsFileName = true;
        QString error;
        Refusals refusals;
        if (!addManifest(page, MediaOption::Video, options, &info, &error, &refusals)) {
            outcome.error = error;
            return outcome;
        }
        outcome.ok = info.hasMedia();
        outcome.error = outcome.ok ? QString() : refusals.code(ErrorCode::NoMedia);
        return outcome;
    }

    if (!page.contentType.isEmpty() && !page.contentType.contains(QLatin1String("html"))
        && !page.contentType.contains(QLatin1String("xml")) && !page.contentType.startsWith(QLatin1String("text/"))) {
        outcome.error = QLatin1String(ErrorCode::NoMedia);
        return outcome;
    }

    const MediaInfo found = HtmlMediaExtractor::extract(page.body, page.effectiveUrl, options.abort);
    info = found;
    info.pageUrl = url;
    info.options.clear();
    int manifests = 0;
    int probes = 0;
    Refusals refusals; // why addresses the page names could not be read
    for (MediaOption option : found.options) {
        if (option.delivery != MediaOption::File && option.kind != MediaOption::Subtitle) {
            if (manifests++ >= kManifestsPerPage) {
                continue;
            }
            FetchOptions manifestFetch = fetchOptions(options);
            manifestFetch.maxBytes = 8 * 1024 * 1024;
            const FetchResult fetched = PageFetcher::fetch(option.url, manifestFetch);
            refusals.network = refusals.network || fetched.refused;
            QString error;
            if (fetched.ok) {
                addManifest(fetched, option.kind, options, &info, &error, &refusals);
            }
            continue;
        }
        if ((option.kind == MediaOption::Video || option.kind == MediaOption::Audio) && probes < kProbesPerPage
            && (option.height == 0 || info.durationSeconds <= 0)) {
            ++probes;
            // The address's size first (and whether it is media at all), under the same rule.
            FetchOptions sizeFetch = fetchOptions(options);
            sizeFetch.stopAtMedia = true;
            sizeFetch.timeoutMs = kProbeTimeoutMs;
            const FetchResult media = PageFetcher::fetch(option.url, sizeFetch);
            if (media.refused) {
                // It leads to this machine, which a page elsewhere may not offer.
                refusals.network = true;
                continue;
            }
            if (media.ok && media.isMedia) {
                applyProbe(&option, &info, probeFetched(option.url, media.contentLength, options));
            }
        }
        info.options.append(option);
    }
    // Equal heights from several sources: keep the first of each.
    QSet<int> heights;
    for (int i = 0; i < info.options.size(); ++i) {
        const MediaOption &option = info.options.at(i);
        if (option.kind == MediaOption::Video && option.height > 0) {
            if (heights.contains(option.height)) {
                info.options.removeAt(i--);
                continue;
            }
            heights.insert(option.height);
        }
    }
    outcome.ok = info.hasMedia();
    outcome.error = outcome.ok ? QString() : refusals.code(ErrorCode::NoMedia);
    return outcome;
}

MediaResolver::Outcome fromExtractor(const QString &url, const ResolveOptions &options)
{
    MediaResolver::Outcome outcome;
    ExtractorRequest request;
    request.url = url;
    request.cookies = options.cookies;
    request.proxy = options.proxy;
    request.proxyCredentials = options.proxyCredentials;
    request.abort = options.abort;
    const ExtractorResult result = ExtractorProgram::run(request);
    if (!result.ok) {
        outcome.error = result.error;
        return outcome;
    }
    outcome.info = ExtractorMapper::mediaInfo(result.json, url);
    outcome.ok = outcome.info.hasMedia();
    outcome.error = outcome.ok ? QString() : QLatin1String(ErrorCode::NoMedia);
    return outcome;
}

// Removes the options at any of `urls` (a DASH option's representation mark aside).
void dropOptionsAt(MediaResolver::Outcome *outcome, const QStringList &urls)
{
    QList<MediaOption> &options = outcome->info.options;
    for (int i = 0; i < options.size(); ++i) {
        const QString address = options.at(i).url.section(QLatin1Char('#'), 0, 0);
        for (const QString &url : urls) {
            if (!url.isEmpty() && QUrl(address).matches(QUrl(url), QUrl::StripTrailingSlash)) {
                options.removeAt(i--);
                break;
            }
        }
    }
    outcome->ok = outcome->ok && outcome->info.hasMedia();
    if (!outcome->ok && outcome->error.isEmpty()) {
        outcome->error = QLatin1String(ErrorCode::NoMedia);
    }
}

QByteArray failureText(const QString &error, const QString &url)
{
    if (error == QLatin1String(ErrorCode::LoginRequired)) {
        return QJsonDocument(
            QJsonObject{{QStringLiteral("code"), AnswerJson::code(error, SiteTable::loginPage(url), url)}})
            .toJson(QJsonDocument::Compact);
    }
    return AnswerJson::errorAnswer(error, url);
}

} // namespace

BatchParseText BatchParseText::parse(const QString &text)
{
    BatchParseText parsed;
    const QString quoteMark = QStringLiteral("\"quality*");
    const int first = text.indexOf(quoteMark);
    QString rest = text;
    if (first >= 0) {
        parsed.pageUrl = text.left(first).trimmed();
        rest = text.mid(first);
    } else {
        parsed.pageUrl = text.trimmed();
        rest.clear();
    }
    const int track = rest.indexOf(QLatin1String("#audiotrack:"));
    if (track >= 0) {
        parsed.audioTrack = rest.mid(track + 12).trimmed();
        rest.truncate(track);
    }
    for (const QString &field : rest.split(QLatin1Char('"'), Qt::SkipEmptyParts)) {
        const int star = field.indexOf(QLatin1Char('*'));
        if (star < 0) {
            continue;
        }
        const QString key = field.left(star);
        const QString value = field.mid(star + 1);
        if (key == QLatin1String("quality")) {
            parsed.quality = value;
        } else if (key == QLatin1String("type")) {
            parsed.type = value;
        } else if (key == QLatin1String("subtitleLan")) {
            parsed.subtitleLanguage = value;
        } else if (key == QLatin1String("param")) {
            parsed.param = value;
        }
    }
    if (parsed.audioTrack.compare(QLatin1String("Original Audio"), Qt::CaseInsensitive) == 0) {
        parsed.audioTrack.clear();
    }
    return parsed;
}

int BatchParseText::qualityNumber(const QString &quality, int kind)
{
    QString text = quality.trimmed().toLower();
    bool ok = false;
    int value = text.toInt(&ok);
    if (!ok && (text.endsWith(QLatin1Char('k')) || text.endsWith(QLatin1Char('p')))) {
        value = text.left(text.size() - 1).toInt(&ok);
    }
    if (ok && value > 0) {
        return value;
    }
    const bool audio = kind == 1;
    if (text == QLatin1String("medium")) {
        return audio ? 192 : 720;
    }
    if (text == QLatin1String("low")) {
        return audio ? 128 : 360;
    }
    return audio ? 320 : 1080;
}

DownloadChoice BatchParseText::choice() const
{
    DownloadChoice choice;
    choice.kind = type == QLatin1String("music") ? 1 : type == QLatin1String("image") ? 4 : 2;
    choice.quality = qualityNumber(quality, choice.kind);
    choice.subtitleLanguage = subtitleLanguage;
    choice.audioTrack = audioTrack;
    choice.param = param;
    return choice;
}

QString MediaResolver::pageAddress(const QString &url, int page)
{
    QString base;
    pageOf(url, &base);
    return base
        + (base.contains(QLatin1Char('#')) ? QStringLiteral("&brelvox_page=") : QStringLiteral("#brelvox_page="))
        + QString::number(page);
}

int MediaResolver::pageOf(const QString &url, QString *baseUrl)
{
    // The program may append its own marks after ours.
    static const QRegularExpression mark(QStringLiteral("[#&]brelvox_page=(\\d{1,6})"));
    const QRegularExpressionMatch match = mark.match(url);
    if (!match.hasMatch()) {
        *baseUrl = url;
        return 1;
    }
    *baseUrl = url.left(match.capturedStart()) + url.mid(match.capturedEnd());
    return qMax(1, match.captured(1).toInt());
}

QString MediaResolver::keywordSearch(const QString &url, int count)
{
    const QUrl parsed(url);
    const QString host = parsed.host().toLower();
    const QString path = parsed.path();
    const QUrlQuery query(parsed);
    QString words;
    QString prefix;
    if (host.endsWith(QLatin1String("youtube.com"))) {
        if (path == QLatin1String("/results")) {
            words = query.queryItemValue(QStringLiteral("search_query"), QUrl::FullyDecoded);
        } else if (path == QLatin1String("/search")) {
            words = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
        }
        prefix = QStringLiteral("ytsearch");
    } else if (host.endsWith(QLatin1String("soundcloud.com")) && path.startsWith(QLatin1String("/search"))) {
        words = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
        prefix = QStringLiteral("scsearch");
    }
    words = words.replace(QLatin1Char('+'), QLatin1Char(' ')).simplified();
    if (words.isEmpty() || prefix.isEmpty()) {
        return QString();
    }
    return prefix + QString::number(count) + QLatin1Char(':') + words;
}

MediaResolver::Outcome MediaResolver::resolve(const QString &rawUrl, const ResolveOptions &givenOptions)
{
    const QString url = withoutSearchMarks(rawUrl);
    ResolveOptions options = givenOptions;
    if (options.taskUrl.isEmpty()) {
        options.taskUrl = url;
    }
    if (!options.names) {
        options.names = newNameAnswers();
    }
    Outcome outcome = resolveFrom(url, options);
    if (outcome.ok && !taskBeginsOnThisMachine(options.taskUrl.toStdString())
        && dropThisMachine(&outcome.info, options)) {
        outcome.ok = outcome.info.hasMedia();
        outcome.error = outcome.ok ? QString() : refusedCode();
    }
    return outcome;
}

MediaResolver::Outcome MediaResolver::resolveFrom(const QString &url, const ResolveOptions &options)
{
    Outcome outcome;
    outcome.info.pageUrl = url;
    if (!PageFetcher::isWebUrl(url)) {
        outcome.error = QLatin1String(ErrorCode::Unsupported);
        return outcome;
    }
    const bool siteOwnPage = !SiteTable::siteKeyOf(url).isEmpty();
    const bool extractor = ExtractorProgram::available();
    if (siteOwnPage && extractor) {
        Outcome fromProgram = fromExtractor(url, options);
        if (fromProgram.ok || fromProgram.error == QLatin1String(ErrorCode::LoginRequired)
            || fromProgram.error == QLatin1String(ErrorCode::Cancelled)) {
            return fromProgram;
        }
        Outcome fromPage = generic(url, options);
        return fromPage.ok ? fromPage : fromProgram;
    }
    Outcome fromPage = generic(url, options);
    if (fromPage.ok || fromPage.httpStatus != 200 || fromPage.error == QLatin1String(ErrorCode::Cancelled)) {
        return fromPage;
    }
    if (extractor) {
        // The page reader found no media here, or refused what it found: the program's guesses that the page
        // itself is the media are not media.
        Outcome fromProgram = fromExtractor(url, options);
        dropOptionsAt(&fromProgram, {url, fromPage.readUrl});
        if (fromProgram.ok) {
            return fromProgram;
        }
    } else if (siteOwnPage) {
        fromPage.error = QLatin1String(ErrorCode::NoExtractor);
    }
    return fromPage;
}

Answer MediaResolver::parsePage(const QString &url, const ResolveOptions &options)
{
    const Outcome outcome = resolve(url, options);
    Answer answer;
    answer.status = outcome.httpStatus;
    answer.text = outcome.ok ? AnswerJson::parseResult(outcome.info) : failureText(outcome.error, outcome.info.pageUrl);
    return answer;
}

Answer MediaResolver::parseForDownload(const QString &url, const DownloadChoice &choice, const ResolveOptions &options)
{
    const Outcome outcome = resolve(url, options);
    Answer answer;
    if (!outcome.ok) {
        if (outcome.httpStatus != 200) {
            answer.status = outcome.httpStatus;
            answer.text = QByteArray::number(outcome.httpStatus);
            return answer;
        }
        QJsonObject failure =
            QJsonDocument::fromJson(AnswerJson::downloadFailure(outcome.error, choice.param, outcome.info.pageUrl))
                .object();
        if (outcome.error == QLatin1String(ErrorCode::LoginRequired)) {
            const QJsonObject login = AnswerJson::code(outcome.error, SiteTable::loginPage(url), outcome.info.pageUrl);
            failure.insert(QStringLiteral("code"), login);
            failure.insert(QStringLiteral("downloadInfo"), QJsonObject{{QStringLiteral("code"), login}});
        }
        answer.text = QJsonDocument(failure).toJson(QJsonDocument::Compact);
        return answer;
    }
    answer.text = AnswerJson::downloadRequest(outcome.info, choice);
    return answer;
}

Answer MediaResolver::search(const QString &rawUrl, const ResolveOptions &options)
{
    Answer answer;
    QString base;
    const int page = pageOf(rawUrl, &base);
    QString url = withoutSearchMarks(base);
    if (url.isEmpty()) {
        answer.text = AnswerJson::errorAnswer(QLatin1String(ErrorCode::NoMedia));
        return answer;
    }
    const bool wholeList = base.endsWith(QLatin1String("&VellumcrestList=1"));
    const QString keyword = keywordSearch(url, page * kPageSize);
    const bool list = wholeList || SiteTable::isListUrl(url);
    if (keyword.isEmpty() && !list) {
        // One link: its page as a single result.
        const Outcome outcome = resolve(url, options);
        answer.status = outcome.httpStatus;
        answer.text = outcome.ok ? AnswerJson::singleResult(outcome.info) : failureText(outcome.error, url);
        return answer;
    }
    if (!ExtractorProgram::available()) {
        answer.text = AnswerJson::errorAnswer(QLatin1String(ErrorCode::NoExtractor), url);
        return answer;
    }
    if (wholeList && SiteTable::isVideoInList(url)) {
        // A video inside a playlist: the playlist itself.
        const QString listId = QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("list"));
        url = QStringLiteral("https://www.youtube.com/playlist?list=")
            + QString::fromUtf8(QUrl::toPercentEncoding(listId));
    }
    ExtractorRequest request;
    request.url = keyword.isEmpty() ? url : keyword;
    request.cookies = options.cookies;
    request.proxy = options.proxy;
    request.proxyCredentials = options.proxyCredentials;
    request.abort = options.abort;
    request.flatList = true;
    request.firstItem = (page - 1) * kPageSize + 1;
    request.lastItem = page * kPageSize;
    const ExtractorResult result = ExtractorProgram::run(request);
    if (!result.ok) {
        answer.text = failureText(result.error, url);
        return answer;
    }
    ListPage listPage = ExtractorMapper::listPage(result.json, url, kPageSize, !keyword.isEmpty());
    // A keyword search asks a site elsewhere; a list is judged by where its address leads.
    if (!keyword.isEmpty() || !taskBeginsOnThisMachine(url.toStdString())) {
        dropThisMachine(&listPage, options);
    }
    if (listPage.hasNext) {
        listPage.nextPage = pageAddress(rawUrl, page + 1);
    }
    answer.text = AnswerJson::searchPage(listPage);
    return answer;
}

} // namespace brelvox
