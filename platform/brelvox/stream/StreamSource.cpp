/*
 * Turns an address into a StreamSource, which is an ordered list of pieces to download, each a URL
 * with an optional inclusive byte range. resolve fetches the address and can follow HLS master
 * playlists down to a variant or audio rendition, using at most three fetches. It then builds the
 * pieces from an HLS media playlist, a DASH representation, or the media file itself. For live
 * HLS, refreshLive refetches playlistUrl and replaces the pieces with segments from nextSequence
 * onward, so it depends on resolve having set playlistUrl, nextSequence and variables first.
 */
#include "stream/StreamSource.h"

#include "parse/DashManifest.h"
#include "parse/HlsPlaylist.h"
#include "parse/Numbers.h"

#include <brelvox.h>

namespace brelvox
{

namespace
{

constexpr int kMaxPlaylistDepth = 3;
constexpr qint64 kMaxManifestBytes = 16 * 1024 * 1024;

int failureCode(const FetchResult &result)
{
    // A refused transfer reports its transfer code. Otherwise an HTTP status of 300 or more is
    // passed through, and anything else becomes the generic download error.
    return result.refused ? result.transferCode : result.httpStatus >= 300 ? result.httpStatus : BRELVOX_ERROR_DOWNLOAD;
}

StreamPiece piece(const SegmentAddress &url, qint64 offset, qint64 length)
{
    StreamPiece p;
    p.url = url;
    // A negative offset or length means the whole resource, so the range fields stay unset.
    // Otherwise rangeLast is inclusive: offset 100 with length 50 gives 100..149.
    if (offset >= 0 && length >= 0) {
        p.rangeFirst = offset;
        p.rangeLast = offset + length - 1;
    }
    return p;
}

void setKey(const HlsPlaylist &playlist, int key, qint64 sequence, StreamPiece *target)
{
    // A negative key index marks an unencrypted piece.
    if (key < 0) {
        return;
    }
    const HlsKey &k = playlist.keys.at(key);
    target->keyUrl = k.url;
    target->iv = k.iv;
    if (target->iv.isEmpty()) {
        // The media sequence number as a 128-bit big-endian number.
        target->iv = QByteArray(16, '\0');
        // Only the low eight bytes are filled. For example, sequence 258 (0x102) gives byte 14 =
        // 0x01 and byte 15 = 0x02, with every other byte zero.
        for (int i = 0; i < 8; ++i) {
            target->iv[15 - i] = char((quint64(sequence) >> (8 * i)) & 0xFF);
        }
    }
}

// The pieces of the segments from sequence number `from` on: each with the header in force before it where that
// header changes, gaps left out.
void appendSegments(const HlsPlaylist &playlist, qint64 from, StreamSource *source)
{
    for (const HlsSegment &segment : playlist.segments) {
        if (segment.sequence < from || segment.gap) {
            continue;
        }
        if (segment.map >= 0) {
            const HlsMap &map = playlist.maps.at(segment.map);
            StreamPiece header = piece(map.url, map.byteOffset, map.byteLength);
            // A header that has no explicit IV gets its IV from sequence 0.
            setKey(playlist, map.key, 0, &header);
            // Consecutive segments that share a map queue its header only once. Because lastHeader
            // is stored on the source, this also holds across refreshLive calls.
            if (!header.sameSource(source->lastHeader)) {
                source->pieces.append(header);
                source->lastHeader = header;
            }
        }
        StreamPiece p = piece(segment.url, segment.byteOffset, segment.byteLength);
        setKey(playlist, segment.key, segment.sequence, &p);
        source->pieces.append(p);
    }
}

void fromMediaPlaylist(const HlsPlaylist &playlist, const QString &url, StreamSource *source)
{
    source->kind = StreamSource::Hls;
    source->live = !playlist.ended;
    source->playlistUrl = url;
    source->targetDuration = playlist.targetDuration;
    source->durationSeconds = playlist.totalDuration();
    appendSegments(playlist, 0, source);
    // This is one past the last listed segment: media sequence 10 with 5 segments gives 15.
    source->nextSequence = playlist.mediaSequence + playlist.segments.size();
    source->ok = true;
}

QString chooseVariant(const HlsPlaylist &master, bool wantAudio, int quality)
{
    if (wantAudio) {
        QString url;
        for (const HlsRendition &rendition : master.renditions) {
            // The first audio rendition with a URL is taken. A later default rendition replaces
            // it, so the last default in the list wins.
            if (rendition.type == QLatin1String("AUDIO") && !rendition.url.isEmpty()
                && (url.isEmpty() || rendition.isDefault)) {
                url = rendition.url;
            }
        }
        if (!url.isEmpty()) {
            return url;
        }
    }
    const HlsVariant *below = nullptr;
    const HlsVariant *above = nullptr;
    for (const HlsVariant &variant : master.variants) {
        // A quality of zero or less means no cap. The tallest fitting variant wins, with ties
        // broken by higher bandwidth; if none fits, the shortest variant above the cap is used.
        // With variants of 480, 720 and 1080: quality 720 picks 720, and quality 360 picks 480.
        const bool fits = quality <= 0 || variant.height <= quality;
        if (fits
            && (!below || variant.height > below->height
                || (variant.height == below->height && variant.bandwidth > below->bandwidth))) {
            below = &variant;
        } else if (!fits && (!above || variant.height < above->height)) {
            above = &variant;
        }
    }
    const HlsVariant *chosen = below ? below : above;
    return chosen ? chosen->url : QString();
}

} // namespace

StreamSource StreamSource::resolve(
    const QString &address, bool wantAudio, int quality, const FetchOptions &options, bool forceManifest)
{
    StreamSource source;
    QString url = address;
    QString representation;
    // The fragment is cut off before fetching. The marker is 16 characters long, so mid(mark + 16)
    // yields the representation id.
    const int mark = url.indexOf(QLatin1String("#representation="));
    if (mark >= 0) {
        representation = url.mid(mark + 16);
        url.truncate(mark);
    }
    FetchOptions fetch = options;
    fetch.maxBytes = kMaxManifestBytes;
    // Direct media detection is on only for a plain address. It is off when a manifest is forced
    // or a representation is named, and it is turned off after the first master playlist.
    fetch.stopAtMedia = !forceManifest && mark < 0;
    // Each pass makes one fetch. Running out of passes ends in a parse error below.
    for (int depth = 0; depth < kMaxPlaylistDepth; ++depth) {
        const FetchResult result = PageFetcher::fetch(url, fetch);
        if (!result.ok) {
            source.errorCode = failureCode(result);
            return source;
        }
        if (result.isMedia) {
            source.kind = File;
            source.pieces.append(piece(url, -1, -1));
            // An unknown (negative) content length is reported as 0.
            source.estimatedBytes = qMax<qint64>(0, result.contentLength);
            source.ok = true;
            return source;
        }
        if (HlsPlaylist::looksLikePlaylist(result.body)) {
            const HlsPlaylist playlist =
                HlsPlaylist::parse(result.body, result.effectiveUrl, 100000, source.variables, fetch.abort);
            if (!playlist.valid || playlist.unsupportedEncryption) {
                source.errorCode = BRELVOX_ERROR_PARSE_URL;
                return source;
            }
            if (!playlist.isMaster) {
                fromMediaPlaylist(playlist, result.effectiveUrl, &source);
                return source;
            }
            // The master's variables are stored so the next parse, which receives
            // source.variables, can resolve them.
            source.variables = playlist.variables;
            const QString next = chooseVariant(playlist, wantAudio, quality);
            // A master that names itself (or a chain of masters) ends at the depth limit.
            if (next.isEmpty() || next == result.effectiveUrl) {
                source.errorCode = BRELVOX_ERROR_PARSE_URL;
                return source;
            }
            url = next;
            fetch.stopAtMedia = false;
            continue;
        }
        if (DashManifest::looksLikeManifest(result.body)) {
            const DashManifest manifest = DashManifest::parse(result.body, result.effectiveUrl, 100000, fetch.abort);
            if (!manifest.valid) {
                source.errorCode = BRELVOX_ERROR_PARSE_URL;
                return source;
            }
            // An id given in the address is tried first. If it is absent or not found, the
            // manifest's own choice by audio and quality is used.
            const DashRepresentation *chosen = representation.isEmpty() ? nullptr : manifest.find(representation);
            if (!chosen) {
                chosen = manifest.choose(wantAudio, quality);
            }
            if (!chosen) {
                source.errorCode = BRELVOX_ERROR_PARSE_URL;
                return source;
            }
            source.kind = Dash;
            source.durationSeconds = manifest.durationSeconds;
            // Bandwidth in bits per second, divided by 8 and multiplied by duration, gives bytes:
            // 800000 bps over 60 s gives 6,000,000.
            source.estimatedBytes = clampedInt64(double(chosen->bandwidth) / 8.0 * manifest.durationSeconds);
            if (!chosen->init.url.isEmpty()) {
                source.pieces.append(piece(chosen->init.url,
                    chosen->init.rangeFirst,
                    chosen->init.rangeFirst >= 0 ? chosen->init.rangeLast - chosen->init.rangeFirst + 1 : -1));
            }
            for (const DashSegment &segment : chosen->segments) {
                source.pieces.append(piece(segment.url,
                    segment.rangeFirst,
                    segment.rangeFirst >= 0 ? segment.rangeLast - segment.rangeFirst + 1 : -1));
            }
            source.ok = true;
            return source;
        }
        source.errorCode = BRELVOX_ERROR_PARSE_URL;
        return source;
    }
    source.errorCode = BRELVOX_ERROR_PARSE_URL;
    return source;
}

bool StreamSource::refreshLive(StreamSource *source, const FetchOptions &options)
{
    FetchOptions fetch = options;
    fetch.maxBytes = kMaxManifestBytes;
    // On a fetch or parse failure this returns false and leaves the source unchanged.
    const FetchResult result = PageFetcher::fetch(source->playlistUrl, fetch);
    if (!result.ok) {
        return false;
    }
    const HlsPlaylist playlist =
        HlsPlaylist::parse(result.body, result.effectiveUrl, 100000, source->variables, fetch.abort);
    if (!playlist.valid || playlist.isMaster || playlist.unsupportedEncryption) {
        return false;
    }
    // After the refresh, pieces hold only segments not yet queued, from nextSequence onward.
    source->pieces.clear();
    appendSegments(playlist, source->nextSequence, source);
    // qMax keeps nextSequence from moving backward if the new playlist's window reports a lower
    // sequence.
    source->nextSequence = qMax(source->nextSequence, playlist.mediaSequence + playlist.segments.size());
    source->live = !playlist.ended;
    // A playlist that lacks a target duration keeps the previous value.
    if (playlist.targetDuration > 0) {
        source->targetDuration = playlist.targetDuration;
    }
    return true;
}

} // namespace brelvox
