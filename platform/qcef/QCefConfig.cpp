/*
 * Collects Chromium switches as given and turns them into the argument list the runtime starts
 * with. effectiveSwitches() drops refused and malformed entries and normalizes each one to
 * "--name" or "--name=value". It then removes exact duplicates and appends the quiet switches,
 * plus "--no-sandbox" when running as root.
 */
#include "qcef/QCefConfig.h"

#include <QRegularExpression>

namespace
{
// Switches that weaken isolation between origins or expose the browser to other processes.
const char *const kRefusedSwitches[] = {
    "allow-file-access-from-files",
    "allow-universal-access-from-file-urls",
    "disable-web-security",
    "remote-allow-origins",
    "remote-debugging-port",
    "remote-debugging-address",
    "remote-debugging-pipe",
    "no-sandbox",
};

// Chromium otherwise contacts its vendor's services on its own (component updates, safe-browsing lists,
// reliability reports, pings for hyperlink auditing).
const char *const kQuietSwitches[] = {
    "disable-background-networking",
    "disable-component-update",
    "disable-domain-reliability",
    "disable-client-side-phishing-detection",
    "disable-sync",
    "no-pings",
    "no-default-browser-check",
    "metrics-recording-only",
};
} // namespace

QCefConfig::QCefConfig() = default;

void QCefConfig::addCommandLineSwitch(const QString &name)
{
    m_switches.append(qMakePair(name, QString()));
}

void QCefConfig::addCommandLineSwitchWithValue(const QString &name, const QString &value)
{
    m_switches.append(qMakePair(name, value));
}

// Compares the bare name: blanks trimmed, every leading dash removed, everything from "=" on cut
// off, and case ignored. So "--Remote-Debugging-Port=9222" is refused just like
// "remote-debugging-port".
bool QCefConfig::isRefusedSwitch(const QString &name)
{
    QString bare = name.trimmed();
    while (bare.startsWith(QLatin1Char('-'))) {
        bare.remove(0, 1);
    }
    const int eq = bare.indexOf(QLatin1Char('='));
    if (eq >= 0) {
        bare.truncate(eq);
    }
    for (const char *refused : kRefusedSwitches) {
        if (bare.compare(QLatin1String(refused), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QStringList QCefConfig::effectiveSwitches(bool runningAsRoot) const
{
    QStringList result;
    for (const auto &entry : m_switches) {
        // The runtime hands the switches over as one blank-separated text, so a blank would smuggle in more.
        if (entry.first.trimmed().isEmpty() || isRefusedSwitch(entry.first)
            || entry.first.trimmed().contains(QLatin1Char(' '))
            || entry.second.contains(QRegularExpression(QStringLiteral("\\s")))) {
            continue;
        }
        // Leading dashes are stripped so "-x", "--x" and "x" all come out as "--x".
        QString name = entry.first.trimmed();
        while (name.startsWith(QLatin1Char('-'))) {
            name.remove(0, 1);
        }
        QString argument = QStringLiteral("--") + name;
        if (!entry.second.isEmpty()) {
            argument += QLatin1Char('=') + entry.second;
        }
        // Only identical arguments are merged; "--x=1" and "--x=2" both pass through.
        if (!result.contains(argument)) {
            result.append(argument);
        }
    }
    // A quiet switch the caller already added is not repeated.
    for (const char *quiet : kQuietSwitches) {
        const QString argument = QStringLiteral("--") + QLatin1String(quiet);
        if (!result.contains(argument)) {
            result.append(argument);
        }
    }
    // Appended after the filtering loop, since isRefusedSwitch lists no-sandbox and would drop it
    // from the caller's switches.
    if (runningAsRoot) {
        result.append(QStringLiteral("--no-sandbox"));
    }
    return result;
}
