// terminationAll() with transfers and answers under way: it returns after the engine's threads stopped, nothing
// calls back afterwards, and interrupted downloads keep what they fetched for a later run.

#include "support/BrelvoxRecorder.h"
#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <brelvox.h>

using TestSupport::BrelvoxRecorder;
using TestSupport::EngineEvent;
using TestSupport::HttpResponse;
using TestSupport::HttpTestServer;

class TestEngineShutdown : public QObject
{
    Q_OBJECT

public:
    static void initMain() { TestSupport::initTestEnvironment(); }

private slots:
    void noCallbackAfterTermination();
};

void TestEngineShutdown::noCallbackAfterTermination()
{
    BrelvoxRecorder &recorder = BrelvoxRecorder::instance();
    HttpTestServer server;
    QVERIFY(server.start());
    HttpResponse file = HttpResponse::pattern(16 * 1024 * 1024);
    file.bytesPerSecond = 1024 * 1024;
    server.route(QStringLiteral("/file.bin"), file);
    const QByteArray url = server.url(QStringLiteral("/file.bin")).toString().toUtf8();

    setDownloadTask(2);
    QStringList paths;
    QList<int> ids;
    for (int i = 0; i < 3; ++i) {
        paths.append(QDir(TestSupport::testRoot()).filePath(QStringLiteral("running%1.bin").arg(i)));
        QByteArray path = QFile::encodeName(paths.last());
        ids.append(downloadFile(url.constData(), path.data(), i == 0, BRELVOX_KIND_VIDEO, 0, ""));
    }
    // Two run (one with several connections), the third waits for a free slot.
    for (int id : ids.mid(0, 2)) {
        QTRY_VERIFY(recorder.last(id, EngineEvent::Downloading).downloaded > 0);
    }
    for (int i = 0; i < 20; ++i) {
        associate("word");
    }

    terminationAll();
    const int eventsAtReturn = recorder.events().size();

    // The interrupted transfers kept their data and the record of it.
    for (const QString &path : paths.mid(0, 2)) {
        QVERIFY2(QFile::exists(path + ".bxmap"), qPrintable(path));
    }
    // Nothing new starts.
    QByteArray path = QFile::encodeName(paths.first());
    QCOMPARE(downloadFile(url.constData(), path.data(), false, BRELVOX_KIND_VIDEO, 0, ""), -1);
    pauseDownload(ids.first());
    goonDownload(ids.last());
    terminationAll();

    // Every connection the engine had open is closed; still nothing arrived.
    QTRY_COMPARE(server.openConnections(), 0);
    QCOMPARE(recorder.events().size(), eventsAtReturn);
}

QTEST_GUILESS_MAIN(TestEngineShutdown)
#include "TestEngineShutdown.moc"
