/*
 * Fetches one web address with libcurl and follows each redirect by hand, so every hop is checked
 * again. fetch() loops over the hops. Each hop is judged by the task's ConnectionRule and by
 * redirectAllowedFrom(), gets a fresh easy handle, and streams its body through writeBody() into a
 * Sink. The Sink caps the size, writes to memory or to the caller's device, and can stop early at
 * a media answer, while onProgress() polls the caller's abort flag. The FetchResult describes the
 * last hop and, on failure, carries libcurl's code, the rule's refusal or the HTTP status.
 */
#include "parse/PageFetcher.h"

#include "core/EngineLog.h"
#include "parse/HlsPlaylist.h"
#include "transfer/CurlSetup.h"

#include <QUrl>

#include <brelvox.h>
#include <curl/curl.h>

#include <cerrno>
#include <mutex>

namespace brelvox
{

namespace
{

// State that the write and progress callbacks share for one transfer: where body bytes go (body in
// memory, or output when set), the size cap, and the flags fetch() reads back after
// curl_easy_perform().
struct Sink {
    QByteArray *body = nullptr;
    QIODevice *output = nullptr;
    qint64 written = 0;
    qint64 maxBytes = 0;
    bool tooLarge = false;
    int writeError = 0;
    const std::atomic<bool> *abort = nullptr;
    std::atomic<qint64> *received = nullptr;
    CURL *curl = nullptr;
    bool stopAtMedia = false;
    bool isMedia = false;
};

// The caller strips parameters and lower-cases first, so "Video/MP4; codecs=x" arrives as
// "video/mp4" and matches.
bool isMediaType(const QByteArray &type)
{
    return type.startsWith("video/") || type.startsWith("audio/") || type.startsWith("image/")
        || type == "application/octet-stream" || type == "binary/octet-stream" || type == "application/mp4";
}

// libcurl's write callback. Returning anything other than the bytes handed in makes libcurl end
// the transfer with a write error. The media stop, the size cap and a failed device write all stop
// it that way, and fetch() tells them apart by the Sink's flags.
size_t writeBody(char *data, size_t size, size_t count, void *userData)
{
    auto *sink = static_cast<Sink *>(userData);
    const qint64 bytes = qint64(size * count);
    // The media check runs while nothing has been kept yet, that is on the first chunk of an
    // in-memory body; the status and type are known by then because headers come before the body.
    if (sink->stopAtMedia && sink->body->isEmpty()) {
        long status = 0;
        curl_easy_getinfo(sink->curl, CURLINFO_RESPONSE_CODE, &status);
        char *type = nullptr;
        curl_easy_getinfo(sink->curl, CURLINFO_CONTENT_TYPE, &type);
        const QByteArray mime = QByteArray(type ? type : "").split(';').value(0).trimmed().toLower();
        // A playlist served as an unnamed binary type still has to be read.
        const bool playlist =
            HlsPlaylist::looksLikePlaylist(QByteArray::fromRawData(data, int(qMin<qint64>(bytes, 4096))));
        // Only a successful answer is stopped: an error or redirect page typed as media is still
        // read.
        if (status >= 200 && status < 300 && isMediaType(mime) && !playlist) {
            sink->isMedia = true;
            return 0;
        }
    }
    if (sink->output) {
        long status = 0;
        curl_easy_getinfo(sink->curl, CURLINFO_RESPONSE_CODE, &status);
        // Non-2xx bodies are consumed without being written, so the device only ever receives the
        // wanted answer.
        if (status < 200 || status >= 300) {
            return size_t(bytes); // a redirect's or an error's own page
        }
        // The cap counts bytes written to the device in this hop. For example, with maxBytes 100,
        // written 90 and a chunk of 20, the sum is 110 > 100, so the transfer stops and nothing of
        // that chunk is written.
        if (sink->written + bytes > sink->maxBytes) {
            sink->tooLarge = true;
            return 0;
        }
        // errno is cleared first so that a leftover value is not reported; when the device leaves
        // it at 0, EIO is reported.
        errno = 0;
        if (sink->output->write(data, bytes) != bytes) {
            sink->writeError = errno ? errno : EIO;
            return 0;
        }
        sink->written += bytes;
        if (sink->received) {
            *sink->received += bytes;
        }
        return size_t(bytes);
    }
    // In memory the cap applies to every answer, error pages included.
    if (sink->body->size() + bytes > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body->append(data, int(bytes));
    return size_t(bytes);
}

// libcurl calls this periodically because CURLOPT_NOPROGRESS is turned off below. A nonzero return
// ends the transfer with CURLE_ABORTED_BY_CALLBACK, so an abort takes effect even while no data
// arrives.
int onProgress(void *userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto *sink = static_cast<Sink *>(userData);
    return sink->abort && sink->abort->load() ? 1 : 0;
}

// curl_global_init() is not thread-safe, so it runs exactly once, on the first fetch from any
// thread.
void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Two hosts count as one site when they are equal ignoring case, or when either is a subdomain of
// the other. For example, example.com and video.example.com match, but a.example.com and
// b.example.com do not. The dot before the suffix keeps badexample.com from matching example.com.
bool sameSite(const QUrl &a, const QUrl &b)
{
    const QString hostA = a.host().toLower();
    const QString hostB = b.host().toLower();
    return hostA == hostB || hostB.endsWith(QLatin1Char('.') + hostA) || hostA.endsWith(QLatin1Char('.') + hostB);
}

} // namespace

QByteArray PageFetcher::userAgent()
{
    return QByteArrayLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                             "Chrome/114.0 Safari/537.36");
}

// A host is required, so "http:foo" is refused even though its scheme is http.
bool PageFetcher::isWebUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !parsed.host().isEmpty();
}

