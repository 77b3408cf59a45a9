#pragma once

// Turns the address of one stream into the list of pieces to fetch: the chosen variant of an HLS playlist, one
// representation of a DASH manifest, or a plain file as a single piece.

#include "parse/PageFetcher.h"
#include "parse/SegmentAddress.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace brelvox
{

struct StreamPiece {
    SegmentAddress url; // written out when the piece is fetched
    qint64 rangeFirst = -1;
    qint64 rangeLast = -1;
    // AES-128 enciphered: the key's address and the 16-byte IV; empty when the piece is clear.
    QString keyUrl;
    QByteArray iv;

    bool sameSource(const StreamPiece &other) const
    {
        return url == other.url && rangeFirst == other.rangeFirst && rangeLast == other.rangeLast
            && keyUrl == other.keyUrl && iv == other.iv;
    }
};

struct StreamSource {
    enum Kind {
        Hls,
        Dash,
        File,
    };
    bool ok = false;
    int errorCode = 0; // HTTP status, or an engine error code
    Kind kind = File;
    bool live = false;
    QString playlistUrl; // live HLS: the playlist read again for new segments
    double targetDuration = 0;
    qint64 nextSequence = 0; // live HLS: the first sequence number not in `pieces`
    QHash<QString, QString> variables; // live HLS: the master playlist's variables, for reading it again
    StreamPiece lastHeader; // live HLS: the header piece the latest segments need
    QList<StreamPiece> pieces; // in order; a header piece stands before the segments that need it
    qint64 estimatedBytes = 0;
    double durationSeconds = 0;

    // `wantAudio`: pick a sound stream where the address leaves a choice; `quality`: wanted height (0: best).
    static StreamSource resolve(
        const QString &url, bool wantAudio, int quality, const FetchOptions &options, bool forceManifest);
    // New segments of a live playlist after `nextSequence`.
    static bool refreshLive(StreamSource *source, const FetchOptions &options);
};

} // namespace brelvox
