#include "engine/ArchiveJob.h"

#include "common/JsonHelpers.h"
#include "common/SystemHelpers.h"
#include "common/TextFormat.h"
#include "data/LibraryItem.h"
#include "engine/AudioTags.h"
#include "engine/Brelvox.h"
#include "engine/EngineLog.h"
#include "engine/LibraryFolders.h"
#include "system/FilePlacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// Choosing a free name and taking it must not interleave between two workers, or both would pick the same name
// and the second move would fail (or, with a copy, overwrite the first file). A worker holds the lock only while
// it chooses: the name it chose is spoken for (g_namesInUse) until its file stands there or the filing failed, so
// that the notes' syncs to the disk and the moves of several filings run side by side.
QMutex g_nameLock;
QSet<QString> g_namesInUse; // the destinations of the filings under way; under g_nameLock

std::atomic<ArchiveJob::StepHook> g_stepHook{nullptr};

// The end of the name a copy into the save folder is written under until it is complete: this program's alone, so
// that clearing what a killed copy left never takes a file of the user's or of another program.
const char kCopySuffix[] = ".korvane-copy";
const char kNoteSuffix[] = ".filing";

QString limitPartBytes(const QString &part)
{
    if (QFile::encodeName(part).size() <= ArchiveJob::kMaxNameBytes) {
        return part;
    }
    QString cut;
    int bytes = 0;
    const QVector<uint> codePoints = part.toUcs4();
    for (uint codePoint : codePoints) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        const int size = QFile::encodeName(character).size();
        if (bytes + size > ArchiveJob::kMaxNameBytes) {
            break;
        }
        bytes += size;
        cut += character;
    }
    return cut;
}

// A sound conversion or a remux costs about one pass over the file; a run that takes longer than this is hung.
constexpr int kConvertLimitMs = 15 * 60 * 1000;

bool startsWith(const QByteArray &bytes, int at, const char *text)
{
    const int size = int(qstrlen(text));
    return bytes.size() >= at + size && bytes.mid(at, size) == QByteArray::fromRawData(text, size);
}

// The ffmpeg encoder and muxer of a sound format; empty when the format is none ffmpeg can write here.
QPair<QString, QString> soundEncoder(const QString &format)
{
    if (format == QLatin1String("mp3")) {
        return {QStringLiteral("libmp3lame"), QStringLiteral("mp3")};
    }
    if (format == QLatin1String("m4a")) {
        return {QStringLiteral("aac"), QStringLiteral("ipod")};
    }
    if (format == QLatin1String("aac")) {
        return {QStringLiteral("aac"), QStringLiteral("adts")};
    }
    if (format == QLatin1String("ogg") || format == QLatin1String("oga")) {
        return {QStringLiteral("libvorbis"), QStringLiteral("ogg")};
    }
    if (format == QLatin1String("opus")) {
        return {QStringLiteral("libopus"), QStringLiteral("opus")};
    }
    if (format == QLatin1String("flac")) {
        return {QStringLiteral("flac"), QStringLiteral("flac")};
    }
    if (format == QLatin1String("wav")) {
        return {QStringLiteral("pcm_s16le"), QStringLiteral("wav")};
    }
    return {};
}

// The ffmpeg muxer of a video container the streams can be copied into; empty for any other extension.
QString videoMuxer(const QString &format)
{
    if (format == QLatin1String("mp4") || format == QLatin1String("m4v")) {
        return QStringLiteral("mp4");
    }
    if (format == QLatin1String("mov")) {
        return QStringLiteral("mov");
    }
    if (format == QLatin1String("mkv")) {
        return QStringLiteral("matroska");
    }
    if (format == QLatin1String("webm")) {
        return QStringLiteral("webm");
    }
    return QString();
}

// Extensions that name one container.
QString family(const QString &format)
{
    const QString lower = format.toLower();
    if (lower == QLatin1String("jpeg")) {
        return QStringLiteral("jpg");
    }
    if (lower == QLatin1String("m4v") || lower == QLatin1String("mov") || lower == QLatin1String("3gp")) {
        return QStringLiteral("mp4");
    }
    if (lower == QLatin1String("mkv")) {
        return QStringLiteral("webm");
    }
    if (lower == QLatin1String("oga") || lower == QLatin1String("opus")) {
        return QStringLiteral("ogg");
    }
    if (lower == QLatin1String("mts") || lower == QLatin1String("m2ts")) {
        return QStringLiteral("ts");
    }
    return lower;
}

