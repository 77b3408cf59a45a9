#pragma once

// Options every transfer of the engine sets on a libcurl handle: http and https only (also after redirects),
// TLS verification on, the proxy the application set (or none: the environment's proxy variables are ignored) with
// the hosts the user exempted from it (no_proxy).
// Also the rule a redirect must pass before libcurl follows it, and the rule every connection passes at its socket
// (ConnectionRule).

#include <curl/curl.h>
#include <sys/socket.h>

#include <memory>
#include <string>
#include <vector>

namespace brelvox
{

struct ProxySettings;

void applyCommonOptions(CURL *easy);
// The proxy for a handle whose first address is `url`, with the hosts exempted from it for that address
// (exemptionsFor()).
void applyProxy(CURL *easy, const ProxySettings &proxy, const std::string &url);
// The exemptions of a no_proxy list as libcurl takes them for a handle whose first address is `url`: an entry with a
// port ("192.0.2.2:18801", "[2001:db8::2]:8080", "name:443"), which libcurl does not read, stands as its host alone
// where that is the address's port (given or the scheme's own) and is left out elsewhere; the other entries stay as
// written.
std::string exemptionsFor(const std::string &exempt, const std::string &url);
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
// Whether `url` may lead to this machine in any way that can be told without resolving a name: as
// urlNamesThisMachine(), or once libcurl has decoded and converted its host (fullwidth letters, circled digits,
// ideographic full stops, percent-encoded forms of them).
bool urlMayNameThisMachine(const std::string &url);
// A loopback address (127.0.0.0/8, ::1, IPv4-mapped loopback) or an unspecified one (0.0.0.0/8, ::, the IPv4-mapped
// and IPv4-compatible forms): an address on which a connection reaches this machine's own services.
bool isThisMachineAddress(const sockaddr *address, socklen_t length);

// How the rule learns where a name that a request asks for leads (see ConnectionRule): not at all, from the answer
// this machine's resolver gave the task for it within the last minute (NameAnswers), or from a look-up of its own.
enum class NameLookup {
    None,
    Shared,
    EachRequest
};

// What this machine's resolver answered for the names one task asked for, shared by its requests and threads.
class NameAnswers;
std::shared_ptr<NameAnswers> newNameAnswers();

// Whether a request for `url` through `proxy` (the server text as applyProxy() takes it; empty for a direct one) would
// reach this machine by a name that this machine's resolver gives one of its addresses, looked up as the rule looks
// it up, with the task's `answers` (none: a look-up of its own): never where the proxy resolves names itself or runs on
// another computer. `address` receives the address. Looks the name up: never on the GUI thread.
bool nameLeadsToThisMachine(const std::string &proxy,
    const std::string &url,
    const std::shared_ptr<NameAnswers> &answers = nullptr,
    std::string *address = nullptr);

// The network rule at the socket. A task that began elsewhere never connects to one of this machine's loopback or
// unspecified addresses, whatever name, redirect or document led there: every socket of a handle is checked on the
// address it is about to connect to, before it connects. A name with several addresses goes on with the next one.
// Through a proxy, libcurl connects to the proxy, which the user chose: a socket to the proxy's own address and port
// passes, any other (to a host the user exempted from the proxy, which goes direct) is checked as above. What the
// proxy is asked for is checked here first (admits()), by what can be told without a look-up (urlMayNameThisMachine())
// and, where the name is resolved by this machine's resolver, by what it resolves to:
// - an http or https proxy on this machine (its host a loopback address, "localhost", the machine's own host name, or
//   a name with an address of this machine) resolves with this machine's resolver: a name that resolves here to this
//   machine is refused. A host is looked up at most once a minute for the task (the rule and its copies, or the
//   answers it was given), whatever the answer.
// - a socks5 or socks4 proxy is handed the address libcurl resolved here: each request looks its name up.
// - a proxy that resolves names by itself (socks5h, socks4a) or one on another computer: nothing is looked up here;
//   what the proxy's own resolver makes of a name is its own business.
class ConnectionRule
{
public:
    // `answers`: the task's (none: the rule's own, shared by its copies).
    explicit ConnectionRule(bool taskFromThisMachine = false, std::shared_ptr<NameAnswers> answers = nullptr)
        : m_fromThisMachine(taskFromThisMachine)
        , m_answers(answers ? std::move(answers) : newNameAnswers())
    {
    }
    static ConnectionRule forTask(const std::string &firstUrl, std::shared_ptr<NameAnswers> answers = nullptr)
    {
        return ConnectionRule(taskBeginsOnThisMachine(firstUrl), std::move(answers));
    }

    bool taskFromThisMachine() const { return m_fromThisMachine; }
    // Whether a request to `url` may start at all (for a task that began elsewhere, a url that names this machine may
    // not); the socket check follows when it connects.
    bool allows(const std::string &url) const { return m_fromThisMachine || !urlMayNameThisMachine(url); }
    // Sets the handle's socket callback for a transfer through `proxy` (the server text as applyProxy() takes it;
    // empty for a direct one); the rule must stay where it is while the handle is in use. Clears an earlier refusal.
    void apply(CURL *easy, const std::string &proxy = std::string());
    // allows(), and through a proxy whose names this machine resolves (see above), for a task that began elsewhere,
    // the host of `url` does not resolve here to this machine. Call it after apply() for every address the handle is
    // about to ask for (the first and each redirect); a refusal is kept (refused()).
    bool admits(const std::string &url);
    // A connection or request the rule refused since apply(): its address ("127.0.0.1:8080", "name (127.0.0.1)");
    // empty when none was.
    const std::string &refusedAddress() const { return m_refused; }
    bool refused() const { return !m_refused.empty(); }
    // Whether a transfer that ended with `code` ended because the rule refused it.
    bool refusedWith(CURLcode code) const { return refused() && code == CURLE_COULDNT_CONNECT; }

private:
    friend bool nameLeadsToThisMachine(
        const std::string &, const std::string &, const std::shared_ptr<NameAnswers> &, std::string *);

    static curl_socket_t openSocket(void *rule, curlsocktype purpose, curl_sockaddr *address);
    // How names asked of `proxy` are resolved; `addresses` and `port` receive where it is.
    static NameLookup readProxy(const std::string &proxy, std::vector<std::string> *addresses, unsigned *port);
    static bool resolvesWith(NameLookup lookup, NameAnswers &answers, const std::string &url, std::string *address);
    bool isProxyAddress(const sockaddr *address, socklen_t length) const;

    bool m_fromThisMachine;
    std::string m_proxy;
    NameLookup m_lookup = NameLookup::None;
    std::shared_ptr<NameAnswers> m_answers;
    // The proxy's addresses and port, resolved by apply().
    std::vector<std::string> m_proxyAddresses;
    unsigned m_proxyPort = 0;
    // A request admits() refused: every socket of the handle is refused too.
    bool m_blocked = false;
    std::string m_refused;
};

} // namespace brelvox
