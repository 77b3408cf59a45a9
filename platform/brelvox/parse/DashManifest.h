#pragma once

// Static DASH manifests (MPD): the representations with the address of every segment, from SegmentTemplate (numbers
// or a timeline), SegmentList or a single file per representation. A manifest of several periods gives the
// representations of the first, each continued through the later periods by its match there (a later period's
// header, where it differs, stands among the segments before that period's own).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <atomic>

namespace brelvox
{

struct DashSegment {
    QString url;
    qint64 rangeFirst = -1; // with rangeLast: a byte range of the file
    qint64 rangeLast = -1;
};

struct DashRepresentation {
    enum Kind {
        Video,
        Audio,
        Text,
        Other,
    };
    Kind kind = Other;
    QString id;
    QString mimeType;
    QString codecs;
    qint64 bandwidth = 0;
    int width = 0;
    int height = 0;
    QString language;
    QString label;
    DashSegment init; // empty url when there is no header segment
    QVector<DashSegment> segments;
};

} // namespace brelvox

// Both hold only implicitly shared Qt values and numbers: a vector of them grows by moving its memory.
Q_DECLARE_TYPEINFO(brelvox::DashSegment, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(brelvox::DashRepresentation, Q_MOVABLE_TYPE);

namespace brelvox
{

struct DashManifest {
    bool valid = false;
    QString error;
    double durationSeconds = 0;
    QVector<DashRepresentation> representations;

    const DashRepresentation *find(const QString &id) const;
    // The sound (`wantAudio`) or video representation to download for a wanted height (`quality`, 0: the best).
    const DashRepresentation *choose(bool wantAudio, int quality) const;

    // Reads a manifest fetched from `url`. A manifest whose representations together list more than `maxSegments`
    // segments, a live manifest, or malformed XML make the result invalid.
    static DashManifest parse(
        const QByteArray &text, const QString &url, int maxSegments = 100000, const std::atomic<bool> *abort = nullptr);
    static bool looksLikeManifest(const QByteArray &text);
};

} // namespace brelvox
