/*
 * Keeps a process-wide record of the engine operations Brelvox makes, and lets tests answer some
 * of them in the engine's place. install() builds, once, a copy of the engine's function table
 * with thirteen entries replaced by wrappers. Each wrapper turns its arguments into texts, runs
 * either the test's fake or the engine's own function, and appends an EngineCall with the result.
 * Records and fakes share one mutex; a fake is copied out under it and runs after the lock is
 * released.
 */
#include "support/BrelvoxCallLog.h"

#include "engine/Brelvox.h"
#include "engine/BrelvoxLibrary.h"

#include <QAtomicInt>

namespace TestSupport
{

namespace
{

const BrelvoxLibrary &engine()
{
    return BrelvoxLibrary::engine();
}

// A null pointer is recorded as "<null>" so a test can tell it apart from an empty string.
QString text(const char *value)
{
    return value ? QString::fromUtf8(value) : QStringLiteral("<null>");
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Records the call, then passes the result through, so a wrapper can end with return note(...).
int note(const QString &name, const QStringList &args, int result)
{
    BrelvoxCallLog::instance().record({name, args, result});
    return result;
}

int downloadFile(const char *url, char *savePath, bool highSpeed, int flags, int quality, const char *extra)
{
    const QStringList args{
        text(url), text(savePath), flag(highSpeed), QString::number(flags), QString::number(quality), text(extra)};
    // With a download fake set, the engine is never called; the fake gets the url and an empty
    // cookies text, and its return value stands as the call id.
    if (const BrelvoxCallLog::CallIdFake fake = BrelvoxCallLog::instance().downloadFake()) {
        return note(QStringLiteral("downloadFile"), args, fake(text(url), QString()));
    }
    return note(
        QStringLiteral("downloadFile"), args, engine().downloadFile(url, savePath, highSpeed, flags, quality, extra));
}

void pauseDownload(int callId)
{
    // The engine call runs before the record, so in each void wrapper a recorded operation has
    // already returned from the engine.
    engine().pauseDownload(callId);
    note(QStringLiteral("pauseDownload"), {QString::number(callId)}, 0);
}

void goonDownload(int callId)
{
    engine().goonDownload(callId);
    note(QStringLiteral("goonDownload"), {QString::number(callId)}, 0);
}

void cancelDownoad(int callId)
{
    engine().cancelDownoad(callId);
    note(QStringLiteral("cancelDownoad"), {QString::number(callId)}, 0);
}

void stopDownload(int callId)
{
    engine().stopDownload(callId);
    note(QStringLiteral("stopDownload"), {QString::number(callId)}, 0);
}

void setHightSpeedDownload(int callId, bool on)
{
    engine().setHightSpeedDownload(callId, on);
    note(QStringLiteral("setHightSpeedDownload"), {QString::number(callId), flag(on)}, 0);
}

void setDownloadTask(int count)
{
    engine().setDownloadTask(count);
    note(QStringLiteral("setDownloadTask"), {QString::number(count)}, 0);
}

int parseUtubedlUrl(const char *url, const char *cookies)
{
    const BrelvoxCallLog::CallIdFake fake = BrelvoxCallLog::instance().parseFake();
    const int callId = fake ? fake(text(url), text(cookies)) : engine().parseUtubedlUrl(url, cookies);
    return note(QStringLiteral("parseUtubedlUrl"), {text(url), text(cookies)}, callId);
}

int parseUrl(int kind,
    const char *url,
    int quality,
    const char *subtitleFormat,
    const char *subtitleLanguage,
    const char *saveFolder,
    const char *cookies,
    bool value,
    const char *param)
{
    const QStringList args{QString::number(kind),
        text(url),
        QString::number(quality),
        text(subtitleFormat),
        text(subtitleLanguage),
        text(saveFolder),
        text(cookies),
        flag(value),
        text(param)};
    // parseUrl has no fake: it always reaches the engine and records all nine arguments in the
    // engine's order.
    return note(QStringLiteral("parseUrl"),
        args,
        engine().parseUrl(kind, url, quality, subtitleFormat, subtitleLanguage, saveFolder, cookies, value, param));
}

int requestFromRemoteWwebServer(const char *batchText, const char *cookies)
{
    const BrelvoxCallLog::CallIdFake fake = BrelvoxCallLog::instance().remoteParseFake();
    const int callId =
        fake ? fake(text(batchText), text(cookies)) : engine().requestFromRemoteWwebServer(batchText, cookies);
    return note(QStringLiteral("requestFromRemoteWwebServer"), {text(batchText), text(cookies)}, callId);
}

void clearBatchParse()
{
    engine().clearBatchParse();
    note(QStringLiteral("clearBatchParse"), {}, 0);
}

int search(const char *url, const char *cookies)
{
    const BrelvoxCallLog::CallIdFake fake = BrelvoxCallLog::instance().searchFake();
    const int callId = fake ? fake(text(url), text(cookies)) : engine().search(url, cookies);
    return note(QStringLiteral("search"), {text(url), text(cookies)}, callId);
}

bool isLoginCookiesTagMatched(const char *site, const char *name)
{
    const auto fake = BrelvoxCallLog::instance().loginCookieFake();
    // The answer, from the fake or from the engine, is kept in result as 1 or 0.
    const bool matched = fake ? fake(text(site), text(name)) : engine().isLoginCookiesTagMatched(site, name);
    note(QStringLiteral("isLoginCookiesTagMatched"), {text(site), text(name)}, matched ? 1 : 0);
    return matched;
}

BrelvoxLibrary makeTable()
{
    // Starts from a copy of the engine's table, so entries not replaced below keep pointing at the
    // engine's functions.
    BrelvoxLibrary table = engine();
    table.downloadFile = downloadFile;
    table.pauseDownload = pauseDownload;
    table.goonDownload = goonDownload;
    table.cancelDownoad = cancelDownoad;
    table.stopDownload = stopDownload;
    table.setHightSpeedDownload = setHightSpeedDownload;
    table.setDownloadTask = setDownloadTask;
    table.parseUtubedlUrl = parseUtubedlUrl;
    table.parseUrl = parseUrl;
    table.requestFromRemoteWwebServer = requestFromRemoteWwebServer;
    table.clearBatchParse = clearBatchParse;
    table.search = search;
    table.isLoginCookiesTagMatched = isLoginCookiesTagMatched;
    return table;
}

} // namespace

BrelvoxCallLog &BrelvoxCallLog::instance()
{
    static BrelvoxCallLog *log = new BrelvoxCallLog(); // outlives calls made at exit
    return *log;
}

void BrelvoxCallLog::install()
{
    // A function-local static keeps the pointer handed to Brelvox valid for the whole run; it is
    // built on the first install(), and later installs hand over the same table.
    static const BrelvoxLibrary table = makeTable();
    Brelvox::Instance()->setLibrary(&table);
}

void BrelvoxCallLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

QList<EngineCall> BrelvoxCallLog::calls(const QString &name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<EngineCall> found;
    for (const EngineCall &call : m_calls) {
        // An empty name matches every call, so calls() with no argument returns the whole record
        // in order.
        if (name.isEmpty() || call.name == name) {
            found.append(call);
        }
    }
    return found;
}

EngineCall BrelvoxCallLog::last(const QString &name) const
{
    const QList<EngineCall> found = calls(name);
    // When nothing matches, a default EngineCall comes back: empty name, no arguments and result
    // 0.
    return found.isEmpty() ? EngineCall() : found.last();
}

void BrelvoxCallLog::setParseFake(CallIdFake fake)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A new fake takes effect from the next call; a call that already holds a copy finishes with
    // the old one.
    m_parseFake = std::move(fake);
}

void BrelvoxCallLog::setDownloadFake(CallIdFake fake)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_downloadFake = std::move(fake);
}