bool isDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Copies `source` to `destination` through a hidden temporary name beside it, renamed only once every byte is on
// the disk and only while nothing stands at `destination`: a failure (or a name taken meanwhile) leaves the final
// name as it was and removes the partial copy. `*error` gets the errno.
Placing copyComplete(const QString &source, const QString &destination, int *error)
{
    *error = 0;
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        *error = errno;
        return Placing::Failed;
    }
    const QFileInfo target(destination);
    QByteArray temporary = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()
        + QStringLiteral(".XXXXXX") + QLatin1String(kCopySuffix));
    const int out = ::mkostemps(temporary.data(), int(sizeof kCopySuffix) - 1, O_CLOEXEC);
    if (out < 0) {
        *error = errno;
        ::close(in);
        return Placing::Failed;
    }
    char buffer[64 * 1024];
    bool ok = true;
    bool started = false;
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ok = got == 0;
            *error = ok ? 0 : errno;
            break;
        }
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t put = ::write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                ok = false;
                *error = put < 0 ? errno : ENOSPC;
            } else {
                done += put;
            }
        }
        if (!ok) {
            break;
        }
        if (!started) {
            started = true;
            ArchiveJob::reachStep("copying");
        }
    }
    ::close(in);
    // A full disk may show only when the data is flushed or the file closed.
    if (ok && ::fsync(out) != 0) {
        ok = false;
        *error = errno;
    }
    if (::close(out) != 0 && ok) {
        ok = false;
        *error = errno;
    }
    const Placing placing = ok ? renameNoReplace(QFile::decodeName(temporary), destination, error) : Placing::Failed;
    if (placing != Placing::Placed) {
        ::unlink(temporary.constData());
    }
    return placing;
}

// Removes the temporary files that copyComplete() left beside `destination` when the program was ended while
// copying to that name (".<name>.XXXXXX.korvane-copy", the six letters or digits mkostemps chose). Only regular
// files of exactly that pattern go: a folder, a link or any other name beside it stays. (Builds before this one
// named their copies ".<name>.XXXXXX", which cannot be told from other programs' files; those are left alone.)
void removeCutShortCopies(const QString &destination)
{
    // Runs for every filing, under the lock that names files, in a folder that may hold the whole library: the
    // names are compared as the system gives them, and only a name of the pattern is looked at further.
    const QFileInfo target(destination);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray prefix = '.' + QFile::encodeName(target.fileName()) + '.';
    const size_t suffixSize = sizeof kCopySuffix - 1;
    const size_t nameSize = size_t(prefix.size()) + 6 + suffixSize;
    DIR *entries = ::opendir(folder.constData());
    if (!entries) {
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const char *name = entry->d_name;
        if (std::strlen(name) != nameSize || std::strncmp(name, prefix.constData(), size_t(prefix.size())) != 0
            || std::strcmp(name + prefix.size() + 6, kCopySuffix) != 0) {
            continue;
        }
        bool random = true;
        for (int i = 0; i < 6; ++i) {
            const char c = name[prefix.size() + i];
            random = random && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        }
        const QByteArray path = folder + '/' + name;
        struct stat status;
        if (!random || ::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        if (::unlink(path.constData()) == 0) {
            qCInfo(lcAppEngine).noquote()
                << "removed the partial copy" << QFile::decodeName(name) << "that an interrupted filing left";
        }
    }
    ::closedir(entries);
}

bool isInside(const QString &folder, const QString &path)
{
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(root);
}

// What a filing notes beside its download before the file moves.
struct Note {
    QString folder; // the save folder, ending in "/"
    QString name; // relative to folder, with extension
    int kind = 0;
    QString format;
    qint64 size = 0; // of the file being moved

    QString target() const { return folder + name; }
};

bool readNote(const QString &sourcePath, Note *note)
{
    QFile file(ArchiveJob::notePath(sourcePath));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // A note is a few hundred bytes; anything larger is none of ours.
    const QJsonObject object = QJsonDocument::fromJson(file.read(64 * 1024)).object();
    note->folder = object.value(QLatin1String("folder")).toString();
    note->name = object.value(QLatin1String("name")).toString();
    note->kind = object.value(QLatin1String("kind")).toInt();
    note->format = object.value(QLatin1String("format")).toString();
    note->size = qint64(object.value(QLatin1String("size")).toDouble(-1));
    const bool knownKind = note->kind == FILE_MUSIC || note->kind == FILE_VIDEO || note->kind == FILE_SUBTITLES
        || note->kind == FILE_IMAGE;
    return knownKind && !note->folder.isEmpty() && !note->name.isEmpty() && note->size > 0
        && isInside(note->folder, note->target());
}

// Whether the file a note names lies whole in its place: a regular file (not a link) of the noted size.
bool isPlaced(const Note &note)
{
    const QFileInfo placed(note.target());
    return placed.isFile() && !placed.isSymLink() && placed.size() == note.size;
}

// Whether two files of the same size begin and end alike: told apart from a file that merely took the name.
bool sameEnds(const QString &one, const QString &other)
{
    QFile first(one);
    QFile second(other);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size()) {
        return false;
    }
    constexpr qint64 kSample = 64 * 1024;
    if (first.read(kSample) != second.read(kSample)) {
        return false;
    }
    const qint64 tail = qMax<qint64>(0, first.size() - kSample);
    return first.seek(tail) && second.seek(tail) && first.read(kSample) == second.read(kSample);
}
} // namespace

