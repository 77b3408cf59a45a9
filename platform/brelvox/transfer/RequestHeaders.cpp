/*
 * Keeps one process-wide table from URL to the header lines to fetch it with, guarded by a single
 * mutex and capped at kMaxEntries URLs. The order deque holds each URL once, from when it was
 * first remembered, and the oldest is evicted first; remembering a URL again replaces its headers
 * without moving it in that order.
 */
#include "transfer/RequestHeaders.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace brelvox
{

namespace
{

constexpr size_t kMaxEntries = 2048;

struct Table {
    std::mutex mutex;
    std::unordered_map<std::string, std::vector<std::string>> headers;
    std::deque<std::string> order;
};

Table &table()
{
    static Table *instance = new Table();
    return *instance;
}

} // namespace

void rememberRequestHeaders(const std::string &url, const std::vector<std::string> &headers)
{
    Table &t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (t.headers.count(url) == 0) {
        t.order.push_back(url);
    }
    t.headers[url] = headers;
    while (t.order.size() > kMaxEntries) {
        t.headers.erase(t.order.front());
        t.order.pop_front();
    }
}

std::vector<std::string> requestHeadersFor(const std::string &url)
{
    Table &t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto found = t.headers.find(url);
    return found != t.headers.end() ? found->second : std::vector<std::string>();
}

} // namespace brelvox
