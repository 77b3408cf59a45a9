// Stream downloads: HLS and DASH streams fetched piece by piece (several pieces at once, joined in order), two
// streams (video and sound) merged into one file, music converted to the format its file name asks for, subtitle
// playlists joined into one file, and live HLS recorded until it is stopped.
//
// Pieces land as numbered files in a work folder beside the target, so that a paused or failed download resumes
// where it stopped; the work folder goes when the download ends. The work folder, its stream folders, pieces and
// joined streams are used only as real folders and regular files, never through a symbolic link: one in their place
// fails the download with the file error, and a removal takes a link away as itself. The work folder and its stream
// folders are held open once made, and everything in them is reached through the held folders: one moved away and
// replaced by a link while the download runs leads nothing to where the link points.

#include "core/Engine.h"
#include "core/EngineLog.h"
#include "media/FfmpegTool.h"
#include "media/SubtitleToLyrics.h"
#include "parse/PageFetcher.h"
#include "stream/SegmentCipher.h"
#include "stream/StreamSource.h"
#include "transfer/CurlSetup.h"
#include "transfer/DownloadJob.h"
#include "transfer/OwnFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QUrl>

#include <brelvox.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace brelvox
{

namespace
{

constexpr int kPieceTries = 3;
constexpr int kPieceTimeoutMs = 120000;
constexpr qint64 kMaxPieceBytes = qint64(4) * 1024 * 1024 * 1024;
constexpr int kLiveMaxIdleRefreshes = 30;
// What a download that cannot write its data reports, as a plain file download does (libcurl's write error).
constexpr int kWriteFailed = 23;

bool isDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

QString writeFailure(int error)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    return isDiskFull(error) ? QStringLiteral("the disk is full (") + reason + QLatin1Char(')') : reason;
}

const QStringList &audioSuffixes()
{
    static const QStringList suffixes{QStringLiteral("mp3"),
        QStringLiteral("m4a"),
        QStringLiteral("aac"),
        QStringLiteral("ogg"),
        QStringLiteral("opus"),
        QStringLiteral("flac"),
        QStringLiteral("wav")};
    return suffixes;
}

std::string localPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

QString urlSuffix(const QString &url)
{
    return QFileInfo(QUrl(url).path()).suffix().toLower();
}

class StreamJob : public DownloadJob
{
public:
    enum Mode {
        Single, // one HLS or DASH stream into a video (or sound) file
        Merge, // a video and a sound stream into one file
        Music, // any stream, converted into the sound format of the target
        SubtitlePlaylist, // an HLS playlist of subtitle pieces into one subtitle (or lyrics) file
    };

    StreamJob(const DownloadRequest &request, Mode mode, const QStringList &urls)
        : m_request(request)
        , m_mode(mode)
        , m_urls(urls)
    {
        m_output = QFile::decodeName(request.savePath.c_str()).section(QLatin1Char(';'), 0, 0);
        const QFileInfo info(m_output);
        m_workDir = info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1String(".parts");
    }

    JobResult run(JobContext &context) override;
    void discard() override;

private:
    enum class PieceOutcome {
        Done,
        Interrupted,
        Failed,
    };

    FetchOptions fetchOptions() const;
    // Opens the file `name` in `folder` (at `folderPath`, for the log) as a regular file of the download's own into
    // `file` (never through a link), with `flags` as open() takes them; false (logged) when it cannot.
    bool openOwn(QFile &file, const OwnFolder &folder, const QString &folderPath, const QString &name, int flags) const;
    // The folder of stream `index` in the work folder, both made or found and held from then on; null (logged) when
    // either cannot be.
    const OwnFolder *streamFolder(int index);
    // Lets go of the held folders (a run that ends, or before they are removed).
    void releaseFolders();
    // Removes the work folder with all in it.
    void removeWorkFolder();
    // The path a program of ours opens the file `name` in the work folder by.
    QString reachable(const QString &name) const;
    // False (logged) when something other than a real folder stands at the work folder's name.
    bool workFolderUsable() const;
    // Moves a fetched piece to `target` in `folder` (at `folderPath`), deciphering it first when it is enciphered;
    // false with `code` set when its key cannot be had or it does not decipher.
    bool keepPiece(const StreamPiece &piece,
        const OwnFolder &folder,
        const QString &folderPath,
        const QString &fetched,
        const QString &target,
        int *code);
    QByteArray key(const QString &url, int *code);
    PieceOutcome fetchPieces(JobContext &context, int streamIndex, const StreamSource &source, int *code);
    PieceOutcome recordLive(JobContext &context, StreamSource &source, int *code);
    // Joins the pieces of one stream into `target`, in order, up to the first missing one; 0, or the code the
    // download fails with (logged) when they cannot be read or `target` cannot be written, and then nothing of
    // `target` is left.
    int joinPieces(int streamIndex, const StreamSource &source, const QString &target);
    // A piece that could not be written: the job fails at once, as trying again cannot help.
    void logWriteFailure(const char *what, int error) const;
    QString pieceDir(int streamIndex) const { return m_workDir + QStringLiteral("/s%1").arg(streamIndex); }
    static QString pieceName(int index) { return QStringLiteral("%1.piece").arg(index, 6, 10, QLatin1Char('0')); }
    JobResult finish(JobContext &context, const std::vector<StreamSource> &sources, bool stopped);
    // Makes the target from the joined streams (`joined`, by stream), converted as the mode asks; false with
    // ffmpeg's words in `error` when it cannot, or was cut short by m_abort.
    bool convert(JobContext &context,
        const std::vector<StreamSource> &sources,
        const std::vector<QString> &joined,
        JobResult *result,
        QString *error);
    void report(JobContext &context, bool force);
    JobResult::Outcome interruptedOutcome(JobContext &context) const;

    DownloadRequest m_request;
    Mode m_mode;
    QStringList m_urls;
    QString m_output;
    QString m_workDir;
    OwnFolder m_work; // held while a run uses it
    std::vector<std::unique_ptr<OwnFolder>> m_streamFolders; // in it, by stream; held with it
    std::atomic<bool> m_abort{false};
    // What this machine's resolver answered for the names of the stream's pieces.
    const std::shared_ptr<NameAnswers> m_names = newNameAnswers();
    // Set once the pieces are joined: a stop asked for from then on has nothing left to cut short.
    std::atomic<bool> m_finishing{false};

    // Progress of the whole task.
    std::atomic<qint64> m_bytes{0};
    // Bytes of pieces still on their way: a stream of one piece (a whole file to convert) moves on while it comes.
    std::atomic<qint64> m_inFlight{0};
    qint64 m_estimated = 0;
    QElapsedTimer m_clock;
    qint64 m_lastBytes = 0;
    qint64 m_lastMs = 0;
    unsigned int m_speed = 0;

    // Live recording carries on after a pause from the next new segment.
    qint64 m_liveSequence = -1;

    // Keys of enciphered pieces, by address: each is fetched once.
    std::mutex m_keyLock;
    QHash<QString, QByteArray> m_keys;
};

bool StreamJob::openOwn(
    QFile &file, const OwnFolder &folder, const QString &folderPath, const QString &name, int flags) const
{
    QString problem;
    const int fd = folder.openFile(localPath(name), flags, &problem);
    const QIODevice::OpenMode mode =
        (flags & O_ACCMODE) == O_RDONLY ? QIODevice::ReadOnly : QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (fd >= 0 && file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        return true;
    }
    if (fd >= 0) {
        problem = file.errorString();
        ::close(fd);
    }
    qCWarning(lcEngine).noquote() << "download" << m_request.callId << "cannot open"
                                  << folderPath + QLatin1Char('/') + name << "-" << problem;
    return false;
}

const OwnFolder *StreamJob::streamFolder(int index)
{
    if (size_t(index) < m_streamFolders.size() && m_streamFolders[size_t(index)]) {
        return m_streamFolders[size_t(index)].get();
    }
    QString problem;
    QString failed = m_workDir;
    if (m_work.isOpen() || m_work.make(localPath(m_workDir), &problem)) {
        auto folder = std::make_unique<OwnFolder>();
        const QString name = QStringLiteral("s%1").arg(index);
        if (folder->make(m_work, localPath(name), &problem)) {
            m_streamFolders.resize(qMax(m_streamFolders.size(), size_t(index) + 1));
            m_streamFolders[size_t(index)] = std::move(folder);
            return m_streamFolders[size_t(index)].get();
        }
        failed = pieceDir(index);
    }
    qCWarning(lcEngine).noquote() << "download" << m_request.callId << "cannot use the folder" << failed << "-"
                                  << problem;
    return nullptr;
}

void StreamJob::releaseFolders()
{
    m_streamFolders.clear();
    m_work.close();
}

void StreamJob::removeWorkFolder()
{
    m_streamFolders.clear();
    m_work.removeAll(localPath(m_workDir));
}

QString StreamJob::reachable(const QString &name) const
{
    // Without /proc (which names the held folder) the folder's path is all there is.
    const std::string through = m_work.reachablePath(localPath(name));
    if (::access(through.c_str(), F_OK) == 0) {
        return QFile::decodeName(through.c_str());
    }
    return m_workDir + QLatin1Char('/') + name;
}

bool StreamJob::workFolderUsable() const
{
    struct stat info;
    if (::lstat(localPath(m_workDir).c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
        return true;
    }
    qCWarning(lcEngine).noquote() << "download" << m_request.callId << "cannot use the folder" << m_workDir << "-"
                                  << (S_ISLNK(info.st_mode) ? QStringLiteral("it is a symbolic link")
                                                            : QStringLiteral("it is not a folder"));
    return false;
}

FetchOptions StreamJob::fetchOptions() const
{
    const ProxySettings proxy = Engine::instance().proxy();
    FetchOptions options;
    options.proxy = QString::fromLocal8Bit(proxy.server.c_str());
    options.proxyCredentials = QString::fromLocal8Bit(proxy.credentials.c_str());
    options.noProxy = QString::fromLocal8Bit(proxy.exempt.c_str());
    options.abort = &m_abort;
    options.names = m_names;
    options.timeoutMs = kPieceTimeoutMs;
    // Playlists, manifests, keys and pieces reach this machine only for a task whose every first address names it.
    options.taskUrl = m_urls.value(0);
    for (const QString &url : m_urls) {
        if (!urlNamesThisMachine(url.toStdString())) {
            options.taskUrl = url;
        }
    }
    return options;
}

QByteArray StreamJob::key(const QString &url, int *code)
{
    const std::lock_guard<std::mutex> lock(m_keyLock);
    const auto found = m_keys.constFind(url);
    if (found != m_keys.constEnd()) {
        return found.value();
    }
    FetchOptions options = fetchOptions();
    options.maxBytes = 1024;
    const FetchResult result = PageFetcher::fetch(url, options);
    if (!result.ok || result.body.size() != 16) {
        *code = result.refused         ? result.transferCode
            : result.httpStatus >= 300 ? result.httpStatus
                                       : BRELVOX_ERROR_DOWNLOAD;
        return QByteArray();
    }
    m_keys.insert(url, result.body);
    return result.body;
}

bool StreamJob::keepPiece(const StreamPiece &piece,
    const OwnFolder &folder,
    const QString &folderPath,
    const QString &fetched,
    const QString &target,
    int *code)
{
    // A rename replaces whatever stands at the target as itself, never what a link there points to.
    if (piece.keyUrl.isEmpty()) {
        if (!folder.rename(localPath(fetched), localPath(target))) {
            *code = BRELVOX_ERROR_OPEN_FILE;
            return false;
        }
        return true;
    }
    const QByteArray clearKey = key(piece.keyUrl, code);
    if (clearKey.isEmpty()) {
        folder.remove(localPath(fetched));
        return false;
    }
    const QString clear = target + QLatin1String(".clear");
    QFile in;
    QFile out;
    bool ok = openOwn(in, folder, folderPath, fetched, O_RDONLY)
        && openOwn(out, folder, folderPath, clear, O_WRONLY | O_CREAT | O_TRUNC)
        && SegmentCipher::decipher(in, out, clearKey, piece.iv);
    in.close();
    out.close();
    ok = ok && folder.rename(localPath(clear), localPath(target));
    folder.remove(localPath(fetched));
    if (!ok) {
        folder.remove(localPath(clear));
        *code = BRELVOX_ERROR_DOWNLOAD;
    }
    return ok;
}

JobResult::Outcome StreamJob::interruptedOutcome(JobContext &context) const
{
    switch (context.interrupt()) {
    case Interrupt::Pause:
        return JobResult::Paused;
    case Interrupt::Cancel:
        return JobResult::Cancelled;
    case Interrupt::Terminate:
        return JobResult::Terminated;
    case Interrupt::Stop:
        return JobResult::Stopped;
    case Interrupt::None:
        // A pause withdrawn before it took effect, which had cut the work short: the scheduler runs the job again.
        return JobResult::Paused;
    }
    return JobResult::Failed;
}

void StreamJob::report(JobContext &context, bool force)
{
    const qint64 now = m_clock.elapsed();
    const qint64 bytes = m_bytes.load() + m_inFlight.load();
    if (now - m_lastMs >= 1000) {
        m_speed = unsigned(qMax<qint64>(0, (bytes - m_lastBytes) * 1000 / qMax<qint64>(1, now - m_lastMs)));
        m_lastBytes = bytes;
        m_lastMs = now;
    }
    const qint64 total = qMax(m_estimated, bytes);
    context.progress(-1, std::uint64_t(total), 0, std::uint64_t(bytes), m_speed, force);
}

StreamJob::PieceOutcome StreamJob::fetchPieces(
    JobContext &context, int streamIndex, const StreamSource &source, int *code)
{
    const QString dir = pieceDir(streamIndex);
    const OwnFolder *folder = streamFolder(streamIndex);
    if (!folder) {
        *code = BRELVOX_ERROR_OPEN_FILE;
        return PieceOutcome::Failed;
    }
    const int count = source.pieces.size();
    // Pieces kept from an earlier run count at once. Anything else at a piece's name is not the download's own.
    for (int i = 0; i < count; ++i) {
        const QString name = pieceName(i);
        struct stat kept;
        if (!folder->status(localPath(name), &kept)) {
            continue;
        }
        if (!S_ISREG(kept.st_mode)) {
            qCWarning(lcEngine).noquote()
                << "download" << m_request.callId << "cannot use" << dir + QLatin1Char('/') + name << "-"
                << (S_ISLNK(kept.st_mode) ? QStringLiteral("it is a symbolic link")
                                          : QStringLiteral("it is not a regular file"));
            *code = BRELVOX_ERROR_OPEN_FILE;
            return PieceOutcome::Failed;
        }
        m_bytes += kept.st_size;
    }
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::atomic<int> failure{0};
    std::atomic<int> finished{0};
    const int threads = qBound(1, context.highSpeed() ? 8 : 4, qMax(1, count));
    const FetchOptions base = fetchOptions();
    auto worker = [&] {
        for (;;) {
            const int index = next++;
            if (index >= count || failed.load() || m_abort.load() || context.interrupt() != Interrupt::None) {
                break;
            }
            const QString target = pieceName(index);
            struct stat kept;
            if (folder->status(localPath(target), &kept) && S_ISREG(kept.st_mode)) {
                ++finished;
                continue;
            }
            const StreamPiece &piece = source.pieces.at(index);
            // A piece fetched whole (a file to convert is one) keeps what arrived when the download is interrupted
            // (a pause, a quit), and the next run asks for the rest only; a byte range of a file starts again.
            const bool whole = piece.rangeFirst < 0;
            bool done = false;
            for (int attempt = 0; attempt < kPieceTries && !done && !m_abort.load(); ++attempt) {
                // Unbuffered: a write that fails fails at once, not later when a buffer is flushed.
                const QString partName = target + QLatin1String(".tmp");
                QFile part;
                if (!openOwn(part, *folder, dir, partName, O_WRONLY | O_CREAT | (whole ? O_APPEND : O_TRUNC))) {
                    failure = BRELVOX_ERROR_OPEN_FILE;
                    failed = true;
                    return;
                }
                const qint64 arrived = whole ? part.size() : 0;
                m_inFlight += arrived;
                FetchOptions options = base;
                options.output = &part;
                options.maxBytes = kMaxPieceBytes - arrived;
                options.rangeFirst = piece.rangeFirst;
                options.rangeLast = piece.rangeLast;
                options.resumeFrom = arrived;
                options.received = &m_inFlight;
                const FetchResult result = PageFetcher::fetch(piece.url.toString(), options);
                part.close();
                const bool keep = whole && !result.ok && result.aborted && !result.writeError;
                if (!keep) {
                    m_inFlight -= arrived + result.written;
                }
                if (result.writeError) {
                    folder->remove(localPath(partName));
                    logWriteFailure("a piece", result.writeError);
                    failure = kWriteFailed;
                    break;
                }
                if (keep) {
                    // Interrupted: what came stays, and still counts.
                    break;
                }
                if (arrived > 0
                    && (result.transferCode == CURLE_RANGE_ERROR
                        || (!result.refused && result.transferCode == 0 && result.httpStatus == 416))) {
                    // The server does not go on where the bytes already here end (no ranges, a file of another size):
                    // the piece starts again from its first byte. Nothing is kept then, so this comes once.
                    folder->remove(localPath(partName));
                    --attempt;
                    continue;
                }
                if (result.ok) {
                    int pieceCode = 0;
                    done = keepPiece(piece, *folder, dir, partName, target, &pieceCode);
                    if (done) {
                        struct stat landed;
                        m_bytes += folder->status(localPath(target), &landed) ? qint64(landed.st_size) : 0;
                    } else {
                        // A key that cannot be had, or a piece that does not decipher with it.
                        failure = pieceCode;
                        break;
                    }
                } else {
                    folder->remove(localPath(partName));
                    // Neither a refusal by the network rule nor a client error gets better by trying again.
                    if (result.refused) {
                        failure = result.transferCode;
                        break;
                    }
                    if (result.httpStatus >= 400 && result.httpStatus < 500) {
                        failure = result.httpStatus;
                        break;
                    }
                    failure = result.httpStatus >= 300 ? result.httpStatus : BRELVOX_ERROR_DOWNLOAD;
                }
            }
            if (!done) {
                if (!m_abort.load()) {
                    failed = true;
                }
                return;
            }
            ++finished;
        }
    };
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back(worker);
    }
    while (finished.load() < count && !failed.load() && !m_abort.load() && context.interrupt() == Interrupt::None) {
        report(context, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (std::thread &thread : pool) {
        thread.join();
    }
    if (failed.load()) {
        *code = failure.load() ? failure.load() : BRELVOX_ERROR_DOWNLOAD;
        return PieceOutcome::Failed;
    }
    if (finished.load() < count) {
        return PieceOutcome::Interrupted;
    }
    return PieceOutcome::Done;
}

StreamJob::PieceOutcome StreamJob::recordLive(JobContext &context, StreamSource &source, int *code)
{
    const QString dir = pieceDir(0);
    const OwnFolder *folder = streamFolder(0);
    if (!folder) {
        *code = BRELVOX_ERROR_OPEN_FILE;
        return PieceOutcome::Failed;
    }
    const FetchOptions base = fetchOptions();
    if (m_liveSequence >= 0) {
        source.nextSequence = m_liveSequence;
        source.pieces.clear();
    }
    int index = folder->countFiles(".piece");
    int idleRefreshes = 0;
    for (;;) {
        for (const StreamPiece &piece : qAsConst(source.pieces)) {
            if (context.interrupt() != Interrupt::None) {
                return PieceOutcome::Interrupted;
            }
            const QString partName = pieceName(index) + QLatin1String(".tmp");
            QFile part;
            if (!openOwn(part, *folder, dir, partName, O_WRONLY | O_CREAT | O_TRUNC)) {
                *code = BRELVOX_ERROR_OPEN_FILE;
                return PieceOutcome::Failed;
            }
            FetchOptions options = base;
            options.output = &part;
            options.maxBytes = kMaxPieceBytes;
            options.rangeFirst = piece.rangeFirst;
            options.rangeLast = piece.rangeLast;
            const FetchResult result = PageFetcher::fetch(piece.url.toString(), options);
            part.close();
            if (result.writeError) {
                folder->remove(localPath(partName));
                logWriteFailure("a piece", result.writeError);
                *code = kWriteFailed;
                return PieceOutcome::Failed;
            }
            if (result.refused) {
                folder->remove(localPath(partName));
                *code = result.transferCode;
                return PieceOutcome::Failed;
            }
            if (!result.ok) {
                // A live segment that is gone is skipped; the recording goes on.
                folder->remove(localPath(partName));
                continue;
            }
            int keyCode = 0;
            if (!keepPiece(piece, *folder, dir, partName, pieceName(index), &keyCode)) {
                if (!piece.keyUrl.isEmpty()) {
                    *code = keyCode;
                    return PieceOutcome::Failed;
                }
                continue;
            }
            struct stat kept;
            m_bytes += folder->status(localPath(pieceName(index)), &kept) ? qint64(kept.st_size) : 0;
            ++index;
            report(context, false);
        }
        m_liveSequence = source.nextSequence;
        if (!source.live) {
            return PieceOutcome::Done;
        }
        // What the last pieces brought is told even while no new ones come.
        report(context, false);
        // Wait about half a segment before asking for new ones.
        const int waitMs = int(qBound(0.2, source.targetDuration / 2.0, 5.0) * 1000);
        for (int waited = 0; waited < waitMs; waited += 50) {
            if (context.interrupt() != Interrupt::None) {
                return PieceOutcome::Interrupted;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const qint64 before = source.nextSequence;
        if (!StreamSource::refreshLive(&source, base)) {
            if (m_abort.load()) {
                return PieceOutcome::Interrupted;
            }
            if (++idleRefreshes > kLiveMaxIdleRefreshes) {
                *code = BRELVOX_ERROR_DOWNLOAD;
                return PieceOutcome::Failed;
            }
            source.pieces.clear();
            continue;
        }
        idleRefreshes = source.nextSequence == before ? idleRefreshes + 1 : 0;
        if (idleRefreshes > kLiveMaxIdleRefreshes) {
            // The stream stopped growing without saying it ended.
            return PieceOutcome::Done;
        }
    }
}

void StreamJob::logWriteFailure(const char *what, int error) const
{
    qCWarning(lcEngine).noquote() << "download" << m_request.callId << "cannot write" << what << "-"
                                  << writeFailure(error);
}

int StreamJob::joinPieces(int streamIndex, const StreamSource &source, const QString &target)
{
    const OwnFolder *folder = streamFolder(streamIndex);
    QFile out;
    if (!folder || !openOwn(out, m_work, m_workDir, target, O_WRONLY | O_CREAT | O_TRUNC)) {
        return BRELVOX_ERROR_OPEN_FILE;
    }
    auto failed = [this, &out, &target] {
        const int error = errno ? errno : EIO;
        out.close();
        m_work.remove(localPath(target));
        logWriteFailure("the joined stream", error);
        return isDiskFull(error) ? kWriteFailed : BRELVOX_ERROR_OPEN_FILE;
    };
    const QString dir = pieceDir(streamIndex);
    const int count = source.live ? folder->countFiles(".piece") : source.pieces.size();
    QByteArray buffer;
    for (int i = 0; i < count; ++i) {
        const QString name = pieceName(i);
        struct stat info;
        if (!folder->status(localPath(name), &info)) {
            break;
        }
        QFile piece;
        if (!openOwn(piece, *folder, dir, name, O_RDONLY)) {
            out.close();
            m_work.remove(localPath(target));
            return BRELVOX_ERROR_OPEN_FILE;
        }
        if (m_mode == SubtitlePlaylist) {
            // Only the first piece keeps the WebVTT header.
            QByteArray text = piece.readAll();
            if (i > 0) {
                QList<QByteArray> lines = text.split('\n');
                while (!lines.isEmpty()
                    && (lines.first().trimmed().startsWith("WEBVTT") || lines.first().startsWith("X-TIMESTAMP-MAP"))) {
                    lines.removeFirst();
                }
                text = "\n" + lines.join('\n');
            }
            errno = 0;
            if (out.write(text) != text.size()) {
                return failed();
            }
            continue;
        }
        while (!piece.atEnd()) {
            buffer = piece.read(1024 * 1024);
            errno = 0;
            if (out.write(buffer) != buffer.size()) {
                return failed();
            }
        }
    }
    return 0;
}

bool StreamJob::convert(JobContext &context,
    const std::vector<StreamSource> &sources,
    const std::vector<QString> &joined,
    JobResult *result,
    QString *error)
{
    bool ok = true;
    switch (m_mode) {
    case SubtitlePlaylist:
        QFile::remove(m_output);
        ok = m_work.moveOut(localPath(joined.front()), localPath(m_output));
        if (ok && suffixOf(m_output) == QLatin1String("lrc") && SubtitleToLyrics::convertFile(m_output)) {
            result->lyricsFile = m_request.savePath.substr(0, m_request.savePath.find(';'));
        }
        break;
    case Merge:
        context.convertProgress(2, 0);
        ok = FfmpegTool::merge(
            reachable(joined[0]),
            reachable(joined[1]),
            m_output,
            [&context](int percent) { context.convertProgress(2, unsigned(percent)); },
            &m_abort,
            error);
        break;
    case Music:
        context.convertProgress(1, 0);
        ok = FfmpegTool::convert(
            reachable(joined[0]),
            m_output,
            true,
            m_request.quality > 0 ? m_request.quality : 192,
            [&context](int percent) { context.convertProgress(1, unsigned(percent)); },
            &m_abort,
            error);
        break;
    case Single:
        if (sources.front().kind == StreamSource::File) {
            QFile::remove(m_output);
            ok = m_work.moveOut(localPath(joined.front()), localPath(m_output));
        } else {
            ok = FfmpegTool::convert(reachable(joined[0]), m_output, false, 0, {}, &m_abort, error);
        }
        break;
    }
    return ok;
}

JobResult StreamJob::finish(JobContext &context, const std::vector<StreamSource> &sources, bool stopped)
{
    JobResult result;
    result.outcome = stopped ? JobResult::Stopped : JobResult::Finished;
    std::vector<QString> joined;
    for (size_t i = 0; i < sources.size(); ++i) {
        const QString raw =
            QStringLiteral("joined%1.%2")
                .arg(i)
                .arg(sources[i].kind == StreamSource::Hls ? QStringLiteral("ts") : QStringLiteral("mp4"));
        const int failure = joinPieces(int(i), sources[i], raw);
        if (failure) {
            // What was joined so far goes too: the pieces are what a resume needs.
            for (const QString &done : joined) {
                m_work.remove(localPath(done));
            }
            result.outcome = JobResult::Failed;
            result.code = failure;
            return result;
        }
        joined.push_back(raw);
    }
    struct stat first;
    const bool empty = !m_work.status(localPath(joined.front()), &first) || first.st_size == 0;
    // A stream that gave no byte makes no file: it failed, unless it was stopped before anything came.
    if (empty && !stopped) {
        removeWorkFolder();
        result.outcome = JobResult::Failed;
        result.code = BRELVOX_ERROR_DOWNLOAD;
        return result;
    }
    // Nothing fetched before a stop: an empty file is the honest result.
    if (empty) {
        QFile::remove(m_output);
        m_work.moveOut(localPath(joined.front()), localPath(m_output));
        removeWorkFolder();
        return result;
    }
    // A stop has been honoured by now; only a later cancel or pause may cut the conversion short.
    m_finishing = true;
    if (context.interrupt() == Interrupt::Stop || context.interrupt() == Interrupt::None) {
        m_abort = false;
    }
    QString error;
    bool ok = true;
    for (;;) {
        ok = convert(context, sources, joined, &result, &error);
        if (ok || !m_abort.load()) {
            break;
        }
        // Cut short by an interrupt. The flag is cleared before the interrupt is read: one that comes after the
        // read sets it again.
        m_abort = false;
        if (context.interrupt() != Interrupt::None && context.interrupt() != Interrupt::Stop) {
            break;
        }
        // A pause withdrawn at once, or a stop after it, which lets the conversion end: it starts again.
    }
    if (!ok) {
        if (context.interrupt() != Interrupt::None && context.interrupt() != Interrupt::Stop) {
            result.outcome = interruptedOutcome(context);
            return result;
        }
        // The joined streams are made again from the pieces on a resume; they take as much room as the pieces.
        for (const QString &done : joined) {
            m_work.remove(localPath(done));
        }
        const bool diskFull = error.contains(QLatin1String("No space left on device"));
        qCWarning(lcEngine).noquote() << "download" << m_request.callId << "cannot make"
                                      << QFileInfo(m_output).fileName() << "-"
                                      << (diskFull                 ? writeFailure(ENOSPC)
                                                 : error.isEmpty() ? QStringLiteral("cannot move the file")
                                                                   : loggableText(error));
        result.outcome = JobResult::Failed;
        result.code = diskFull ? kWriteFailed : BRELVOX_ERROR_INTERNAL;
        return result;
    }
    if (m_mode == Merge || m_mode == Music) {
        const int fileType = m_mode == Music ? 1 : 2;
        context.convertProgress(unsigned(fileType), 100);
    }
    removeWorkFolder();
    return result;
}

JobResult StreamJob::run(JobContext &context)
{
    // The folders are made again, or found, by each run; none is held between runs.
    releaseFolders();
    const auto release = qScopeGuard([this] { releaseFolders(); });
    m_abort = false;
    m_finishing = false;
    context.setWaker([this, &context] {
        const Interrupt interrupt = context.interrupt();
        // The speed-up switch wakes jobs too; pieces pick it up as they start, so nothing is cut short for it.
        if (interrupt == Interrupt::None) {
            return;
        }
        // A stop that comes while the recording is being converted lets the conversion end; it would otherwise
        // turn a finished recording into a failed one.
        if (m_finishing.load() && interrupt == Interrupt::Stop) {
            return;
        }
        m_abort = true;
    });
    m_clock.start();
    m_lastMs = 0;
    m_bytes = 0;
    m_inFlight = 0;
    m_lastBytes = 0;
    m_estimated = 0;
    JobResult result;
    // Checked before anything is fetched; it is made when the first piece is due.
    if (!workFolderUsable()) {
        result.outcome = JobResult::Failed;
        result.code = BRELVOX_ERROR_OPEN_FILE;
        return result;
    }

    std::vector<StreamSource> sources;
    const FetchOptions options = fetchOptions();
    for (int i = 0; i < m_urls.size(); ++i) {
        const bool wantAudio = m_mode == Music || i == 1;
        const bool manifest = m_mode == SubtitlePlaylist || (m_request.flags & (BRELVOX_KIND_HLS | BRELVOX_KIND_DASH));
        StreamSource source = StreamSource::resolve(m_urls.at(i),
            wantAudio,
            m_request.quality > 0 && m_mode != Music ? m_request.quality : 0,
            options,
            manifest);
        if (!source.ok) {
            if (context.interrupt() != Interrupt::None || m_abort.load()) {
                result.outcome = interruptedOutcome(context);
                if (result.outcome == JobResult::Stopped) {
                    result.outcome = JobResult::Failed;
                    result.code = BRELVOX_ERROR_DOWNLOAD;
                }
                return result;
            }
            result.outcome = JobResult::Failed;
            result.code = source.errorCode ? source.errorCode : BRELVOX_ERROR_DOWNLOAD;
            qCWarning(lcEngine).noquote() << "download" << m_request.callId << "cannot read the stream at"
                                          << loggableUrl(m_urls.at(i)) << "- code" << result.code;
            return result;
        }
        m_estimated += source.estimatedBytes;
        sources.push_back(source);
    }
    const bool live = sources.front().live && m_mode != SubtitlePlaylist;
    context.begin(live ? 10200 : 200, std::uint64_t(m_estimated));

    int code = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        const PieceOutcome outcome =
            live && i == 0 ? recordLive(context, sources[i], &code) : fetchPieces(context, int(i), sources[i], &code);
        report(context, true);
        if (outcome == PieceOutcome::Failed) {
            result.outcome = JobResult::Failed;
            result.code = code;
            qCWarning(lcEngine).noquote() << "download" << m_request.callId << "from" << loggableUrl(m_urls.at(int(i)))
                                          << "failed on a piece - code" << code;
            return result;
        }
        if (outcome == PieceOutcome::Interrupted) {
            const JobResult::Outcome interrupted = interruptedOutcome(context);
            if (interrupted != JobResult::Stopped) {
                result.outcome = interrupted;
                return result;
            }
            // Stopped: keep what arrived. Without any sound yet, the video part is the result.
            if (m_mode == Merge && i == 0) {
                sources.resize(1);
                m_mode = Single;
            }
            return finish(context, sources, true);
        }
    }
    return finish(context, sources, context.interrupt() == Interrupt::Stop);
}

void StreamJob::discard()
{
    removeOwnFolder(localPath(m_workDir));
    QFile::remove(m_output);
}

} // namespace

std::unique_ptr<DownloadJob> createStreamJob(const DownloadRequest &request)
{
    const QString url = QString::fromLocal8Bit(request.url.c_str());
    const QString savePath = QFile::decodeName(request.savePath.c_str()).section(QLatin1Char(';'), 0, 0);
    QStringList urls = url.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (urls.isEmpty() || savePath.isEmpty() || request.flags == 0) {
        return nullptr;
    }
    const bool hls = request.flags & BRELVOX_KIND_HLS;
    const bool dash = request.flags & BRELVOX_KIND_DASH;
    if (hls && dash) {
        return std::make_unique<StreamJob>(request, StreamJob::SubtitlePlaylist, urls.mid(0, 1));
    }
    if (urls.size() >= 2) {
        return std::make_unique<StreamJob>(request, StreamJob::Merge, urls.mid(0, 2));
    }
    const bool audioTarget = audioSuffixes().contains(suffixOf(savePath));
    const bool music = (request.flags & BRELVOX_KIND_AUDIO) && !(request.flags & BRELVOX_KIND_VIDEO) && audioTarget;
    if (music
        && (hls || dash || url.contains(QLatin1String("#representation=")) || urlSuffix(url) != suffixOf(savePath))) {
        return std::make_unique<StreamJob>(request, StreamJob::Music, urls);
    }
    if (hls || dash || url.contains(QLatin1String("#representation="))) {
        return std::make_unique<StreamJob>(request, audioTarget ? StreamJob::Music : StreamJob::Single, urls);
    }
    return nullptr;
}

} // namespace brelvox
