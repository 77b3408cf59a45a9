/*
 * Desktop and file-system helpers. Opening links and files goes through one hand-off that logs a
 * refusal by the desktop and calls an optional handler with a readable form of the target. File
 * copies write to a temporary and put it in place only once it is complete: overwrites through
 * QSaveFile and commitWhole, new files through a hidden temporary renamed in without replacing,
 * and moves rename first and copy only across file systems. The rest are small checks for paths,
 * images, free space, the clipboard, fonts, login items and content kinds, plus text wrapping.
 */
#include "common/SystemHelpers.h"

#include "common/CommonLog.h"
#include "system/FilePlacing.h"
#include "system/LoginItems.h"
#include "system/OsVersion.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTextLayout>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
bool hasGuiApplication()
{
    // qobject_cast yields null both without an application and under a plain QCoreApplication,
    // where the clipboard cannot be used.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}
} // namespace

namespace
{
HandOffFailedHandler &handOffFailedHandler()
{
    // A function-local static, so there is one handler for the whole program, replaced rather than
    // added to by each set_hand_off_failed_handler call.
    static HandOffFailedHandler handler;
    return handler;
}

bool handOff(const QUrl &target, const QString &shown)
{
    if (QDesktopServices::openUrl(target)) {
        return true;
    }
    qCWarning(lcCommon) << "the desktop could not open a" << target.scheme() << "address";
    // An empty handler is skipped; the handler gets the shown text (a native path for files, the
    // URL text for links), not the QUrl.
    if (handOffFailedHandler()) {
        handOffFailedHandler()(shown);
    }
    return false;
}
} // namespace

void set_hand_off_failed_handler(HandOffFailedHandler handler)
{
    handOffFailedHandler() = std::move(handler);
}

bool open_url(const QString &url)
{
    const QUrl target(url, QUrl::TolerantMode);
    // Links come from web pages and remote configuration: only web and mail links go to the desktop's handlers,
    // never local files or other programs' schemes.
    const QString scheme = target.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")) {
        qCWarning(lcCommon) << "[open_url] refused scheme" << scheme;
        return false;
    }
    return handOff(target, target.toString());
}

bool open_file_folder(const QString &folderPath)
{
    return handOff(QUrl::fromLocalFile(folderPath), QDir::toNativeSeparators(folderPath));
}

bool open_file(const QString &filePath)
{
    return handOff(QUrl::fromLocalFile(filePath), QDir::toNativeSeparators(filePath));
}

bool open_file_folder_and_select_file(const QString &filePath)
{
    // Opens the folder that holds the file, e.g. "/d/a.mp4" opens "/d"; the file itself is not
    // passed to the desktop.
    const QString folder = QFileInfo(filePath).path();
    return handOff(QUrl::fromLocalFile(folder), QDir::toNativeSeparators(folder));
}

QString file_dir(const QString &path)
{
    // A bare name such as "a.txt" gives ".", not an empty string.
    return QFileInfo(path).path();
}

bool file_exists(const QString &path)
{
    return QFile::exists(path);
}

bool is_png_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(4);
    file.close();
    if (head.size() < 4) {
        return false;
    }
    // The first four bytes must match the PNG signature or begin with the JPEG one; only then is
    // the whole file decoded, and a file that does not decode still gives false.
    const bool png = head == QByteArray::fromHex("89504e47");
    const bool jpeg = head.startsWith(QByteArray::fromHex("ffd8ff"));
    if (!png && !jpeg) {
        return false;
    }
    return !QImage(path).isNull();
}

bool dir_exists(const QString &path)
{
    return QDir().exists(path);
}

bool mkpath_dir(const QString &path)
{
    QDir dir;
    if (dir.exists(path)) {
        return true;
    }
    // A folder that already exists counts as success; otherwise mkpath's result, which also
    // creates missing parents, is returned.
    return dir.mkpath(path);
}

QString check_and_makedir(const QString &path)
{
    QDir dir;
    if (!dir.exists(path)) {
        // The given path is returned whether or not mkpath succeeded.
        dir.mkpath(path);
    }
    return path;
}

QString check_and_makedir_with_subdir(const QString &base, const QString &sub)
{
    // Plain concatenation: "/d/a" with "b" gives "/d/ab", so the separator must come with one of
    // the parts.
    return check_and_makedir(base + sub);
}

QString system_picture_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

