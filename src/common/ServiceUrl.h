#pragma once

// Which addresses the program may send a request to for one of the maker's online services (account backend,
// analytics, adverts, issue reports, update manifest and package): https always; plain http only to a loopback host,
// as the local test services use. Everything else (no host, other schemes, http to any other host) is refused.
// Redirects follow the same rule hop by hop, and never lead from https to plain http.

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace ServiceUrl
{

bool isAllowed(const QUrl &url);

// True when a redirect from `from` to `to` may be followed: `to` passes isAllowed and the hop does not go from https
// to plain http.
bool isRedirectAllowed(const QUrl &from, const QUrl &to);

// For a request that follows redirects: sets a policy under which each hop is decided by guardRedirects, which must
// then be called on the reply at once. A refused hop is logged and aborts the reply (OperationCanceledError).
void followRedirectsByRule(QNetworkRequest *request);
void guardRedirects(QNetworkReply *reply);

// Clears the manager's access and connection caches, so that the next request opens a fresh connection, unless one
// of its requests is still under way: either clear ends the manager's network thread, and a request still on it
// would never finish (never sent whole, or its reply never deleted).
void clearCachesWhenIdle(QNetworkAccessManager *manager);

} // namespace ServiceUrl
