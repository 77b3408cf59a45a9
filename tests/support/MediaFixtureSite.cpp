/*
 * Builds a media site in a temporary folder and serves it. start checks the folder and the ffmpeg
 * tools, renders a plain MP4, three HLS variants with a master playlist and a DASH manifest,
 * writes the pages, and only then starts the server. Each request is answered by a fallback that
 * reads the file from disk at that moment, so files added later are served too. All ffmpeg runs
 * share one argument list for the clip's sources and codecs.
 */
#include "support/MediaFixtureSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace TestSupport
{

namespace
{

QByteArray contentTypeOf(const QString &path)
{
    // Decided by the lower-cased suffix alone, so "CLIP.MP4" is video/mp4 and a file with no known
    // suffix is application/octet-stream.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mp4") || suffix == QLatin1String("m4s")) {
        return "video/mp4";
    }
    if (suffix == QLatin1String("m4a")) {
        return "audio/mp4";
    }
    if (suffix == QLatin1String("mp3")) {
        return "audio/mpeg";
    }
    if (suffix == QLatin1String("ts")) {
        return "video/mp2t";
    }
    if (suffix == QLatin1String("m3u8")) {
        return "application/vnd.apple.mpegurl";
    }
    if (suffix == QLatin1String("mpd")) {
        return "application/dash+xml";
    }
    if (suffix == QLatin1String("html")) {
        return "text/html; charset=utf-8";
    }
    if (suffix == QLatin1String("vtt")) {
        return "text/vtt";
    }
    if (suffix == QLatin1String("jpg")) {
        return "image/jpeg";
    }
    return "application/octet-stream";
}

void writeFile(const QString &path, const QByteArray &body)
{
    // Creates missing parent folders first; when the file cannot be opened nothing is written and
    // the caller is not told.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(body);
    }
}

} // namespace

MediaFixtureSite::MediaFixtureSite()
{
    m_server.setFallback([this](const HttpRequest &request) {
        // Cleaning folds "/a/../b" into "/b"; a path that still contains ".." after that, even
        // inside a name such as "a..b", is refused.
        const QString relative = QDir::cleanPath(request.path);
        if (relative.contains(QLatin1String(".."))) {
            return HttpResponse::notFound();
        }
        // The request path is joined straight onto the folder path, so it is expected to start
        // with '/'.
        QFile file(m_dir.path() + relative);
        if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
            return HttpResponse::notFound();
        }
        HttpResponse response = HttpResponse::text(file.readAll(), contentTypeOf(relative));
        response.acceptRanges = true;
        return response;
    });
}

bool MediaFixtureSite::ffmpegAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty();
}

QJsonObject MediaFixtureSite::probe(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-print_format"),
            QStringLiteral("json"),
            QStringLiteral("-show_format"),
            QStringLiteral("-show_streams"),
            file});
    // A run that does not finish within 60 s, or exits non-zero, yields an empty object, as does
    // output that is not a JSON object.
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0) {
        return QJsonObject();
    }
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

double MediaFixtureSite::probeDuration(const QString &file, QString *streams)
{
    const QJsonObject root = probe(file);
    if (root.isEmpty()) {
        return -1;
    }
    if (streams) {
        QStringList types;
        for (const QJsonValue &stream : root.value(QStringLiteral("streams")).toArray()) {
            types << stream.toObject().value(QStringLiteral("codec_type")).toString();
        }
        *streams = types.join(QLatin1Char(','));
    }
    bool ok = false;
    // ffprobe gives the duration as a string, so it is read as text and converted; a missing or
    // unparsable value gives -1.
    const double duration =
        root.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble(&ok);
    return ok ? duration : -1;
}

bool MediaFixtureSite::runFfmpeg(const QStringList &arguments, QString *error)
{
    QProcess ffmpeg;
    // Relative paths in the arguments, inputs and outputs alike, resolve inside the site folder.
    ffmpeg.setWorkingDirectory(m_dir.path());
    ffmpeg.start(QStringLiteral("ffmpeg"),
        QStringList{
            QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")}
            + arguments);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
        *error = QString::fromUtf8(ffmpeg.readAllStandardError()).right(500);
        return false;
    }
    return true;
}