QString ArchiveJob::notePath(const QString &sourcePath)
{
    return sourcePath + QLatin1String(kNoteSuffix);
}

bool ArchiveJob::hasFiledCopy(const QString &sourcePath)
{
    Note note;
    return readNote(sourcePath, &note) && isPlaced(note);
}

void ArchiveJob::removeNote(const QString &sourcePath)
{
    const QString note = notePath(sourcePath);
    if (QFileInfo::exists(note) && !QFile::remove(note)) {
        qCWarning(lcAppEngine) << "the filing note" << QFileInfo(note).fileName() << "could not be removed";
    }
}

void ArchiveJob::setStepHook(StepHook hook)
{
    g_stepHook.store(hook);
}

void ArchiveJob::reachStep(const char *step)
{
    const StepHook hook = g_stepHook.load();
    if (hook) {
        hook(step);
    }
}

QString ArchiveJob::fileBaseName(const QString &title, const QString &empty)
{
    QString name = format_path_name_string(title);
    name.remove(QRegularExpression(QStringLiteral("[\\p{Cc}\\p{Cf}]")));
    name = name.trimmed();
    // A leading dot would hide the file or folder.
    while (name.startsWith(QLatin1Char('.'))) {
        name = name.mid(1).trimmed();
    }
    name = limitPartBytes(name).trimmed();
    return name.isEmpty() ? empty : name;
}

QString ArchiveJob::limitNameBytes(const QString &relativePath)
{
    QStringList parts = relativePath.split(QLatin1Char('/'));
    for (QString &part : parts) {
        part = limitPartBytes(part);
    }
    return parts.join(QLatin1Char('/'));
}

