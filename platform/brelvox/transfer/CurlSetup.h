#pragma once

// Options every transfer of the engine sets on a libcurl handle: http and https only (also after redirects),
// TLS verification on, the proxy the application set (or none: the environment's proxy variables are ignored).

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

} // namespace brelvox
