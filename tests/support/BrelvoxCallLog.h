#pragma once

// Records what Brelvox hands the media engine. install() puts a function table in front of the engine: each
// recorded operation notes its name and arguments (as texts, in the engine's order) and then runs the engine's
// own function, unless the test answers in the engine's place for a case the engine cannot give (a parse or
// search that never answers, a site whose cookie marks a login). Thread-safe; the recorded operations are
// downloadFile, pauseDownload, goonDownload, cancelDownoad, stopDownload, setHightSpeedDownload, setDownloadTask,
// parseUtubedlUrl, parseUrl, requestFromRemoteWwebServer, clearBatchParse, search and isLoginCookiesTagMatched.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace TestSupport
{

struct EngineCall {
    QString name;
    QStringList args;
    int result = 0; // the call id or bool the operation returned; 0 for void operations
};

class BrelvoxCallLog
{
public:
    static BrelvoxCallLog &instance();

    // Makes Brelvox call the engine through the recording table (creates Brelvox first).
    void install();

    void clear();
    QList<EngineCall> calls(const QString &name = QString()) const;
    int count(const QString &name) const { return calls(name).size(); }
    EngineCall last(const QString &name) const;

    // With a fake answerer set, the operation returns its result instead of calling the engine.
    using CallIdFake = std::function<int(const QString &url, const QString &cookies)>;
    void setParseFake(CallIdFake fake);
    // Starts downloads in the engine's place (the url argument; cookies empty): an engine whose reports race the
    // returned call id.
    void setDownloadFake(CallIdFake fake);
    void setSearchFake(CallIdFake fake);
    // Answers batch parse requests (requestFromRemoteWwebServer) in the engine's place.
    void setRemoteParseFake(CallIdFake fake);
    void setLoginCookieFake(std::function<bool(const QString &site, const QString &name)> fake);
    // A call id no engine call will ever use, for fakes that answer nothing.
    static int unusedCallId();

    // Used by the table's functions.
    void record(const EngineCall &call);
    CallIdFake parseFake() const;
    CallIdFake downloadFake() const;
    CallIdFake searchFake() const;
    CallIdFake remoteParseFake() const;
    std::function<bool(const QString &, const QString &)> loginCookieFake() const;

private:
    BrelvoxCallLog() = default;

    mutable std::mutex m_mutex;
    QList<EngineCall> m_calls;
    CallIdFake m_parseFake;
    CallIdFake m_downloadFake;
    CallIdFake m_searchFake;
    CallIdFake m_remoteParseFake;
    std::function<bool(const QString &, const QString &)> m_loginCookieFake;
};

} // namespace TestSupport
