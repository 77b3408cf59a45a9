#include "media/FfmpegTool.h"

#include "core/EngineLog.h"
#include "media/ProcessRunner.h"
#include "safejson/SafeJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace brelvox
{

namespace
{

constexpr int kConvertTimeoutMs = 4 * 60 * 60 * 1000;
// The only protocol the tools may open, also from inside a file (a playlist or a reference in a container): they never
// reach the network themselves.
constexpr char kLocalFilesOnly[] = "file";
// The most address space ffmpeg and ffprobe may take. The engine has them copy pictures and convert only sound,
// which streams: a merge of hours of video needs far under 1 GiB (its packet index grows with the length, tens of
// MiB), loading the program's libraries some 300 MiB. What grows is what comes with the machine, not the file:
// 8 MiB of stack per thread, 64 MiB reserved per malloc arena (threads share the arenas there are once the limit
// refuses a new one). Twice the extractor's limit: no page decides what ffmpeg reads, and a merge it cannot finish
// loses a download, where the extractor only fails a parse.
constexpr qint64 kAddressSpaceLimit = qint64(8) << 30;
// A probe may take this many times its processor-time limit in wall-clock time.
constexpr int kProbeWaitFactor = 8;

ProcessOptions toolOptions(int timeoutMs)
{
    ProcessOptions options;
    options.timeoutMs = timeoutMs;
    options.addressSpaceLimit = kAddressSpaceLimit;
    return options;
}

// ffmpeg reads these arguments as files or options; a name that starts with '-' must not become an option. The tools
// read local files only: what comes from the network comes through the engine's own transfers and their rule.
QString safePath(const QString &path)
{
    if (path.startsWith(QLatin1Char('-'))) {
        return QStringLiteral("./") + path;
    }
    // "file:" keeps a name with a colon from being read as a protocol.
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

QStringList baseArguments()
{
    return {QStringLiteral("-hide_banner"),
        QStringLiteral("-nostdin"),
        QStringLiteral("-y"),
        QStringLiteral("-loglevel"),
        QStringLiteral("error"),
        QStringLiteral("-protocol_whitelist"),
        QLatin1String(kLocalFilesOnly)};
}

// Reads "out_time_us=" lines of -progress against the expected duration.
ProcessOptions progressOptions(
    double durationSeconds, const FfmpegTool::Progress &progress, const std::atomic<bool> *abort)
{
    ProcessOptions options = toolOptions(kConvertTimeoutMs);
    options.abort = abort;
    options.maxOutput = 16 * 1024 * 1024;
    if (progress) {
        auto last = std::make_shared<int>(-1);
        options.onLine = [durationSeconds, progress, last](const QByteArray &line) {
            int percent = -1;
            if (line.startsWith("out_time_us=") || line.startsWith("out_time_ms=")) {
                const double seconds = line.mid(12).toDouble() / 1e6;
                if (durationSeconds > 0) {
                    percent = qBound(0, int(seconds * 100.0 / durationSeconds), 99);
                }
            } else if (line == "progress=end") {
                percent = 100;
            }
            if (percent >= 0 && percent != *last) {
                *last = percent;
                progress(percent);
            }
        };
    }
    return options;
}

QString audioCodecFor(const QString &suffix)
{
    if (suffix == QLatin1String("mp3")) {
        return QStringLiteral("libmp3lame");
    }
    if (suffix == QLatin1String("m4a") || suffix == QLatin1String("aac") || suffix == QLatin1String("mp4")) {
        return QStringLiteral("aac");
    }
    if (suffix == QLatin1String("ogg") || suffix == QLatin1String("oga")) {
        return QStringLiteral("libvorbis");
    }
    if (suffix == QLatin1String("opus") || suffix == QLatin1String("webm")) {
        return QStringLiteral("libopus");
    }
    if (suffix == QLatin1String("flac")) {
        return QStringLiteral("flac");
    }
    if (suffix == QLatin1String("wav")) {
        return QStringLiteral("pcm_s16le");
    }
    return QString();
}

QString formatFor(const QString &suffix)
{
    if (suffix == QLatin1String("m4a")) {
        return QStringLiteral("ipod");
    }
    if (suffix == QLatin1String("mkv")) {
        return QStringLiteral("matroska");
    }
    if (suffix == QLatin1String("ts")) {
        return QStringLiteral("mpegts");
    }
    return suffix;
}

// Where ffmpeg writes before the result takes its name. ffmpeg writes through a symbolic link at that name, so
// whatever stands there goes first (a link as itself, never what it points to).
QString tempBeside(const QString &output)
{
    const QFileInfo info(output);
    const QString temp =
        info.absolutePath() + QLatin1String("/.") + info.completeBaseName() + QLatin1String(".part.") + info.suffix();
    QFile::remove(temp);
    return temp;
}

bool finish(const ProcessResult &result, const QString &temp, const QString &output, QString *error)
{
    if (!result.ok() || !QFileInfo(temp).isFile() || QFileInfo(temp).size() == 0) {
        if (error) {
            *error = result.timedOut ? QStringLiteral("ffmpeg ran too long")
                : result.aborted     ? QStringLiteral("stopped")
                : !result.started    ? QStringLiteral("ffmpeg is not installed")
                                     : QString::fromUtf8(result.err.trimmed().right(300));
        }
        QFile::remove(temp);
        return false;
    }
    QFile::remove(output);
    if (!QFile::rename(temp, output)) {
        if (error) {
            *error = QStringLiteral("cannot write the result file");
        }
        QFile::remove(temp);
        return false;
    }
    return true;
}

} // namespace

QString FfmpegTool::ffmpegProgram()
{
    return ProcessRunner::findProgram(QStringLiteral("ffmpeg"));
}

QString FfmpegTool::ffprobeProgram()
{
    return ProcessRunner::findProgram(QStringLiteral("ffprobe"));
}

bool FfmpegTool::available()
{
    return !ffmpegProgram().isEmpty() && !ffprobeProgram().isEmpty();
}

MediaProbe FfmpegTool::probe(const QString &file, int timeoutMs)
{
    MediaProbe probe;
    const QString program = ffprobeProgram();
    if (program.isEmpty() || file.isEmpty()) {
        return probe;
    }
    // The limit is the program's own processor time: on a busy machine ffprobe may wait long for its turn, which is no
    // runaway. The wall-clock limit only ends one that waits on something else.
    ProcessOptions options = toolOptions(timeoutMs * kProbeWaitFactor);
    options.cpuSecondsLimit = qMax(1, timeoutMs / 1000);
    options.maxOutput = 4 * 1024 * 1024;
    const ProcessResult result = ProcessRunner::run(program,
        {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-protocol_whitelist"),
            QLatin1String(kLocalFilesOnly),
            QStringLiteral("-print_format"),
            QStringLiteral("json"),
            QStringLiteral("-show_format"),
            QStringLiteral("-show_streams"),
            safePath(file)},
        options);
    if (!result.ok()) {
        qCWarning(lcEngine).noquote() << "ffprobe failed: started" << result.started << "timed out" << result.timedOut
                                      << "exit" << result.exitCode << "signal" << result.signal
                                      << QString::fromUtf8(result.err.right(300));
        return probe;
    }
    const QJsonObject root = safejson::fromJson(result.out).object();
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    probe.durationSeconds = format.value(QStringLiteral("duration")).toString().toDouble();
    probe.formatName = format.value(QStringLiteral("format_name")).toString();
    for (const QJsonValue &value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        if (type == QLatin1String("video") && !probe.hasVideo
            && stream.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("attached_pic")).toInt()
                == 0) {
            probe.hasVideo = true;
            probe.width = stream.value(QStringLiteral("width")).toInt();
            probe.height = stream.value(QStringLiteral("height")).toInt();
            probe.videoCodec = stream.value(QStringLiteral("codec_name")).toString();
        } else if (type == QLatin1String("audio") && !probe.hasAudio) {
            probe.hasAudio = true;
            probe.audioCodec = stream.value(QStringLiteral("codec_name")).toString();
            probe.audioBitrateKbps = stream.value(QStringLiteral("bit_rate")).toString().toInt() / 1000;
        }
        if (probe.durationSeconds <= 0) {
            probe.durationSeconds = stream.value(QStringLiteral("duration")).toString().toDouble();
        }
    }
    probe.ok = probe.hasVideo || probe.hasAudio;
    return probe;
}

int FfmpegTool::mediaDuration(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        return 0;
    }
    const MediaProbe result = probe(path);
    return result.ok ? int(result.durationSeconds + 0.5) : 0;
}

