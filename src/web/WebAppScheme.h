#pragma once

// The application's own web pages (home content, search, discover, user, help, playlists, suggestions, history,
// products and the preview player) ship inside the program as Qt resources (web/web.qrc) and are served on the
// program's own scheme, EditionSettings::bundledPagesOrigin() ("korvane://app"), by a scheme handler in the
// browser profile. No server runs and no outside host is asked.
//
// The scheme must be registered before the application object exists: start-up and the test environment call
// registerBeforeApplication() first thing. installOn() gives a browser context the handler; the page bridge does it
// when it is made, so every view of the context can load the pages.

#include <QString>

class QCefContext;
class QUrl;
class QCefSchemeHandler;

namespace WebAppScheme
{

void registerBeforeApplication();

// Installs the handler of the bundled pages on the context (once per context).
void installOn(QCefContext *context);

// A handler serving the bundled pages: the web-application directory of the URL table and "/" hold the pages,
// "/player" the preview player, "/fonts" the interface fonts; anything else gets the bundled "page not found".
QCefSchemeHandler *newHandler();

// True when the URL is on the origin (scheme, host and port) of `origin`; false for an empty origin.
bool isOnOrigin(const QUrl &url, const QString &origin);

} // namespace WebAppScheme
