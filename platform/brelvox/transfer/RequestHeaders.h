#pragma once

// Headers a media URL must be fetched with (cookies, referer, user agent of the page it was found on). The parser
// remembers them when it hands out a URL; the download of that URL looks them up. The table keeps the most recent
// entries only.

#include <string>
#include <vector>

namespace brelvox
{

// headers: "Name: value" lines.
void rememberRequestHeaders(const std::string &url, const std::vector<std::string> &headers);
std::vector<std::string> requestHeadersFor(const std::string &url);

} // namespace brelvox
