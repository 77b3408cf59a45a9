#pragma once

// What a parse finds on one page: the page's own data and every downloadable stream, before it is turned into one of
// the answer texts the program reads.

#include <QList>
#include <QString>
#include <QStringList>

namespace brelvox
{

struct MediaOption {
    enum Kind {
        Video,
        Audio,
        Image,
        Subtitle,
    };
    // How the stream is fetched: one file, an HLS media playlist, or one representation of a DASH manifest.
    enum Delivery {
        File,
        Hls,
        Dash,
    };

    Kind kind = Video;
    Delivery delivery = File;
    QString url;
    QString ext; // extension of the file the stream becomes ("mp4", "m4a", "jpg", "vtt")
    QString formatNote; // shown quality: "720p", "128k"
    qint64 size = 0; // bytes, 0 when unknown
    int width = 0;
    int height = 0;
    int bitrateKbps = 0;
    bool hasAudio = true; // videos: the stream carries its own sound
    QString audioUrl; // videos without sound: the stream to merge in
    QString trackName; // audio: name of the track (language or role)
    QString language; // audio and subtitles: language code
    QString label; // subtitles: the name shown to the user
    QStringList standby; // other addresses of the same stream
};

struct MediaInfo {
    QString pageUrl;
    QString title;
    QString thumbnail;
    double durationSeconds = 0;
    QString viewCount;
    QString publishedAt;
    QString description;
    QString creator;
    bool live = false;
    // The title is only the file's name from its address: no title to write into the file's tags, which keep
    // their own.
    bool titleIsFileName = false;
    QList<MediaOption> options;

    bool hasMedia() const
    {
        for (const MediaOption &option : options) {
            if (option.kind != MediaOption::Subtitle) {
                return true;
            }
        }
        return false;
    }
};

// One entry of a search or list page.
struct ListEntry {
    QString url;
    QString title;
    QString thumbnail;
    double durationSeconds = -1; // below 0: unknown; live entries have an empty duration text
    bool live = false;
    QString id;
    QString publishedAt;
    QString description;
    QString viewCount;
    QString creator;
    bool isShort = false;
};

struct ListPage {
    QList<ListEntry> entries;
    QString type; // "playlist", "channel", "tiktok_tag", "tiktok_account"; empty for a result page
    QString title;
    QString itemCount;
    QString cover;
    bool hasNext = false;
    QString nextPage;
};

// Error texts of the answers' "code"."error"; "0000" is success, the login codes are the program's own.
namespace ErrorCode
{
inline const char *const Success = "0000";
inline const char *const LoginRequired = "10003";
inline const char *const NoMedia = "20001";
inline const char *const Network = "20002";
inline const char *const NoExtractor = "20003";
inline const char *const BadReply = "20004";
inline const char *const TimedOut = "20005";
inline const char *const Unsupported = "20006";
inline const char *const Cancelled = "20007";
} // namespace ErrorCode

} // namespace brelvox
