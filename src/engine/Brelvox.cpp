#include "engine/Brelvox.h"

#include "common/LinkHelpers.h"

#include <QAtomicInt>
#include <QLoggingCategory>

#include <mutex>

namespace
{
Q_LOGGING_CATEGORY(lcBrelvox, "app.engine")

std::once_flag g_createOnce;
// Call ids are positive and unique across every kind of operation for the whole run.
QAtomicInt g_lastCallId;
// The engine's own code for a page it could not parse.
constexpr int kParseUrlError = 3008;
} // namespace

Brelvox *Brelvox::SbrelvoxIns = nullptr;

Brelvox *Brelvox::Instance()
{
    std::call_once(g_createOnce, [] { SbrelvoxIns = new Brelvox; });
    return SbrelvoxIns;
}

Brelvox::Brelvox()
    : QObject(nullptr)
{
}

void Brelvox::CheckUpdateYoutbueDl(const QString &text)
{
    const QByteArray local = text.toLocal8Bit();
    qCDebug(lcBrelvox) << "preparing engine runtime," << local.size() << "bytes of paths";
}

void Brelvox::TerminationAll()
{
    qCDebug(lcBrelvox) << "terminating all engine work";
}

void Brelvox::SetProxyServer(const QString &server, const QString &credentials)
{
    // The credentials hold a password: never logged.
    const QByteArray localServer = server.toLocal8Bit();
    const QByteArray localCredentials = credentials.toLocal8Bit();
    qCDebug(lcBrelvox) << "proxy server set, credentials" << (localCredentials.isEmpty() ? "none" : "given");
    Q_UNUSED(localServer)
}

bool Brelvox::IsSearchlistUrl(const QString &url)
{
    return is_list_page_link(url);
}

bool Brelvox::IsSearchMixedUlr(const QString &url)
{
    return is_video_in_list_link(url);
}

int Brelvox::RequestFromRemoteWwebServer(const QString &text)
{
    Q_UNUSED(text)
    const int callId = g_lastCallId.fetchAndAddOrdered(1) + 1;
    // No engine is attached to parse the entry: answer with the parse error, after the caller has the call id.
    QMetaObject::invokeMethod(
        this,
        [this, callId] { emit sRequestFromRemoteWwebServer(callId, kParseUrlError, QString::number(kParseUrlError)); },
        Qt::QueuedConnection);
    return callId;
}
