#pragma once

// Options every transfer of the engine sets on a libcurl handle: http and https only (also after redirects),
// TLS verification on, the proxy the application set (or none: the environment's proxy variables are ignored) with
// the hosts the user exempted from it (no_proxy).
// Also the rule a redirect must pass before libcurl follows it, and the rule every connection passes at its socket
// (ConnectionRule).

#include <curl/curl.h>
#include <sys/socket.h>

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

// Why a request of a task that began elsewhere is refused when it leads to this machine.
extern const char kToThisMachine[];

// Whether the host of `url` names this machine as written: a loopback or unspecified address (in any form libcurl
// reads as one), "localhost" and its subdomains; a name that only resolves here does not count, nor does a form
// libcurl would first have to convert.
bool urlNamesThisMachine(const std::string &url);
// Whether a task whose first address is `url` began on this machine: the host names this machine
// (urlNamesThisMachine()) or is the machine's own host name whose every address here is one of this machine's (it
// resolves to 127.0.1.1). Looks the name up: never on the GUI thread.
bool taskBeginsOnThisMachine(const std::string &url);
// Whether the host of `url` is a name that resolves here to at least one loopback or unspecified address; `address`
// receives the first such address. False for an address written as one and for a name that does not resolve.
bool urlResolvesToThisMachine(const std::string &url, std::string *address = nullptr);
// Whether `url` may lead to this machine in any way that can be told without resolving a name: as
// urlNamesThisMachine(), or once libcurl has decoded and converted its host (fullwidth letters, circled digits,
// ideographic full stops, percent-encoded forms of them).
bool urlMayNameThisMachine(const std::string &url);
// A loopback address (127.0.0.0/8, ::1, IPv4-mapped loopback) or an unspecified one (0.0.0.0/8, ::, the IPv4-mapped
// and IPv4-compatible forms): an address on which a connection reaches this machine's own services.
bool isThisMachineAddress(const sockaddr *address, socklen_t length);

// The network rule at the socket. A task that began elsewhere never connects to one of this machine's loopback or
// unspecified addresses, whatever name, redirect or document led there: every socket of a handle is checked on the
// address it is about to connect to, before it connects. A name with several addresses goes on with the next one.
// Through a proxy, libcurl connects to the proxy, which the user chose: a socket to the proxy's own address and port
// passes, any other (to a host the user exempted from the proxy, which goes direct) is checked as above. What the
// proxy is asked for is checked here first (admits()): a name that resolves here to this machine is refused. A proxy
// on another computer resolves names by itself, and what it reaches there is its own business.
class ConnectionRule
{
public:
    explicit ConnectionRule(bool taskFromThisMachine = false)
        : m_fromThisMachine(taskFromThisMachine)
    {
    }
    static ConnectionRule forTask(const std::string &firstUrl)
    {
        return ConnectionRule(taskBeginsOnThisMachine(firstUrl));
    }

    bool taskFromThisMachine() const { return m_fromThisMachine; }
    // Whether a request to `url` may start at all (for a task that began elsewhere, a url that names this machine may
    // not); the socket check follows when it connects.
    bool allows(const std::string &url) const { return m_fromThisMachine || !urlMayNameThisMachine(url); }
    // Sets the handle's socket callback for a transfer through `proxy` (the server text as applyProxy() takes it;
    // empty for a direct one); the rule must stay where it is while the handle is in use. Clears an earlier refusal.
    void apply(CURL *easy, const std::string &proxy = std::string());
    // allows(), and through a proxy, for a task that began elsewhere, the host of `url` does not resolve here to this
    // machine. Call it after apply() for every address the handle is about to ask for (the first and each redirect);
    // a refusal is kept (refused()).
    bool admits(const std::string &url);
    // A connection or request the rule refused since apply(): its address ("127.0.0.1:8080", "name (127.0.0.1)");
    // empty when none was.
    const std::string &refusedAddress() const { return m_refused; }
    bool refused() const { return !m_refused.empty(); }
    // Whether a transfer that ended with `code` ended because the rule refused it.
    bool refusedWith(CURLcode code) const { return refused() && code == CURLE_COULDNT_CONNECT; }

private:
    static curl_socket_t openSocket(void *rule, curlsocktype purpose, curl_sockaddr *address);
    bool isProxyAddress(const sockaddr *address, socklen_t length) const;

    bool m_fromThisMachine;
    std::string m_proxy;
    // The proxy's addresses and port, resolved by apply().
    std::vector<std::string> m_proxyAddresses;
    unsigned m_proxyPort = 0;
    // A request admits() refused: every socket of the handle is refused too.
    bool m_blocked = false;
    std::string m_refused;
};

} // namespace brelvox
