/*
 * Reads the update manifest, a JSON object, into an UpgradeManifestJson and compares dotted
 * version strings. parse fills a local copy and writes *out only once the text has proved to be a
 * JSON object, so a failed parse leaves the caller's value as it was. isNewer and systemSatisfies
 * both rest on compareVersions.
 */
#include "upgrade/UpgradeManifestJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace
{

// Compares two dotted versions over as many positions as the longer has; -1, 0 or 1.
int compareVersions(const QString &left, const QString &right)
{
    const QStringList a = left.split(QLatin1Char('.'));
    const QStringList b = right.split(QLatin1Char('.'));
    const int positions = qMax(a.size(), b.size());
    for (int i = 0; i < positions; ++i) {
        const qlonglong x = i < a.size() ? a.at(i).toLongLong() : 0;
        const qlonglong y = i < b.size() ? b.at(i).toLongLong() : 0;
        if (x != y) {
            return x > y ? 1 : -1;
        }
    }
    return 0;
}

} // namespace

bool UpgradeManifestJson::parse(const QByteArray &text, UpgradeManifestJson *out)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    const QJsonObject object = document.object();
    UpgradeManifestJson manifest;
    // A missing key or a value that is not a boolean reads as false.
    manifest.forceUpdate = object.value(QLatin1String("forceUpdate")).toBool(false);
    manifest.version = object.value(QLatin1String("version")).toString();
    manifest.date = object.value(QLatin1String("date")).toString();
    manifest.remark = object.value(QLatin1String("remark")).toString();
    // Presence is recorded separately because an empty "osVersion" and a missing one must be told
    // apart.
    manifest.hasOsVersion = object.contains(QLatin1String("osVersion"));
    manifest.osVersion = object.value(QLatin1String("osVersion")).toString();
    manifest.hasSha256 = object.contains(QLatin1String("sha256"));
    // Surrounding space is trimmed and the text lower-cased, so an upper-case digest still matches
    // the lower-case hex computed for the file.
    const QString digest = object.value(QLatin1String("sha256")).toString().trimmed().toLower();
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{64}")));
    // The anchored pattern accepts exactly 64 hex digits. Anything else leaves sha256 empty while
    // hasSha256 stays true.
    if (hex.match(digest).hasMatch()) {
        manifest.sha256 = digest.toLatin1();
    }
    const QJsonValue size = object.value(QLatin1String("size"));
    // JSON numbers arrive as doubles: a fraction is truncated, and a negative value or one that is
    // not a number leaves size at -1.
    if (size.isDouble() && size.toDouble() >= 0) {
        manifest.size = static_cast<qint64>(size.toDouble());
    }
    *out = manifest;
    return true;
}

bool UpgradeManifestJson::isNewer(const QString &candidate, const QString &running)
{
    // An empty or blank candidate is never newer, whatever the running version.
    if (candidate.trimmed().isEmpty()) {
        return false;
    }
    return compareVersions(candidate, running) > 0;
}

bool UpgradeManifestJson::systemSatisfies(const QString &system, const QString &required)
{
    if (system.isEmpty() || required.isEmpty()) {
        return true;
    }
    // Equal versions satisfy the requirement: "10" against "10.0" compares as 0, so the result is
    // true.
    return compareVersions(system, required) >= 0;
}
