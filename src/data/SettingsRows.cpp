/*
 * Keeps settings in the `config` key-value table and save folders in the `location` table, with
 * every statement going through DatabaseStatements. While DatabaseStatements reports kept writes
 * (keptCount above zero), each value upsertConfig writes is also copied into m_unwritten.
 * configValue and hasConfig look there first, so they see those values before they reach the file.
 * setting and setSetting convert values through the ConfigKeys encoding. useLocationAndGetId finds
 * or adds a folder's row and stores its id as the current location.
 */
#include "data/SettingsRows.h"

#include "data/ConfigKeys.h"
#include "data/DatabaseStatements.h"

#include <QMutexLocker>
#include <QSqlQuery>

SettingsRows::SettingsRows(DatabaseStatements &statements)
    : m_statements(statements)
{
}

// ---- settings rows

void SettingsRows::upsertConfig(const QString &key, const QString &value)
{
    // Held over the whole test-then-write. hasConfig and the block below both take m_unwrittenLock
    // inside it, so the lock order is always config first, then unwritten.
    QMutexLocker locker(&m_configLock);
    // `value` is NOT NULL: a null text is stored as an empty one.
    const QString stored = value.isNull() ? QStringLiteral("") : value;
    // A value still waiting in m_unwritten counts as present here, so that key gets an UPDATE
    // rather than a second INSERT.
    if (hasConfig(key)) {
        m_statements.exec(QStringLiteral("Database::upsertConfig"),
            QStringLiteral("UPDATE config SET value = ? WHERE param = ?"),
            {stored, key});
    } else {
        m_statements.exec(QStringLiteral("Database::upsertConfig"),
            QStringLiteral("INSERT INTO config(param, value) VALUES(?, ?)"),
            {key, stored});
    }
    // Recorded whenever any write is kept, not only this one. From then on, reads of `key` return
    // `stored` until no kept write is left.
    if (m_statements.keptCount() > 0) {
        QMutexLocker unwrittenLocker(&m_unwrittenLock);
        m_unwritten.insert(key, stored);
    }
}

bool SettingsRows::unwrittenValue(const QString &key, QString *value)
{
    QMutexLocker locker(&m_unwrittenLock);
    // Once nothing is kept, the whole map is dropped at once and every read goes back to the
    // table. With keptCount 2, a key found here is answered from memory; with keptCount 0 the map
    // is emptied and false is returned.
    if (m_statements.keptCount() == 0) {
        m_unwritten.clear();
        return false;
    }
    const auto found = m_unwritten.constFind(key);
    if (found == m_unwritten.constEnd()) {
        return false;
    }
    *value = found.value();
    return true;
}

QString SettingsRows::configValue(const QString &key)
{
    QString unwritten;
    if (unwrittenValue(key, &unwritten)) {
        return unwritten;
    }
    return m_statements.selectText(
        QStringLiteral("Database::configValue"), QStringLiteral("SELECT value FROM config WHERE param = ?;"), {key});
}

bool SettingsRows::hasConfig(const QString &key)
{
    QString unwritten;
    if (unwrittenValue(key, &unwritten)) {
        return true;
    }
    // `found` separates a row holding empty text from no row at all; the returned text alone
    // cannot tell them apart.
    bool found = false;
    m_statements.selectText(QStringLiteral("Database::hasConfig"),
        QStringLiteral("SELECT value FROM config WHERE param = ?;"),
        {key},
        &found);
    return found;
}

QVariant SettingsRows::setting(ConfigKeys::Key key)
{
    return ConfigKeys::decode(key, configValue(ConfigKeys::name(key)));
}

void SettingsRows::setSetting(ConfigKeys::Key key, const QVariant &value)
{
    upsertConfig(ConfigKeys::name(key), ConfigKeys::encode(key, value));
}

// ---- save locations

int SettingsRows::locationGetId(const QString &path)
{
    bool found = false;
    const QString id = m_statements.selectText(QStringLiteral("Database::locationGetId"),
        QStringLiteral("SELECT id FROM location WHERE path = ?"),
        {path},
        &found);
    // The id comes back as text and is turned into a number. A missing row gives -1, which callers
    // test with `< 0`.
    return found ? id.toInt() : -1;
}

int SettingsRows::insertLocation(const QString &path)
{
    return m_statements.insert(
        QStringLiteral("Database::insertLocation"), QStringLiteral("INSERT INTO location(path) values(?)"), {path});
}

int SettingsRows::useLocationAndGetId(const QString &path)
{
    // For a new folder, locationGetId gives -1, the insert returns the new id (say 7),
    // CurLocationId becomes 7, and 7 is returned.
    int id = locationGetId(path);
    if (id < 0) {
        id = insertLocation(path);
    }
    // A failed insert gives 0, which names no location: the stored current location stays as it was.
    if (id > 0) {
        setSetting(ConfigKeys::Key::CurLocationId, id);
    }
    return id;
}

QString SettingsRows::getLocation(int id)
{
    return m_statements.selectText(
        QStringLiteral("Database::getLocation"), QStringLiteral("SELECT path from location where id = ?;"), {id});
}

QStringList SettingsRows::locationPaths()
{
    // Built on DatabaseStatements' own connection, so the rows come from the same database file as
    // the other statements.
    QSqlQuery query(m_statements.connection());
    QStringList paths;
    if (!m_statements.run(query,
            QStringLiteral("Database::locationPaths"),
            QStringLiteral("SELECT path FROM location ORDER BY id"))) {
        return paths;
    }
    while (query.next()) {
        paths << query.value(0).toString();
    }
    return paths;
}
