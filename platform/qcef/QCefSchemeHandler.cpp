/*
 * Answers requests on the program's own scheme from files in Qt resources. registerScheme declares
 * the scheme to the engine before the application object exists. addMount builds a list of
 * prefix-to-folder pairs, kept sorted with the longest prefix first. requestStarted takes each GET
 * job and asks resourceFor for the first mount whose prefix matches and whose folder holds the
 * file, then replies with the file's bytes and a type from mimeTypeFor. A page path that finds no
 * file falls back to the not-found page; any other missing file fails the job.
 */
#include "qcef/QCefSchemeHandler.h"

#include "qcef/QCefLogging.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <algorithm>

namespace
{
// Strips every trailing slash but never empties the text: "/pages//" becomes "/pages", and "/"
// stays "/".
QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    return path;
}
} // namespace

void QCefSchemeHandler::registerScheme(const QByteArray &name)
{
    // An empty name, or one the engine already knows, is skipped, so repeated calls do nothing.
    if (name.isEmpty() || isRegistered(name)) {
        return;
    }
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool QCefSchemeHandler::isRegistered(const QByteArray &name)
{
    // Looking up an unknown name yields a scheme whose name differs from `name`, so only a
    // registered name compares equal.
    return QWebEngineUrlScheme::schemeByName(name).name() == name;
}

QCefSchemeHandler::QCefSchemeHandler(QObject *parent)
    : QWebEngineUrlSchemeHandler(parent)
{
}

void QCefSchemeHandler::addMount(const QString &pathPrefix, const QString &resourceFolder)
{
    // The prefix is made absolute and normalised: "pages/" and "/pages/" both become "/pages".
    QString prefix = withoutTrailingSlash(QDir::cleanPath(QLatin1Char('/') + pathPrefix));
    // A root prefix is kept as empty text, which resourceFor treats as matching every path.
    if (prefix == QLatin1String("/")) {
        prefix.clear();
    }
    // The folder loses its trailing slash because resourceFor appends a rest that starts with one.
    m_mounts.append({prefix, withoutTrailingSlash(resourceFolder)});
    // Longest prefix first, so "/pages/docs" is tried before "/pages"; the stable sort keeps
    // mounts of equal length in the order they were added.
    std::stable_sort(
        m_mounts.begin(), m_mounts.end(), [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
}

void QCefSchemeHandler::setNotFoundPage(const QString &resourcePath)
{
    m_notFoundPage = resourcePath;
}

QString QCefSchemeHandler::resourceFor(const QString &urlPath) const
{
    // Resolved before the mount is chosen, so "/pages/../secret" is looked up as "/secret".
    const QString path = QDir::cleanPath(QLatin1Char('/') + urlPath);
    for (const auto &mount : m_mounts) {
        const QString &prefix = mount.first;
        // A prefix matches only the whole path or up to a slash, so "/pages" takes "/pages" and
        // "/pages/a" but not "/pagesX".
        if (!prefix.isEmpty() && path != prefix && !path.startsWith(prefix + QLatin1Char('/'))) {
            continue;
        }
        // With mount ("/pages", ":/web/app"), "/pages/a/b.html" leaves "/a/b.html" and maps to
        // ":/web/app/a/b.html"; "/pages" itself leaves nothing and maps to ":/web/app/".
        const QString rest = path.mid(prefix.size());
        QString file = mount.second + (rest.isEmpty() ? QStringLiteral("/") : rest);
        QFileInfo info(file);
        // A folder serves its index.html, so ":/web/app/" becomes ":/web/app/index.html".
        if (info.isDir()) {
            file = withoutTrailingSlash(file) + QStringLiteral("/index.html");
            info.setFile(file);
        }
        // When this mount has no such file, the loop goes on to the next, shorter prefix.
        if (info.isFile()) {
            return file;
        }
    }
    return QString();
}

QByteArray QCefSchemeHandler::mimeTypeFor(const QString &fileName)
{
    // Lower-casing makes "INDEX.HTML" text/html too; a suffix not listed here is sent as a plain
    // byte stream.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) {
        return QByteArrayLiteral("text/html");
    }
    if (suffix == QLatin1String("css")) {
        return QByteArrayLiteral("text/css");
    }
    if (suffix == QLatin1String("js")) {
        return QByteArrayLiteral("text/javascript");
    }
    if (suffix == QLatin1String("json")) {
        return QByteArrayLiteral("application/json");
    }
    if (suffix == QLatin1String("svg")) {
        return QByteArrayLiteral("image/svg+xml");
    }
    if (suffix == QLatin1String("png")) {
        return QByteArrayLiteral("image/png");
    }
    if (suffix == QLatin1String("ttf")) {
        return QByteArrayLiteral("font/ttf");
    }
    if (suffix == QLatin1String("woff") || suffix == QLatin1String("woff2")) {
        // Builds "font/woff" or "font/woff2" from the suffix itself.
        return QByteArrayLiteral("font/") + suffix.toLatin1();
    }
    return QByteArrayLiteral("application/octet-stream");
}

void QCefSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    // The pages are read-only files: anything but a plain read is refused.
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QUrl url = job->requestUrl();
    // Decoded, so that escapes such as "%20" match the names the files are stored under.
    const QString path = url.path(QUrl::FullyDecoded);
    QString file = resourceFor(path);
    if (file.isEmpty()) {
        qCInfo(lcQCef).noquote() << "bundled file not found:" << url.path();
        // A missing page shows the not-found page; a missing style sheet, script or font is simply missing.
        const QString suffix = QFileInfo(path).suffix().toLower();
        // A path with no suffix or an HTML suffix counts as a page.
        const bool page = suffix.isEmpty() || suffix == QLatin1String("html") || suffix == QLatin1String("htm");
        if (!page) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        file = m_notFoundPage;
    }
    QFile source(file);
    // Also catches an unset not-found page, which leaves `file` empty.
    if (file.isEmpty() || !source.open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The job owns the buffer and reads it after this returns.
    auto *buffer = new QBuffer(job);
    buffer->setData(source.readAll());
    job->reply(mimeTypeFor(file), buffer);
}
