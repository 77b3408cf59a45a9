#pragma once

// HLS playlists: a master playlist lists variants (qualities) and alternative renditions (audio tracks, subtitles);
// a media playlist lists the segments of one stream. Addresses come back resolved against the playlist's own.

#include <QByteArray>
#include <QList>
#include <QString>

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

struct HlsSegment {
    QString url;
    double duration = 0;
    qint64 byteOffset = -1; // with byteLength: a byte range of the file
    qint64 byteLength = -1;
    qint64 sequence = 0;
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
    QString initUrl; // EXT-X-MAP: a header fetched before the segments
    qint64 initOffset = -1;
    qint64 initLength = -1;
    double targetDuration = 0;
    qint64 mediaSequence = 0;
    bool ended = false; // EXT-X-ENDLIST: nothing will be added (else: a live stream)
    bool encrypted = false; // segments need a key we do not handle

    double totalDuration() const;

    // Reads a playlist text fetched from `url`. At most `maxSegments` segments are accepted; a longer list or any
    // malformed line that matters makes the result invalid.
    static HlsPlaylist parse(const QByteArray &text, const QString &url, int maxSegments = 100000);
    static bool looksLikePlaylist(const QByteArray &text);
};

} // namespace brelvox
