#include "web/WebFunctions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace
{
Q_LOGGING_CATEGORY(lcWebFunctions, "app.web")

// The value as a JSON string literal, quotes included, so no text can break out of the script.
QString jsString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}
} // namespace

bool WebFunctions::s_searchPageReady = false;

void WebFunctions::setDownloadDefaultQuality(int quality)
{
    runOnSearchPage(QStringLiteral("window.downloadDefaultQuality(%1);").arg(jsString(QString::number(quality))));
}

void WebFunctions::setDownloadSubtitlesLanguage(QString language)
{
    runOnSearchPage(QStringLiteral("window.downloadSubtitles(%1);").arg(jsString(language)));
}

void WebFunctions::runOnSearchPage(const QString &script)
{
    if (!s_searchPageReady) {
        qCDebug(lcWebFunctions) << "search page not ready, dropped" << script.section(QLatin1Char('('), 0, 0);
        return;
    }
    qCDebug(lcWebFunctions) << "search page script" << script.section(QLatin1Char('('), 0, 0);
}