QString ArchiveJob::sniffFormat(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const QByteArray head = file.read(512);
    const auto byte = [&head](int at) { return at < head.size() ? quint8(head.at(at)) : 0; };
    if (startsWith(head, 4, "ftyp")) {
        const QByteArray brand = head.mid(8, 4);
        if (brand == "M4A " || brand == "M4B " || brand == "M4P " || brand == "F4A ") {
            return QStringLiteral("m4a");
        }
        return brand == "qt  " ? QStringLiteral("mov") : QStringLiteral("mp4");
    }
    if (startsWith(head, 0, "ID3")) {
        return QStringLiteral("mp3");
    }
    if (byte(0) == 0xff && (byte(1) & 0xe0) == 0xe0) {
        // MPEG audio frame sync: layer bits 00 are AAC in ADTS, any other layer MPEG audio.
        return ((byte(1) >> 1) & 3) == 0 ? QStringLiteral("aac") : QStringLiteral("mp3");
    }
    if (startsWith(head, 0, "\x1a\x45\xdf\xa3")) {
        return head.contains("webm") ? QStringLiteral("webm") : QStringLiteral("mkv");
    }
    if (startsWith(head, 0, "OggS")) {
        return head.contains("OpusHead") ? QStringLiteral("opus") : QStringLiteral("ogg");
    }
    if (startsWith(head, 0, "fLaC")) {
        return QStringLiteral("flac");
    }
    if (startsWith(head, 0, "RIFF")) {
        if (startsWith(head, 8, "WAVE")) {
            return QStringLiteral("wav");
        }
        if (startsWith(head, 8, "WEBP")) {
            return QStringLiteral("webp");
        }
        if (startsWith(head, 8, "AVI ")) {
            return QStringLiteral("avi");
        }
        return QString();
    }
    if (startsWith(head, 0, "FLV")) {
        return QStringLiteral("flv");
    }
    if (byte(0) == 0x47 && head.size() > 188 && byte(188) == 0x47) {
        return QStringLiteral("ts");
    }
    if (byte(0) == 0xff && byte(1) == 0xd8 && byte(2) == 0xff) {
        return QStringLiteral("jpg");
    }
    if (startsWith(head, 0, "\x89PNG")) {
        return QStringLiteral("png");
    }
    if (startsWith(head, 0, "GIF8")) {
        return QStringLiteral("gif");
    }
    if (startsWith(head, 0, "WEBVTT") || startsWith(head, 0, "\xef\xbb\xbfWEBVTT")) {
        return QStringLiteral("vtt");
    }
    return QString();
}

bool ArchiveJob::isSoundFormat(const QString &format)
{
    static const QStringList sound{QStringLiteral("mp3"),
        QStringLiteral("m4a"),
        QStringLiteral("aac"),
        QStringLiteral("ogg"),
        QStringLiteral("oga"),
        QStringLiteral("opus"),
        QStringLiteral("flac"),
        QStringLiteral("wav")};
    return sound.contains(format.toLower());
}

bool ArchiveJob::isMediaFormat(const QString &format)
{
    static const QStringList video{QStringLiteral("mp4"),
        QStringLiteral("m4v"),
        QStringLiteral("mov"),
        QStringLiteral("webm"),
        QStringLiteral("mkv"),
        QStringLiteral("ts"),
        QStringLiteral("flv"),
        QStringLiteral("avi")};
    return isSoundFormat(format) || video.contains(format.toLower());
}

bool ArchiveJob::sameContainer(const QString &chosen, const QString &content)
{
    // An MPEG-4 file that marks itself as sound only is no video; any MPEG-4 file may be named .m4a.
    if (content == QLatin1String("m4a")) {
        return family(chosen) == QLatin1String("m4a");
    }
    if (chosen.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0 && family(content) == QLatin1String("mp4")) {
        return true;
    }
    return family(chosen) == family(content);
}

ArchiveJob::Filing ArchiveJob::fileAs(int kind, const QString &chosen, const QString &content)
{
    const QString wanted = chosen.toLower();
    if (content.isEmpty() || sameContainer(wanted, content)) {
        return {kind, chosen, false};
    }
    // As it is: under the kind and extension of what it holds.
    const Filing asItIs{isSoundFormat(content) ? int(FILE_MUSIC) : int(FILE_VIDEO), content, false};
    if (!isMediaFormat(content)) {
        if (content == QLatin1String("vtt") || kind == FILE_IMAGE || kind == FILE_SUBTITLES) {
            return {kind, chosen, false};
        }
        // A picture where sound or video was asked for is an image.
        return {int(FILE_IMAGE), content, false};
    }
    if (kind == FILE_MUSIC) {
        // Sound is turned into the sound format asked for.
        return soundEncoder(wanted).first.isEmpty() ? asItIs : Filing{kind, wanted, true};
    }
    if (kind == FILE_VIDEO && !isSoundFormat(content) && !videoMuxer(wanted).isEmpty()) {
        // Video streams are copied into the container asked for.
        return {kind, wanted, true};
    }
    return asItIs;
}

