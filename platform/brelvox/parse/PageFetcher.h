#pragma once

// Fetches one address into memory with a size cap and a time limit: pages, playlists, manifests and media segments.
// Only http and https are fetched; redirects are followed by hand so that a site's cookies never travel to another
// host.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <atomic>
#include <memory>

namespace brelvox
{

class NameAnswers;

struct FetchOptions {
    QString cookies; // "name=value; name2=value2", sent to the first host only
    QString proxy; // "host:port" or "socks5h://host:port"; empty for none
    QString proxyCredentials; // "user:password"
    QString noProxy; // the hosts that go direct all the same, as no_proxy lists them
    QString referer;
    // The first address of the task this fetch serves. Unless it names this machine, the fetch and its redirects never
    // connect to this machine (ConnectionRule); empty: the fetched address is the task's first.
    QString taskUrl;
    // What this machine's resolver answered for the task's names (ConnectionRule); empty: this fetch asks anew.
    std::shared_ptr<NameAnswers> names;
    qint64 maxBytes = 8 * 1024 * 1024;
    int timeoutMs = 30000;
    qint64 rangeFirst = -1; // with rangeLast: ask for bytes rangeFirst..rangeLast only
    qint64 rangeLast = -1;
    // Without a range: the body's first resumeFrom bytes are there already, and only the rest is asked for. An answer
    // that does not continue there (a whole body, another start) fails with CURLE_RANGE_ERROR before any byte is
    // written; one that says the body ends there comes back with status 416.
    qint64 resumeFrom = 0;
    const std::atomic<bool> *abort = nullptr; // polled while the transfer runs
    // Stop as soon as the answer turns out to be a media file (video, audio, image or an unnamed binary type): the
    // caller only wants to know what it is. The result is then ok with an empty body and isMedia set.
    bool stopAtMedia = false;
    // When set, the body goes to this open file instead of memory (maxBytes still applies).
    QIODevice *output = nullptr;
    // When set with output, grows by every body byte as it is written there, while the transfer runs.
    std::atomic<qint64> *received = nullptr;
};

struct FetchResult {
    bool ok = false; // transfer finished with a 2xx status within the limits
    int httpStatus = 0; // 0 when no HTTP answer came
    QString error; // short reason when not ok
    int transferCode = 0; // libcurl's result code when the transfer itself failed (no server, TLS, time-out), else 0
    bool tooLarge = false;
    // The network rule refused the request, a redirect of it or the connection it was about to make: transferCode is
    // then BRELVOX_ERROR_TO_THIS_MACHINE.
    bool refused = false;
    bool aborted = false;
    // The system's error number when writing to FetchOptions::output failed (ENOSPC on a full disk), else 0.
    int writeError = 0;
    // Body bytes written to FetchOptions::output (what was added to FetchOptions::received).
    qint64 written = 0;
    bool isMedia = false;
    qint64 contentLength = -1;
    QString contentType; // lower case, without parameters
    QString effectiveUrl; // after redirects
    QByteArray body;
};

class PageFetcher
{
public:
    static FetchResult fetch(const QString &url, const FetchOptions &options);
    // The user agent every request of the engine sends.
    static QByteArray userAgent();
    // True when `url` is an absolute http or https address.
    static bool isWebUrl(const QString &url);
};

} // namespace brelvox
