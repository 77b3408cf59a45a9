#pragma once

// The update manifest the maker's web service publishes for this edition: the newest version, whether it is
// mandatory, its release notes and date, the lowest system version it runs on, and the SHA-256 digest and size of
// its package, which the package download checks before the package is handed to the installer.

#include <QByteArray>
#include <QString>

struct UpgradeManifestJson {
    bool forceUpdate = false;
    QString version;
    QString date;
    QString remark;
    bool hasOsVersion = false; // the manifest holds "osVersion" (an empty value means no limit)
    QString osVersion;
    bool hasSha256 = false; // the manifest holds "sha256" (whether or not it is a well-formed digest)
    QByteArray sha256; // lower-case hex of the package's SHA-256; empty when the manifest gives none or a bad one
    qint64 size = -1; // the package's size in bytes; -1 when the manifest gives none

    // Reads a manifest document; false (and `*out` unchanged) when the text is not a JSON object.
    static bool parse(const QByteArray &text, UpgradeManifestJson *out);

    // True when `candidate` is a later version than `running`: both are decimal components joined by ".", compared
    // from the left as numbers; a missing component counts as 0 and a component that is no number counts as 0.
    static bool isNewer(const QString &candidate, const QString &running);
    // True when the system version `system` is at least `required`; an empty text on either side sets no limit.
    static bool systemSatisfies(const QString &system, const QString &required);
};
