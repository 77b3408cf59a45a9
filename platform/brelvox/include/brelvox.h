#ifndef BRELVOX_H
#define BRELVOX_H

/*
 * The media engine's C interface: parsing, downloading, site search, search suggestions, URL tests, media tags
 * and proxy settings.
 *
 * Threading contract:
 * - Every asynchronous operation returns its call id (positive, unique across all kinds of operation for the
 *   whole run) before any callback for it can run. No callback is ever made from inside an operation. The
 *   callbacks of an id wait until the caller holds the id: until the thread that made the call calls into the
 *   engine again, or the caller calls brelvoxReleaseCallbacks(id), so that an id filed before either is always
 *   known to its callbacks. A caller that does neither gets them "report-release-ms" after the return
 *   (brelvox_tuning.h; 10 ms unless set), and pays that wait on every callback that would have come sooner: a
 *   small file's whole download, a refused connection's or an unknown host's failure and a quick answer each come
 *   at least that long after the call. A caller that files ids on one thread and reads them on the callback
 *   thread without calling again in between still takes one lock around the call and the filing, and in its
 *   callbacks.
 * - Callbacks run on the engine's own threads. Texts handed to a callback are NUL-terminated UTF-8 and valid only
 *   for the duration of the call; the receiver copies what it keeps. A text may be NULL.
 * - Every operation may be called from any thread.
 * - After terminationAll() returns, no callback comes; later operations return -1 or do nothing.
 * - A call that runs out of memory returns its failure value (-1, false, 0 for getMediaDuration) or does nothing,
 *   and the engine goes on: an allocation failure never leaves the interface as an exception.
 *
 * Texts passed in are NUL-terminated byte strings; paths and the proxy settings use the system's local 8-bit
 * encoding (UTF-8 on Linux), everything else UTF-8.
 */

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(BRELVOX_BUILDING)
#define BRELVOX_API __attribute__((visibility("default")))
#else
#define BRELVOX_API
#endif

/* Operation states reported through the operate-state callback. */
enum {
    BRELVOX_STATE_RUNNING = 0x1,
    BRELVOX_STATE_PAUSED = 0x2,
    BRELVOX_STATE_WAITING = 0x8,
    BRELVOX_STATE_FAILED = 0x40
};

/* Kind flags of downloadFile(). */
enum {
    BRELVOX_KIND_AUDIO = 0x1,
    BRELVOX_KIND_VIDEO = 0x2,
    BRELVOX_KIND_HLS = 0x4,
    BRELVOX_KIND_DASH = 0x8
};

/* Thread index meaning "the whole task" in the progress (-1) and done (0xFFFFFFFF) callbacks. */
#define BRELVOX_WHOLE_TASK (-1)

/* Engine error codes given where an HTTP status would otherwise stand (transport failures use libcurl's
 * result codes 1..96; a cancelled download ends with libcurl's "aborted"). */
enum {
    BRELVOX_ERROR_CANCELLED = 42,
    BRELVOX_ERROR_OPEN_FILE = 98,
    BRELVOX_ERROR_INTERNAL = 3006,
    BRELVOX_ERROR_DOWNLOAD = 3007,
    BRELVOX_ERROR_PARSE_URL = 3008,
    /* The network rule refused it: a task begun elsewhere led to an address of this machine. */
    BRELVOX_ERROR_TO_THIS_MACHINE = 3009
};

/* 1. Progress of a download, a few times a second: threadIdx -1 for the whole task, else the connection's index
 *    (0..63); sizes in bytes, speed in bytes per second. */
typedef void (*BrelvoxDownloadingCallback)(int callId,
    int threadIdx,
    unsigned long totalSize,
    unsigned long threadBlockSize,
    unsigned long downloadedSize,
    unsigned int speed);
/* 2. A transfer started (code 200) or could not start (HTTP status or engine error code); a live stream
 *    reports 10000 + its status. */
typedef void (*BrelvoxDownloadBeginCallback)(unsigned int callId, int code, unsigned long totalSize);
/* 3. A download ended; threadIdx 0xFFFFFFFF is the whole task. The last two arguments are reserved. */
typedef void (*BrelvoxDownloadDoneCallback)(
    unsigned int callId, unsigned int threadIdx, unsigned long reserved, void *reservedPointer);
