#pragma once

// Serves pages that ship inside the program (Qt resources) on a URL scheme of the program's own, so they load with
// no server and no outside host. The scheme is registered once per process, before the application object exists
// (registerScheme); the handler is installed on the browser profile by the context (QCefContext::
// installSchemeHandler). Each mount maps a URL path prefix to a resource folder; a path that names no file gets the
// handler's not-found page, so a view never shows a browser error for a page of this scheme.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QWebEngineUrlSchemeHandler>

class QCefSchemeHandler final : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QCefSchemeHandler)

public:
    // Registers `name` as a secure, CORS-enabled scheme with hosts ("name://host/path", its own origin per host).
    // Must run before the application object is made; a second call for the same name does nothing.
    static void registerScheme(const QByteArray &name);
    static bool isRegistered(const QByteArray &name);

    explicit QCefSchemeHandler(QObject *parent = nullptr);

    // Serves the files under `resourceFolder` (":/web/app") for URL paths that begin with `pathPrefix` ("/pages").
    // Longer prefixes win; an empty or "/" prefix takes every path.
    void addMount(const QString &pathPrefix, const QString &resourceFolder);
    // The resource shown for a path that names no file (served with the not-found text of its own).
    void setNotFoundPage(const QString &resourcePath);

    // The resource file that serves a URL path, or an empty text when none does. A folder path serves its
    // index.html; "." and ".." segments never leave the mount's folder.
    QString resourceFor(const QString &urlPath) const;
    static QByteArray mimeTypeFor(const QString &fileName);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    QList<QPair<QString, QString>> m_mounts;
    QString m_notFoundPage;
};
