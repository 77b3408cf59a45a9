#pragma once

// HLS playlists: a master playlist lists variants (qualities) and alternative renditions (audio tracks, subtitles);
// a media playlist lists the segments of one stream. Addresses come back resolved against the playlist's own.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>

namespace brelvox
{

struct HlsVariant {
    QString url;
    qint64 bandwidth = 0; // bits per second
    int width = 0;
    int height = 0;
    QString codecs;
    QString audioGroup;
    QString subtitleGroup;
};

struct HlsRendition {
    QString type; // "AUDIO", "SUBTITLES", "VIDEO", "CLOSED-CAPTIONS"
    QString groupId;
    QString name;
    QString language;
    QString url; // empty when the rendition travels inside the variant
    bool isDefault = false;
};

// AES-128 (CBC, PKCS#7 padding) with a clear key fetched from `url`.
struct HlsKey {
    QString url;
    QByteArray iv; // 16 bytes; empty: the segment's sequence number, big-endian
};

// EXT-X-MAP: the header that the segments after it need in front of them.
struct HlsMap {
    QString url;
    qint64 byteOffset = -1;
    qint64 byteLength = -1;
    int key = -1; // index in `keys`, or -1 when the header is not enciphered
};

struct HlsSegment {
    QString url;
    double duration = 0;
    qint64 byteOffset = -1; // with byteLength: a byte range of the file
    qint64 byteLength = -1;
    qint64 sequence = 0;
    int map = -1; // index in `maps` of the header in force, or -1
    int key = -1; // index in `keys`, or -1 when the segment is not enciphered
    bool gap = false; // EXT-X-GAP: the segment is missing and must not be fetched
};

struct HlsPlaylist {
    bool valid = false;
    QString error;
    bool isMaster = false;
    // master
    QList<HlsVariant> variants;
    QList<HlsRendition> renditions;
    // media
    QList<HlsSegment> segments;
    QList<HlsMap> maps;
    QList<HlsKey> keys;
    double targetDuration = 0;
    qint64 mediaSequence = 0;
    bool ended = false; // EXT-X-ENDLIST: nothing will be added (else: a live stream)
    // Some segment is enciphered in a way we do not handle (SAMPLE-AES, a DRM key format).
    bool unsupportedEncryption = false;
    // EXT-X-DEFINE: the variables of this playlist, handed to its media playlists for IMPORT.
    QHash<QString, QString> variables;

    double totalDuration() const;

    // Reads a playlist text fetched from `url`. At most `maxSegments` segments are accepted, and addresses (of
    // segments, variants, renditions, keys and headers) of at most 512 characters a segment on average; a longer list,
    // longer addresses or any malformed line that matters makes the result invalid. `imported` holds the variables
    // of the master playlist that led here. Once `abort` is raised the result is invalid, with the error "stopped".
    static HlsPlaylist parse(const QByteArray &text,
        const QString &url,
        int maxSegments = 100000,
        const QHash<QString, QString> &imported = QHash<QString, QString>(),
        const std::atomic<bool> *abort = nullptr);
    // True when the text starts with "#EXTM3U" (after a byte-order mark, blank lines and comment lines).
    static bool looksLikePlaylist(const QByteArray &text);
};

} // namespace brelvox
