// Login items as XDG autostart entries: one desktop file in $XDG_CONFIG_HOME/autostart per item.

#include "system/LoginItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcLoginItems, "app.system")

namespace
{

// The user's generic config folder (XDG_CONFIG_HOME, by default ~/.config) plus "/autostart". It
// may not exist yet; addToLoginItems creates it with mkpath.
QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

// Accepts only a non-empty absolute path with no control characters. A newline would end the Exec
// line early.
bool isUsablePath(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        return false;
    }
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control) {
            return false; // cannot be written into a one-line key
        }
    }
    return true;
}

// The Exec value for "path -m": the program quoted when needed, then escaped as a desktop-entry string.
QString execValue(const QString &path)
{
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    QString program = path;
    // "%" starts a field code in Exec, so it is doubled in every case; execProgram turns "%%" back
    // into "%".
    program.replace(QLatin1Char('%'), QStringLiteral("%%"));
    bool quote = false;
    for (const QChar c : path) {
        if (reserved.contains(c)) {
            quote = true;
            break;
        }
    }
    if (quote) {
        QString quoted;
        for (const QChar c : program) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')) {
                quoted += QLatin1Char('\\');
            }
            quoted += c;
        }
        program = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // This is the string-type escaping of desktop entries: every backslash is doubled, so the
    // example is stored as "/opt/\\$x/app" -m.
    program.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return program + QStringLiteral(" -m");
}

// Turns \s, \n, \t and \r back into characters. Any other escaped character stands for itself, so
// a doubled backslash gives one. A lone backslash at the end is kept.
QString unescapeString(const QString &value)
{
    QString result;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            result += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            result += QLatin1Char(' ');
            break;
        case 'n':
            result += QLatin1Char('\n');
            break;
        case 't':
            result += QLatin1Char('\t');
            break;
        case 'r':
            result += QLatin1Char('\r');
            break;
        default:
            result += next;
            break;
        }
    }
    return result;
}

// The program of an Exec value (its first argument), with quoting and field-code escapes undone.
QString execProgram(const QString &exec)
{
    // String escapes are undone before quoting is removed, so "/opt/\\$x/app" -m yields
    // /opt/$x/app.
    const QString value = unescapeString(exec).trimmed();
    QString program;
    if (value.startsWith(QLatin1Char('"'))) {
        for (int i = 1; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == QLatin1Char('\\') && i + 1 < value.size()) {
                program += value.at(++i);
            } else if (c == QLatin1Char('"')) {
                break;
            } else {
                program += c;
            }
        }
    } else {
        // A bare program ends at the first space. execValue quotes every path that holds a space.
        program = value.section(QLatin1Char(' '), 0, 0);
    }
    program.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return program;
}

// The Exec value of the [Desktop Entry] group; empty when there is none.
QString readExec(const QString &file)
{
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QString();
    }
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        // Each header switches groups, and only keys under "[Desktop Entry]" count. The first key
        // named exactly Exec wins; Exec[de] does not match.
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup) {
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && line.left(equals).trimmed() == QLatin1String("Exec")) {
            return line.mid(equals + 1).trimmed();
        }
    }
    return QString();
}

bool startsApp(const QString &file, const QString &path)
{
    const QString exec = readExec(file);
    if (exec.isEmpty()) {
        return false;
    }
    const QString program = execProgram(exec);
    // The comparison is lexical: ".." and doubled slashes are resolved, links are not followed.
    return QDir::cleanPath(program) == QDir::cleanPath(path);
}

} // namespace

extern "C" int addToLoginItems(const char *path)
{
    const QString appPath = path ? QString::fromUtf8(path) : QString();
    if (!isUsablePath(appPath)) {
        qCWarning(lcLoginItems) << "[login items] unusable application path";
        return -1;
    }
    const QString folder = autostartFolder();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcLoginItems) << "[login items] cannot create" << folder;
        return -1;
    }
    QString base = QFileInfo(appPath).completeBaseName();
    if (base.isEmpty()) {
        base = QStringLiteral("app");
    }
    // Reuse this application's own entry; never take over another program's file.
    QString file = folder + QLatin1Char('/') + base + QStringLiteral(".desktop");
    // Tries base-2, base-3, ... while the candidate exists and starts another program. If
    // tool.desktop is another program's and tool-2.desktop is absent, tool-2.desktop is written.
    // This application's own entry is overwritten in place.
    for (int n = 2; QFile::exists(file) && !startsApp(file, appPath); ++n) {
        file = folder + QLatin1Char('/') + base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".desktop");
    }
    const QString name = QFileInfo(appPath).fileName();
    QSaveFile entry(file);
    if (!entry.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcLoginItems) << "[login items] cannot write" << file;
        return -1;
    }
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nTerminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(name, execValue(appPath));
    const QByteArray bytes = text.toUtf8();
    // On the disk before it replaces anything: commit() alone does not look at a full disk.
    if (entry.write(bytes) != bytes.size() || !entry.flush() || ::fsync(entry.handle()) != 0) {
        // Cancelling makes commit() below fail, so a short write or a failed flush or fsync takes
        // the same error path and leaves the old entry untouched.
        entry.cancelWriting();
    }
    if (!entry.commit()) {
        qCWarning(lcLoginItems) << "[login items] cannot write" << file;
        return -1;
    }
    return 0;
}

extern "C" int deleteAppFromLoginItem(const char *path)
{
    const QString appPath = path ? QString::fromUtf8(path) : QString();
    if (!isUsablePath(appPath)) {
        return -1;
    }
    QDir folder(autostartFolder());
    // Dot-named entries are checked too. A missing folder gives an empty list, and so 0.
    const QStringList entries = folder.entryList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden);
    int result = 0;
    for (const QString &name : entries) {
        const QString file = folder.filePath(name);
        // A failed removal does not stop the loop: every matching entry is tried.
        if (startsApp(file, appPath) && !QFile::remove(file)) {
            qCWarning(lcLoginItems) << "[login items] cannot remove" << file;
            result = -1;
        }
    }
    return result;
}

QString loginItemAppPath()
{
    return QCoreApplication::applicationFilePath();
}