// The clip's two sources (a test picture and a tone of kClipSeconds) and the codecs of every fixture.
QStringList MediaFixtureSite::clipArguments()
{
    // The first eight entries are the two inputs, input 0 the picture and input 1 the tone;
    // makeMedia splits the list at index 8 and the DASH run maps 0:v and 1:a, so their order and
    // count must stay.
    const QString seconds = QString::number(kClipSeconds);
    // -g 10 at a rate of 10 frames per second gives a keyframe every second, matching the
    // one-second segments.
    return {QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("testsrc=duration=%1:size=320x240:rate=10").arg(seconds),
        QStringLiteral("-f"),
        QStringLiteral("lavfi"),
        QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:duration=%1").arg(seconds),
        QStringLiteral("-c:v"),
        QStringLiteral("libx264"),
        QStringLiteral("-preset"),
        QStringLiteral("ultrafast"),
        QStringLiteral("-g"),
        QStringLiteral("10"),
        QStringLiteral("-pix_fmt"),
        QStringLiteral("yuv420p"),
        QStringLiteral("-c:a"),
        QStringLiteral("aac"),
        QStringLiteral("-b:a"),
        QStringLiteral("64k")};
}

bool MediaFixtureSite::makeHls(const QString &folder, const QStringList &options, QString *error)
{
    QDir(m_dir.path()).mkpath(folder);
    // Options come after the HLS settings and before the playlist path, so they apply to this
    // output; with folder "enc" the playlist lands at enc/index.m3u8 in the site.
    return runFfmpeg(clipArguments()
            + QStringList{QStringLiteral("-f"),
                QStringLiteral("hls"),
                QStringLiteral("-hls_time"),
                QStringLiteral("1"),
                QStringLiteral("-hls_playlist_type"),
                QStringLiteral("vod")}
            + options + QStringList{folder + QStringLiteral("/index.m3u8")},
        error);
}

bool MediaFixtureSite::makeMedia(QString *error)
{
    // sources + codecs rebuilds the whole list; the split falls at the ninth entry, where the
    // codec options begin.
    const QStringList sources = clipArguments().mid(0, 8);
    const QStringList codecs = clipArguments().mid(8);
    QDir(m_dir.path()).mkpath(QStringLiteral("media"));
    QDir(m_dir.path()).mkpath(QStringLiteral("hls"));
    QDir(m_dir.path()).mkpath(QStringLiteral("dash"));
    // The plain MP4 of kClipSeconds, served as /media/clip.mp4 and linked from the pages.
    if (!runFfmpeg(sources + codecs + QStringList{QStringLiteral("media/clip.mp4")}, error)) {
        return false;
    }
    // Three HLS variants of one second per segment.
    const QList<QPair<QString, QString>> variants{{QStringLiteral("160x120"), QStringLiteral("v0")},
        {QStringLiteral("320x240"), QStringLiteral("v1")},
        {QStringLiteral("640x480"), QStringLiteral("v2")}};
    QByteArray master = "#EXTM3U\n#EXT-X-VERSION:3\n";
    // Doubles per variant: 200000 for v0 at 160x120, 400000 for v1, 800000 for v2.
    int bandwidth = 200000;
    for (const auto &variant : variants) {
        QDir(m_dir.path()).mkpath(QStringLiteral("hls/") + variant.second);
        // -s scales the picture to the variant's size; segments are named seg000.ts, seg001.ts and
        // on, in hls/<variant>/.
        if (!runFfmpeg(sources + codecs
                    + QStringList{QStringLiteral("-s"),
                        variant.first,
                        QStringLiteral("-f"),
                        QStringLiteral("hls"),
                        QStringLiteral("-hls_time"),
                        QStringLiteral("1"),
                        QStringLiteral("-hls_playlist_type"),
                        QStringLiteral("vod"),
                        QStringLiteral("-hls_segment_filename"),
                        QStringLiteral("hls/%1/seg%03d.ts").arg(variant.second),
                        QStringLiteral("hls/%1/index.m3u8").arg(variant.second)},
                error)) {
            return false;
        }
        // Each entry points at its variant's playlist relative to the master, e.g.
        // "v1/index.m3u8"; the CODECS value is written as given, not read from the encoded
        // streams.
        master += "#EXT-X-STREAM-INF:BANDWIDTH=" + QByteArray::number(bandwidth)
            + ",RESOLUTION=" + variant.first.toLatin1() + ",CODECS=\"avc1.42c01e,mp4a.40.2\"\n"
            + variant.second.toLatin1() + "/index.m3u8\n";
        bandwidth *= 2;
    }
    // Written only once all three variants are made; a failed run returns before it.
    writeFile(m_dir.path() + QStringLiteral("/hls/master.m3u8"), master);
    // DASH: separate video and audio representations.
    return runFfmpeg(sources + codecs
            + QStringList{QStringLiteral("-map"),
                QStringLiteral("0:v"),
                QStringLiteral("-map"),
                QStringLiteral("1:a"),
                QStringLiteral("-f"),
                QStringLiteral("dash"),
                QStringLiteral("-seg_duration"),
                QStringLiteral("1"),
                QStringLiteral("-use_template"),
                QStringLiteral("1"),
                QStringLiteral("-use_timeline"),
                QStringLiteral("1"),
                QStringLiteral("-adaptation_sets"),
                QStringLiteral("id=0,streams=v id=1,streams=a"),
                QStringLiteral("dash/manifest.mpd")},
        error);
}

