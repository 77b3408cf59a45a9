#pragma once

// Static DASH manifests (MPD): the representations with the address of every segment, from SegmentTemplate (numbers
// or a timeline), SegmentList or a single file per representation. A manifest of several periods gives the
// representations of the first, each continued through the later periods by its match there (a later period's
// header, where it differs, stands among the segments before that period's own).

#include "parse/SegmentAddress.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <atomic>

namespace brelvox
{

struct DashSegment {
    SegmentAddress url;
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

struct DashManifest {
    bool valid = false;
    QString error;
    double durationSeconds = 0;
    QVector<DashRepresentation> representations;

    const DashRepresentation *find(const QString &id) const;
    // The sound (`wantAudio`) or video representation to download for a wanted height (`quality`, 0: the best).
    const DashRepresentation *choose(bool wantAudio, int quality) const;

    // Reads a manifest fetched from `url`. A manifest whose representations together list more than `maxSegments`
    // segments, a live manifest, or malformed XML make the result invalid. So does one whose addresses take more
    // than 512 characters a segment of `maxSegments` to hold (a pattern that segments share counts once), or one
    // with an address longer than 8,192 characters.
    static DashManifest parse(
        const QByteArray &text, const QString &url, int maxSegments = 100000, const std::atomic<bool> *abort = nullptr);
    static bool looksLikeManifest(const QByteArray &text);
};

} // namespace brelvox
