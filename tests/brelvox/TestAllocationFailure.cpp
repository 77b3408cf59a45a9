// The engine's C interface when memory runs out: every call that makes an allocation on the caller's thread is run
// once for each of its allocations, that one failing, and must return its failure value (or do nothing) instead of
// throwing into the application; the engine works on afterwards.

#include "support/BrelvoxRecorder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QStringList>
#include <QTest>

#include <brelvox.h>

#include <cstdlib>
#include <functional>
#include <new>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;

namespace
{

// While armed, the allocation with operator new on this thread that brings the count to 0 fails.
thread_local long t_allocationsLeft = 0;
thread_local bool t_failed = false;

// Arms the failure of the n-th allocation on this thread for the object's lifetime.
class FailingAllocation
{
public:
    explicit FailingAllocation(long n)
    {
        t_failed = false;
        t_allocationsLeft = n;
    }
    ~FailingAllocation() { t_allocationsLeft = 0; }
    FailingAllocation(const FailingAllocation &) = delete;
    FailingAllocation &operator=(const FailingAllocation &) = delete;
};

} // namespace

void *operator new(std::size_t size)
{
    if (t_allocationsLeft > 0 && --t_allocationsLeft == 0) {
        t_failed = true;
        throw std::bad_alloc();
    }
    if (void *memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void *operator new[](std::size_t size)
{
    return ::operator new(size);
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}

Q_DECLARE_METATYPE(std::function<long()>)

class TestAllocationFailure : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void initTestCase();
    void everyAllocationOfACallFails_data();
    void everyAllocationOfACallFails();
    void cleanupTestCase();

private:
    QByteArray m_folder;
    int m_download = -1; // a download the calls on an id act on
};

void TestAllocationFailure::initTestCase()
{
    BrelvoxRecorder::instance();
    m_folder = QFile::encodeName(QDir(TestSupport::testRoot()).filePath(QStringLiteral("memory")));
    QVERIFY(QDir().mkpath(QString::fromUtf8(m_folder)));
    // A server that refuses the connection: the download fails at once and stays, failed, for the calls on its id.
    QByteArray path = m_folder + "/held.bin";
    m_download = downloadFile("http://127.0.0.1:1/held.bin", path.data(), false, 0, 0, "");
    QVERIFY(m_download > 0);
    QTRY_VERIFY_WITH_TIMEOUT(BrelvoxRecorder::instance().has(m_download, EngineEvent::OperateState), 10000);
}

void TestAllocationFailure::everyAllocationOfACallFails_data()
{
    using Call = std::function<long()>;
    QTest::addColumn<Call>("call");
    QTest::addColumn<long>("failure"); // what the call returns when it fails
    QTest::addColumn<bool>("startsWork"); // a call that went through is cancelled by its id

    const QByteArray folder = m_folder;
    const int download = m_download;
    QTest::newRow("downloadFile") << Call([folder] {
        QByteArray path = folder + "/file.bin";
        return long(downloadFile("http://127.0.0.1:1/file.bin", path.data(), true, 0, 0, ""));
    }) << -1L << true;
    QTest::newRow("parseUtubedlUrl") << Call([] {
        return long(parseUtubedlUrl("http://127.0.0.1:1/watch?v=1", "a=b"));
    }) << -1L << true;
    QTest::newRow("parseUrl") << Call([] {
        return long(parseUrl(2, "http://127.0.0.1:1/page", 720, "srt", "en", "", "a=b", false, ""));
    }) << -1L << true;
    QTest::newRow("requestFromRemoteWwebServer")
        << Call([] { return long(requestFromRemoteWwebServer("http://127.0.0.1:1/page", "")); }) << -1L << true;
    QTest::newRow("search") << Call([] { return long(search("http://127.0.0.1:1/results?q=x", "")); }) << -1L << true;
    QTest::newRow("associate") << Call([] { return long(associate("some words")); }) << -1L << false;
    QTest::newRow("associateHistory") << Call([] { return long(associateHistory()); }) << -1L << false;
    QTest::newRow("isSearchlistUrl") << Call([] {
        return long(isSearchlistUrl("https://video.example/playlist?list=1"));
    }) << 0L << false;
    QTest::newRow("isSearchMixedUlr") << Call([] {
        return long(isSearchMixedUlr("https://video.example/watch?v=1&list=2"));
    }) << 0L << false;
    QTest::newRow("isUrlInSupportedSites")
        << Call([] { return long(isUrlInSupportedSites("https://video.example/watch?v=1")); }) << 0L << false;
    QTest::newRow("getMediaDuration") << Call([folder] {
        return long(getMediaDuration((folder + "/missing.mp3").constData()));
    }) << 0L << false;
    QTest::newRow("setMediaMetadatas") << Call([folder] {
        return long(setMediaMetadatas((folder + "/missing.mp3").constData(), "{\"title\":\"x\"}"));
    }) << -1L << false;
    // Calls without a value: they must come back.
    QTest::newRow("checkUpdateYoutbueDl") << Call([folder] {
        checkUpdateYoutbueDl((folder + "/\"" + folder + "/runtime.zip").constData());
        return 0L;
    }) << 0L << false;
    QTest::newRow("goonDownload") << Call([download] {
        goonDownload(download);
        return 0L;
    }) << 0L << false;
}

void TestAllocationFailure::everyAllocationOfACallFails()
{
    QFETCH(std::function<long()>, call);
    QFETCH(long, failure);
    QFETCH(bool, startsWork);

    QStringList wrong;
    long allocations = -1;
    for (long n = 1; n <= 20000; ++n) {
        long result = 0;
        bool failed = false;
        {
            FailingAllocation failing(n);
            result = call();
            failed = t_failed;
        }
        if (startsWork && result > 0) {
            cancelDownoad(int(result));
        }
        if (!failed) {
            allocations = n - 1; // the call ran through: it makes n - 1 allocations here
            break;
        }
        if (result != failure) {
            wrong << QStringLiteral("allocation %1 failed, the call returned %2").arg(n).arg(result);
        }
    }
    QVERIFY2(allocations >= 0, "the call ran through once no allocation failed");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    qInfo("%ld allocations on the caller's thread, each failed once", allocations);

    // The engine answers as before.
    const int id = associate("after");
    QVERIFY(id > 0);
    QTRY_VERIFY2_WITH_TIMEOUT(BrelvoxRecorder::instance().has(id, EngineEvent::Associate),
        "the suggestions' answer after the failures",
        10000);
}

void TestAllocationFailure::cleanupTestCase()
{
    // The downloads and parses started above end with the engine.
    terminationAll();
}

QTEST_GUILESS_MAIN(TestAllocationFailure)
#include "TestAllocationFailure.moc"