int FfmpegTool::writeTags(const QString &path, const QJsonObject &tags)
{
    const QString program = ffmpegProgram();
    if (program.isEmpty() || !QFileInfo(path).isFile()) {
        return -1;
    }
    const QString temp = tempBeside(path);
    QStringList arguments = baseArguments();
    arguments << QStringLiteral("-i") << safePath(path) << QStringLiteral("-map") << QStringLiteral("0")
              << QStringLiteral("-c") << QStringLiteral("copy");
    for (const char *key : {"title", "artist", "album", "track"}) {
        const QJsonValue value = tags.value(QLatin1String(key));
        const QString text = value.isDouble() ? QString::number(value.toInt()) : value.toString();
        if (!text.isEmpty()) {
            arguments << QStringLiteral("-metadata") << QLatin1String(key) + QLatin1Char('=') + text;
        }
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mp3")) {
        arguments << QStringLiteral("-id3v2_version") << QStringLiteral("3");
    }
    arguments << QStringLiteral("-f") << formatFor(suffix) << safePath(temp);
    const ProcessResult result = ProcessRunner::run(program, arguments, toolOptions(120000));
    return finish(result, temp, path, nullptr) ? 0 : -1;
}

bool FfmpegTool::merge(const QString &video,
    const QString &audio,
    const QString &output,
    const Progress &progress,
    const std::atomic<bool> *abort,
    QString *error)
{
    const QString program = ffmpegProgram();
    if (program.isEmpty()) {
        if (error) {
            *error = QStringLiteral("ffmpeg is not installed");
        }
        return false;
    }
    const MediaProbe videoProbe = probe(video);
    const MediaProbe audioProbe = probe(audio);
    const QString suffix = QFileInfo(output).suffix().toLower();
    const QString temp = tempBeside(output);
    // mp4 cannot carry every sound codec; those are re-encoded, the picture never is.
    const bool copyAudio =
        !(suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v") || suffix == QLatin1String("mov"))
        || audioProbe.audioCodec == QLatin1String("aac") || audioProbe.audioCodec == QLatin1String("mp3")
        || audioProbe.audioCodec == QLatin1String("alac");
    QStringList arguments = baseArguments();
    arguments << QStringLiteral("-i") << safePath(video) << QStringLiteral("-i") << safePath(audio)
              << QStringLiteral("-map") << QStringLiteral("0:v:0") << QStringLiteral("-map") << QStringLiteral("1:a:0")
              << QStringLiteral("-c:v") << QStringLiteral("copy") << QStringLiteral("-c:a")
              << (copyAudio ? QStringLiteral("copy") : QStringLiteral("aac")) << QStringLiteral("-progress")
              << QStringLiteral("pipe:1") << QStringLiteral("-nostats") << QStringLiteral("-f") << formatFor(suffix)
              << safePath(temp);
    const ProcessResult result = ProcessRunner::run(program,
        arguments,
        progressOptions(qMax(videoProbe.durationSeconds, audioProbe.durationSeconds), progress, abort));
    return finish(result, temp, output, error);
}

bool FfmpegTool::convert(const QString &input,
    const QString &output,
    bool audioOnly,
    int bitrateKbps,
    const Progress &progress,
    const std::atomic<bool> *abort,
    QString *error)
{
    const QString program = ffmpegProgram();
    if (program.isEmpty()) {
        if (error) {
            *error = QStringLiteral("ffmpeg is not installed");
        }
        return false;
    }
    const MediaProbe source = probe(input);
    const QString suffix = QFileInfo(output).suffix().toLower();
    const QString temp = tempBeside(output);
    QStringList arguments = baseArguments();
    arguments << QStringLiteral("-i") << safePath(input);
    if (audioOnly) {
        const QString codec = audioCodecFor(suffix);
        // The source's own tags and chapters describe the stream it came from, not the song: none is carried over.
        arguments << QStringLiteral("-vn") << QStringLiteral("-map") << QStringLiteral("0:a:0")
                  << QStringLiteral("-map_metadata") << QStringLiteral("-1") << QStringLiteral("-map_chapters")
                  << QStringLiteral("-1");
        if (codec.isEmpty()) {
            arguments << QStringLiteral("-c:a") << QStringLiteral("copy");
        } else {
            arguments << QStringLiteral("-c:a") << codec;
            if (bitrateKbps > 0 && codec != QLatin1String("flac") && codec != QLatin1String("pcm_s16le")) {
                arguments << QStringLiteral("-b:a") << QStringLiteral("%1k").arg(qBound(32, bitrateKbps, 512));
            }
        }
    } else {
        arguments << QStringLiteral("-map") << QStringLiteral("0:v?") << QStringLiteral("-map")
                  << QStringLiteral("0:a?") << QStringLiteral("-c") << QStringLiteral("copy");
        if (suffix == QLatin1String("mp4") || suffix == QLatin1String("m4a")) {
            if (source.audioCodec == QLatin1String("aac")) {
                arguments << QStringLiteral("-bsf:a") << QStringLiteral("aac_adtstoasc");
            }
            arguments << QStringLiteral("-movflags") << QStringLiteral("+faststart");
        }
    }
    arguments << QStringLiteral("-progress") << QStringLiteral("pipe:1") << QStringLiteral("-nostats")
              << QStringLiteral("-f") << formatFor(suffix) << safePath(temp);
    const ProcessResult result =
        ProcessRunner::run(program, arguments, progressOptions(source.durationSeconds, progress, abort));
    return finish(result, temp, output, error);
}

} // namespace brelvox
