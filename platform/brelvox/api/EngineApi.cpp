// Shutdown and the settings the application hands the engine.

#include "core/CallSafely.h"
#include "core/CallbackDispatcher.h"
#include "core/Engine.h"

#include <brelvox.h>

#include <cstdlib>
#include <string>

using brelvox::Engine;

void terminationAll(void)
{
    brelvox::callSafely([&] { Engine::instance().terminate(); });
}

void brelvoxReleaseCallbacks(int callId)
{
    // Being a call into the engine, this also lets out what earlier calls returned to this thread.
    brelvox::callSafely([&] { Engine::instance().dispatcher().releaseReturned(callId); });
}

void setProxyServer(const char *server, const char *credentials)
{
    brelvox::callSafely([&] {
        brelvox::ProxySettings proxy;
        proxy.server = server ? server : "";
        proxy.credentials = credentials ? credentials : "";
        // The program hands over the proxy the system names, whose exemptions the user sets in the environment.
        const char *exempt = std::getenv("no_proxy");
        if (!exempt || !*exempt) {
            exempt = std::getenv("NO_PROXY");
        }
        proxy.exempt = exempt && !proxy.server.empty() ? exempt : "";
        Engine::instance().setProxy(proxy);
    });
}

void checkUpdateYoutbueDl(const char *text)
{
    brelvox::callSafely([&] {
        // "<data folder>/" followed by a double quote and the path of a runtime archive. The engine keeps the data
        // folder for its own files; it downloads and runs nothing.
        const std::string value = text ? text : "";
        const std::string folder = value.substr(0, value.find('"'));
        if (folder.empty()) {
            return;
        }
        Engine::instance().setDataFolder(folder.back() == '/' ? folder : folder + '/');
    });
}
