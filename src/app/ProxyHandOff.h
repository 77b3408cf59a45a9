#pragma once

// The task that hands the system proxy to the media engine at start, on the global thread pool; nothing waits for
// it. The quit sequence (Config::killApp, through the hook of app/AppObjects) calls stopHandingOff() before it tells
// the engine to stop, so the engine never gets a proxy after that.
namespace StartupProxyHandOff
{
void start();
void stopHandingOff();
} // namespace StartupProxyHandOff
