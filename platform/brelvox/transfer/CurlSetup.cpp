#include "transfer/CurlSetup.h"

#include "core/Engine.h"

namespace brelvox
{

const char *defaultUserAgent()
{
    return "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36";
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
