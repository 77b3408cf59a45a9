#pragma once

// The settings rows of the database file: the `config` key-value table, read and written by stored key or through
// the key table (data/ConfigKeys.h), and the save locations (`location`) that the current-location setting names.

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

class DatabaseStatements;

namespace ConfigKeys
{
enum class Key : int;
} // namespace ConfigKeys

class SettingsRows final
{
public:
    explicit SettingsRows(DatabaseStatements &statements);
    SettingsRows(const SettingsRows &) = delete;
    SettingsRows &operator=(const SettingsRows &) = delete;

    void upsertConfig(const QString &key, const QString &value);
    QString configValue(const QString &key);
    bool hasConfig(const QString &key);
    // A row of the key table, through its encoding: a missing or empty row reads as the key's default.
    QVariant setting(ConfigKeys::Key key);
    void setSetting(ConfigKeys::Key key, const QVariant &value);

    // Save locations: -1 when the folder has none.
    int locationGetId(const QString &path);
    int insertLocation(const QString &path);
    // The folder's id, registered when new, stored as the current location.
    int useLocationAndGetId(const QString &path);
    QString getLocation(int id);
    // The folder of every row, in the order they were added; empty when the table cannot be read.
    QStringList locationPaths();

private:
    // The value of a write of `key` that still waits for room; false when none waits.
    bool unwrittenValue(const QString &key, QString *value);

    DatabaseStatements &m_statements;
    // Serialises upsertConfig's test-then-write, so two threads never add the same key twice.
    QMutex m_configLock;
    // Values whose writes wait for room on the disk (DatabaseStatements keeps them), so that reads see them
    // meanwhile. Emptied once no write waits any more.
    QMutex m_unwrittenLock;
    QHash<QString, QString> m_unwritten;
};
