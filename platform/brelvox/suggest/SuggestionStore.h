#pragma once

// The search history behind the search suggestions: the words the user searched, newest first, kept as a JSON
// array of strings in the engine's data folder. Suggestions for a text are the history entries that contain it,
// those that start with it first.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <mutex>

namespace brelvox
{

class SuggestionStore
{
public:
    static constexpr int kMaxEntries = 100;
    static constexpr int kMaxSuggestions = 10;

    // `folder` empty: nothing is written; the history lasts for the run.
    void setFolder(const QString &folder);

    void save(const QString &text);
    void erase(const QString &text);
    QStringList history() const;
    QStringList suggestions(const QString &text) const;

    static QByteArray toJson(const QStringList &list);
    static QString fileName();

private:
    void loadLocked() const;
    void writeLocked() const;

    mutable std::mutex m_mutex;
    QString m_folder;
    mutable bool m_loaded = false;
    mutable QStringList m_entries;
};

} // namespace brelvox