bool commitWhole(QSaveFile &file, int *error)
{
    // failure holds an errno value; 0 means the content was flushed, synced and committed over the
    // target.
    int failure = 0;
    if (!file.isOpen()) {
        failure = EBADF;
    } else {
        // errno is cleared first, so a value left by an earlier call is not taken as the cause of
        // this flush failing.
        errno = 0;
        if (!file.flush() || file.error() != QFileDevice::NoError) {
            // The errno of the write that failed, or what Qt made of it.
            failure = errno != 0 ? errno : file.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
        } else if (::fsync(file.handle()) != 0) {
            // fsync makes the data durable before commit renames the temporary over the target.
            failure = errno;
        }
        if (failure != 0) {
            file.cancelWriting();
            file.commit(); // removes the temporary file; the target is not touched
        } else if (!file.commit()) {
            // A failed commit is mapped like a failed flush: a resource error is reported as
            // ENOSPC, anything else as EIO.
            failure = file.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
        }
    }
    if (failure != 0) {
        qCWarning(lcCommon).noquote() << "could not write" << file.fileName() << ":"
                                      << QString::fromLocal8Bit(std::strerror(failure));
    }
    // The out parameter is optional and receives 0 on success.
    if (error) {
        *error = failure;
    }
    return failure == 0;
}

namespace
{
// Writes the source's bytes over an existing target through a temporary file that replaces the target only once
// it is complete.
bool replaceFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A 64 KiB stack buffer; the copy stops at the first failed read or short write, and
    // cancelWriting leaves the target as it was.
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = in.read(buffer, sizeof(buffer));
        if (read < 0) {
            out.cancelWriting();
            return false;
        }
        if (read == 0) {
            break;
        }
        if (out.write(buffer, read) != read) {
            out.cancelWriting();
            return false;
        }
    }
    // An early return without commit lets QSaveFile drop its temporary; commitWhole does the
    // flush, sync and rename.
    if (!commitWhole(out)) {
        return false;
    }
    // Permissions are set after the rename, on the new file that now holds the target name.
    QFile::setPermissions(target, in.permissions());
    return true;
}

// Writes all of `count` bytes, through interrupted and short writes; false with errno set otherwise.
bool writeAll(int fd, const char *bytes, ssize_t count)
{
    while (count > 0) {
        const ssize_t put = ::write(fd, bytes, size_t(count));
        // A write interrupted before any byte went out is retried.
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A zero-byte write would loop forever, so it is reported as ENOSPC. Partial writes
            // advance: 1000 of 4096 bytes written leaves 3096 for the next round.
            errno = put < 0 ? errno : ENOSPC;
            return false;
        }
        bytes += put;
        count -= put;
    }
    return true;
}
} // namespace

Placing copyFileNoReplace(const QString &source, const QString &target, int *error)
{
    int failure = 0;
    // Each later step runs only while failure is 0, so the first errno is the one reported, and
    // the cleanup below works from any point.
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        failure = errno;
    }
    struct stat status;
    if (failure == 0 && ::fstat(in, &status) != 0) {
        failure = errno;
    }
    // Written under a hidden name of its own beside the target, so that the last step stays on one file system.
    const QFileInfo targetInfo(target);
    // For target "/d/a.mp4" the template is "/d/.a.mp4.XXXXXX"; mkostemp replaces the six X with
    // unique characters and creates the file exclusively.
    QByteArray temporary = QFile::encodeName(
        targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    const int out = failure == 0 ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (failure == 0 && out < 0) {
        failure = errno;
    }
    char buffer[64 * 1024];
    while (failure == 0) {
        // An interrupted read is retried; a count of 0 is the end of the source and ends the loop,
        // while a negative count or a failed write records errno and ends it too.
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 || (got > 0 && !writeAll(out, buffer, got))) {
            failure = errno;
        }
        if (got <= 0) {
            break;
        }
    }
    // A full disk may show only when the data is flushed or the file closed.
    if (failure == 0 && (::fchmod(out, status.st_mode & 07777) != 0 || ::fsync(out) != 0)) {
        failure = errno;
    }
    // A close error counts only when nothing failed before it, keeping the first cause.
    if (out >= 0 && ::close(out) != 0 && failure == 0) {
        failure = errno;
    }
    if (in >= 0) {
        ::close(in);
    }
    Placing placing = Placing::Failed;
    if (failure == 0) {
        // Only a complete, synced temporary is renamed, and renameNoReplace's result becomes
        // Placed, Taken or Failed.
        placing = renameNoReplace(QFile::decodeName(temporary), target, &failure);
    }
    // The temporary is deleted unless it became the target, Taken included.
    if (placing != Placing::Placed && out >= 0) {
        ::unlink(temporary.constData());
    }
    if (error) {
        *error = failure;
    }
    return placing;
}

