#pragma once

// Which addresses the program may send a request to for one of the maker's online services (account backend,
// analytics, adverts, issue reports, update manifest and package): https always; plain http only to a loopback host,
// as the local test services use. Everything else (no host, other schemes, http to any other host) is refused.

class QUrl;

namespace ServiceUrl
{

bool isAllowed(const QUrl &url);

} // namespace ServiceUrl
