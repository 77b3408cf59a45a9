/*
 * Supplies the shared helpers behind download items. A process-wide save-path chooser sits behind
 * a mutex and falls back to the file dialog. Path resolution cleans the suggested name and picks a
 * name not yet taken in the target folder.
 */
#include "qcef/QCefDownloadItem.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace
{
QMutex g_chooserLock;
QCefDownloadItem::SavePathChooser g_chooser;

// Replaces slashes, backslashes and control characters with "_", trims the result and strips
// leading dots. It caps the length at 200, and an empty result becomes "download". For example,
// "../x.pdf" becomes ".._x.pdf", then "_x.pdf".
QString cleanFileName(const QString &name)
{
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) {
            cleaned.append(QLatin1Char('_'));
        } else {
            cleaned.append(c);
        }
    }
    cleaned = cleaned.trimmed();
    while (cleaned.startsWith(QLatin1Char('.'))) {
        cleaned.remove(0, 1);
    }
    const int maxLength = 200;
    if (cleaned.size() > maxLength) {
        // completeSuffix is everything after the first dot (for example "tar.gz"), capped at 20
        // characters. The base is cut to 200 minus the suffix minus one, so the total is exactly
        // 200.
        const QString suffix = QFileInfo(cleaned).completeSuffix().left(20);
        cleaned = cleaned.left(maxLength - suffix.size() - 1) + QLatin1Char('.') + suffix;
    }
    return cleaned.isEmpty() ? QStringLiteral("download") : cleaned;
}
} // namespace

QCefDownloadItem::~QCefDownloadItem() = default;

void QCefDownloadItem::setSavePathChooser(const SavePathChooser &chooser)
{
    QMutexLocker locker(&g_chooserLock);
    g_chooser = chooser;
}

QString QCefDownloadItem::chooseSavePath(const QString &proposedPath)
{
    SavePathChooser chooser;
    {
        QMutexLocker locker(&g_chooserLock);
        chooser = g_chooser;
    }
    if (chooser) {
        return chooser(proposedPath);
    }
    return QFileDialog::getSaveFileName(nullptr, QObject::tr("Save File"), proposedPath);
}

QString QCefDownloadItem::freeFilePath(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(fileName))) {
        return dir.filePath(fileName);
    }
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    // Counts up from 1 until a name is free. Only the last extension counts as the suffix, so
    // "a.tar.gz" tries "a.tar (1).gz".
    for (int n = 1;; ++n) {
        QString candidate = QStringLiteral("%1 (%2)").arg(base).arg(n);
        if (!suffix.isEmpty()) {
            candidate += QLatin1Char('.') + suffix;
        }
        if (!QFileInfo::exists(dir.filePath(candidate))) {
            return dir.filePath(candidate);
        }
    }
}

QString QCefDownloadItem::resolveTargetPath(
    const QString &path, const QString &defaultFolder, const QString &suggestedName)
{
    const QString name = cleanFileName(suggestedName);
    if (path.isEmpty()) {
        return freeFilePath(defaultFolder, name);
    }
    const QFileInfo info(path);
    // A path naming an existing folder gets the suggested name inside it; any other path keeps its
    // own cleaned file name in its parent folder.
    if (info.isDir()) {
        return freeFilePath(info.absoluteFilePath(), name);
    }
    return freeFilePath(info.absolutePath(), cleanFileName(info.fileName()));
}