bool ArchiveJob::convertSource(const QString &wanted, bool soundOnly)
{
    const QFileInfo source(sourcePath);
    const QString output = source.absolutePath() + QStringLiteral("/.") + source.completeBaseName()
        + QStringLiteral(".converted.") + wanted;
    // "file:" keeps a name with a colon from being read as a protocol.
    QStringList arguments{QStringLiteral("-hide_banner"),
        QStringLiteral("-nostdin"),
        QStringLiteral("-y"),
        QStringLiteral("-loglevel"),
        QStringLiteral("error"),
        QStringLiteral("-i"),
        QStringLiteral("file:") + source.absoluteFilePath()};
    if (soundOnly) {
        const QPair<QString, QString> encoder = soundEncoder(wanted);
        // The container's own tags and chapters describe the video (its editor, its description, its uploader),
        // not the song: none is carried over. The tags of the song are written afterwards from what the page said.
        arguments << QStringLiteral("-map") << QStringLiteral("0:a:0") << QStringLiteral("-vn")
                  << QStringLiteral("-map_metadata") << QStringLiteral("-1") << QStringLiteral("-map_chapters")
                  << QStringLiteral("-1") << QStringLiteral("-c:a") << encoder.first;
        if (audioKbps >= 32 && audioKbps <= 320 && wanted != QLatin1String("flac") && wanted != QLatin1String("wav")) {
            arguments << QStringLiteral("-b:a") << QStringLiteral("%1k").arg(audioKbps);
        }
        arguments << QStringLiteral("-f") << encoder.second;
    } else {
        arguments << QStringLiteral("-map") << QStringLiteral("0") << QStringLiteral("-c") << QStringLiteral("copy")
                  << QStringLiteral("-f") << videoMuxer(wanted);
    }
    arguments << QStringLiteral("file:") + output;
    QString failure;
    if (!run_ffmpeg(arguments, kConvertLimitMs, &failure, cancelled.get()) || QFileInfo(output).size() <= 0) {
        qCWarning(lcAppEngine).noquote() << "file" << fileId << "could not be turned into" << wanted << "|" << failure;
        QFile::remove(output);
        return false;
    }
    if (std::rename(QFile::encodeName(output).constData(), QFile::encodeName(sourcePath).constData()) != 0) {
        qCWarning(lcAppEngine) << "the converted file" << fileId << "could not replace the download";
        QFile::remove(output);
        return false;
    }
    return true;
}

void ArchiveJob::run()
{
    // Converting, tagging and moving all change the source: only a download of the engine's own is filed, whatever
    // path its record names. Anything else stays where it is, untouched, and the item shows failed.
    if (!LibraryFolders::isDownloadingFile(sourcePath)) {
        qCWarning(lcAppEngine) << "file" << fileId << "does not lie in the downloading folder; not filed";
        return;
    }
    reachStep("start");
    if (resumeNotedFiling()) {
        return;
    }
    if (!QFileInfo::exists(sourcePath)) {
        qCWarning(lcAppEngine) << "file" << fileId << "is neither in the downloading folder nor in its place";
        return;
    }
    // What the file holds decides its kind and extension; only sound and video are probed, and only once.
    const QString content = sniffFormat(sourcePath);
    Filing filing = fileAs(kind, format, content);
    if (filing.convert && !cancelled->load()) {
        const bool soundOnly = filing.kind == FILE_MUSIC;
        if (!convertSource(filing.format, soundOnly)) {
            filing = {isSoundFormat(content) ? int(FILE_MUSIC) : int(FILE_VIDEO), content, false};
        }
    }
    if (filing.kind != kind || filing.format != format) {
        qCInfo(lcAppEngine) << "file" << fileId << "holds" << content << "; filed as" << filing.format;
    }
    kind = filing.kind;
    format = filing.format;
    if (isMediaFormat(content)) {
        durationSeconds = Brelvox::Instance()->GetMediaDuration(sourcePath);
    }
    size = QFileInfo(sourcePath).size();

    if (tagging != Tagging::None && kind == FILE_MUSIC && format.compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0
        && !cancelled->load()) {
        QJsonObject tags;
        parse_json(meta, &tags);
        if (tagging == Tagging::Ffmpeg) {
            const auto text = [&tags](const char *key) {
                const QJsonValue value = tags.value(QLatin1String(key));
                return value.isDouble() ? QString::number(value.toInt()) : value.toString();
            };
            if (set_mp3_metadata(sourcePath, cover, text("title"), text("artist"), text("album"), text("track"), true)
                != 0) {
                qCInfo(lcAppEngine) << "tags not written for file" << fileId;
            }
        } else if (!tags.isEmpty()) {
            Brelvox::Instance()->SetMediaMetadatas(sourcePath, meta);
        }
    }

    relativePath = ArchiveJob::relativePathFor(kind, format, title, head);
    // The name is free when it is chosen, but only the step that puts the file there can tell whether it still is:
    // another program may have put a file there meanwhile, or another filing one under a name that the save
    // folder's file system takes for the same (on FAT, one that differs only in case). The file then goes under
    // the next free name; a file already there is never replaced.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (fileUnderFreeName() != Placing::Taken) {
            return;
        }
        qCInfo(lcAppEngine).noquote() << "the name" << name << "was taken before file" << fileId
                                      << "got there; the next free one is chosen";
    }
    qCWarning(lcAppEngine) << "file" << fileId << "found every name it chose taken; it stays in the downloading folder";
}