/* 4. A download's operation state changed (BRELVOX_STATE_*). With BRELVOX_STATE_FAILED the first reserved argument
 *    is the failure code (HTTP status, libcurl result code or BRELVOX_ERROR_*); otherwise both are 0. */
typedef void (*BrelvoxDownloadOperateStateCallback)(
    unsigned int callId, unsigned int code, unsigned long reserved1, unsigned long reserved2);
/* 5. Answer of parseUtubedlUrl(): the parse result JSON with code 200, a URL to open with 429. */
typedef void (*BrelvoxParseUtubedlUrlCallback)(int callId, int httpCode, const char *text);
/* 6. Answer of parseUrl() and requestFromRemoteWwebServer(): a download request JSON with 200, else the error
 *    code as text. */
typedef void (*BrelvoxRequestFromRemoteWwebServerCallback)(int callId, int httpError, const char *text);
/* 7. Answer of search(): the search result JSON. */
typedef void (*BrelvoxSearchResultCallback)(int callId, int httpCode, const char *text);
/* 8. Answer of associate(): a JSON array of suggestion texts. */
typedef void (*BrelvoxAssociateCallback)(int callId, const char *jsonArray);
/* 9. Answer of associateHistory(): the stored search words as a JSON array of texts. */
typedef void (*BrelvoxAssociateHistoryCallback)(int callId, const char *jsonArray);
/* 10. Answer of the engine's own remote requests. */
typedef void (*BrelvoxPerformRemoteUrlCallback)(int callId, int httpError, const char *text);
/* 11. Conversion progress of a download: fileType bit 1 for a music conversion, else a merge of two streams;
 *     percent 0..100. */
typedef void (*BrelvoxConvertProgressCallback)(unsigned int callId, unsigned int fileType, unsigned int percent);
/* 12. A subtitle download saved as lyrics (".lrc") is ready: the result file. */
typedef void (*BrelvoxConvertSubtitleToLyricsCallback)(int callId, const char *resultFile);
/* 13. A video-to-MP3 conversion is ready: the result file. */
typedef void (*BrelvoxConvertVideoToMp3Callback)(int callId, const char *resultFile);
/* 14. The table of site-login pages, a JSON array of [site key, login URL] pairs; sent once after registration. */
typedef void (*BrelvoxSitesLoginUrlInfoCallback)(const char *json);

/* Callback registrations; NULL unregisters. */
BRELVOX_API void setDownloadingCallback(BrelvoxDownloadingCallback callback);
BRELVOX_API void setDownloadBeginCallback(BrelvoxDownloadBeginCallback callback);
BRELVOX_API void setDownloadDoneCallback(BrelvoxDownloadDoneCallback callback);
BRELVOX_API void setDownloadOperateStateCallback(BrelvoxDownloadOperateStateCallback callback);
BRELVOX_API void setParseUtubedlUrlCallback(BrelvoxParseUtubedlUrlCallback callback);
BRELVOX_API void setRequestFromRemoteWwebServerCallback(BrelvoxRequestFromRemoteWwebServerCallback callback);
BRELVOX_API void setSearchResultCallback(BrelvoxSearchResultCallback callback);
BRELVOX_API void setAssociateCallback(BrelvoxAssociateCallback callback);
BRELVOX_API void setAssociateHistoryCallback(BrelvoxAssociateHistoryCallback callback);
BRELVOX_API void setPerformRemoteUrlCallback(BrelvoxPerformRemoteUrlCallback callback);
BRELVOX_API void setConvertProgressCallback(BrelvoxConvertProgressCallback callback);
BRELVOX_API void setConvertSubtitleToLyricsCallback(BrelvoxConvertSubtitleToLyricsCallback callback);
BRELVOX_API void setConvertVideoToMp3Callback(BrelvoxConvertVideoToMp3Callback callback);
BRELVOX_API void setSitesLoginUrlInfoCallback(BrelvoxSitesLoginUrlInfoCallback callback);

/* Downloads. Every download ends in exactly one final report: done for the whole task, or the operate state
 * BRELVOX_STATE_FAILED with its code (HTTP error, refused connection, TLS failure, full disk, cancel). A download
 * that fails before its transfer began reports the code through the begin callback first. A server that cannot be
 * reached at all (refused connection, unknown host) fails the round at once; a dropped or stalled connection and a
 * server error are tried again a few times first. goonDownload and stopDownload after a failure start a new round
 * that again ends in one final report.
 *
 * url may hold a video and an audio URL joined by ";" (savePath then "P;P.mp3"); savePath is read as
 * a NUL-terminated string and never written to; flags are BRELVOX_KIND_* bits (0 for a plain file); quality is
 * the wanted quality, 0 for a plain file, -1 for a subtitle. Returns the call id, or -1. */
