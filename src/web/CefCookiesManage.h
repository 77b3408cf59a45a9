#pragma once

// The registry of site logins held by the embedded browser: tells the media engine wrapper which cookie text goes
// with a request for a site, keeps the engine's table of site-login pages, and carries the re-run of an operation
// after the user logged in to a site.

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class CefCookiesManage final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CefCookiesManage)

public:
    // What to run again after a site login; single bits, 0 for nothing.
    enum BrelvoxOperate {
        OperateNone = 0,
        OperateSearch = 1,
        OperateParseRow = 2,
        OperateParseUrl = 4,
        OperateParsePanel = 8,
        OperateReparseItem = 16,
    };
    Q_ENUM(BrelvoxOperate)

    // Created once, on the first call, without a parent; safe against concurrent first calls.
    static CefCookiesManage *Instance(QObject *parent = nullptr);

    // True when the cookies the browser holds for the URL's site include a login cookie of that site; `cookies`
    // then receives the site's whole cookie text ("name=value" pieces joined by ";"). False leaves `cookies` as
    // it was. `url` may be a page address or a bare domain. Safe from any thread.
    bool checkCookies(const QString &url, QString &cookies);

    // The site-login page the engine named for a site key; empty when it named none.
    QString siteLoginUrl(const QString &siteKey) const;

signals:
    void toBrelvoxOpearate(const QString &webUrl,
        const QString &cookies,
        CefCookiesManage::BrelvoxOperate op,
        const QString &param,
        int oldCallbackId);

public slots:
    // The engine's table of site-login pages: a JSON array of [site key, login page] pairs; other elements are
    // skipped.
    void onSitesLoginUrlInfo(const QString &json);

private:
    CefCookiesManage();

    static CefCookiesManage *s_instance;

    mutable QMutex m_loginUrlsLock;
    QMap<QString, QString> m_siteLoginUrls;
};