void MediaFixtureSite::writePages()
{
    writeFile(m_dir.path() + QStringLiteral("/media/subs.vtt"),
        "WEBVTT\n\n00:00:00.000 --> 00:00:01.500\nHello\n\n00:00:01.500 --> 00:00:03.000\n<i>World</i>\n");
    writeFile(m_dir.path() + QStringLiteral("/media/poster.jpg"), QByteArray("\xFF\xD8\xFF\xE0poster", 10));
    // Has a video tag inside an HTML comment besides the real one, an entity in the title, an
    // absolute poster and source, and a track reached through '../'.
    writeFile(m_dir.path() + QStringLiteral("/page/tags.html"),
        "<!doctype html><html><head><title>Tag &amp; page</title></head><body>"
        "<!-- <video src=\"/hidden.mp4\"></video> -->"
        "<video controls poster=\"/media/poster.jpg\"><source src=\"/media/clip.mp4\" type=\"video/mp4\">"
        "<track kind=\"subtitles\" src=\"../media/subs.vtt\" srclang=\"en\" label=\"English\"></video>"
        "</body></html>");
    writeFile(m_dir.path() + QStringLiteral("/page/og.html"),
        "<html><head><meta property=\"og:title\" content=\"Open &quot;Graph&quot; clip\">"
        "<meta property=\"og:image\" content=\"/media/poster.jpg\">"
        "<meta property=\"og:video\" content=\"/media/clip.mp4\"><meta property=\"og:video:type\" content=\"video/mp4\">"
        "</head><body>nothing else</body></html>");
    // The JSON-LD video sits inside an @graph array; its PT3S duration matches kClipSeconds.
    writeFile(m_dir.path() + QStringLiteral("/page/ld.html"),
        "<html><head><script type=\"application/ld+json\">{\"@context\":\"https://schema.org\",\"@graph\":[{\"@type\":"
        "\"VideoObject\",\"name\":\"Linked clip\",\"duration\":\"PT3S\",\"uploadDate\":\"2024-05-01T10:00:00Z\","
        "\"thumbnailUrl\":[\"/media/poster.jpg\"],\"contentUrl\":\"/media/clip.mp4\","
        "\"interactionStatistic\":{\"userInteractionCount\":1234}}]}</script></head><body></body></html>");
    writeFile(m_dir.path() + QStringLiteral("/page/hls.html"),
        "<html><body><video src=\"/hls/master.m3u8\" type=\"application/x-mpegURL\"></video></body></html>");
    writeFile(m_dir.path() + QStringLiteral("/page/empty.html"), "<html><body><p>No media here.</p></body></html>");
}

bool MediaFixtureSite::start(QString *error, const QHostAddress &address)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    if (!ffmpegAvailable()) {
        *error = QStringLiteral("ffmpeg is not installed");
        return false;
    }
    if (!makeMedia(error)) {
        return false;
    }
    writePages();
    // The server starts last, so nothing is served before the files exist.
    if (!m_server.start(address)) {
        *error = QStringLiteral("no port on %1").arg(address.toString());
        return false;
    }
    return true;
}

QString MediaFixtureSite::url(const QString &path) const
{
    return m_server.url(path).toString();
}

// The file lands on disk and the fallback reads it on the next request, so what is served changes
// at once; its type still comes from the suffix.
void MediaFixtureSite::put(const QString &path, const QByteArray &body, const QByteArray &)
{
    writeFile(m_dir.path() + path, body);
}

} // namespace TestSupport