Placing moveFileNoReplace(const QString &source, const QString &target, int *error)
{
    int failure = 0;
    Placing placing = renameNoReplace(source, target, &failure);
    // Only a cross-device rename (EXDEV) falls back to copying; Taken and other errors are
    // returned as they are.
    if (placing == Placing::Failed && failure == EXDEV) {
        placing = copyFileNoReplace(source, target, &failure);
        // A source that cannot be removed is only logged: the result stays Placed and both files
        // then exist.
        if (placing == Placing::Placed && !QFile::remove(source)) {
            qCWarning(lcCommon) << "moved by a copy, but the original could not be removed:" << source;
        }
    }
    if (error) {
        *error = failure;
    }
    return placing;
}

bool copyFile(const QString &source, const QString &target, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists() || !sourceInfo.isFile() || !sourceInfo.isReadable()) {
        qCWarning(lcCommon) << "源文件不存在、不是文件或不可读:" << source;
        return false;
    }
    const QFileInfo targetInfo(target);
    // isSymLink also catches a dangling link, for which exists() is false because it follows the
    // link.
    const bool targetExists = targetInfo.exists() || targetInfo.isSymLink();
    if (targetExists && !overwrite) {
        qCInfo(lcCommon) << "目标文件已存在，跳过:" << target;
        // Skipping an existing target counts as success.
        return true;
    }
    const QString targetFolder = targetInfo.absolutePath();
    if (!QDir().exists(targetFolder) && !QDir().mkpath(targetFolder)) {
        qCWarning(lcCommon) << "无法创建目标目录:" << targetFolder;
        return false;
    }
    if (targetExists) {
        // A folder at the target name is refused, not replaced.
        if (targetInfo.isDir()) {
            qCWarning(lcCommon) << "无法删除已存在的目标文件:" << target;
            return false;
        }
        // The old target stays in place until the new content is complete.
        if (!replaceFile(source, target)) {
            qCWarning(lcCommon) << "文件复制失败:" << source << "->" << target;
            return false;
        }
    } else {
        int failure = 0;
        const Placing placing = copyFileNoReplace(source, target, &failure);
        // Taken means a file appeared at the target name between the check above and the rename.
        if (placing == Placing::Taken) {
            // Another file took the name meanwhile: kept, unless it is to be overwritten.
            if (!overwrite) {
                qCInfo(lcCommon) << "目标文件已存在，跳过:" << target;
                return true;
            }
            if (!replaceFile(source, target)) {
                qCWarning(lcCommon) << "文件复制失败:" << source << "->" << target;
                return false;
            }
        }
        // Placed, and a replace after Taken that succeeded, fall through to the success log.
        if (placing == Placing::Failed) {
            qCWarning(lcCommon).noquote()
                << "文件复制失败:" << source << "->" << target << ":" << QString::fromLocal8Bit(std::strerror(failure));
            return false;
        }
    }
    qCInfo(lcCommon) << "已复制文件:" << source << "->" << target;
    return true;
}

bool copyDirectory(const QString &source, const QString &target, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || !sourceInfo.isReadable()) {
        qCWarning(lcCommon) << "源目录不存在或不可读:" << source;
        return false;
    }
    QDir dir;
    if (!dir.exists(target)) {
        if (!dir.mkpath(target)) {
            qCWarning(lcCommon) << "无法创建目标目录:" << target;
            return false;
        }
        qCInfo(lcCommon) << "已创建目录:" << target;
    }
    const QDir sourceDir(source);
    const QDir targetDir(target);
    // Without QDir::Hidden the walk neither lists hidden entries nor descends into hidden folders.
    QDirIterator it(source, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info = it.fileInfo();
        // Mirrors the relative path: source "/s", entry "/s/a/b.txt" and target "/t" give
        // "/t/a/b.txt".
        const QString destination = targetDir.filePath(sourceDir.relativeFilePath(entry));
        if (info.isDir()) {
            if (!dir.mkpath(destination)) {
                qCWarning(lcCommon) << "无法创建目录:" << destination;
                return false;
            }
            qCInfo(lcCommon) << "已创建目录:" << destination;
        } else if (!info.isFile()) {
            // Entries that are neither folders nor regular files, which QDir::System lets through,
            // are skipped.
            qCInfo(lcCommon) << "跳过非文件/目录条目:" << entry;
        } else if (!copyFile(entry, destination, overwrite)) {
            // The walk stops at the first failed file; what was copied before it stays.
            return false;
        }
    }
    return true;
}

