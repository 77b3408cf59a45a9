#pragma once

// Turns the address of one stream into the list of pieces to fetch: the chosen variant of an HLS playlist, one
// representation of a DASH manifest, or a plain file as a single piece.

#include "parse/PageFetcher.h"

#include <QList>
#include <QString>

namespace brelvox
{

struct StreamPiece {
    QString url;
    qint64 rangeFirst = -1;
    qint64 rangeLast = -1;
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
    QList<StreamPiece> pieces; // the header piece (if any) first
    qint64 estimatedBytes = 0;
    double durationSeconds = 0;

    // `wantAudio`: pick a sound stream where the address leaves a choice; `quality`: wanted height (0: best).
    static StreamSource resolve(
        const QString &url, bool wantAudio, int quality, const FetchOptions &options, bool forceManifest);
    // New segments of a live playlist after `nextSequence`.
    static bool refreshLive(StreamSource *source, const FetchOptions &options);
};

} // namespace brelvox