// Each pass of the loop is one hop: check the address, configure a new handle and perform. The hop
// then either returns or takes the Location and goes round again. Result fields describe the last
// hop, except written, which adds up.
FetchResult PageFetcher::fetch(const QString &url, const FetchOptions &options)
{
    initCurlOnce();
    FetchResult result;
    const QUrl firstUrl(url);
    QString current = url;
    // Fragments name a part of the answer for us; servers never see them.
    if (const int hash = current.indexOf(QLatin1Char('#')); hash >= 0) {
        current.truncate(hash);
    }

    // The rule is built once for the whole chain from the task's first address, so a redirect
    // cannot change what the rule judges by.
    ConnectionRule rule =
        ConnectionRule::forTask((options.taskUrl.isEmpty() ? url : options.taskUrl).toStdString(), options.names);
    // Logs the refusal, marks result as refused with the rule's error code and returns a copy of
    // it.
    const auto refuse = [&](const QString &what) {
        result.refused = true;
        result.transferCode = BRELVOX_ERROR_TO_THIS_MACHINE;
        result.error = QStringLiteral("%1 refused (%2)").arg(what, QLatin1String(kToThisMachine));
        qCWarning(lcEngine).noquote() << "fetch of" << loggableUrl(current) << "failed:" << result.error;
        return result;
    };
    // redirects runs from 0 to 10, which makes eleven requests: up to ten redirects are followed,
    // and an eleventh ends at the too-many-redirects failure below.
    for (int redirects = 0; redirects <= 10; ++redirects) {
        if (!isWebUrl(current)) {
            result.error = QStringLiteral("not a web address");
            return result;
        }
        // allows() checks the address before any handle exists; admits() below checks it again
        // once the rule has been applied to the handle with the proxy.
        if (!rule.allows(current.toStdString())) {
            return refuse(QStringLiteral("request to ") + loggableUrl(current));
        }
        CURL *curl = curl_easy_init();
        if (!curl) {
            result.error = QStringLiteral("no transfer handle");
            return result;
        }
        // A redirect's own page is not part of the answer, so each hop starts with an empty body.
        result.body.clear();
        Sink sink;
        sink.body = &result.body;
        sink.maxBytes = options.maxBytes;
        sink.abort = options.abort;
        sink.curl = curl;
        sink.stopAtMedia = options.stopAtMedia;
        sink.output = options.output;
        sink.received = options.received;
        const QByteArray urlBytes = current.toUtf8();
        const QByteArray cookieBytes = options.cookies.toUtf8();
        const QByteArray proxyBytes = options.proxy.toUtf8();
        const QByteArray proxyAuthBytes = options.proxyCredentials.toUtf8();
        const QByteArray noProxyBytes =
            QByteArray::fromStdString(exemptionsFor(options.noProxy.toStdString(), current.toStdString()));
        const QByteArray refererBytes = options.referer.toUtf8();
        const QByteArray agent = userAgent();
        QByteArray range;
        // libcurl writes its detailed message here during the transfer. The buffer starts zeroed,
        // so an empty first byte means no message was written.
        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Automatic redirects are off so that every hop passes the checks at the top of the loop
        // and the cookie test below.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(options.timeoutMs));
        // The connect phase gets at most 15 seconds: timeoutMs 30000 gives 15000, and timeoutMs
        // 5000 gives 5000.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(qMin(options.timeoutMs, 15000)));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        // Cookies go to any hop on the first address's site, as sameSite() judges it, and to no
        // other host.
        if (!cookieBytes.isEmpty() && sameSite(firstUrl, QUrl(current))) {
            curl_easy_setopt(curl, CURLOPT_COOKIE, cookieBytes.constData());
        }
        rule.apply(curl, proxyBytes.toStdString());
        if (!rule.admits(current.toStdString())) {
            curl_easy_cleanup(curl);
            return refuse(QStringLiteral("request to %1 (%2)")
                              .arg(loggableUrl(current), QString::fromStdString(rule.refusedAddress())));
        }
        if (!proxyBytes.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXY, proxyBytes.constData());
            // The hosts the user exempted from the proxy go direct, where the socket rule sees them.
            curl_easy_setopt(curl, CURLOPT_NOPROXY, noProxyBytes.constData());
            if (!proxyAuthBytes.isEmpty()) {
                curl_easy_setopt(curl, CURLOPT_PROXYUSERPWD, proxyAuthBytes.constData());
            }
        } else {
            // No proxy of the environment's either: the connection goes where the rule above checks it.
            curl_easy_setopt(curl, CURLOPT_PROXY, "");
        }
        if (!refererBytes.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_REFERER, refererBytes.constData());
        }
        // An explicit range wins over resumeFrom. rangeFirst 0 with rangeLast 499 asks for
        // "0-499", and rangeFirst 100 with no rangeLast asks for "100-".
        if (options.rangeFirst >= 0) {
            range = QByteArray::number(options.rangeFirst) + '-'
                + (options.rangeLast >= 0 ? QByteArray::number(options.rangeLast) : QByteArray());
            curl_easy_setopt(curl, CURLOPT_RANGE, range.constData());
        } else if (options.resumeFrom > 0) {
            // The bytes there are the body as it is, whatever encoding brought them: the rest comes as it is too.
            curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, nullptr);
            curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, curl_off_t(options.resumeFrom));
        }

        const CURLcode performed = curl_easy_perform(curl);
        // Status, type and Location are read whether or not the transfer succeeded, so a failed
        // hop still reports what came back.
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        char *type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        char *location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        const QString redirect = location ? QString::fromUtf8(location) : QString();
        // Resuming, libcurl takes the page a redirect comes with for a whole body where the rest was asked for; the
        // redirect stands all the same.
        const bool redirected = status >= 300 && status < 400 && !redirect.isEmpty();
        const CURLcode code =
            performed == CURLE_RANGE_ERROR && options.resumeFrom > 0 && redirected ? CURLE_OK : performed;
        result.httpStatus = int(status);
        result.contentType =
            type ? QString::fromLatin1(type).section(QLatin1Char(';'), 0, 0).trimmed().toLower() : QString();
        result.effectiveUrl = current;
        result.tooLarge = sink.tooLarge;
        result.writeError = sink.writeError;
        // written adds up across hops, but redirect hops write nothing (see writeBody), so it
        // counts the final answer's bytes.
        result.written += sink.written;
        result.aborted = code == CURLE_ABORTED_BY_CALLBACK;
        result.isMedia = sink.isMedia;
        // libcurl reports -1 when the answer gave no length.
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        result.contentLength = length;
        // This is checked before the transfer code: stopping at media makes perform() fail with a
        // write error, yet the fetch has done what was asked.
        if (sink.isMedia) {
            curl_easy_cleanup(curl);
            result.ok = true;
            result.body.clear();
            return result;
        }
        // A connection the rule blocked surfaces as a transfer failure; it is reported as the
        // rule's refusal, not as libcurl's error.
        if (rule.refusedWith(code)) {
            curl_easy_cleanup(curl);
            return refuse(QStringLiteral("connection to ") + QString::fromStdString(rule.refusedAddress()));
        }
        if (code != CURLE_OK) {
            result.transferCode = int(code);
            // A size-cap stop also fails with a write error, so tooLarge selects the clearer
            // message.
            result.error =
                sink.tooLarge ? QStringLiteral("answer too large") : QString::fromUtf8(curl_easy_strerror(code));
        }
        curl_easy_cleanup(curl);

        if (code != CURLE_OK) {
            // An abort is the caller's own request and is not logged; for other failures the log
            // prefers libcurl's detailed buffer text.
            if (!result.aborted) {
                const QString detail =
                    errorText[0] && !sink.tooLarge ? loggableText(QString::fromUtf8(errorText)) : result.error;
                qCWarning(lcEngine).noquote() << "fetch of" << loggableUrl(current) << "failed:" << detail;
            }
            return result;
        }
        // A 3xx with a Location continues the loop; a 3xx without one falls through and fails on
        // its status.
        if (status >= 300 && status < 400 && !redirect.isEmpty()) {
            // Each hop passes the rule the plain-file transfers follow (no https to http, this machine only from
            // this machine).
            std::string target;
            std::string reason;
            if (!redirectAllowedFrom(current.toStdString(), redirect.toStdString(), &target, &reason)) {
                // Refused as leading to this machine, it is the network rule's refusal; else one of a redirect.
                result.refused = reason == kToThisMachine;
                result.transferCode =
                    result.refused ? int(BRELVOX_ERROR_TO_THIS_MACHINE) : int(CURLE_UNSUPPORTED_PROTOCOL);
                const QString shown = loggableUrl(target);
                result.error = QStringLiteral("redirect to %1 refused (%2)")
                                   .arg(shown.isEmpty() ? QStringLiteral("an address of another kind") : shown,
                                       QString::fromStdString(reason));
                qCWarning(lcEngine).noquote() << "fetch of" << loggableUrl(current) << "failed:" << result.error;
                return result;
            }
            current = redirect;
            continue;
        }
        // Any other status ends the chain: 2xx is success, and the rest fails with the status as
        // error text, for example "HTTP 404".
        result.ok = status >= 200 && status < 300;
        if (!result.ok) {
            result.error = QStringLiteral("HTTP %1").arg(status);
            qCWarning(lcEngine).noquote() << "fetch of" << loggableUrl(current) << "failed:" << result.error;
        }
        return result;
    }
    // Reached only when the eleventh request also redirected.
    result.ok = false;
    result.transferCode = int(CURLE_TOO_MANY_REDIRECTS);
    result.error = QStringLiteral("too many redirects");
    qCWarning(lcEngine).noquote() << "fetch of" << loggableUrl(url) << "failed:" << result.error;
    return result;
}

} // namespace brelvox
