/*
 * Keeps the search history as a JSON array of strings in a file under the chosen folder, newest
 * first and at most kMaxEntries long. Every public call takes the one mutex. The file is read by
 * loadLocked() on first use and again after setFolder() changes the folder; later calls work on
 * the cached list. save() and erase() write the whole list back through writeLocked().
 */
#include "suggest/SuggestionStore.h"

#include "safejson/SafeJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <unistd.h>

namespace brelvox
{

namespace
{
constexpr int kMaxEntryLength = 500;
constexpr qint64 kMaxFileSize = 1024 * 1024;
} // namespace

QString SuggestionStore::fileName()
{
    // Where the program's history drop-down reads it when the user clears the whole history.
    return QStringLiteral(".link/results/history.txt");
}

QByteArray SuggestionStore::toJson(const QStringList &list)
{
    return QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact);
}

void SuggestionStore::setFolder(const QString &folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (folder == m_folder) {
        return;
    }
    m_folder = folder;
    m_loaded = false;
    m_entries.clear();
}

void SuggestionStore::loadLocked() const
{
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    m_entries.clear();
    if (m_folder.isEmpty()) {
        return;
    }
    QFile file(QDir(m_folder).filePath(fileName()));
    // A file over 1 MiB is not read, so the history starts empty.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
        return;
    }
    // A damaged file gives an empty history; it is replaced by the next save.
    const QJsonArray array = safejson::fromJson(file.readAll()).array();
    for (const QJsonValue &value : array) {
        const QString entry = value.toString().trimmed();
        // Loading keeps the file's order and drops entries that are blank, over 500 characters,
        // repeated, or beyond the kMaxEntries limit.
        if (!entry.isEmpty() && entry.size() <= kMaxEntryLength && !m_entries.contains(entry)
            && m_entries.size() < kMaxEntries) {
            m_entries.append(entry);
        }
    }
}

void SuggestionStore::writeLocked() const
{
    if (m_folder.isEmpty()) {
        return;
    }
    const QString path = QDir(m_folder).filePath(fileName());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = toJson(m_entries);
        // Kept as it was unless the new list is whole on the disk (commit() alone does not look at a full disk).
        if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
            file.cancelWriting();
        }
        // After cancelWriting() this commit() fails and leaves the previous file in place.
        file.commit();
    }
}

void SuggestionStore::save(const QString &text)
{
    // Collapsing inner white space makes "a  b" and "a b" one entry.
    const QString entry = text.simplified();
    if (entry.isEmpty() || entry.size() > kMaxEntryLength) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    loadLocked();
    // Removing first moves a repeated search to the top rather than storing it twice: [b, a] with
    // "a" saved becomes [a, b].
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    while (m_entries.size() > kMaxEntries) {
        m_entries.removeLast();
    }
    writeLocked();
}

void SuggestionStore::erase(const QString &text)
{
    const QString entry = text.simplified();
    std::lock_guard<std::mutex> lock(m_mutex);
    loadLocked();
    // Nothing is written when the text was not in the history.
    if (m_entries.removeAll(entry) > 0) {
        writeLocked();
    }
}

QStringList SuggestionStore::history() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    loadLocked();
    return m_entries;
}

QStringList SuggestionStore::suggestions(const QString &text) const
{
    const QString wanted = text.simplified();
    QStringList starting;
    QStringList containing;
    if (wanted.isEmpty()) {
        // Empty text returns no suggestions without loading the history.
        return starting;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    loadLocked();
    for (const QString &entry : qAsConst(m_entries)) {
        if (entry.startsWith(wanted, Qt::CaseInsensitive)) {
            starting.append(entry);
        } else if (entry.contains(wanted, Qt::CaseInsensitive)) {
            containing.append(entry);
        }
    }
    starting += containing;
    // With 12 matches at the start and 3 inside, only the first 10 starting matches are returned.
    return starting.mid(0, kMaxSuggestions);
}

} // namespace brelvox
