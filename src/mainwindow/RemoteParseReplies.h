#pragma once

// The engine's answers to parse requests made for a download (pasted links, batch items, re-parsed items): a
// good answer becomes the download of its waiting library item, a failed one an error on that item. Also the
// page-parse answer 429, which means the site wants the user in its own page: the site browser opens it.
//
// GUI thread only; the engine wrapper's signals arrive queued.

#include <QObject>
#include <QString>

#include <functional>

class RemoteParseReplies final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RemoteParseReplies)

public:
    explicit RemoteParseReplies(QObject *parent = nullptr);

    // The file id an answer's "param" carries: the leading decimal number (the request may have sent
    // "<id>#audiotrack:<name>"); 0 when there is none.
    static int fileIdOfParam(const QString &param);

    // Restarts the downloads that wait for a site login (the downloading page's work).
    void setReParseLogin(const std::function<void()> &reParseLogin) { m_reParseLogin = reParseLogin; }
    // Whether a site's stored cookies already hold a login; the browser's cookie registry by default.
    void setCookieCheck(const std::function<bool(const QString &url)> &check) { m_cookieCheck = check; }

public slots:
    void onRequestFromRemoteWwebServer(int callbackId, int httperror, const QString &response);
    void onParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page, int downloadIdx);

private:
    std::function<void()> m_reParseLogin;
    std::function<bool(const QString &url)> m_cookieCheck;
};
