#include "mainwindow/RemoteParseReplies.h"

#include "engine/DataManage.h"
#include "mainwindow/MainWindowLog.h"
#include "web/CefCookiesManage.h"
#include "widgets/Pages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

namespace
{
constexpr int kHttpOk = 200;
constexpr int kTooManyRequests = 429;
// An answer that is not a JSON object has no better code of its own; the item shows this one.
constexpr int kMalformedAnswer = 10001;
} // namespace

RemoteParseReplies::RemoteParseReplies(QObject *parent)
    : QObject(parent)
    , m_cookieCheck([](const QString &url) {
        QString cookies;
        return CefCookiesManage::Instance()->checkCookies(url, cookies);
    })
{
}

int RemoteParseReplies::fileIdOfParam(const QString &param)
{
    int digits = 0;
    while (digits < param.size() && param.at(digits).isDigit()) {
        ++digits;
    }
    bool ok = false;
    const int id = param.left(digits).toInt(&ok);
    return ok ? id : 0;
}

void RemoteParseReplies::onRequestFromRemoteWwebServer(int callbackId, int httperror, const QString &response)
{
    DataManage *hub = DataManage::Instance();
    if (httperror != kHttpOk) {
        hub->batchParseError(callbackId, response.toInt(), httperror);
        hub->removeParseItemInfo(callbackId);
        return;
    }

    // Marked failed before the call id is forgotten: an answer that is not an object must not leave its item
    // parsing for ever.
    QByteArray bytes = response.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes.truncate(nul);
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcMainWindow) << "a parse answer that is not a JSON object, call" << callbackId;
        hub->batchParseError(callbackId, 0, kMalformedAnswer);
        hub->removeParseItemInfo(callbackId);
        return;
    }
    hub->removeParseItemInfo(callbackId);

    const QJsonObject answer = document.object();
    // The answer holds the media links (with their signed queries): only its shape is logged.
    qCDebug(lcMainWindow) << "[Json]: ext" << answer.value(QStringLiteral("ext")).toString() << "param"
                          << answer.value(QStringLiteral("param")).toVariant().toString();

    QString sourceUrl;
    if (answer.value(QStringLiteral("ext")).toString().isEmpty()) {
        const QJsonValue paramValue = answer.value(QStringLiteral("param"));
        const int fileId = paramValue.isDouble() ? paramValue.toInt() : fileIdOfParam(paramValue.toString());
        const QJsonObject code =
            answer.value(QStringLiteral("downloadInfo")).toObject().value(QStringLiteral("code")).toObject();
        const QString err = code.value(QStringLiteral("error")).toVariant().toString();
        if (err == QLatin1String("10003") || err == QLatin1String("100032")) {
            hub->batchParseErrorByFileId(fileId, err.toInt(), code.value(QStringLiteral("redirect_url")).toString());
            sourceUrl = code.value(QStringLiteral("source_url")).toString();
        } else {
            hub->batchParseErrorByFileId(fileId, err.toInt());
        }
    }

    hub->download(answer, true);

    if (!sourceUrl.isEmpty() && m_cookieCheck && m_cookieCheck(sourceUrl) && m_reParseLogin) {
        m_reParseLogin();
    }
}

void RemoteParseReplies::onParseUtubedlUrl(
    int callbackId, int httpcode, const QString &response, int page, int downloadIdx)
{
    Q_UNUSED(callbackId)
    Q_UNUSED(page)
    Q_UNUSED(downloadIdx)
    if (httpcode != kTooManyRequests) {
        return;
    }
    // The text comes from the engine's answer: only a web page is opened in the site browser.
    const QUrl url(response.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcMainWindow) << "a 429 answer without a web address was not opened";
        return;
    }
    Pages::Instance()->browseUrl(url.toString(), false);
}