void BrelvoxCallLog::setSearchFake(CallIdFake fake)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchFake = std::move(fake);
}

void BrelvoxCallLog::setRemoteParseFake(CallIdFake fake)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_remoteParseFake = std::move(fake);
}

void BrelvoxCallLog::setLoginCookieFake(std::function<bool(const QString &, const QString &)> fake)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginCookieFake = std::move(fake);
}

int BrelvoxCallLog::unusedCallId()
{
    // Far above what the engine hands out in a test run.
    static QAtomicInt last(1 << 28);
    // fetchAndAddOrdered returns the value before the add, so the first call returns 268435457 and
    // each later call returns one more, with no repeats across threads.
    return last.fetchAndAddOrdered(1) + 1;
}

void BrelvoxCallLog::record(const EngineCall &call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.append(call);
}

BrelvoxCallLog::CallIdFake BrelvoxCallLog::parseFake() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The fake is returned by value, so the caller runs it after the lock is released; a fake that
    // records calls or sets fakes itself does not block on this non-recursive mutex.
    return m_parseFake;
}

BrelvoxCallLog::CallIdFake BrelvoxCallLog::downloadFake() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_downloadFake;
}

BrelvoxCallLog::CallIdFake BrelvoxCallLog::searchFake() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchFake;
}

BrelvoxCallLog::CallIdFake BrelvoxCallLog::remoteParseFake() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_remoteParseFake;
}

std::function<bool(const QString &, const QString &)> BrelvoxCallLog::loginCookieFake() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loginCookieFake;
}

} // namespace TestSupport
