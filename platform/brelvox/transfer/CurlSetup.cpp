#include "transfer/CurlSetup.h"

#include "core/Engine.h"

#include <QString>
#include <QUrl>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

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
    std::string host; // empty for an address without one (file:)
    std::string url;
};

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool parse(CURLU *handle, Address *out)
{
    char *scheme = nullptr;
    char *host = nullptr;
    char *url = nullptr;
    const bool ok = curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK
        && curl_url_get(handle, CURLUPART_URL, &url, 0) == CURLUE_OK;
    if (ok) {
        out->scheme = lowered(scheme);
        out->url = url;
        out->host = curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK ? lowered(host) : std::string();
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(url);
    return ok;
}

// The scheme a text starts with ("data" of "data:text/plain,x"), lower case; empty when it names none.
std::string schemeOf(const std::string &text)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return std::string();
    }
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return std::string();
        }
    }
    return lowered(text.substr(0, colon));
}

// Whether a host names this machine: the loopback networks, the unspecified address (a connection to it reaches
// this machine too), and the names that libcurl answers with loopback itself without asking any resolver.
bool isLoopbackHost(std::string host)
{
    if (!host.empty() && host.back() == '.') {
        host.pop_back();
    }
    host = lowered(host);
    const std::string name = "localhost";
    if (host == name
        || (host.size() > name.size()
            && host.compare(host.size() - name.size() - 1, std::string::npos, "." + name) == 0)) {
        return true;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    unsigned char bytes[16] = {};
    if (inet_pton(AF_INET, host.c_str(), bytes) == 1) {
        return bytes[0] == 127 || bytes[0] == 0;
    }
    if (inet_pton(AF_INET6, host.c_str(), bytes) == 1) {
        static const unsigned char zeros[16] = {};
        static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        if (std::memcmp(bytes, mapped, sizeof(mapped)) == 0) {
            return bytes[12] == 127 || bytes[12] == 0;
        }
        // ::1, and :: itself
        return std::memcmp(bytes, zeros, 15) == 0 && (bytes[15] == 1 || bytes[15] == 0);
    }
    return false;
}

// The host libcurl connects to for `host` as the URL parser gave it (percent-encoding already decoded): a host with
// bytes outside ASCII is converted by IDNA first (fullwidth letters and circled digits become ASCII, ideographic full
// stops dots), and an address in a numeric form (one number, hex) is read as the address it names.
std::string convertedHost(const std::string &host)
{
    std::string converted = host;
    const bool ascii =
        std::all_of(host.begin(), host.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        const QString text = QString::fromUtf8(host.data(), int(host.size()));
        QByteArray ace = QUrl::toAce(text);
        if (ace.isEmpty()) {
            // Not a valid international name; the compatibility forms are what a converter would make of it.
            QString mapped = text.normalized(QString::NormalizationForm_KC).toLower();
            for (const QChar stop : {QChar(0x3002), QChar(0xFF0E), QChar(0xFF61)}) {
                mapped.replace(stop, QLatin1Char('.'));
            }
            ace = mapped.toUtf8();
        }
        converted = ace.toStdString();
    }
    CURLU *handle = curl_url();
    char *read = nullptr;
    if (handle && curl_url_set(handle, CURLUPART_URL, ("http://" + converted + "/").c_str(), 0) == CURLUE_OK
        && curl_url_get(handle, CURLUPART_HOST, &read, 0) == CURLUE_OK && read) {
        converted = read;
    }
    curl_free(read);
    curl_url_cleanup(handle);
    return lowered(converted);
}

// isLoopbackHost() of the host as written and of the host libcurl makes of it; a numeric form that the system's
// address reader takes (inet_aton) counts too.
bool mayBeLoopbackHost(const std::string &host)
{
    if (isLoopbackHost(host)) {
        return true;
    }
    const std::string converted = convertedHost(host);
    in_addr address{};
    if (inet_aton(converted.c_str(), &address) != 0) {
        const unsigned char first = static_cast<unsigned char>(ntohl(address.s_addr) >> 24);
        return first == 127 || first == 0;
    }
    return isLoopbackHost(converted);
}

// The host of an absolute address, as libcurl's URL parser reads it; false when it reads none.
bool hostOf(const std::string &url, std::string *host)
{
    CURLU *handle = curl_url();
    char *read = nullptr;
    const bool ok = handle
        && curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) == CURLUE_OK
        && curl_url_get(handle, CURLUPART_HOST, &read, 0) == CURLUE_OK && read;
    if (ok) {
        *host = read;
    }
    curl_free(read);
    curl_url_cleanup(handle);
    return ok;
}

