/*
 * Loads the edition's three JSON files into the process-wide objects, stopping at the first file
 * that fails.
 */
#include "config/InitSkin.h"

#include "common/JsonHelpers.h"
#include "config/EditionSettings.h"

#include <QFile>

QJsonObject jsInfo;
QJsonObject colorInfo;
QJsonObject urlInfo;

namespace
{

// False when the file does not open, or when parse_json returns non-zero for the file's UTF-8
// text.
bool load_object(const QString &path, QJsonObject *object)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return parse_json(QString::fromUtf8(file.readAll()), object) == 0;
}

} // namespace

bool InitSkin()
{
    return InitSkinFrom(QStringLiteral(":/config"), EditionSettings::productKey());
}

bool InitSkinFrom(const QString &folder, const QString &productKey)
{
    // Cleared first, so a repeated load never keeps values from an earlier one.
    jsInfo = QJsonObject();
    colorInfo = QJsonObject();
    urlInfo = QJsonObject();
    const QString pattern = folder + QStringLiteral("/%1_%2.json");
    if (!load_object(pattern.arg(QStringLiteral("info"), productKey), &jsInfo)
        || !load_object(pattern.arg(QStringLiteral("color"), productKey), &colorInfo)
        || !load_object(pattern.arg(QStringLiteral("url"), productKey), &urlInfo)) {
        return false;
    }
    return true;
}
