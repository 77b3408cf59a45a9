/*
 * Registers the bundled-pages scheme, builds a handler that maps URL path prefixes to resource
 * folders, installs it on a context no more than once, and compares URLs by origin.
 */
#include "web/WebAppScheme.h"

#include "config/AppUrl.h"
#include "config/EditionSettings.h"
#include "qcef/QCefContext.h"
#include "qcef/QCefSchemeHandler.h"

#include <QUrl>

namespace WebAppScheme
{

void registerBeforeApplication()
{
    QCefSchemeHandler::registerScheme(EditionSettings::bundledPagesScheme());
}

QCefSchemeHandler *newHandler()
{
    auto *handler = new QCefSchemeHandler;
    // "/" and the URL table's web-application directory both serve the same resource folder.
    handler->addMount(QStringLiteral("/"), QStringLiteral(":/web/app"));
    const QString directory = AppUrl::Instance()->jsServerDirectory();
    // An empty directory adds no mount.
    if (!directory.isEmpty()) {
        handler->addMount(directory, QStringLiteral(":/web/app"));
    }
    handler->addMount(QStringLiteral("/player"), QStringLiteral(":/web/player"));
    handler->addMount(QStringLiteral("/fonts"), QStringLiteral(":/font"));
    handler->setNotFoundPage(QStringLiteral(":/web/app/common/notfound.html"));
    return handler;
}

void installOn(QCefContext *context)
{
    const QByteArray scheme = EditionSettings::bundledPagesScheme();
    // A null context is ignored, and an existing handler is kept.
    if (context && !context->hasSchemeHandler(scheme)) {
        context->installSchemeHandler(scheme, newHandler());
    }
}

bool isOnOrigin(const QUrl &url, const QString &origin)
{
    const QUrl base(origin);
    if (base.host().isEmpty() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = base.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
    return url.scheme().compare(scheme, Qt::CaseInsensitive) == 0
        && url.host().compare(base.host(), Qt::CaseInsensitive) == 0 && url.port(defaultPort) == base.port(defaultPort);
}

} // namespace WebAppScheme