// The addresses a name resolves to here, as text; empty when it does not resolve.
std::vector<std::string> addressesOf(std::string host, std::vector<bool> *thisMachine = nullptr)
{
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    std::vector<std::string> found;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) {
        return found;
    }
    for (const addrinfo *entry = list; entry; entry = entry->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void *bytes = nullptr;
        if (entry->ai_family == AF_INET) {
            bytes = &reinterpret_cast<const sockaddr_in *>(entry->ai_addr)->sin_addr;
        } else if (entry->ai_family == AF_INET6) {
            bytes = &reinterpret_cast<const sockaddr_in6 *>(entry->ai_addr)->sin6_addr;
        }
        if (bytes && inet_ntop(entry->ai_family, bytes, text, sizeof(text))) {
            found.emplace_back(text);
            if (thisMachine) {
                thisMachine->push_back(isThisMachineAddress(entry->ai_addr, entry->ai_addrlen));
            }
        }
    }
    freeaddrinfo(list);
    return found;
}

// The name libcurl resolves for the host of `url` (converted as it converts it); false when the host is an address
// written as one (urlMayNameThisMachine() judges it, and nothing is looked up) or there is none.
bool nameOf(const std::string &url, std::string *name)
{
    std::string host;
    if (!hostOf(url, &host)) {
        return false;
    }
    std::string literal = convertedHost(host);
    if (literal.size() > 2 && literal.front() == '[' && literal.back() == ']') {
        literal = literal.substr(1, literal.size() - 2);
    }
    in6_addr bytes{};
    if (literal.empty() || inet_pton(AF_INET, literal.c_str(), &bytes) == 1
        || inet_pton(AF_INET6, literal.c_str(), &bytes) == 1) {
        return false;
    }
    *name = literal;
    return true;
}

// Whether `name` resolves here to at least one loopback or unspecified address; `address` receives the first.
bool resolvesToThisMachine(const std::string &name, std::string *address)
{
    std::vector<bool> thisMachine;
    const std::vector<std::string> found = addressesOf(name, &thisMachine);
    for (size_t i = 0; i < found.size(); ++i) {
        if (thisMachine[i]) {
            if (address) {
                *address = found[i];
            }
            return true;
        }
    }
    return false;
}

} // namespace

// resolvesToThisMachine() at most once a minute per name for one task, the answer kept whether the name resolved or
// not: a resolver that never answers holds the first request for a host, and the requests for it that come
// meanwhile wait for that same answer rather than asking again. Another task asks anew.
class NameAnswers
{
public:
    bool lookUp(const std::string &name, std::string *address)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        for (;;) {
            const auto found = m_answers.find(name);
            if (found == m_answers.end()) {
                break;
            }
            if (found->second.pending) {
                m_answered.wait(lock);
                continue;
            }
            if (Clock::now() - found->second.at < kKept) {
                if (found->second.here && address) {
                    *address = found->second.address;
                }
                return found->second.here;
            }
            m_answers.erase(found);
            break;
        }
        if (m_answers.size() >= kMaxNames) {
            forgetOld();
        }
        m_answers[name] = Answer();
        lock.unlock();

        Answer answer;
        answer.pending = false;
        answer.here = resolvesToThisMachine(name, &answer.address);
        answer.at = Clock::now();
        lock.lock();
        m_answers[name] = answer;
        m_answered.notify_all();
        if (answer.here && address) {
            *address = answer.address;
        }
        return answer.here;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kKept{60};
    static constexpr size_t kMaxNames = 4096;

    struct Answer {
        bool pending = true;
        bool here = false;
        std::string address;
        Clock::time_point at;
    };

    // Drops the answers older than a minute, and all answers when that leaves too many (what is pending stays).
    void forgetOld()
    {
        const Clock::time_point now = Clock::now();
        for (const bool all : {false, true}) {
            for (auto it = m_answers.begin(); it != m_answers.end();) {
                it = !it->second.pending && (all || now - it->second.at >= kKept) ? m_answers.erase(it) : std::next(it);
            }
            if (m_answers.size() < kMaxNames) {
                return;
            }
        }
    }

    std::mutex m_lock;
    std::condition_variable m_answered;
    std::unordered_map<std::string, Answer> m_answers;
};

std::shared_ptr<NameAnswers> newNameAnswers()
{
    return std::make_shared<NameAnswers>();
}