BRELVOX_API int downloadFile(
    const char *url, char *savePath, bool highSpeed, int flags, int quality, const char *extra);
/* A plain file downloads into a part file beside savePath ("<savePath>.part"); only a finished or stopped download
 * takes savePath itself. Pause keeps the part file and, when the server takes byte ranges and gave the file's size,
 * a range map beside it ("<savePath>.bxmap", written off the transfer thread shortly after the pause); goon resumes
 * with range requests for what is missing (a server without ranges sends the file again from its start). A failed
 * download (a full disk too) keeps them in the same way when they can resume, else removes the part file. A later
 * downloadFile to the same savePath, also in a later run of the program, resumes from the map in the same way, and
 * so does goon: both keep only the bytes the part file still holds. While a download runs, its map is also written
 * once its first MiB (or its first second of data) is in and every few seconds after that, so that even a killed
 * program resumes from there. terminationAll ends running downloads as a pause would and returns once their maps
 * are on disk. */
BRELVOX_API void pauseDownload(int callId);
BRELVOX_API void goonDownload(int callId);
/* Cancel ends the download, removes the part file and its map, and then reports BRELVOX_STATE_FAILED with
 * BRELVOX_ERROR_CANCELLED; no other report of it comes after the call (a download that had already ended stays
 * silent). A range map still on its way to the disk (a pause's) is dropped: neither the removal nor the report
 * waits for it, and it never comes back. The call returns at once: the files are removed on an engine thread (a new
 * download to the same savePath starts once they are gone). */
BRELVOX_API void cancelDownoad(int callId);
/* Stop ends the download now and reports done with what it has: for a plain file, the unbroken run of bytes from
 * the start (what several connections fetched past a gap is dropped); the part file is cut to that length, takes
 * savePath, and its map is removed, so the file reads as a whole, shorter file (a live stream recorded until
 * stopped). A later downloadFile
 * to the same savePath starts again from byte 0. */
BRELVOX_API void stopDownload(int callId);
BRELVOX_API void setHightSpeedDownload(int callId, bool on);
BRELVOX_API void setDownloadTask(int count);
BRELVOX_API void terminationAll(void);

/* Parsing. */
BRELVOX_API int parseUtubedlUrl(const char *url, const char *cookies);
BRELVOX_API int parseUrl(int kind,
    const char *url,
    int quality,
    const char *subtitleFormat,
    const char *subtitleLanguage,
    const char *saveFolder,
    const char *cookies,
    bool flag,
    const char *param);
BRELVOX_API int requestFromRemoteWwebServer(const char *batchParseText, const char *cookies);
BRELVOX_API void clearBatchParse(void);

/* Search and suggestions. */
BRELVOX_API int search(const char *url, const char *cookies);
BRELVOX_API int associate(const char *text);
BRELVOX_API int associateHistory(void);
BRELVOX_API void saveAssociateHistory(const char *text);
BRELVOX_API void eraseAssociateHistory(const char *text);

/* URL tests (synchronous). */
BRELVOX_API bool isSearchlistUrl(const char *url);
BRELVOX_API bool isSearchMixedUlr(const char *url);
BRELVOX_API bool isUrlInSupportedSites(const char *url);
BRELVOX_API bool isLoginCookiesTagMatched(const char *siteKey, const char *cookieName);

/* Media files and environment. */
BRELVOX_API int getMediaDuration(const char *path);
BRELVOX_API int setMediaMetadatas(const char *path, const char *tagsJson);
BRELVOX_API void checkUpdateYoutbueDl(const char *text);
BRELVOX_API void setProxyServer(const char *server, const char *credentials);

/* An extension of this engine: the caller holds callId (it has filed it where its callbacks look for it), so the
 * callbacks of callId go out now instead of at the calling thread's next call into the engine or "report-release-ms"
 * after the return. A caller that files its ids under a lock its callbacks take calls it once it has filed the id
 * (inside or after that lock). Any thread may call it; an id whose callbacks wait for nothing is left alone. */
BRELVOX_API void brelvoxReleaseCallbacks(int callId);

#ifdef __cplusplus
}
#endif

#endif
