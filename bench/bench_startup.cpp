// Time from process start to the main window shown, headless, with the browser runtime up. The reference in
// the same run is a bare Qt widget program (this executable with --bare) started and shown the same way.
// Usage: bench_startup [runs]   (target: the app under 1.5 s)

#include "support/HttpTestServer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

qint64 timeToShown(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QByteArray log;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    qint64 shown = -1;
    while (shown < 0 && clock.elapsed() < 60000) {
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning) {
            break;
        }
        log += process.readAllStandardError();
        if (log.contains("main window shown")) {
            shown = clock.elapsed();
        }
    }
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return shown;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0) {
        QApplication app(argc, argv);
        QWidget window;
        window.show();
        QTimer::singleShot(0, &app, [] { std::fprintf(stderr, "main window shown\n"); });
        return app.exec();
    }

    TestSupport::initTestEnvironment();
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    // The loopback services must answer while the app starts, so they run on their own thread's loop.
    QThread serverThread;
    serverThread.start();
    TestSupport::HttpTestServer services;
    services.moveToThread(&serverThread);
    QMetaObject::invokeMethod(
        &services, [&services] { services.start(); }, Qt::BlockingQueuedConnection);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("app.startup.info=true"));
    for (const char *name : {"KORVANE_BACKEND_ORIGIN",
             "KORVANE_WEBAPP_ORIGIN",
             "KORVANE_CONFIG_SERVICE_ORIGIN",
             "KORVANE_GEOLOCATION_ORIGIN"}) {
        environment.insert(QString::fromLatin1(name), services.url().toString(QUrl::StripTrailingSlash));
    }
    const QString korvane = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/korvane");

    std::vector<qint64> bare;
    std::vector<qint64> full;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(timeToShown(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, environment));
        full.push_back(timeToShown(korvane, {}, environment));
    }
    QMetaObject::invokeMethod(
        &services, [&services, &app] { services.moveToThread(app.thread()); }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    const qint64 reference = median(bare);
    const qint64 measured = median(full);
    std::printf("bare Qt window shown: %lld ms (median of %d)\n", reference, runs);
    std::printf("korvane main window shown: %lld ms (median of %d)\n", measured, runs);
    std::printf("ratio korvane / bare: %.2f\n", reference > 0 ? double(measured) / reference : 0.0);
    std::printf("target: under 1500 ms -> %s\n", measured >= 0 && measured < 1500 ? "met" : "NOT met");
    return 0;
}