Placing ArchiveJob::fileUnderFreeName()
{
    QMutexLocker locker(&g_nameLock);
    if (cancelled->load()) {
        // Removed while it was being archived: the download goes with its item.
        QFile::remove(sourcePath);
        return Placing::Failed;
    }
    name = generate_not_duplication_filename(
        folder, limitNameBytes(relativePath), QLatin1Char('.') + format, [this](const QString &candidate) {
            return g_namesInUse.contains(folder + candidate);
        });
    destination = folder + name;
    if (!isInside(folder, destination)) {
        // The name helper never leaves the folder; this guards the guarantee the rest of the program relies on.
        qCWarning(lcAppEngine) << "archive name of file" << fileId << "leaves its folder; kept in place";
        destination.clear();
        return Placing::Failed;
    }
    check_and_makedir(destination.left(destination.lastIndexOf(QLatin1Char('/'))));
    // A copy to this name that the program did not live to finish left its partial file beside it; the lock keeps
    // every copy of this process out while that goes.
    removeCutShortCopies(destination);
    g_namesInUse.insert(destination);
    locker.unlock();
    const QString chosen = destination;
    const auto chosenGoes = qScopeGuard([chosen] {
        QMutexLocker relock(&g_nameLock);
        g_namesInUse.remove(chosen);
    });
    reachStep("named");
    // The place is noted before anything moves: once the file has left the downloading folder, only the note tells a
    // later start where it went until the record does.
    int noteError = 0;
    if (!writeNote(&noteError)) {
        diskFull = isDiskFull(noteError);
        qCWarning(lcAppEngine).noquote() << "the filing of file" << fileId << "could not be noted ("
                                         << QString::fromLocal8Bit(std::strerror(noteError))
                                         << "); it stays in the downloading folder";
        return Placing::Failed;
    }
    reachStep("intent");
    qCDebug(lcAppEngine) << "rename:" << destination;
    // Not QFile::rename: it would fall back to a copy of its own straight under the final name.
    int error = 0;
    Placing placing = renameNoReplace(sourcePath, destination, &error);
    if (placing == Placing::Failed) {
        qCWarning(lcAppEngine) << "Download finish move file failed."
                               << "src path:" << sourcePath << "dst path:" << destination;
        placing = copyComplete(sourcePath, destination, &error);
        if (placing == Placing::Placed) {
            reachStep("copied");
            QFile::remove(sourcePath);
        }
    }
    if (placing == Placing::Placed) {
        moved = true;
        reachStep("moved");
        return placing;
    }
    // The note names a place this file never reached.
    removeNote(sourcePath);
    if (placing == Placing::Failed) {
        diskFull = isDiskFull(error);
        qCWarning(lcAppEngine).noquote() << "copying file" << fileId << "to its folder failed too ("
                                         << QString::fromLocal8Bit(std::strerror(error))
                                         << "); it stays in the downloading folder";
    }
    return placing;
}