QString clipboard_text()
{
    if (!hasGuiApplication()) {
        return QString();
    }
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void clipboard_set_text(const QString &text)
{
    // The static mutex serialises concurrent callers of this function.
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    if (!hasGuiApplication()) {
        return;
    }
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString os_version()
{
    QString version = QSysInfo::prettyProductName();
    const QString architecture = QSysInfo::currentCpuArchitecture();
    if (!architecture.isEmpty()) {
        // The CPU architecture is appended after a space, e.g. "<product name> x86_64".
        version += QLatin1Char(' ') + architecture;
    }
    return version;
}

QString get_os_version()
{
    return platformOsVersion();
}

bool disk_has_free_space(qint64 available, qint64 total)
{
    if (total <= 0) {
        return true;
    }
    // At least a tenth must be free: 9 of 100 GB gives 0.09 and false, 10 of 100 gives true.
    // Doubles avoid integer division, and a total of 0 or less never blocks.
    return static_cast<double>(available) / static_cast<double>(total) >= 0.1;
}

bool check_disk_has_free_space(const QString &path)
{
    // No path: the default download folder. A folder not made yet (a save location about to be created) is judged
    // by the volume of its nearest existing parent, since it will be made there.
    // The default download folder lies in the user's Downloads folder, so that folder's volume is the one to check.
    const QString checked =
        path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/') : path;
    // The trailing '/' above makes the Downloads folder itself the one checked; for a given path
    // the parent of its last part is taken, e.g. "/d/new" checks "/d".
    QString folder = QFileInfo(checked).absoluteDir().absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).path();
        // At the root, path() returns the same text, which ends the climb.
        if (parent == folder) {
            break;
        }
        folder = parent;
    }
    const QStorageInfo storage(folder);
    qCInfo(lcCommon) << storage.bytesTotal() << "bytes total";
    qCInfo(lcCommon) << storage.bytesAvailable() << "bytes available on" << storage.displayName();
    if (!storage.isValid()) {
        // A volume that cannot be read does not block the caller.
        return true;
    }
    return disk_has_free_space(storage.bytesAvailable(), storage.bytesTotal());
}

QString loadFontFamilyFromFiles(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCommon) << "Open font file error" << path;
        return QString();
    }
    // A file that is not a font gives id -1 and an empty family list, hence an empty string; only
    // the first family is returned.
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

int auto_os_start_up(bool enable)
{
    const QByteArray path = loginItemAppPath().toUtf8();
    // The app path is passed as UTF-8, and the int is whatever the platform call returns.
    return enable ? addToLoginItems(path.constData()) : deleteAppFromLoginItem(path.constData());
}

bool is_account(const QString &kind)
{
    static const QStringList kinds = {QStringLiteral("tiktok_account"),
        QStringLiteral("tiktok_account_videos"),
        QStringLiteral("tiktok_account_liked"),
        QStringLiteral("tiktok_account_favorites")};
    // Exact, case-sensitive match against the four kinds.
    return kinds.contains(kind);
}

bool is_channel(const QString &kind)
{
    static const QStringList kinds = {QStringLiteral("channel"),
        QStringLiteral("yt_channel_videos"),
        QStringLiteral("yt_channel_shorts"),
        QStringLiteral("yt_channel_streams")};
    return kinds.contains(kind);
}

bool is_show_quality(int type, int quality)
{
    static const QList<int> video = {144, 240, 360, 480, 720, 1080, 1440, 2160, 4320};
    // 196 stands beside 192 in the list of offered music qualities.
    static const QList<int> music = {320, 196, 128, 192};
    // The video bit is tested first, so type 3 uses the video list: quality 320 with type 3 gives
    // false.
    if (type & 2) {
        return video.contains(quality);
    }
    if (type & 1) {
        return music.contains(quality);
    }
    return false;
}

QString AdjustText(const QString &text, const QFont &font, int width)
{
    if (text.isEmpty()) {
        return QString();
    }
    QTextLayout layout(text, font);
    // createLine may only be called between beginLayout and endLayout; an invalid line means all
    // the text has been placed.
    layout.beginLayout();
    QStringList lines;
    int start = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        // Each line is cut from where the previous one ended, so no character is lost.
        lines << text.mid(start, end - start);
        start = end;
    }
    layout.endLayout();
    QString result;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // The space a line was broken at is dropped on every line but the last, and trimmed() then
        // removes the final newline: "hello world" broken after "hello " gives "hello\nworld".
        if (i + 1 < lines.size() && line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        result += line + QLatin1Char('\n');
    }
    return result.trimmed();
}
