// The plain-file transfer: one file over HTTP(S) into the save path, with one connection or, when the speed-up
// switch is on and the server takes byte ranges, several connections that share the file's missing ranges.
//
// Data goes straight from libcurl's buffer to its place in a part file beside the target ("<save path>.part",
// pwrite), so memory stays flat whatever the file size. The ranges on disk are kept in a small map file beside it
// ("<save path>.bxmap"), written now and then, on pause and on failure, so that a paused or failed download (also
// one paused by the application's exit) resumes with Range requests. Only a finished or stopped download takes the
// save path itself, by renaming the part file; it leaves no map. A cancel removes both.

#include "core/Engine.h"
#include "core/EngineLog.h"
#include "transfer/CurlSetup.h"
#include "transfer/DownloadJob.h"
#include "transfer/OwnFiles.h"
#include "transfer/RangeMap.h"
#include "transfer/RangeMapWriter.h"
#include "transfer/RangeSet.h"
#include "transfer/RequestHeaders.h"
#include "transfer/Tuning.h"

#include <QRegularExpression>

#include <brelvox.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace brelvox
{

namespace
{

using Clock = std::chrono::steady_clock;

constexpr long kBufferSize = 512 * 1024;
constexpr auto kMapSaveInterval = std::chrono::seconds(5);
// The first map of a download's data is written as soon as this much of it, or this much time of it, is in: a
// kill in the first seconds then still leaves something to resume from.
constexpr std::int64_t kFirstMapBytes = 1024 * 1024;
constexpr auto kFirstMapDelay = std::chrono::seconds(1);
constexpr auto kSpeedInterval = std::chrono::milliseconds(500);
constexpr auto kBodyReportInterval = std::chrono::milliseconds(20);
constexpr int kMaxThreadIndex = 63;
// Header blocks larger than this are refused (libcurl's own limits lie above it).
constexpr size_t kMaxHeaderBytes = 128 * 1024;
// The most one connection asks for at a time when several share a file.
constexpr std::int64_t kLargestPiece = 16 * 1024 * 1024;
const char kMapSuffix[] = ".bxmap";
const char kPartSuffix[] = ".part";
// What a download on a full disk gives back of its latest data, so that its map can still be written.
constexpr std::int64_t kRoomForMap = 256 * 1024;
constexpr size_t kMaxMapBytes = 4 * 1024 * 1024;

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string trim(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Failures that another attempt would only repeat.
bool isPermanent(CURLcode result)
{
    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_WRITE_ERROR:
        return true;
    default:
        return false;
    }
}

// No server answers at that address: refused, or the name does not resolve. Before anything of a run arrived this
// is no passing fault (a server that answered minutes ago and refuses now, mid-download, gets the retries).
bool isUnreachable(CURLcode result)
{
    return result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST
        || result == CURLE_COULDNT_RESOLVE_PROXY;
}

bool endsWith(const std::string &text, const std::string &suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// What one HTTP answer said about the body that follows.
struct Answer {
    int status = 0;
    std::int64_t contentLength = -1;
    std::int64_t rangeFirst = -1; // from Content-Range
    std::int64_t rangeTotal = -1;
    bool acceptRanges = false;
    std::string etag;
    std::string lastModified;
    bool hasLocation = false;
    std::string refusedRedirect; // a redirect the engine would not follow, where it led
    std::string refusedReason; // and why
};

class FileDownload;

struct Connection {
    FileDownload *owner = nullptr;
    CURL *easy = nullptr;
    curl_slist *headers = nullptr;
    int index = 0; // thread index reported to the application
    std::int64_t start = 0; // first byte this connection was given
    std::int64_t position = 0; // next byte to write
    std::int64_t end = -1; // first byte not to write; -1: to the end of the body
    bool rangeRequested = false;
    Answer answer;
    bool headersDone = false;
    size_t headerBytes = 0; // of the current answer
    bool headersTooLarge = false;
    int proxyChallenges = 0;
    Clock::time_point lastDataAt;
    bool reachedEnd = false; // cut at `end` on purpose
    int httpFailure = 0; // an answer status that ends this attempt
    int writeError = 0; // errno of a failed write
    bool restartFromZero = false; // the server ignored the range: the body starts at byte 0
    std::int64_t restartTotal = -1;
    int failures = 0;
    char errorText[CURL_ERROR_SIZE] = {}; // libcurl's own words on the last failure of this attempt
    ConnectionRule rule; // where this attempt may connect
    Clock::time_point retryAt;
    bool waiting = false; // between attempts
    std::int64_t attemptStart = 0; // position when this attempt began
    Clock::time_point attemptStartedAt;
    // speed measurement
    std::int64_t windowBytes = 0;
    std::int64_t slowWindowBytes = 0;
    Clock::time_point slowWindowStart;
    unsigned int speed = 0;
};

bool isDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Where a refused redirect led, for the log: as loggableUrl() gives it, or for an address without a host (file:) or
// no address at all, the text up to its query, without user name and password, and cut short. Of a data: address
// only the scheme is shown: the rest is its content.
QString loggableTarget(const std::string &target)
{
    const QString url = loggableUrl(target);
    if (!url.isEmpty()) {
        return url;
    }
    if (lower(target.substr(0, 5)) == "data:") {
        return QStringLiteral("data:");
    }
    QString text = QString::fromUtf8(target.data(), int(std::min<size_t>(target.size(), 4096)));
    const int query = text.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (query >= 0) {
        text.truncate(query);
    }
    const int authority = text.indexOf(QLatin1String("://"));
    if (authority >= 0) {
        const int end = text.indexOf(QLatin1Char('/'), authority + 3);
        const int at = text.lastIndexOf(QLatin1Char('@'), end < 0 ? -1 : end);
        if (at > authority) {
            text.remove(authority + 3, at + 1 - (authority + 3));
        }
    }
    constexpr int kShown = 120;
    if (text.size() > kShown) {
        text = text.left(kShown) + QStringLiteral("...");
    }
    return text.isEmpty() ? QStringLiteral("<empty>") : text;
}

// Why one attempt of a connection ended, for the log.
QString describeFailure(const Connection &connection, CURLcode result)
{
    if (isDiskFull(connection.writeError)) {
        return QStringLiteral("the disk is full - cannot write the file (")
            + QString::fromLocal8Bit(std::strerror(connection.writeError)) + QLatin1Char(')');
    }
    if (connection.writeError) {
        return QStringLiteral("cannot write the file - ")
            + QString::fromLocal8Bit(std::strerror(connection.writeError));
    }
    if (connection.headersTooLarge) {
        return QStringLiteral("header block too large");
    }
    if (connection.rule.refusedWith(result)) {
        return QStringLiteral("connection to %1 refused (%2)")
            .arg(QString::fromStdString(connection.rule.refusedAddress()), QLatin1String(kToThisMachine));
    }
    if (!connection.answer.refusedReason.empty()) {
        return QStringLiteral("redirect to %1 refused (%2)")
            .arg(loggableTarget(connection.answer.refusedRedirect),
                QString::fromStdString(connection.answer.refusedReason));
    }
    if (connection.httpFailure >= 100 && connection.httpFailure < 1000) {
        return QStringLiteral("HTTP %1").arg(connection.httpFailure);
    }
    if (connection.httpFailure == CURLE_RANGE_ERROR) {
        return QStringLiteral("HTTP 206 with a part that does not start the file");
    }
    if (connection.httpFailure) {
        return QStringLiteral("no HTTP status in the answer");
    }
    if (result != CURLE_OK) {
        return connection.errorText[0] ? loggableText(QString::fromUtf8(connection.errorText))
                                       : QString::fromUtf8(curl_easy_strerror(result));
    }
    return QStringLiteral("the body ended early");
}

class FileDownload : public DownloadJob
{
public:
    explicit FileDownload(const DownloadRequest &request)
        : m_request(request)
        , m_partPath(request.savePath + kPartSuffix)
        , m_mapPath(request.savePath + kMapSuffix)
        , m_mapWriter(m_mapPath)
    {
    }

    ~FileDownload() override { closeFile(); }

    JobResult run(JobContext &context) override;
    void discard() override;

    // libcurl callbacks (on the task's thread)
    size_t onHeader(Connection &connection, const char *data, size_t size);
    size_t onBody(Connection &connection, const char *data, size_t size);

private:
    enum class Step {
        Continue,
        Finished,
        Failed
    };

    bool openFile(JobResult *failure);
    void closeFile();
    void adoptDataAtSavePath();
    bool loadMap();
    bool checkPartFile();
    void forgetProgress();
    void saveMap();
    bool firstMapDue();
    void removeMap();
    // Keeps what a failed run fetched where a resume finds it, or removes it when nothing could resume from it.
    void keepAfterFailure();
    // Gives the part file its final name; false (logged) when it cannot.
    bool moveToSavePath();

    bool startConnection(std::int64_t start, std::int64_t end, int index);
    void startAttempt(Connection &connection);
    void removeConnection(Connection &connection);
    void dropAllConnections();
    void fillConnections(bool highSpeed);
    int freeIndex() const;
    Step onConnectionDone(Connection &connection, CURLcode result);
    bool acceptAnswer(Connection &connection);
    bool isComplete() const;
    void reportProgress(JobContext &context, bool force);
    void restartSlowConnections();
    JobResult finish(JobContext &context);
    JobResult endWith(JobResult::Outcome outcome, int code = 0);
    void scheduleConnection(std::int64_t start, std::int64_t end, int index, int failures);
    bool startOver();
    const std::string &currentUrl() const { return m_effectiveUrl.empty() ? m_request.url : m_effectiveUrl; }
    // Ends the run as failed with `code` (what the application hears) and logs why, with the host.
    Step fail(int code, const QString &reason);

    DownloadRequest m_request;
    const std::string m_partPath;
    const std::string m_mapPath;
    RangeMapWriter m_mapWriter; // the map is written off the transfer thread
    // The task began on this machine (its first address leads there): its connections may go there
    // (ConnectionRule). Decided on the first run, on the transfer thread.
    bool m_fromThisMachine = false;
    bool m_originKnown = false;
    // The rule as every connection of the task starts with it: it keeps the proxy's addresses, looked up once for the
    // task rather than for each attempt.
    ConnectionRule m_taskRule{false};
    int m_fd = -1;
    bool m_prepared = false; // the file and map were opened or loaded once
    RangeSet m_done;
    std::int64_t m_total = -1;
    bool m_rangesAccepted = false;
    bool m_rangesBroken = false; // the server answered a range request with other bytes: no more ranges
    bool m_begun = false;
    bool m_bodyEnded = false; // a body of unknown length ran to its end
    std::string m_etag;
    std::string m_lastModified;
    std::string m_effectiveUrl;
    std::vector<std::string> m_extraHeaders;

    // per run
    JobContext *m_context = nullptr;
    CURLM *m_multi = nullptr;
    std::vector<std::unique_ptr<Connection>> m_connections;
    int m_failureCode = 0;
    bool m_diskFull = false; // this run failed on a full disk
    Connection *m_restartOwner = nullptr;
    int m_startOvers = 0;
    bool m_mapDirty = false;
    // A map was written in this run: the first one is not due any more. Each run (a new download, a resume after a
    // pause, a failure or the application's restart) writes its first map early.
    bool m_mapWrittenThisRun = false;
    Clock::time_point m_unmappedSince; // when data without a map on disk first arrived
    std::int64_t m_unmappedBytes = 0; // written since the last map
    Clock::time_point m_lastMapSave;
    Clock::time_point m_speedStart;
    Clock::time_point m_lastBodyReport;
    std::int64_t m_speedBytes = 0;
    unsigned int m_speed = 0;
    Clock::time_point m_lastSlowCheck;
    std::deque<double> m_recentRates; // bytes per second of the pieces that ended last
};

size_t headerCallback(char *data, size_t size, size_t count, void *user)
{
    auto *connection = static_cast<Connection *>(user);
    return connection->owner->onHeader(*connection, data, size * count);
}

size_t bodyCallback(char *data, size_t size, size_t count, void *user)
{
    auto *connection = static_cast<Connection *>(user);
    return connection->owner->onBody(*connection, data, size * count);
}

bool FileDownload::openFile(JobResult *failure)
{
    if (m_fd >= 0) {
        return true;
    }
    if (!m_prepared) {
        adoptDataAtSavePath();
    }
    // A resume after a pause or failure checks the part file as a new call does: it may have changed meanwhile.
    const bool resuming = m_prepared ? checkPartFile() : loadMap();
    if (!resuming) {
        forgetProgress();
    }
    // Never through a symbolic link, and only into a regular file: a link (or anything else) put in the part file's
    // place must not have the download write where it points. Data that cannot be resumed from is dropped.
    QString problem;
    m_fd = openOwnFile(m_partPath, O_RDWR | O_CREAT | (resuming ? 0 : O_TRUNC), &problem);
    if (m_fd < 0) {
        qCWarning(lcEngine).noquote() << "download" << m_request.callId << "cannot open"
                                      << QString::fromStdString(m_partPath) << "-" << problem;
        failure->outcome = JobResult::Failed;
        failure->code = BRELVOX_ERROR_OPEN_FILE;
        return false;
    }
    m_prepared = true;
    return true;
}

void FileDownload::closeFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void FileDownload::adoptDataAtSavePath()
{
    // Earlier versions kept a paused download's data under the save path itself, beside its map: that data
    // becomes the part file, so the download resumes as before.
    struct stat info;
    if (::lstat(m_partPath.c_str(), &info) != 0 && errno == ENOENT && ::lstat(m_mapPath.c_str(), &info) == 0
        && S_ISREG(info.st_mode) && ::lstat(m_request.savePath.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        std::rename(m_request.savePath.c_str(), m_partPath.c_str());
    }
}

bool FileDownload::checkPartFile()
{
    struct stat info;
    if (::lstat(m_partPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    // Bytes the map holds past the file's end are gone: they are fetched again.
    m_done.cutAt(std::int64_t(info.st_size));
    if (m_done.empty() && m_total > 0 && m_rangesAccepted) {
        return false;
    }
    return true;
}

void FileDownload::forgetProgress()
{
    m_done.clear();
    m_total = -1;
    m_begun = false;
    m_bodyEnded = false;
    m_rangesAccepted = false;
    m_etag.clear();
    m_lastModified.clear();
    m_effectiveUrl.clear();
}

bool FileDownload::loadMap()
{
    struct stat info;
    if (::lstat(m_partPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    // A map is a few lines of a regular file of ours; a larger file, or one reached through a link, is not ours.
    const int fd = ::open(m_mapPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    std::string text;
    struct stat mapInfo;
    if (::fstat(fd, &mapInfo) == 0 && S_ISREG(mapInfo.st_mode)) {
        text.resize(kMaxMapBytes + 1);
        size_t length = 0;
        while (length < text.size()) {
            const ssize_t got = ::read(fd, &text[length], text.size() - length);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            length += size_t(got);
        }
        text.resize(length);
    }
    ::close(fd);
    RangeMap map;
    if (text.size() > kMaxMapBytes || !RangeMap::fromText(text, std::int64_t(info.st_size), &map)) {
        return false;
    }
    m_total = map.total;
    m_etag = map.etag;
    m_lastModified = map.lastModified;
    m_done = map.done;
    m_rangesAccepted = true;
    return true;
}

void FileDownload::saveMap()
{
    m_lastMapSave = Clock::now();
    m_mapDirty = false;
    // Only a file whose size is known and whose server takes ranges can resume.
    if (m_total <= 0 || !m_rangesAccepted || m_done.empty()) {
        removeMap();
        return;
    }
    if (m_fd < 0) {
        return;
    }
    RangeMap map;
    map.total = m_total;
    map.etag = m_etag;
    map.lastModified = m_lastModified;
    map.done = m_done;
    m_mapWriter.post(m_fd, map);
    m_mapWrittenThisRun = true;
    m_unmappedBytes = 0;
}

bool FileDownload::firstMapDue()
{
    if (m_mapWrittenThisRun || !m_mapDirty || m_total <= 0 || !m_rangesAccepted) {
        return false;
    }
    const auto now = Clock::now();
    if (m_unmappedSince == Clock::time_point()) {
        m_unmappedSince = now;
    }
    return m_unmappedBytes >= kFirstMapBytes || now - m_unmappedSince >= kFirstMapDelay;
}

void FileDownload::removeMap()
{
    m_mapWriter.cancel();
    std::remove(m_mapPath.c_str());
    m_mapWrittenThisRun = false;
    m_unmappedSince = Clock::time_point();
    m_unmappedBytes = 0;
}

void FileDownload::keepAfterFailure()
{
    if (m_diskFull && m_total > 0 && m_rangesAccepted && !m_done.empty() && m_fd >= 0) {
        // The map needs a little room on the full disk: the latest bytes give it back and are fetched again on
        // resume.
        const std::int64_t end = std::max<std::int64_t>(0, m_done.ranges().back().second - kRoomForMap);
        m_done.cutAt(end);
        if (::ftruncate(m_fd, end) != 0) {
            qCWarning(lcEngine).noquote()
                << "download" << m_request.callId << "cannot cut the part file -" << std::strerror(errno);
        }
    }
    saveMap();
    m_mapWriter.flush();
    closeFile();
    struct stat info;
    if (::stat(m_mapPath.c_str(), &info) != 0) {
        // Nothing can resume from data without a map: it goes, and with it the space it takes.
        std::remove(m_partPath.c_str());
        m_prepared = false;
    }
}

bool FileDownload::moveToSavePath()
{
    if (std::rename(m_partPath.c_str(), m_request.savePath.c_str()) == 0) {
        return true;
    }
    qCWarning(lcEngine).noquote() << "download" << m_request.callId << "cannot move"
                                  << QString::fromStdString(m_partPath) << "to its name -" << std::strerror(errno);
    return false;
}

void FileDownload::discard()
{
    closeFile();
    removeMap();
    std::remove(m_partPath.c_str());
    m_done.clear();
    m_prepared = false;
}

int FileDownload::freeIndex() const
{
    for (int index = 0; index <= kMaxThreadIndex; ++index) {
        bool used = false;
        for (const auto &connection : m_connections) {
            used = used || connection->index == index;
        }
        if (!used) {
            return index;
        }
    }
    return kMaxThreadIndex;
}

bool FileDownload::startConnection(std::int64_t start, std::int64_t end, int index)
{
    auto connection = std::make_unique<Connection>();
    connection->owner = this;
    connection->index = index;
    connection->start = start;
    connection->position = start;
    connection->end = end;
    connection->slowWindowStart = Clock::now();
    m_connections.push_back(std::move(connection));
    startAttempt(*m_connections.back());
    return true;
}

void FileDownload::startAttempt(Connection &connection)
{
    if (connection.easy) {
        curl_multi_remove_handle(m_multi, connection.easy);
        curl_easy_cleanup(connection.easy);
    }
    if (connection.headers) {
        curl_slist_free_all(connection.headers);
        connection.headers = nullptr;
    }
    connection.answer = Answer();
    connection.headersDone = false;
    connection.headerBytes = 0;
    connection.headersTooLarge = false;
    connection.proxyChallenges = 0;
    connection.lastDataAt = Clock::now();
    connection.reachedEnd = false;
    connection.httpFailure = 0;
    connection.restartFromZero = false;
    connection.waiting = false;
    connection.attemptStart = connection.position;
    connection.attemptStartedAt = Clock::now();
    connection.slowWindowStart = connection.attemptStartedAt;
    connection.slowWindowBytes = 0;
    connection.errorText[0] = '\0';

    CURL *easy = curl_easy_init();
    connection.easy = easy;
    applyCommonOptions(easy);
    const ProxySettings proxy = Engine::instance().proxy();
    applyProxy(easy, proxy, currentUrl());
    connection.rule = m_taskRule;
    connection.rule.apply(easy, proxy.server);
    m_taskRule = connection.rule;
    if (!connection.rule.admits(currentUrl())) {
        // Refused before it is asked for: a new connection, which the rule refuses at its socket.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, connection.errorText);
    curl_easy_setopt(easy, CURLOPT_URL, currentUrl().c_str());
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, headerCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &connection);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, bodyCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &connection);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &connection);
    connection.rangeRequested = connection.position > 0 || connection.end >= 0;
    if (connection.rangeRequested) {
        std::string range = std::to_string(connection.position) + "-";
        if (connection.end >= 0) {
            range += std::to_string(connection.end - 1);
        }
        curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
        // A changed file on the server answers with all of it, which starts the download over.
        if (!m_etag.empty()) {
            connection.headers = curl_slist_append(connection.headers, ("If-Range: " + m_etag).c_str());
        } else if (!m_lastModified.empty()) {
            connection.headers = curl_slist_append(connection.headers, ("If-Range: " + m_lastModified).c_str());
        }
    }
    connection.headers = appendHeaders(connection.headers, m_extraHeaders);
    if (connection.headers) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, connection.headers);
    }
    curl_multi_add_handle(m_multi, easy);
}

void FileDownload::removeConnection(Connection &connection)
{
    if (connection.easy) {
        curl_multi_remove_handle(m_multi, connection.easy);
        curl_easy_cleanup(connection.easy);
        connection.easy = nullptr;
    }
    if (connection.headers) {
        curl_slist_free_all(connection.headers);
        connection.headers = nullptr;
    }
}

void FileDownload::dropAllConnections()
{
    for (auto &connection : m_connections) {
        removeConnection(*connection);
    }
    m_connections.clear();
}

size_t FileDownload::onHeader(Connection &connection, const char *data, size_t size)
{
    connection.headerBytes += size;
    if (connection.headerBytes > kMaxHeaderBytes) {
        connection.headersTooLarge = true;
        return 0;
    }
    const std::string line(data, size);
    if (line.compare(0, 5, "HTTP/") == 0) {
        // A new answer (the first, an interim one, or the one after a redirect).
        connection.answer = Answer();
        connection.headerBytes = size;
        const size_t space = line.find(' ');
        connection.answer.status = space == std::string::npos ? 0 : std::atoi(line.c_str() + space + 1);
        return size;
    }
    const std::string trimmed = trim(line);
    if (!trimmed.empty()) {
        const size_t colon = trimmed.find(':');
        if (colon == std::string::npos) {
            return size;
        }
        const std::string name = lower(trim(trimmed.substr(0, colon)));
        const std::string value = trim(trimmed.substr(colon + 1));
        Answer &answer = connection.answer;
        if (name == "content-length") {
            answer.contentLength = std::strtoll(value.c_str(), nullptr, 10);
        } else if (name == "content-range") {
            // "bytes first-last/total"
            long long first = -1;
            long long last = -1;
            char total[32] = {0};
            if (std::sscanf(value.c_str(), "bytes %lld-%lld/%31s", &first, &last, total) == 3) {
                answer.rangeFirst = first;
                answer.rangeTotal = total[0] == '*' ? -1 : std::strtoll(total, nullptr, 10);
            }
        } else if (name == "accept-ranges") {
            answer.acceptRanges = lower(value).find("bytes") != std::string::npos;
        } else if (name == "etag") {
            answer.etag = value;
        } else if (name == "last-modified") {
            answer.lastModified = value;
        } else if (name == "location") {
            answer.hasLocation = !value.empty();
            // libcurl follows the Location of any 3xx answer, not only of the usual redirects: each one passes the
            // rule. (An answer of any other status is refused at the end of its headers, before anything follows.)
            if (answer.hasLocation && answer.status >= 300 && answer.status < 400
                && !redirectAllowed(connection.easy, value, &answer.refusedRedirect, &answer.refusedReason)) {
                connection.httpFailure = answer.refusedReason == kToThisMachine ? int(BRELVOX_ERROR_TO_THIS_MACHINE)
                                                                                : int(CURLE_UNSUPPORTED_PROTOCOL);
                return 0;
            }
            // Through a proxy, a name is checked where the proxy would resolve it.
            if (answer.hasLocation && answer.status >= 300 && answer.status < 400
                && !connection.rule.admits(answer.refusedRedirect)) {
                answer.refusedReason = kToThisMachine;
                connection.httpFailure = BRELVOX_ERROR_TO_THIS_MACHINE;
                return 0;
            }
            answer.refusedRedirect.clear();
        }
        return size;
    }
    // End of one answer's headers.
    const int status = connection.answer.status;
    if (status >= 100 && status < 200) {
        return size; // an interim answer (100 Continue, 103 Early Hints): the real one follows
    }
    if (status >= 300 && status < 400 && connection.answer.hasLocation) {
        return size; // libcurl follows it; the next answer counts
    }
    if (status == 407 && connection.proxyChallenges++ == 0 && !Engine::instance().proxy().credentials.empty()) {
        return size; // libcurl answers the proxy's challenge with the credentials; the next answer counts
    }
    connection.headersDone = true;
    return acceptAnswer(connection) ? size : 0;
}

bool FileDownload::acceptAnswer(Connection &connection)
{
    const Answer &answer = connection.answer;
    if (answer.status == 416 && connection.rangeRequested) {
        // The ranges we hold no longer fit the file: start over.
        connection.httpFailure = 416;
        return false;
    }
    if (answer.status < 200 || answer.status >= 300) {
        connection.httpFailure = answer.status ? answer.status : BRELVOX_ERROR_DOWNLOAD;
        return false;
    }

    if (connection.rangeRequested && answer.status == 206) {
        if (answer.rangeFirst != connection.position) {
            // Not the bytes we asked for: the server's ranges cannot be trusted. Fetch the whole file again, on
            // one connection without ranges.
            m_rangesBroken = true;
            connection.httpFailure = 416;
            return false;
        }
        if (m_total > 0 && answer.rangeTotal > 0 && answer.rangeTotal != m_total) {
            // The file changed size: ask the whole file again.
            connection.httpFailure = 416;
            return false;
        }
    } else if (!connection.rangeRequested && answer.status == 206 && answer.rangeFirst != 0) {
        // Part of the file, from somewhere other than its start, for a request of all of it: it has no place.
        connection.httpFailure = CURLE_RANGE_ERROR;
        return false;
    } else if (connection.rangeRequested) {
        // The whole body came (no range support, or the file changed): it starts at byte 0.
        connection.restartFromZero = true;
    }

    std::int64_t total = -1;
    if (answer.status == 206 && answer.rangeTotal > 0) {
        total = answer.rangeTotal;
    } else if (answer.status != 206 && answer.contentLength >= 0) {
        total = answer.contentLength;
    }

    if (connection.restartFromZero) {
        // Applied at the first byte of the body (structural changes cannot be made inside a libcurl callback).
        connection.restartTotal = total;
    }

    if (!m_begun) {
        m_begun = true;
        if (total > 0) {
            m_total = total;
        }
        m_rangesAccepted = (answer.status == 206 || answer.acceptRanges) && !m_rangesBroken;
        m_etag = answer.etag;
        m_lastModified = answer.lastModified;
        char *effective = nullptr;
        curl_easy_getinfo(connection.easy, CURLINFO_EFFECTIVE_URL, &effective);
        if (effective) {
            m_effectiveUrl = effective;
        }
    }
    // Once per run: a start-over within the run is not told again; a resume after a pause is.
    if (!m_context->hasBegun()) {
        m_context->begin(200, m_total > 0 ? std::uint64_t(m_total) : 0);
    }
    return true;
}

size_t FileDownload::onBody(Connection &connection, const char *data, size_t size)
{
    if (!connection.headersDone) {
        return size; // the body of an answer that libcurl does not keep (a proxy's challenge)
    }
    if (connection.httpFailure) {
        return 0;
    }
    connection.lastDataAt = Clock::now();
    if (connection.restartFromZero && m_restartOwner != &connection) {
        if (m_restartOwner) {
            return 0;
        }
        // Everything written so far may belong to another version of the file: this body replaces it.
        m_restartOwner = &connection;
        m_done.clear();
        if (!emptyOwnFile(m_fd)) {
            connection.writeError = errno;
            return 0;
        }
        connection.start = 0;
        connection.position = 0;
        connection.end = -1;
        m_rangesAccepted = false;
        m_total = connection.restartTotal;
        removeMap();
    } else if (m_restartOwner && m_restartOwner != &connection) {
        return 0;
    }
    std::int64_t allowed = std::int64_t(size);
    if (connection.end >= 0) {
        allowed = std::min<std::int64_t>(allowed, connection.end - connection.position);
    }
    std::int64_t written = 0;
    while (written < allowed) {
        const ssize_t result = ::pwrite(m_fd, data + written, size_t(allowed - written), connection.position + written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            connection.writeError = errno;
            break;
        }
        written += result;
    }
    if (written > 0) {
        m_done.add(connection.position, connection.position + written);
        connection.position += written;
        connection.windowBytes += written;
        connection.slowWindowBytes += written;
        m_speedBytes += written;
        m_unmappedBytes += written;
        m_mapDirty = true;
        // One call of the loop can read for tens of milliseconds on a fast link: progress is also looked at here.
        const auto now = Clock::now();
        if (now - m_lastBodyReport >= kBodyReportInterval) {
            m_lastBodyReport = now;
            reportProgress(*m_context, false);
        }
    }
    if (connection.writeError) {
        return 0;
    }
    if (written < std::int64_t(size)) {
        connection.reachedEnd = true; // the rest of this answer belongs to another connection
        return 0;
    }
    return size;
}

bool FileDownload::isComplete() const
{
    return m_bodyEnded || (m_total > 0 && m_done.covers(0, m_total));
}

FileDownload::Step FileDownload::onConnectionDone(Connection &connection, CURLcode result)
{
    if (connection.writeError) {
        m_diskFull = isDiskFull(connection.writeError);
        return fail(CURLE_WRITE_ERROR, describeFailure(connection, result));
    }
    if (connection.rule.refusedWith(result)) {
        // The network rule refused every address this connection could go to: no passing fault.
        return fail(BRELVOX_ERROR_TO_THIS_MACHINE, describeFailure(connection, result));
    }
    if (connection.headersTooLarge || (result == CURLE_OUT_OF_MEMORY && !connection.headersDone)) {
        // A header block too large to read (libcurl refuses a single header line over its limit as "out of
        // memory"): another attempt would get the same.
        return fail(CURLE_RECV_ERROR, QStringLiteral("header block too large"));
    }
    const bool bodyEnded = result == CURLE_OK && connection.headersDone && !connection.httpFailure;
    if (connection.reachedEnd || (bodyEnded && connection.end >= 0 && connection.position >= connection.end)) {
        // The rate of a finished piece: what a slow connection is measured against.
        const double seconds = std::chrono::duration<double>(Clock::now() - connection.attemptStartedAt).count();
        const std::int64_t bytes = connection.position - connection.attemptStart;
        if (seconds > 0.05 && bytes > 0) {
            m_recentRates.push_back(double(bytes) / seconds);
            if (m_recentRates.size() > 8) {
                m_recentRates.pop_front();
            }
        }
        removeConnection(connection);
        return Step::Continue;
    }
    if (bodyEnded && connection.end < 0) {
        // The body ran to its end.
        const bool lengthMatches = m_total <= 0 || connection.position >= m_total;
        if (lengthMatches) {
            if (m_total <= 0) {
                m_total = connection.position;
                m_bodyEnded = true;
            }
            removeConnection(connection);
            return Step::Continue;
        }
    }

    if (connection.httpFailure == 416 && connection.rangeRequested) {
        // Our ranges do not fit the file any more: start over with one connection.
        if (!startOver()) {
            return fail(CURLE_BAD_DOWNLOAD_RESUME, QStringLiteral("the server's byte ranges do not fit the file"));
        }
        qCInfo(lcEngine).noquote() << "download" << m_request.callId << "starts over: the byte ranges of"
                                   << loggableUrl(m_request.url) << "no longer fit the file";
        return Step::Continue;
    }
    if (connection.httpFailure && !m_begun) {
        // The download could not start: the application hears the server's answer.
        return fail(connection.httpFailure, describeFailure(connection, result));
    }
    if (isPermanent(result) || (isUnreachable(result) && !m_context->hasBegun())) {
        return fail(int(result), describeFailure(connection, result));
    }

    // A dropped connection, a stall, a short body or a server error: try again after a pause, from where the data
    // stopped (or from the start when the server takes no ranges).
    // Progress that a retry keeps (a range request resumes it) gives the connection its full set of attempts again.
    const bool kept = m_rangesAccepted && connection.position > connection.attemptStart;
    int failures = kept ? 1 : connection.failures + 1;
    const QString reason = describeFailure(connection, result);
    if (failures > Tuning::instance().retries.load()) {
        return fail(connection.httpFailure ? connection.httpFailure
                : result != CURLE_OK       ? int(result)
                                           : int(CURLE_PARTIAL_FILE),
            reason + QStringLiteral(" (%1 attempts)").arg(failures));
    }
    if (!m_rangesAccepted && connection.position > 0) {
        qCDebug(lcEngine).noquote() << "download" << m_request.callId << "retries from the start after:" << reason;
        dropAllConnections(); // `connection` is gone from here on
        m_done.clear();
        if (!emptyOwnFile(m_fd)) {
            return fail(CURLE_WRITE_ERROR,
                QStringLiteral("cannot empty the file - ") + QString::fromLocal8Bit(std::strerror(errno)));
        }
        scheduleConnection(0, -1, 0, failures);
        return Step::Continue;
    }
    removeConnection(connection);
    connection.failures = failures;
    const int shift = std::min(failures - 1, 4);
    const int delay = std::min(Tuning::instance().retryDelayMs.load() << shift, 8000);
    qCDebug(lcEngine).noquote() << "download" << m_request.callId << "connection" << connection.index << "retries in"
                                << delay << "ms after:" << reason;
    connection.waiting = true;
    connection.retryAt = Clock::now() + std::chrono::milliseconds(delay);
    return Step::Continue;
}

void FileDownload::scheduleConnection(std::int64_t start, std::int64_t end, int index, int failures)
{
    auto connection = std::make_unique<Connection>();
    connection->owner = this;
    connection->index = index;
    connection->start = start;
    connection->position = start;
    connection->end = end;
    connection->failures = failures;
    connection->waiting = true;
    const int shift = std::min(std::max(failures - 1, 0), 4);
    const int delay = std::min(Tuning::instance().retryDelayMs.load() << shift, 8000);
    connection->retryAt = Clock::now() + std::chrono::milliseconds(delay);
    connection->slowWindowStart = Clock::now();
    m_connections.push_back(std::move(connection));
}

bool FileDownload::startOver()
{
    if (++m_startOvers > 2) {
        return false;
    }
    dropAllConnections();
    m_done.clear();
    m_total = -1;
    m_etag.clear();
    m_lastModified.clear();
    m_effectiveUrl.clear();
    m_begun = false;
    m_rangesAccepted = false;
    removeMap();
    return emptyOwnFile(m_fd);
}

void FileDownload::fillConnections(bool highSpeed)
{
    // Connections waiting for their retry time.
    const auto now = Clock::now();
    for (auto &connection : m_connections) {
        if (connection->waiting && now >= connection->retryAt) {
            startAttempt(*connection);
        }
    }
    // Finished connections leave; their slot goes to the next piece of work.
    m_connections.erase(
        std::remove_if(m_connections.begin(),
            m_connections.end(),
            [](const std::unique_ptr<Connection> &connection) { return !connection->easy && !connection->waiting; }),
        m_connections.end());

    if (m_total <= 0 || !m_rangesAccepted) {
        if (m_connections.empty() && !isComplete()) {
            const std::int64_t start = m_rangesAccepted ? m_done.prefixLength() : 0;
            if (start == 0) {
                m_done.clear();
            }
            // With the speed-up switch, the first request asks for a first piece: its answer shows the size and
            // whether ranges work, and the other connections start from there. A server without ranges answers
            // with the whole file, which is then fetched on this one connection.
            const bool probe = highSpeed && start == 0 && m_total <= 0 && !m_rangesBroken;
            startConnection(start, probe ? Tuning::instance().minSplitBytes.load() : -1, 0);
        }
        return;
    }

    const int wanted = highSpeed ? Tuning::instance().connections.load() : 1;
    const std::int64_t minSplit = Tuning::instance().minSplitBytes.load();
    const std::int64_t smallest = std::max<std::int64_t>(minSplit / 4, 16 * 1024);
    if (wanted > 1) {
        // Switched to several connections while one fetched to the end: it keeps a first share of what is left, and
        // the rest goes back to the missing ranges that the connections share below.
        for (auto &connection : m_connections) {
            const std::int64_t left = m_total - connection->position;
            if (connection->end < 0 && left >= 2 * minSplit) {
                const std::int64_t share = std::clamp<std::int64_t>(left / wanted, smallest, kLargestPiece);
                connection->end = connection->position + share;
            }
        }
    }
    // Missing ranges that no connection is fetching.
    RangeSet owned = m_done;
    for (const auto &connection : m_connections) {
        owned.add(connection->position, connection->end >= 0 ? connection->end : m_total);
    }
    std::vector<RangeSet::Range> gaps = owned.missing(m_total);
    if (wanted == 1) {
        // One connection fetches to the end of the file (or of a gap).
        for (const RangeSet::Range &gap : gaps) {
            if (!m_connections.empty()) {
                break;
            }
            startConnection(gap.first, gap.second >= m_total ? -1 : gap.second, 0);
        }
        return;
    }
    // Several connections each ask for a piece with an end and finish it, so that no answer is cut off part-way
    // (its bytes in flight would be fetched twice). Pieces get smaller as less is left, so that the connections
    // end close together.
    std::int64_t unowned = 0;
    for (const RangeSet::Range &gap : gaps) {
        unowned += gap.second - gap.first;
    }
    size_t next = 0;
    while (int(m_connections.size()) < wanted && next < gaps.size()) {
        RangeSet::Range &gap = gaps[next];
        const std::int64_t piece = std::clamp<std::int64_t>(unowned / wanted, smallest, kLargestPiece);
        std::int64_t end = std::min(gap.second, gap.first + piece);
        if (gap.second - end < smallest) {
            end = gap.second; // no sliver left behind
        }
        startConnection(gap.first, end, freeIndex());
        unowned -= end - gap.first;
        gap.first = end;
        if (gap.first >= gap.second) {
            ++next;
        }
    }
}

void FileDownload::reportProgress(JobContext &context, bool force)
{
    const auto now = Clock::now();
    const auto elapsed = now - m_speedStart;
    if (elapsed >= kSpeedInterval) {
        const double seconds = std::chrono::duration<double>(elapsed).count();
        m_speed = static_cast<unsigned int>(std::min(double(UINT32_MAX), double(m_speedBytes) / seconds));
        for (auto &connection : m_connections) {
            connection->speed =
                static_cast<unsigned int>(std::min(double(UINT32_MAX), double(connection->windowBytes) / seconds));
            connection->windowBytes = 0;
        }
        m_speedBytes = 0;
        m_speedStart = now;
    }
    const std::uint64_t total = m_total > 0 ? std::uint64_t(m_total) : 0;
    const std::uint64_t done = std::uint64_t(m_done.coveredBytes());
    context.progress(-1, total, total, done, m_speed, force);
    if (m_connections.size() > 1) {
        for (auto &connection : m_connections) {
            const std::int64_t end = connection->end >= 0 ? connection->end : m_total;
            context.progress(connection->index,
                total,
                std::uint64_t(std::max<std::int64_t>(0, end - connection->start)),
                std::uint64_t(connection->position - connection->start),
                connection->waiting ? 0 : connection->speed,
                force);
        }
    }
}

void FileDownload::restartSlowConnections()
{
    const auto now = Clock::now();
    const auto window = std::chrono::milliseconds(Tuning::instance().slowWindowMs.load());
    if (now - m_lastSlowCheck < window) {
        return;
    }
    m_lastSlowCheck = now;
    auto rateOf = [now](const Connection &connection) {
        const double seconds = std::chrono::duration<double>(now - connection.slowWindowStart).count();
        return seconds > 0 ? double(connection.slowWindowBytes) / seconds : 0.0;
    };
    std::vector<Connection *> active;
    for (auto &connection : m_connections) {
        if (connection->easy && !connection->waiting && now - connection->slowWindowStart >= window) {
            active.push_back(connection.get());
        }
    }
    // A connection is slow next to the others that run, and next to the pieces that ended lately (at the end of a
    // download the slow one may be the last that runs).
    const std::int64_t smallest = std::max<std::int64_t>(Tuning::instance().minSplitBytes.load() / 4, 16 * 1024);
    for (Connection *connection : active) {
        std::vector<double> others(m_recentRates.begin(), m_recentRates.end());
        for (Connection *other : active) {
            if (other != connection) {
                others.push_back(rateOf(*other));
            }
        }
        if (others.empty()) {
            continue;
        }
        std::nth_element(others.begin(), others.begin() + others.size() / 2, others.end());
        const double median = others[others.size() / 2];
        const std::int64_t end = connection->end >= 0 ? connection->end : m_total;
        const bool slow = rateOf(*connection) * 100 < median * Tuning::instance().slowPercent.load();
        if (slow && end - connection->position > smallest) {
            // A fresh connection usually takes another path through the server or network.
            startAttempt(*connection);
        }
    }
    for (Connection *connection : active) {
        connection->slowWindowStart = now;
        connection->slowWindowBytes = 0;
    }
}

FileDownload::Step FileDownload::fail(int code, const QString &reason)
{
    m_failureCode = code;
    qCWarning(lcEngine).noquote() << "download" << m_request.callId << "from" << loggableUrl(currentUrl())
                                  << "failed:" << reason;
    return Step::Failed;
}

JobResult FileDownload::endWith(JobResult::Outcome outcome, int code)
{
    JobResult result;
    result.outcome = outcome;
    result.code = code;
    return result;
}

JobResult FileDownload::finish(JobContext &context)
{
    if (m_total > 0 && ::ftruncate(m_fd, m_total) != 0) {
        fail(CURLE_WRITE_ERROR,
            QStringLiteral("cannot set the file's size - ") + QString::fromLocal8Bit(std::strerror(errno)));
        return endWith(JobResult::Failed, CURLE_WRITE_ERROR);
    }
    closeFile();
    if (!moveToSavePath()) {
        // The part file stays whole: a resume finds it complete and tries the name again.
        return endWith(JobResult::Failed, BRELVOX_ERROR_OPEN_FILE);
    }
    removeMap();
    reportProgress(context, true);
    JobResult result = endWith(JobResult::Finished);
    if (m_request.quality == -1 && endsWith(m_request.savePath, ".lrc")) {
        convertSubtitleFileToLyrics(m_request.savePath);
        result.lyricsFile = m_request.savePath;
    }
    return result;
}

JobResult FileDownload::run(JobContext &context)
{
    JobResult failure;
    if (!openFile(&failure)) {
        return failure;
    }
    if (m_extraHeaders.empty()) {
        m_extraHeaders = requestHeadersFor(m_request.url);
    }
    if (!m_originKnown) {
        m_fromThisMachine = taskBeginsOnThisMachine(m_request.url);
        m_taskRule = ConnectionRule(m_fromThisMachine);
        m_originKnown = true;
    }
    m_context = &context;
    m_multi = curl_multi_init();
    m_failureCode = 0;
    m_diskFull = false;
    CURLM *multi = m_multi;
    context.setWaker([multi] { curl_multi_wakeup(multi); });

    m_speedStart = m_lastMapSave = m_lastSlowCheck = Clock::now();
    m_speedBytes = 0;
    m_mapWrittenThisRun = false;
    m_unmappedSince = Clock::time_point();
    m_unmappedBytes = 0;

    JobResult result;
    bool running = true;
    while (running) {
        const Interrupt interrupt = context.interrupt();
        if (interrupt != Interrupt::None) {
            dropAllConnections();
            switch (interrupt) {
            case Interrupt::Pause:
            case Interrupt::Terminate:
                saveMap();
                if (interrupt == Interrupt::Terminate) {
                    m_mapWriter.flush(); // the engine ends: the map must be on disk before it does
                }
                closeFile();
                result = endWith(interrupt == Interrupt::Pause ? JobResult::Paused : JobResult::Terminated);
                break;
            case Interrupt::Stop: {
                // What the application gets is the unbroken run of bytes from the start.
                const std::int64_t length = m_done.prefixLength();
                if (::ftruncate(m_fd, length) != 0) {
                    fail(CURLE_WRITE_ERROR,
                        QStringLiteral("cannot cut the file at a stop - ")
                            + QString::fromLocal8Bit(std::strerror(errno)));
                    result = endWith(JobResult::Failed, CURLE_WRITE_ERROR);
                    break;
                }
                closeFile();
                if (!moveToSavePath()) {
                    result = endWith(JobResult::Failed, BRELVOX_ERROR_OPEN_FILE);
                    break;
                }
                removeMap();
                result = endWith(JobResult::Stopped);
                break;
            }
            case Interrupt::Cancel:
            case Interrupt::None:
                closeFile();
                result = endWith(JobResult::Cancelled);
                break;
            }
            break;
        }

        // Complete: by this run's transfers, or already by the ranges a resumed map found on disk.
        if (isComplete() && (m_begun || m_total > 0)) {
            dropAllConnections();
            if (!context.hasBegun()) {
                context.begin(200, std::uint64_t(m_total));
            }
            result = finish(context);
            break;
        }

        fillConnections(context.highSpeed());

        const bool knewSize = m_total > 0 && m_rangesAccepted;
        int stillRunning = 0;
        curl_multi_perform(m_multi, &stillRunning);
        if (m_restartOwner) {
            // One answer replaced the whole file: the other connections' ranges are void.
            Connection *owner = m_restartOwner;
            for (auto &connection : m_connections) {
                if (connection.get() != owner) {
                    removeConnection(*connection);
                }
            }
            m_connections.erase(
                std::remove_if(m_connections.begin(),
                    m_connections.end(),
                    [owner](const std::unique_ptr<Connection> &connection) { return connection.get() != owner; }),
                m_connections.end());
            owner->restartFromZero = false;
            m_restartOwner = nullptr;
        }
        int queued = 0;
        // A transfer ended, or the first answer showed the size: look again at once instead of waiting for sockets.
        bool ended = !knewSize && m_total > 0 && m_rangesAccepted;
        while (CURLMsg *message = curl_multi_info_read(m_multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            ended = true;
            Connection *connection = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char **>(&connection));
            if (!connection) {
                continue;
            }
            if (onConnectionDone(*connection, message->data.result) == Step::Failed) {
                running = false;
                break;
            }
        }
        if (!running) {
            dropAllConnections();
            keepAfterFailure();
            result = endWith(JobResult::Failed, m_failureCode ? m_failureCode : BRELVOX_ERROR_DOWNLOAD);
            break;
        }
        if (m_connections.empty() && m_begun && !isComplete() && m_total > 0 && !m_rangesAccepted) {
            // Nothing left to fetch but the file is short: the server's length was wrong.
            fail(CURLE_PARTIAL_FILE, QStringLiteral("the body is shorter than the server announced"));
            dropAllConnections();
            keepAfterFailure();
            result = endWith(JobResult::Failed, CURLE_PARTIAL_FILE);
            break;
        }
        if (m_connections.empty() && m_begun && m_total > 0 && isComplete()) {
            continue;
        }
        if (m_connections.empty() && m_begun && m_total <= 0) {
            // A body of unknown length ended.
            result = finish(context);
            break;
        }

        // A connection that receives nothing for the stall time is dropped and tried again.
        const auto stallLimit = std::chrono::milliseconds(Tuning::instance().stallMs.load());
        const auto now = Clock::now();
        for (size_t i = 0; i < m_connections.size() && running; ++i) {
            Connection &connection = *m_connections[i];
            if (connection.easy && !connection.waiting && now - connection.lastDataAt > stallLimit) {
                running = onConnectionDone(connection, CURLE_OPERATION_TIMEDOUT) != Step::Failed;
            }
        }
        if (!running) {
            dropAllConnections();
            keepAfterFailure();
            result = endWith(JobResult::Failed, m_failureCode ? m_failureCode : BRELVOX_ERROR_DOWNLOAD);
            break;
        }

        if (m_begun) {
            reportProgress(context, false);
            restartSlowConnections();
            if (firstMapDue() || (m_mapDirty && Clock::now() - m_lastMapSave >= kMapSaveInterval)) {
                saveMap();
            }
        }
        if (!ended) {
            curl_multi_poll(m_multi, nullptr, 0, Tuning::instance().pollMs, nullptr);
        }
    }

    context.setWaker({});
    dropAllConnections();
    curl_multi_cleanup(m_multi);
    m_multi = nullptr;
    m_context = nullptr;
    return result;
}

} // namespace

std::unique_ptr<DownloadJob> createFileJob(const DownloadRequest &request)
{
    return std::make_unique<FileDownload>(request);
}

} // namespace brelvox