namespace
{

// Whether `host` is this machine's own host name (in any case, with or without a final dot).
bool isOwnHostName(const std::string &host)
{
    char own[256] = {};
    if (gethostname(own, sizeof(own) - 1) != 0 || !*own) {
        return false;
    }
    std::string name = lowered(host);
    if (!name.empty() && name.back() == '.') {
        name.pop_back();
    }
    return name == lowered(own);
}

// Whether a proxy at `host` (as libcurl reads the proxy text), whose addresses here are this machine's as
// `thisMachine` says, runs on this machine: a loopback or unspecified address or "localhost" as written, the
// machine's own host name, or a name with an address of this machine.
bool proxyOnThisMachine(const std::string &host, const std::vector<bool> &thisMachine)
{
    return isLoopbackHost(host) || std::any_of(thisMachine.begin(), thisMachine.end(), [](bool here) { return here; })
        || isOwnHostName(host);
}

// The address of a socket address as text, and its port.
std::string addressText(const sockaddr *address, unsigned *port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
        const auto *inet = reinterpret_cast<const sockaddr_in *>(address);
        inet_ntop(AF_INET, &inet->sin_addr, text, sizeof(text));
        *port = ntohs(inet->sin_port);
    } else if (address->sa_family == AF_INET6) {
        const auto *inet6 = reinterpret_cast<const sockaddr_in6 *>(address);
        inet_ntop(AF_INET6, &inet6->sin6_addr, text, sizeof(text));
        *port = ntohs(inet6->sin6_port);
    }
    return text;
}

} // namespace

const char kToThisMachine[] = "from another machine to this one";

bool urlNamesThisMachine(const std::string &url)
{
    std::string host;
    return hostOf(url, &host) && isLoopbackHost(host);
}

bool taskBeginsOnThisMachine(const std::string &url)
{
    std::string host;
    if (!hostOf(url, &host)) {
        return false;
    }
    if (isLoopbackHost(host)) {
        return true;
    }
    // The machine's own host name, when it leads here alone. Any other name that resolves here now (a page's name
    // whose address changed since the page was read) does not count.
    if (!isOwnHostName(host)) {
        return false;
    }
    std::vector<bool> thisMachine;
    addressesOf(convertedHost(host), &thisMachine);
    return !thisMachine.empty() && std::all_of(thisMachine.begin(), thisMachine.end(), [](bool here) { return here; });
}

bool urlMayNameThisMachine(const std::string &url)
{
    std::string host;
    return hostOf(url, &host) && mayBeLoopbackHost(host);
}

bool isThisMachineAddress(const sockaddr *address, socklen_t length)
{
    if (address->sa_family == AF_INET && length >= socklen_t(sizeof(sockaddr_in))) {
        const auto *inet = reinterpret_cast<const sockaddr_in *>(address);
        const unsigned char first = static_cast<unsigned char>(ntohl(inet->sin_addr.s_addr) >> 24);
        return first == 127 || first == 0;
    }
    if (address->sa_family == AF_INET6 && length >= socklen_t(sizeof(sockaddr_in6))) {
        const unsigned char *bytes = reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr.s6_addr;
        static const unsigned char zeros[12] = {};
        static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        // ::1 and ::, the IPv4-compatible forms (::127.0.0.1) and the IPv4-mapped ones (::ffff:127.0.0.1).
        if (std::memcmp(bytes, zeros, sizeof(zeros)) == 0) {
            return true;
        }
        if (std::memcmp(bytes, mapped, sizeof(mapped)) == 0) {
            return bytes[12] == 127 || bytes[12] == 0;
        }
        return false;
    }
    // Any other family (a local socket) is this machine too; libcurl opens none for http.
    return address->sa_family != AF_INET && address->sa_family != AF_INET6;
}

void ConnectionRule::apply(CURL *easy, const std::string &proxy)
{
    m_refused.clear();
    m_blocked = false;
    if (proxy != m_proxy || (!proxy.empty() && m_proxyAddresses.empty())) {
        m_proxy = proxy;
        m_proxyAddresses.clear();
        m_proxyPort = 0;
        m_lookup = NameLookup::None;
        if (!proxy.empty() && !m_fromThisMachine) {
            m_lookup = readProxy(proxy, &m_proxyAddresses, &m_proxyPort);
        }
    }
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &ConnectionRule::openSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
}

