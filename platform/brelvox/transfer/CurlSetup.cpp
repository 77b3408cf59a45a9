#include "transfer/CurlSetup.h"

#include "core/Engine.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace brelvox
{

const char *defaultUserAgent()
{
    return "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36";
}

namespace
{

struct Address {
    std::string scheme;
    std::string host;
    std::string url;
};

bool parse(CURLU *handle, Address *out)
{
    char *scheme = nullptr;
    char *host = nullptr;
    char *url = nullptr;
    const bool ok = curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
        && curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK
        && curl_url_get(handle, CURLUPART_URL, &url, 0) == CURLUE_OK;
    if (ok) {
        out->scheme = scheme;
        out->host = host;
        out->url = url;
        std::transform(out->scheme.begin(), out->scheme.end(), out->scheme.begin(), [](unsigned char c) {
            return char(std::tolower(c));
        });
        std::transform(out->host.begin(), out->host.end(), out->host.begin(), [](unsigned char c) {
            return char(std::tolower(c));
        });
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(url);
    return ok;
}

bool isLoopbackHost(std::string host)
{
    if (host == "localhost") {
        return true;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    unsigned char bytes[16] = {};
    if (inet_pton(AF_INET, host.c_str(), bytes) == 1) {
        return bytes[0] == 127;
    }
    if (inet_pton(AF_INET6, host.c_str(), bytes) == 1) {
        static const unsigned char loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        return std::memcmp(bytes, loopback, sizeof(loopback)) == 0;
    }
    return false;
}

} // namespace

bool redirectAllowed(CURL *easy, const std::string &location, std::string *target)
{
    char *current = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
    CURLU *handle = curl_url();
    Address from;
    Address to;
    bool parsed = current && curl_url_set(handle, CURLUPART_URL, current, 0) == CURLUE_OK && parse(handle, &from);
    // Set on the current address, a relative Location resolves against it.
    parsed = parsed && curl_url_set(handle, CURLUPART_URL, location.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK
        && parse(handle, &to);
    curl_url_cleanup(handle);
    if (!parsed) {
        target->clear();
        return false;
    }
    *target = to.url;
    if (to.scheme == "https") {
        return true;
    }
    if (to.scheme != "http" || from.scheme == "https") {
        return false;
    }
    return isLoopbackHost(to.host) || (from.scheme == "http" && !isLoopbackHost(from.host));
}

void applyCommonOptions(CURL *easy)
{
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 20000L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, defaultUserAgent());
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
}

void applyProxy(CURL *easy, const ProxySettings &proxy)
{
    if (proxy.server.empty()) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        return;
    }
    const std::string &server = proxy.server;
    const bool hasScheme = server.find("://") != std::string::npos;
    const std::string address = hasScheme ? server : "http://" + server;
    curl_easy_setopt(easy, CURLOPT_PROXY, address.c_str());
    if (!proxy.credentials.empty()) {
        curl_easy_setopt(easy, CURLOPT_PROXYUSERPWD, proxy.credentials.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
}

curl_slist *appendHeaders(curl_slist *list, const std::vector<std::string> &headers)
{
    for (const std::string &header : headers) {
        if (header.find_first_of("\r\n") == std::string::npos) {
            list = curl_slist_append(list, header.c_str());
        }
    }
    return list;
}

} // namespace brelvox
