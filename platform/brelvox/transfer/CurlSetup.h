#pragma once

// Options every transfer of the engine sets on a libcurl handle: http and https only (also after redirects),
// TLS verification on, the proxy the application set (or none: the environment's proxy variables are ignored).
// Also the rule a redirect must pass before libcurl follows it.

#include <curl/curl.h>

#include <string>
#include <vector>

namespace brelvox
{

struct ProxySettings;

void applyCommonOptions(CURL *easy);
void applyProxy(CURL *easy, const ProxySettings &proxy);
// Appends "Name: value" lines to a header list; returns the new list head.
curl_slist *appendHeaders(curl_slist *list, const std::vector<std::string> &headers);
const char *defaultUserAgent();

// Whether the redirect from the handle's current address to `location` (absolute or relative, as the Location header
// gave it) may be followed: never from https to plain http; to this machine (a loopback address, the unspecified
// address, "localhost") only from this machine, over https too; plain http only to this machine, unless the hop
// before was already plain http to another host (a site's own link, which no service request starts with); never
// to any other scheme. The location is read as libcurl reads it when it follows (spaces and other bytes
// percent-encoded). `target` receives where it leads (resolved, or as given when it is no address) and `reason` why it
// is refused. Called from the header callback, before libcurl resolves any name.
bool redirectAllowed(CURL *easy, const std::string &location, std::string *target, std::string *reason);
// The same rule for a hop from the address `from`.
bool redirectAllowedFrom(
    const std::string &from, const std::string &location, std::string *target, std::string *reason);

} // namespace brelvox