NameLookup ConnectionRule::readProxy(const std::string &proxy, std::vector<std::string> *addresses, unsigned *port)
{
    // libcurl's reading of the proxy text: a missing scheme is an HTTP proxy, a missing port its 1080.
    // The host is read from the handle: a socks5h:// proxy is no address libcurl would fetch (hostOf()).
    NameLookup lookup = NameLookup::None;
    CURLU *handle = curl_url();
    char *scheme = nullptr;
    char *host = nullptr;
    char *portText = nullptr;
    const std::string url = proxy.find("://") == std::string::npos ? "http://" + proxy : proxy;
    if (handle && curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK
        && curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme
        && curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        *port = curl_url_get(handle, CURLUPART_PORT, &portText, 0) == CURLUE_OK && portText
            ? unsigned(std::strtoul(portText, nullptr, 10))
            : (url.compare(0, 8, "https://") == 0 ? 443u : 1080u);
        std::vector<bool> thisMachine;
        *addresses = addressesOf(host, &thisMachine);
        const std::string kind = lowered(scheme);
        if (kind == "socks5h" || kind == "socks4a") {
            // The proxy resolves what it is asked for, wherever it runs.
            lookup = NameLookup::None;
        } else if (kind == "socks5" || kind == "socks4") {
            // libcurl resolves the name here and hands the proxy its address.
            lookup = NameLookup::EachRequest;
        } else if (proxyOnThisMachine(host, thisMachine)) {
            // An http or https proxy here resolves with this machine's resolver.
            lookup = NameLookup::Shared;
        }
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(portText);
    curl_url_cleanup(handle);
    return lookup;
}

bool ConnectionRule::admits(const std::string &url)
{
    if (m_fromThisMachine) {
        return true;
    }
    std::string host;
    std::string address;
    if (!allows(url)) {
        m_refused = hostOf(url, &host) ? host : std::string("an address of this machine");
    } else if (resolvesWith(m_lookup, *m_answers, url, &address)) {
        // The proxy would resolve the name where this machine's own services answer it.
        hostOf(url, &host);
        m_refused = host + " (" + address + ')';
    } else {
        return true;
    }
    m_blocked = true;
    return false;
}

bool ConnectionRule::resolvesWith(NameLookup lookup, NameAnswers &answers, const std::string &url, std::string *address)
{
    std::string name;
    if (lookup == NameLookup::None || !nameOf(url, &name)) {
        return false;
    }
    return lookup == NameLookup::Shared ? answers.lookUp(name, address) : resolvesToThisMachine(name, address);
}

bool nameLeadsToThisMachine(
    const std::string &proxy, const std::string &url, const std::shared_ptr<NameAnswers> &answers, std::string *address)
{
    const std::shared_ptr<NameAnswers> own = answers ? answers : newNameAnswers();
    if (proxy.empty()) {
        // Direct, libcurl resolves the name here.
        return ConnectionRule::resolvesWith(NameLookup::EachRequest, *own, url, address);
    }
    std::vector<std::string> addresses;
    unsigned port = 0;
    return ConnectionRule::resolvesWith(ConnectionRule::readProxy(proxy, &addresses, &port), *own, url, address);
}

bool ConnectionRule::isProxyAddress(const sockaddr *address, socklen_t) const
{
    unsigned port = 0;
    const std::string text = addressText(address, &port);
    return !text.empty() && port == m_proxyPort
        && std::find(m_proxyAddresses.begin(), m_proxyAddresses.end(), text) != m_proxyAddresses.end();
}

curl_socket_t ConnectionRule::openSocket(void *data, curlsocktype, curl_sockaddr *address)
{
    auto *rule = static_cast<ConnectionRule *>(data);
    const sockaddr *target = &address->addr;
    const bool refuse = rule->m_blocked
        || (!rule->m_fromThisMachine && isThisMachineAddress(target, address->addrlen)
            && !(!rule->m_proxy.empty() && rule->isProxyAddress(target, address->addrlen)));
    if (refuse) {
        unsigned port = 0;
        const std::string text = addressText(target, &port);
        if (rule->m_blocked && !rule->m_refused.empty()) {
            // Already says what was refused.
        } else if (address->family == AF_INET) {
            rule->m_refused = text + ':' + std::to_string(port);
        } else if (address->family == AF_INET6) {
            rule->m_refused = '[' + text + "]:" + std::to_string(port);
        } else {
            rule->m_refused = "a local socket";
        }
        return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

bool redirectAllowed(CURL *easy, const std::string &location, std::string *target, std::string *reason)
{
    char *current = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
    return redirectAllowedFrom(current ? current : "", location, target, reason);
}

bool redirectAllowedFrom(const std::string &from, const std::string &location, std::string *target, std::string *reason)
{
    CURLU *handle = curl_url();
    Address source;
    Address destination;
    const bool fromParsed =
        handle && curl_url_set(handle, CURLUPART_URL, from.c_str(), 0) == CURLUE_OK && parse(handle, &source);
    // Set on the current address, a relative Location resolves against it. These are the flags libcurl reads a
    // Location with when it follows one (it sends a space as %20); any scheme is read, so that the log can name it.
    const bool toParsed = fromParsed
        && curl_url_set(
               handle, CURLUPART_URL, location.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE | CURLU_NON_SUPPORT_SCHEME)
            == CURLUE_OK
        && parse(handle, &destination);
    curl_url_cleanup(handle);
    *target = toParsed ? destination.url : location;
    const std::string scheme = toParsed ? destination.scheme : schemeOf(location);
    if (!fromParsed) {
        *reason = "the address it comes from is unknown";
        return false;
    }
    if (!scheme.empty() && scheme != "http" && scheme != "https") {
        *reason = "not an http or https address";
        return false;
    }
    if (!toParsed) {
        *reason = "not a valid address";
        return false;
    }
    if (scheme == "http" && source.scheme == "https") {
        *reason = "from https to plain http";
        return false;
    }
    const bool fromThisMachine = isLoopbackHost(source.host);
    // Read as libcurl reads it once it follows: a fullwidth "localhost" or circled digits name this machine too.
    const bool toThisMachine = mayBeLoopbackHost(destination.host);
    // A page elsewhere must not reach the services of the user's own machine through the engine, over https either.
    if (toThisMachine && !fromThisMachine) {
        *reason = kToThisMachine;
        return false;
    }
    if (scheme == "https" || toThisMachine || (source.scheme == "http" && !fromThisMachine)) {
        return true;
    }
    *reason = "plain http to another machine";
    return false;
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

void applyProxy(CURL *easy, const ProxySettings &proxy, const std::string &url)
{
    if (proxy.server.empty()) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        return;
    }
    const std::string &server = proxy.server;
    const bool hasScheme = server.find("://") != std::string::npos;
    const std::string address = hasScheme ? server : "http://" + server;
    curl_easy_setopt(easy, CURLOPT_PROXY, address.c_str());
    // The hosts the user exempted from the proxy go direct (where the socket rule sees them); only those.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, exemptionsFor(proxy.exempt, url).c_str());
    if (!proxy.credentials.empty()) {
        curl_easy_setopt(easy, CURLOPT_PROXYUSERPWD, proxy.credentials.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
}

std::string exemptionsFor(const std::string &exempt, const std::string &url)
{
    // The port the address asks for, given or its scheme's own; 0 when it cannot be read.
    unsigned long port = 0;
    CURLU *handle = curl_url();
    char *text = nullptr;
    if (handle && curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) == CURLUE_OK
        && curl_url_get(handle, CURLUPART_PORT, &text, CURLU_DEFAULT_PORT) == CURLUE_OK && text) {
        port = std::strtoul(text, nullptr, 10);
    }
    curl_free(text);
    curl_url_cleanup(handle);

    std::string list;
    size_t start = 0;
    while (start < exempt.size()) {
        // libcurl separates entries by commas and by white space.
        const size_t end = std::min(exempt.find_first_of(", \t", start), exempt.size());
        std::string entry = exempt.substr(start, end - start);
        start = end + 1;
        if (entry.empty()) {
            continue;
        }
        // An entry with a port: "host:port" (one colon, so no bare IPv6 address) or "[address]:port".
        const size_t colon = entry.rfind(':');
        const bool bracketed =
            entry.front() == '[' && colon != std::string::npos && colon > 0 && entry[colon - 1] == ']';
        const bool digits = colon != std::string::npos && colon + 1 < entry.size() && colon + 6 >= entry.size()
            && std::all_of(entry.begin() + long(colon) + 1, entry.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits && (bracketed || entry.find(':') == colon)) {
            if (std::strtoul(entry.c_str() + colon + 1, nullptr, 10) != port || port == 0) {
                continue;
            }
            // libcurl matches an IPv6 address written without its brackets.
            entry = bracketed ? entry.substr(1, colon - 2) : entry.substr(0, colon);
            if (entry.empty()) {
                continue;
            }
        }
        list += (list.empty() ? "" : ",") + entry;
    }
    return list;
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