bool ArchiveJob::writeNote(int *error) const
{
    *error = 0;
    const qint64 sourceSize = QFileInfo(sourcePath).size();
    const QJsonObject note{
        {QStringLiteral("folder"), folder},
        {QStringLiteral("name"), name},
        {QStringLiteral("kind"), kind},
        {QStringLiteral("format"), format},
        {QStringLiteral("size"), double(sourceSize)},
    };
    const QByteArray bytes = QJsonDocument(note).toJson(QJsonDocument::Compact);
    // Written to a temporary file, on the disk and renamed only when whole: a note is whole or absent.
    QSaveFile file(notePath(sourcePath));
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *error = file.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!commitWhole(file, error)) {
        return false;
    }
    // The move relies on the note alone: it goes ahead only when the note reads back as it was written.
    QFile back(notePath(sourcePath));
    if (!back.open(QIODevice::ReadOnly) || back.read(bytes.size() + 1) != bytes) {
        qCWarning(lcAppEngine) << "the filing note of file" << fileId << "does not read back as written";
        back.close();
        removeNote(sourcePath);
        *error = EIO;
        return false;
    }
    return true;
}

bool ArchiveJob::resumeNotedFiling()
{
    Note note;
    if (!readNote(sourcePath, &note)) {
        removeNote(sourcePath);
        return false;
    }
    // Only a filing into this record's own save folder is taken up.
    const bool ownFolder = QDir::cleanPath(note.folder) == QDir::cleanPath(folder);
    const bool downloadLeft = QFileInfo::exists(sourcePath);
    if (!ownFolder || !isPlaced(note) || (downloadLeft && !sameEnds(sourcePath, note.target()))) {
        // It stopped before the file was whole in its place: what a cut-short copy left there goes, and the
        // download (if it is still there) is filed anew.
        if (ownFolder) {
            QMutexLocker locker(&g_nameLock);
            removeCutShortCopies(note.target());
        }
        removeNote(sourcePath);
        return false;
    }
    if (downloadLeft) {
        // Killed between the copy's arrival and the removal of the download.
        QFile::remove(sourcePath);
    }
    kind = note.kind;
    format = note.format;
    name = note.name;
    destination = note.target();
    relativePath = name.left(name.size() - format.size() - 1);
    size = note.size;
    if (isMediaFormat(sniffFormat(destination))) {
        durationSeconds = Brelvox::Instance()->GetMediaDuration(destination);
    }
    moved = true;
    qCInfo(lcAppEngine) << "file" << fileId << "had been filed before the program ended; its record follows";
    return true;
}

QString ArchiveJob::relativePathFor(int kind, const QString &format, const QString &title, const QString &head)
{
    const QString name = format_path_name_string(title);
    if (!head.isEmpty()) {
        QJsonObject list;
        parse_json(head, &list);
        const QString kindText = list.value(QLatin1String("searchType")).toString();
        QString folder = QStringLiteral("channel/");
        if (kindText == QLatin1String("playlist")) {
            folder = QStringLiteral("playlist/");
        } else if (is_account(kindText)) {
            folder = QStringLiteral("account/");
        } else if (kindText == QLatin1String("tiktok_tag")) {
            folder = QStringLiteral("hashtag/");
        }
        // The list folder and the names in it are cleaned like file names: a title of dots alone would name the
        // folder above, and a leading dot would hide the folder or file.
        const QString listFolder =
            fileBaseName(list.value(QLatin1String("playlistTitle")).toString(), QStringLiteral("list"));
        return folder + listFolder + QLatin1Char('/') + fileBaseName(title);
    }
    switch (kind) {
    case FILE_MUSIC:
        return QStringLiteral("music/") + name;
    case FILE_SUBTITLES:
        return (format == QLatin1String("lrc") ? QStringLiteral("music/") : QStringLiteral("video/")) + name;
    case FILE_IMAGE:
        return QStringLiteral("image/") + name;
    default:
        return QStringLiteral("video/") + name;
    }
}
